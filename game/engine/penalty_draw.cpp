// Whether a flag is thrown on a run or a pass, against whom, for what and for how many yards.

#include "game/engine/penalty_draw.h"
#include "common/numbers.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

namespace {

// A band of the penalty draw: the draws up to top (top itself only where included) name the
// kind; an automatic kind is enforced without a choice. Each ladder's last band reaches 1.
struct PenaltyBand {
    float top;
    bool topIncluded;
    int kind;
    bool automatic;
};

constexpr PenaltyBand RushOffenseBands[] = {
    {0.45f, false, PenaltyKind::IllegalProcedure, false},
    {0.9f, true, PenaltyKind::Holding, false},
    {0.95f, true, PenaltyKind::Roughing, true},
    // The top band names a foul the offence commits that no other band draws.
    {1.0f, true, PenaltyKind::Clipping, false},
};
constexpr PenaltyBand RushDefenseBands[] = {
    {0.05f, false, PenaltyKind::Roughing, true},
    {0.98f, true, PenaltyKind::Offside, false},
    {1.0f, true, PenaltyKind::Facemasking, true},
};
constexpr PenaltyBand PassOffenseBands[] = {
    {0.3f, false, PenaltyKind::IllegalProcedure, false},
    {0.95f, true, PenaltyKind::Holding, false},
    {1.0f, true, PenaltyKind::Roughing, true},
};
constexpr PenaltyBand PassDefenseBands[] = {
    {0.05f, false, PenaltyKind::Roughing, true},
    {0.5f, true, PenaltyKind::Offside, false},
    {0.55f, true, PenaltyKind::Facemasking, true},
    {0.95f, true, PenaltyKind::PassInterference, false},
    {1.0f, true, PenaltyKind::RoughingTheQB, true},
};

template <std::size_t N> const PenaltyBand& BandOf(const PenaltyBand (&bands)[N], float r) {
    for (const PenaltyBand& band : bands)
        if (band.topIncluded ? r <= band.top : r < band.top) return band;
    return bands[N - 1];
}

// The kind of the band the draw r falls in, on the ladder of the side penalized.
void ChooseKind(Game& g, const PenaltyBand& band) {
    PenaltyState& p = g.penalty;
    // A caught ball cannot have been interfered with: no penalty at all.
    if (band.kind == PenaltyKind::PassInterference &&
        g.result.PassOutcome == PassOutcome::Complete) {
        p.PenaltyOnPlay = 0;
        return;
    }
    p.PenaltyKind = band.kind;
    if (band.automatic) p.AutomaticPenalty = 1;
}

} // namespace

void ChooseRushPenalty(Game& g) {
    PenaltyState& p = g.penalty;
    const float r = g.rng.R();
    p.PenaltyOnOffense = p.PenalizedTeam == g.snap.Possession ? 1 : 0;
    ChooseKind(g,
               p.PenaltyOnOffense == 1 ? BandOf(RushOffenseBands, r) : BandOf(RushDefenseBands, r));
}

void ChoosePassPenalty(Game& g) {
    PenaltyState& p = g.penalty;
    const float r = g.rng.R();
    p.PenaltyOnOffense = p.PenalizedTeam == g.snap.Possession ? 1 : 0;
    ChooseKind(g,
               p.PenaltyOnOffense == 1 ? BandOf(PassOffenseBands, r) : BandOf(PassDefenseBands, r));
}

// The spot where a returned punt or missed field goal came down.
int ReturnedKickLanding(const Game& g) {
    return g.kick.SingleSource == SingleSource::MissedFieldGoal ? g.kick.MissedFieldGoalLanding
                                                                : g.kick.PuntLanding;
}

void ComputePenaltyYards(Game& g) {
    PenaltyState& p = g.penalty;
    const int kind = p.PenaltyKind;
    int yards = PenaltyKind::IsKind(kind) ? g.tables.PenaltyTable[kind].Yards : 0;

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
        const int toGoal = g.kick.ReceivingTeam == TeamSide::Visitors
                               ? Field::HomeGoalLine - g.state.BallPosition
                               : g.state.BallPosition;
        if (toGoal < yards) yards = Half(toGoal);
    }

    if (kind == PenaltyKind::IllegalBlock) {
        const int landing = ReturnedKickLanding(g);
        const int ownGoal =
            g.kick.ReceivingTeam == TeamSide::Visitors ? landing : Field::HomeGoalLine - landing;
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
    const std::string& name = PenaltyKind::IsKind(p.PenaltyKind)
                                  ? g.tables.PenaltyTable[p.PenaltyKind].Name
                                  : std::string();
    Announce(g, " Penalty to " + city + " for " + name + "  " + std::to_string(p.PenaltyYardage) +
                    " yard penalty.  ");
}
