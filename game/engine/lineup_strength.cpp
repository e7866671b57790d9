// Unit strengths and the match-up: each of the twelve players on the field counts with his
// rating at the position his place asks for.

#include "game/engine/flow.h"
#include "game/engine/game.h"
#include "game/engine/passing_support.h"

#include "common/numbers.h"

namespace {

constexpr int Slots = 12;
constexpr int PositionTexts[] = {PT::Position1, PT::Position2, PT::Position3, PT::Position4,
                                 PT::Position5};
constexpr int PositionRatings[] = {PF::Rating1, PF::Rating2, PF::Rating3, PF::Rating4, PF::Rating5};

// Running totals are whole numbers: each addition is taken to the nearest (ties to even),
// within the game's 16 bits.
int AddRating(int total, float rating) {
    return passing::Whole(static_cast<float>(total) + rating);
}

// Exact comparison of two position codes, written out: the codes are a few letters long and
// this runs for 24 places at every snap.
bool SamePosition(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

int UnitStrength(const Game& g, const GameTeam& team, int formation, int unit) {
    int total = 0;
    for (int slot = 1; slot <= Slots; ++slot) {
        const PlayerRecord& player = team.Players.at(team.Lineup.at(slot, formation, unit));
        const std::string& label = g.tables.Label(slot, formation, unit);
        // The last of his positions that matches the place decides his rating.
        int matched = -1;
        for (int i = 0; i < 5; ++i)
            if (SamePosition(player.text(PositionTexts[i]), label)) matched = i;
        if (matched >= 0) total = AddRating(total, player.num(PositionRatings[matched]));
    }
    return total;
}

// A rating as the lineup form's label shows it: its plain text read back. A whole number
// (the usual rating) reads back as itself, so the text is only made for fractions.
double ShownRating(float rating) {
    if (rating == static_cast<float>(static_cast<int>(rating)) && rating > -1e7f && rating < 1e7f)
        return rating;
    return LeadingNumber(PlainNumber(rating));
}

} // namespace

int DefensiveBackTotal(const GameTeam& team) {
    int first = 0; // first defensive-back place of the alignment
    switch (team.DefFormation) {
    case 1: // 4-3-5
    case 3: // 3-4-5
        first = 8;
        break;
    case 2: // 4-2-6
    case 4: // 3-3-6
        first = 7;
        break;
    default:
        return 0;
    }
    // The lineup form adds up the ratings as its labels show them (the plain text of Rating1,
    // read back); the same rule here keeps both totals alike to the last rounding.
    int total = 0;
    for (int slot = first; slot <= Slots; ++slot) {
        const int row = team.Lineup.at(slot, team.DefFormation, Unit::Defense);
        const double shown = ShownRating(team.Players.at(row).num(PF::Rating1));
        total = NearestEven(static_cast<double>(total) + shown);
    }
    return total;
}

void ComputeLineupStrength(Game& g) {
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        g.team[side].OffenseTotal = 0;
        g.team[side].DefenseTotal = 0;
    }
    GameTeam& attack = g.offense();
    GameTeam& defend = g.defense();
    attack.OffenseTotal = UnitStrength(g, attack, attack.OffFormation, Unit::Offense);
    defend.DefenseTotal = UnitStrength(g, defend, defend.DefFormation, Unit::Defense);
    g.result.Matchup = attack.OffenseTotal - defend.DefenseTotal;
    // The zone coverage of every pass reads the defence's DB total; keep both sides' current
    // rather than relying on the lineup form having been shown.
    for (int side : {TeamSide::Visitors, TeamSide::Home})
        g.team[side].DBTotal = DefensiveBackTotal(g.team[side]);
}
