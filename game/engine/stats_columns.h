/*
 * Numbers the per-player statistics columns and marks which of them keep a longest value, then
 * gives the codes of the scoring log's first column. As plain int constants the columns index the
 * statistics tables directly. LongestColumnTable is built once at compile time from
 * LongestColumns, and IsLongestColumn reads it with a range check.
 */
#pragma once
// The 70 per-player statistics columns, numbered alike in the game's tables and the season
// statistics file. Kept apart from the player fields (PF::).

#include <array>

namespace SC {
// Numbering starts at 1, so tables sized Count + 1 leave index 0 without a column.
inline constexpr int PassAttempts = 1;
inline constexpr int PassCompletions = 2;
inline constexpr int PassingYards = 3;
inline constexpr int PassTouchdowns = 4;
inline constexpr int InterceptionsThrown = 5;
inline constexpr int Carries = 6;
inline constexpr int RushingYards = 7;
inline constexpr int RushLong = 8;
inline constexpr int RushingTouchdowns = 9;
inline constexpr int Catches = 10;
inline constexpr int ReceivingYards = 11;
inline constexpr int ReceptionLong = 12;
inline constexpr int ReceivingTouchdowns = 13;
inline constexpr int Fumbles = 14;
inline constexpr int FumbleReturns = 15;
inline constexpr int FumbleReturnYards = 16;
inline constexpr int Interceptions = 17;
inline constexpr int InterceptionReturnYards = 18;
inline constexpr int Kickoffs = 19;
inline constexpr int KickoffYards = 20;
inline constexpr int Punts = 21;
inline constexpr int PuntYards = 22;
// Field-goal attempts and makes come in pairs by distance, attempts first: under 20 here, the
// longer ranges from 41 on.
inline constexpr int FieldGoalAttemptsUnder20 = 23;
inline constexpr int FieldGoalsGoodUnder20 = 24;
inline constexpr int ConvertAttempts = 25;
inline constexpr int ConvertsGood = 26;
inline constexpr int KickoffReturns = 27;
inline constexpr int KickoffReturnYards = 28;
inline constexpr int PuntReturns = 29;
inline constexpr int PuntReturnYards = 30;
inline constexpr int Sacks = 31;
inline constexpr int Tackles = 32;
inline constexpr int FumbleReturnLong = 33;
inline constexpr int FumbleReturnTouchdowns = 34;
inline constexpr int InterceptionReturnLong = 35;
inline constexpr int InterceptionReturnTouchdowns = 36;
inline constexpr int KickoffLong = 37;
inline constexpr int KickoffSingles = 38;
inline constexpr int PuntLong = 39;
// ConcedeSingle and PuntThroughEndZoneSingle add to this column for a punt single; a missed field
// goal's single goes to FieldGoalSingles.
inline constexpr int PuntSingles = 40;
inline constexpr int FieldGoalAttempts20To29 = 41;
inline constexpr int FieldGoalsGood20To29 = 42;
inline constexpr int FieldGoalAttempts30To39 = 43;
inline constexpr int FieldGoalsGood30To39 = 44;
inline constexpr int FieldGoalAttempts40To49 = 45;
inline constexpr int FieldGoalsGood40To49 = 46;
inline constexpr int FieldGoalAttempts50Plus = 47;
inline constexpr int FieldGoalsGood50Plus = 48;
inline constexpr int KickoffReturnLong = 49;
inline constexpr int KickoffReturnTouchdowns = 50;
inline constexpr int PuntReturnLong = 51;
inline constexpr int PuntReturnTouchdowns = 52;
inline constexpr int FieldGoalYards = 53;
inline constexpr int FieldGoalLong = 54;
inline constexpr int FieldGoalSingles = 55;
inline constexpr int Spare56 = 56;
inline constexpr int Spare57 = 57;
inline constexpr int MissedFieldGoals = 58;
inline constexpr int MissedFieldGoalYards = 59;
// A column of the statistics tables, distinct from the player field PF::SpecialTeamsTackles that
// weights the special-teams tackler draws.
inline constexpr int SpecialTeamsTackles = 60;
inline constexpr int MissedFieldGoalReturns = 61;
inline constexpr int MissedFieldGoalReturnYards = 62;
inline constexpr int MissedFieldGoalReturnLong = 63;
inline constexpr int MissedFieldGoalReturnTouchdowns = 64;
// Count is the highest column number and sizes the tables; the named columns run only to 64.
inline constexpr int Count = 70;

// The ten columns that hold the longest single value instead of a sum.
inline constexpr int LongestColumns[] = {RushLong,          ReceptionLong,
                                         FumbleReturnLong,  InterceptionReturnLong,
                                         KickoffLong,       PuntLong,
                                         KickoffReturnLong, PuntReturnLong,
                                         FieldGoalLong,     MissedFieldGoalReturnLong};
// By column 0..Count: whether it is one of them. Every statistic written asks, so it is a
// table rather than a search.
inline constexpr std::array<bool, Count + 1> LongestColumnTable = [] {
    // Value-initialized, so every column not listed, index 0 included, is false.
    std::array<bool, Count + 1> table{};
    for (int c : LongestColumns) table[c] = true;
    return table;
}();
inline constexpr bool IsLongestColumn(int column) {
    // Out-of-range columns return false before any indexing: 8 is true, 7 is false, and 71 and -1
    // are false.
    return column >= 0 && column <= Count && LongestColumnTable[column];
}
} // namespace SC

// Codes of the scoring log's first column.
namespace ScoringType {
// Codes start at 1; each scoring play writes one of these with its side and a player name through
// AddScoringLogRow.
inline constexpr int RushingTouchdown = 1;
inline constexpr int PassingTouchdown = 2;
inline constexpr int Convert = 3;
inline constexpr int FieldGoal = 4;
// Singles are split by source; ConcedeSingle picks 5 or 6 from SingleSource.
inline constexpr int MissedFieldGoalSingle = 5;
inline constexpr int PuntSingle = 6;
inline constexpr int KickoffSingle = 7;
inline constexpr int Safety = 8;
inline constexpr int TwoPointConvert = 9;
inline constexpr int InterceptionReturnTouchdown = 10;
inline constexpr int FumbleReturnTouchdown = 11;
inline constexpr int KickoffReturnTouchdown = 12;
inline constexpr int PuntReturnTouchdown = 13;
} // namespace ScoringType
