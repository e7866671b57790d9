#pragma once
// The running-game fixture made ready for passes: quarterbacks with rates, receivers and
// returners with long figures, and a few draw helpers.
//
// The chart gives column - 10 yards on every roll, so a player's column sets his yards; the
// pass-defender chart gives slot 1 (rows 13 of either side) on every pass.

#include "running_fixture.h"

#include <initializer_list>
#include <string>

namespace passing_fixture {

// Draws of a pass up to its outcome, with no fumbled snap, rusher in slot 1 and no sack.
inline constexpr float NoSnapFumble = 0.9f;
inline constexpr float RusherSlot1 = 0.05f;
inline constexpr float NoSack = 0.99f;
inline constexpr float DefenderRoll = 0.5f;

struct Fixture : running_fixture::Fixture {
    Fixture() {
        for (int side : {TeamSide::Visitors, TeamSide::Home}) {
            GameTeam& t = g.team[side];
            for (int row = 1; row <= 24; ++row) {
                PlayerRecord& p = t.Players[row];
                p.num(PF::ReceptionLong) = 99;
                p.num(PF::FumbleReturnLong) = 99;
                p.num(PF::InterceptionReturnLong) = 99;
                p.num(PF::HookColumn) = 22; // 12 yards
                p.num(PF::OutColumn) = 17;
                p.num(PF::ScreenColumn) = 15;
                p.num(PF::DumpColumn) = 14;
                p.num(PF::PostColumn) = 35;
                p.num(PF::FlagColumn) = 35;
                p.num(PF::StreakColumn) = 45;
                p.num(PF::FumbleReturnColumn) = 15;       // 5 yards
                p.num(PF::InterceptionReturnColumn) = 25; // 15 yards
            }
            PlayerRecord& qb = t.Players[1];
            qb.num(PF::CompletionRate) = 0.6f;
            qb.num(PF::InterceptionCutoff) = 0.64f;
            qb.num(PF::QBMobility) = 3;
            qb.num(PF::SackLossColumn) = 17; // 7 yards
        }
        g.call.PlayCode = PlayCode::Hook;
        g.call.SelectedPlayer = 5;
        g.call.DefensiveCall = DefensiveCall::Kick; // no change to the odds
        g.call.Blitz = 0;
    }

    void Possess(int side, int ball) {
        g.state.Possession = side;
        SetBall(ball);
    }

    // The draws of a pass up to the outcome draw, then the rest.
    void ScriptPass(float outcome, std::initializer_list<float> rest) {
        g.rng.Script({NoSnapFumble, RusherSlot1, NoSack, DefenderRoll, outcome});
        g.rng.Script(rest);
    }

    const std::string& Log(int row, int column) const { return g.state.ScoringLog[row][column]; }
};

using engine_fixture::Occurrences;

} // namespace passing_fixture
