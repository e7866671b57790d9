/*
 * Rates lineup places by matching a placed player's positions against the label the tables give
 * each place, and sums those ratings per unit. Rating an offensive place first rewrites the
 * player's position codes, so it changes the roster record, while the unit totals read the codes
 * as they stand.
 */
#include "manager/core/slot_ratings.h"
#include "common/formations.h"

#include "common/numbers.h"
#include "common/position_match.h"

namespace {

// Row 0 (an empty place) or a row of the team; a row beyond the roster holds no player of it.
bool IsRow(const Team& team, int row) {
    // Row 0 passes as an empty place, so callers still index Players with it.
    return row == 0 || IsPlayerRow(team, row);
}

// The rating of row in the place asking for label; 0 without a match.
int PlaceRating(const Team& team, int row, const std::string& label) {
    if (!IsRow(team, row)) return 0;
    const PlayerRecord& player = team.Players[row];
    const int k = MatchedPosition(player, label);
    // Only a matched position gives a rating; the stored value is rounded to a whole number here.
    return k > 0 ? NearestEven(player.num(PositionRating[k])) : 0;
}

int UnitTotal(const Team& team, const ManagerTables& tables, int formation, int unit) {
    if (!IsFormation(formation)) return 0;
    int total = 0;
    for (int slot = 1; slot <= LineupSlots; ++slot) {
        const int row = team.Lineup.at(slot, formation, unit);
        // A row beyond the roster adds nothing but does not stop the sum of the later places.
        if (!IsRow(team, row)) continue;
        const PlayerRecord& player = team.Players[row];
        const int k = MatchedPosition(player, tables.Label(slot, formation, unit));
        // AddRating rounds after each place, so the total can differ from rounding the plain sum
        // once.
        if (k > 0) total = AddRating(total, player.num(PositionRating[k]));
    }
    return total;
}

} // namespace

void RewritePositionCodes(PlayerRecord& player) {
    std::string& first = player.text(PT::Position1);
    if (first == "TE" || first == "SE")
        first = "WR";
    else if (first == "F")
        first = "SB";
    std::string& second = player.text(PT::Position2);
    if (second == "TE" || second == "SE" || second == "F") second = "WR";
}

int RateOffenseSlot(Team& team, const ManagerTables& tables, int row, int slot) {
    // The formation is checked before the rewrite, so an unknown receivers set leaves the player's
    // codes untouched.
    if (!IsRow(team, row) || !IsFormation(team.OffFormation)) return 0;
    RewritePositionCodes(team.Players[row]);
    return PlaceRating(team, row, tables.Label(slot, team.OffFormation, Unit::Offense));
}

int RateDefenseSlot(const Team& team, const ManagerTables& tables, int row, int slot) {
    if (!IsFormation(team.DefFormation)) return 0;
    return PlaceRating(team, row, tables.Label(slot, team.DefFormation, Unit::Defense));
}

int SumOffenseRatings(ManagerTeam& team, const ManagerTables& tables) {
    // The total is kept on the team as well as returned.
    team.OffenseTotal = UnitTotal(team, tables, team.OffFormation, Unit::Offense);
    return team.OffenseTotal;
}

int SumDefenseRatings(ManagerTeam& team, const ManagerTables& tables) {
    team.DefenseTotal = UnitTotal(team, tables, team.DefFormation, Unit::Defense);
    return team.DefenseTotal;
}
