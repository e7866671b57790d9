#pragma once
// The rating of the player in each offensive and defensive lineup place, at the position the
// place asks for, and the unit totals under them. A place takes the player's rating at the last
// of his five positions equal to the place's label (the game rates its lineups the same way).

#include "manager/core/manager.h"

// Rating an offensive place first renames the player's first two position codes the offence no
// longer uses: "TE" and "SE" become "WR", "F" becomes "SB" in the first and "WR" in the second.
void RewritePositionCodes(PlayerRecord& player);

// The rating of roster row `row` in offensive place `slot` (1..12) of the shown receivers set,
// to the nearest whole number (ties to even); 0 without a match. Rewrites the row's codes first.
// A row outside 0..72 or beyond the roster is an empty place.
int RateOffenseSlot(Team& team, const ManagerTables& tables, int row, int slot);
// The same for defensive place `slot` of the shown alignment; rewrites nothing.
int RateDefenseSlot(const Team& team, const ManagerTables& tables, int row, int slot);

// The total of the 12 places of the shown formation, rounded to the nearest whole number after
// each place; stored in OffenseTotal (DefenseTotal) and returned. Rewrites nothing.
int SumOffenseRatings(ManagerTeam& team, const ManagerTables& tables);
int SumDefenseRatings(ManagerTeam& team, const ManagerTables& tables);
