// Unit strengths and the match-up: each of the twelve players on the field counts with his
// rating at the position his place asks for.

#include "game/engine/lineup_strength.h"
#include "game/engine/game.h"

#include "common/numbers.h"
#include "common/position_match.h"

#include <array>
#include <cassert>

namespace {

// The roster rows in places first..12 of a unit's formation; places before first stay 0.
using Places = std::array<int, LineupSlots + 1>;

// One checked look-up rejects a formation or a unit outside the lineup, as a look-up of every
// place would; the places are then read directly.
void CheckPlaces(const GameTeam& team, int formation, int unit) {
    (void)team.Lineup.at(LineupSlots, formation, unit);
}

Places UnitPlaces(const GameTeam& team, int formation, int unit, int first = 1) {
    CheckPlaces(team, formation, unit);
    Places rows{};
    for (int slot = first; slot <= LineupSlots; ++slot)
        rows[slot] = team.Lineup.Place[slot][formation][unit];
    return rows;
}

int UnitStrength(const Game& g, const GameTeam& team, int formation, int unit, const Places& rows) {
    int total = 0;
    for (int slot = 1; slot <= LineupSlots; ++slot) {
        const PlayerRecord& player = team.Players.at(rows[slot]);
        const std::string& label = g.tables.Label(slot, formation, unit);
        // The last of his positions that matches the place decides his rating.
        const int matched = MatchedPosition(player, label);
        if (matched > 0) total = AddRating(total, player.num(PositionRating[matched]));
    }
    return total;
}

// The remembered total, else compute(rows) of the places first..12 taken and remembered. The
// formation was checked by the caller. Debug builds compute every total afresh and check that
// the remembered one still holds: a change of the lineup or the roster that did not call
// ForgetLineupStrength stops the tests there.
template <typename Compute>
int Remembered(LineupStrengthMemo::Entry& memo, const GameTeam& team, int formation, int unit,
               int first, Compute compute) {
    const auto fresh = [&] {
        Places rows{};
        for (int slot = first; slot <= LineupSlots; ++slot)
            rows[slot] = team.Lineup.Place[slot][formation][unit];
        return compute(rows);
    };
    if (!memo.valid) {
        memo.total = fresh();
        memo.valid = true;
    }
    assert(memo.total == fresh() && "a lineup or roster changed without ForgetLineupStrength");
    return memo.total;
}

// A rating as the lineup form's label shows it: its plain text read back. A whole number
// (the usual rating) reads back as itself, so the text is only made for fractions.
double ShownRating(float rating) {
    if (rating == static_cast<float>(static_cast<int>(rating)) && rating > -1e7f && rating < 1e7f)
        return rating;
    return LeadingNumber(PlainNumber(rating));
}

// The first defensive-back place of the alignment; 0 for an unknown alignment.
int FirstBackPlace(int alignment) {
    switch (alignment) {
    case Alignment::Def435:
    case Alignment::Def345:
        return 8;
    case Alignment::Def426:
    case Alignment::Def336:
        return 7;
    default:
        return 0;
    }
}

int BackTotal(const GameTeam& team, const Places& rows, int first) {
    // The lineup form adds up the ratings as its labels show them (the plain text of Rating1,
    // read back); the same rule here keeps both totals alike to the last rounding.
    int total = 0;
    for (int slot = first; slot <= LineupSlots; ++slot) {
        const double shown = ShownRating(team.Players.at(rows[slot]).num(PF::Rating1));
        total = NearestEven(static_cast<double>(total) + shown);
    }
    return total;
}

} // namespace

int DefensiveBackTotal(const GameTeam& team) {
    const int first = FirstBackPlace(team.DefFormation);
    if (first == 0) return 0;
    return BackTotal(team, UnitPlaces(team, team.DefFormation, Unit::Defense, first), first);
}

void ForgetLineupStrength(Game& g) {
    g.strengthMemo = LineupStrengthMemo{};
}

void ComputeLineupStrength(Game& g) {
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        g.team[side].OffenseTotal = 0;
        g.team[side].DefenseTotal = 0;
    }
    LineupStrengthMemo& memo = g.strengthMemo;
    const int attackSide = g.state.Possession;
    GameTeam& attack = g.offense();
    GameTeam& defend = g.defense();
    const int defendSide = OtherSide(attackSide);

    // The formations are checked before a memo is picked by them.
    const int offFormation = attack.OffFormation;
    CheckPlaces(attack, offFormation, Unit::Offense);
    attack.OffenseTotal =
        Remembered(memo.offense[attackSide][offFormation], attack, offFormation, Unit::Offense, 1,
                   [&](const Places& rows) {
                       return UnitStrength(g, attack, offFormation, Unit::Offense, rows);
                   });
    const int defFormation = defend.DefFormation;
    CheckPlaces(defend, defFormation, Unit::Defense);
    defend.DefenseTotal =
        Remembered(memo.defense[defendSide][defFormation], defend, defFormation, Unit::Defense, 1,
                   [&](const Places& rows) {
                       return UnitStrength(g, defend, defFormation, Unit::Defense, rows);
                   });
    g.result.Matchup = attack.OffenseTotal - defend.DefenseTotal;
    // The zone coverage of every pass reads the defence's DB total; keep both sides' current
    // rather than relying on the lineup form having been shown.
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        GameTeam& team = g.team[side];
        const int alignment = team.DefFormation;
        const int first = FirstBackPlace(alignment); // 0 for an unknown alignment
        if (first == 0) {
            team.DBTotal = 0;
            continue;
        }
        team.DBTotal =
            Remembered(memo.backs[side][alignment], team, alignment, Unit::Defense, first,
                       [&](const Places& rows) { return BackTotal(team, rows, first); });
    }
}
