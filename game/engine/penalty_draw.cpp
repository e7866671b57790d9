// Whether a flag is thrown on a run or a pass, against whom, for what and for how many yards.

#include "common/numbers.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/penalties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Rounds a weighted draw to a whole number without leaving the range of a 64-bit integer, so
// that a huge penalty frequency or average cannot overflow the roll.
std::int64_t WideRoll(double x) {
    constexpr double limit = 9.0e18;
    const double r = std::nearbyint(std::clamp(x, -limit, limit));
    return static_cast<std::int64_t>(r);
}

int Half(int yards) {
    return NearestEven(yards / 2.0);
}

} // namespace

void DrawPenalty(Game& g) {
    PenaltyState& p = g.penalty;
    p.PenaltyOnPlay = 0;
    p.AutomaticPenalty = 0;

    for (int side : {TeamSide::Visitors, TeamSide::Home})
        if (g.team[side].PenaltyAverage == 0.0f) g.team[side].PenaltyAverage = 10.0f;
    const float visitors = g.team[TeamSide::Visitors].PenaltyAverage;
    const float home = g.team[TeamSide::Home].PenaltyAverage;

    // The offence is less likely to foul than the defence.
    const bool visitorsHaveBall = g.state.Possession == TeamSide::Visitors;
    const float a = visitorsHaveBall ? visitors - 3.0f : visitors + 3.0f;
    const float b = visitorsHaveBall ? home + 3.0f : home - 3.0f;
    const float total = home + visitors + static_cast<float>(g.options.PenaltyFrequency);
    const std::int64_t roll = WideRoll(static_cast<double>(total * g.rng.R()) + 0.5);

    const double r = static_cast<double>(roll);
    if (r <= a) {
        p.PenaltyOnPlay = 1;
        p.PenalizedTeam = TeamSide::Visitors;
    } else if (r <= static_cast<double>(a + b)) {
        p.PenaltyOnPlay = 1;
        p.PenalizedTeam = TeamSide::Home;
    }
}

void ChooseRushPenalty(Game& g) {
    PenaltyState& p = g.penalty;
    const float r = g.rng.R();
    p.PenaltyOnOffense = 0;
    if (p.PenalizedTeam == g.snap.Possession) {
        p.PenaltyOnOffense = 1;
        if (r < 0.45f) {
            p.PenaltyKind = PenaltyKind::IllegalProcedure;
        } else if (r <= 0.9f) {
            p.PenaltyKind = PenaltyKind::Holding;
        } else if (r <= 0.95f) {
            p.PenaltyKind = PenaltyKind::Roughing;
            p.AutomaticPenalty = 1;
        } else {
            // The top band names a foul the offence commits that no other band draws.
            p.PenaltyKind = PenaltyKind::Clipping;
        }
    } else if (r < 0.05f) {
        p.PenaltyKind = PenaltyKind::Roughing;
        p.AutomaticPenalty = 1;
    } else if (r <= 0.98f) {
        p.PenaltyKind = PenaltyKind::Offside;
    } else {
        p.PenaltyKind = PenaltyKind::Facemasking;
        p.AutomaticPenalty = 1;
    }
}

void ChoosePassPenalty(Game& g) {
    PenaltyState& p = g.penalty;
    const float r = g.rng.R();
    p.PenaltyOnOffense = 0;
    if (p.PenalizedTeam == g.snap.Possession) {
        p.PenaltyOnOffense = 1;
        if (r < 0.3f) {
            p.PenaltyKind = PenaltyKind::IllegalProcedure;
        } else if (r <= 0.95f) {
            p.PenaltyKind = PenaltyKind::Holding;
        } else {
            p.PenaltyKind = PenaltyKind::Roughing;
            p.AutomaticPenalty = 1;
        }
    } else if (r < 0.05f) {
        p.PenaltyKind = PenaltyKind::Roughing;
        p.AutomaticPenalty = 1;
    } else if (r <= 0.5f) {
        p.PenaltyKind = PenaltyKind::Offside;
    } else if (r <= 0.55f) {
        p.PenaltyKind = PenaltyKind::Facemasking;
        p.AutomaticPenalty = 1;
    } else if (r <= 0.95f) {
        // A caught ball cannot have been interfered with: no penalty at all.
        if (g.result.PassOutcome == PassOutcome::Complete)
            p.PenaltyOnPlay = 0;
        else
            p.PenaltyKind = PenaltyKind::PassInterference;
    } else {
        p.PenaltyKind = PenaltyKind::RoughingTheQB;
        p.AutomaticPenalty = 1;
    }
}

// The spot where a returned punt or missed field goal came down.
int ReturnedKickLanding(const Game& g) {
    return g.kick.SingleSource == SingleSource::MissedFieldGoal ? g.kick.MissedFieldGoalLanding
                                                                : g.kick.PuntLanding;
}

void ComputePenaltyYards(Game& g) {
    PenaltyState& p = g.penalty;
    const int kind = p.PenaltyKind;
    int yards = (kind >= 1 && kind <= 11) ? g.tables.PenaltyTable[kind].Yards : 0;

    if (kind == PenaltyKind::PassInterference)
        yards = 10 + NearestEven(static_cast<double>(g.rng.R() * 15.0f) + 0.5);

    if (kind >= PenaltyKind::IllegalProcedure && kind <= PenaltyKind::RoughingTheQB) {
        if (p.PenaltyOnOffense == 0) {
            // Half the distance when the yards would reach the goal line.
            if (yards >= g.snap.YardsToGoal) yards = Half(g.snap.YardsToGoal);
        } else {
            const int ownGoal = g.state.Possession == TeamSide::Visitors
                                    ? g.snap.BallPosition
                                    : Field::HomeGoalLine - g.snap.BallPosition;
            if (ownGoal <= yards) yards = Half(ownGoal);
        }
    }

    if (kind == PenaltyKind::NoYards) {
        yards = g.rng.R() <= 0.5f ? 15 : 5;
        const int toGoal = g.kick.ReceivingTeam == TeamSide::Visitors ? Field::HomeGoalLine - g.state.BallPosition
                                                                      : g.state.BallPosition;
        if (toGoal < yards) yards = Half(toGoal);
    }

    if (kind == PenaltyKind::IllegalBlock) {
        const int landing = ReturnedKickLanding(g);
        const int ownGoal = g.kick.ReceivingTeam == TeamSide::Visitors ? landing : Field::HomeGoalLine - landing;
        const int tableYards = g.tables.PenaltyTable[PenaltyKind::IllegalBlock].Yards;
        yards = ownGoal > tableYards ? tableYards : Half(ownGoal);
    }

    // A kick that came down in the receivers' end zone gives a negative distance; a penalty
    // never moves the ball the other way.
    p.PenaltyYardage = std::max(yards, 0);
}

void AnnouncePenalty(Game& g) {
    if (!TextWanted(g)) return; // nothing but the text is made here
    const PenaltyState& p = g.penalty;
    const GameTeam& fouled = g.team[p.PenalizedTeam];
    const int row = fouled.TeamIndex;
    const std::string& city = (row >= 1 && row < static_cast<int>(g.league.Teams.size()))
                                  ? g.league.Teams[row].City
                                  : fouled.Name;
    const std::string& name = (p.PenaltyKind >= 1 && p.PenaltyKind <= 11)
                                  ? g.tables.PenaltyTable[p.PenaltyKind].Name
                                  : std::string();
    Announce(g, " Penalty to " + city + " for " + name + "  " + std::to_string(p.PenaltyYardage) +
                    " yard penalty.  ");
}
