#pragma once
// The running-game fixture set up for the computer coach: the computer plays both sides, the
// visitors have first and 10 on their own 40 in the first quarter.

#include "running_fixture.h"

namespace coach_fixture {

struct CoachFixture : running_fixture::Fixture {
    CoachFixture() {
        g.options.ComputerRole = ComputerRole::ComputerBoth;
        g.options.MaxFG = 40;
        for (int side : {TeamSide::Visitors, TeamSide::Home}) {
            g.team[side].DefaultOffFormation = OffenseSet::FiveReceivers;
            g.team[side].DefaultDefFormation = Alignment::Def435;
        }
    }

    // Sets down, distance and the ball (as the visitors' field coordinate), in a period.
    void Situation(int quarter, int seconds, int down, int toGo, int ball) {
        g.state.Quarter = quarter;
        g.state.QuarterSeconds = seconds;
        g.state.Down = down;
        g.state.YardsToGo = toGo;
        SetBall(ball);
    }
};

} // namespace coach_fixture
