/*
 * Holds one player as two arrays indexed directly by the PT and PF field numbers, each with a
 * spare slot 0 so that a field's number is its index. The accessors go through std::array::at, so
 * a number above Count throws std::out_of_range instead of reading past the array, while 0 is
 * accepted and reaches the spare slot. FullName builds the name that messages show from the two
 * name texts.
 */
#pragma once
// One player: 12 texts and 110 single-precision numbers, as the team file holds them.
// Number 0 is no field of the files: nothing stores or reads it (the game keeps a player's
// injury with its game, SideInGame.GamesInjured).

#include <array>
#include <string>

// Text fields of a player, numbered 1..12.
namespace PT {
inline constexpr int FirstName = 1;
inline constexpr int LastName = 2;
// The five position codes are not contiguous: 3, 4, 6, 7, 8, with SummaryLine at 5 between them.
// Code that walks them must go through a table such as PositionText, not add an offset to
// Position1.
inline constexpr int Position1 = 3;
inline constexpr int Position2 = 4;
inline constexpr int SummaryLine = 5;
inline constexpr int Position3 = 6;
inline constexpr int Position4 = 7;
inline constexpr int Position5 = 8;
inline constexpr int NickName = 9;
inline constexpr int PlayerId = 10;
inline constexpr int Reserved11 = 11;
inline constexpr int Reserved12 = 12;
// Equal to the highest text field, so an array of Count + 1 gives each of 1..12 its own index.
inline constexpr int Count = 12;
} // namespace PT

// Numeric fields of a player, numbered 1..110. Kept apart from the statistics columns (SC::).
namespace PF {
// The five ratings sit at 1, 2, 41, 42 and 43, so they too are reached through a table
// (PositionRating) rather than by counting on from Rating1.
inline constexpr int Rating1 = 1;
inline constexpr int Rating2 = 2;
inline constexpr int CompletionRate = 3;
inline constexpr int InterceptionCutoff = 4;
inline constexpr int SackLossColumn = 5;
inline constexpr int RushInColumn = 6;
inline constexpr int RushOutColumn = 7;
inline constexpr int RushLong = 8;
inline constexpr int HookColumn = 9;
inline constexpr int OutColumn = 10;
inline constexpr int DumpColumn = 11;
inline constexpr int ScreenColumn = 12;
inline constexpr int PostColumn = 13;
inline constexpr int FlagColumn = 14;
inline constexpr int StreakColumn = 15;
inline constexpr int ReceptionLong = 16;
inline constexpr int FumbleRate = 17;
inline constexpr int FumbleReturnColumn = 18;
inline constexpr int FumbleReturnLong = 19;
inline constexpr int KickoffReturnColumn = 20;
inline constexpr int KickoffReturnLong = 21;
inline constexpr int PuntReturnColumn = 22;
inline constexpr int PuntReturnLong = 23;
inline constexpr int InterceptionRating = 24;
inline constexpr int InterceptionReturnColumn = 25;
inline constexpr int InterceptionReturnLong = 26;
inline constexpr int ConvertRate = 27;
// The five field goal rates for the distance ranges are contiguous (28..32); the matching attempts
// and makes follow from 72 in pairs.
inline constexpr int FieldGoalRateUnder20 = 28;
inline constexpr int FieldGoalRate20To29 = 29;
inline constexpr int FieldGoalRate30To39 = 30;
inline constexpr int FieldGoalRate40To49 = 31;
inline constexpr int FieldGoalRate50Plus = 32;
inline constexpr int PuntColumn = 33;
inline constexpr int KickoffColumn = 34;
inline constexpr int SackRating = 35;
inline constexpr int InjuryLevel = 36;
inline constexpr int ImportStatus = 37;
inline constexpr int QBMobility = 38;
inline constexpr int BlockRating = 39;
inline constexpr int ReceivingFreq = 40;
inline constexpr int Rating3 = 41;
inline constexpr int Rating4 = 42;
inline constexpr int Rating5 = 43;
inline constexpr int PassAttempts = 44;
inline constexpr int PassCompletions = 45;
inline constexpr int PassTouchdowns = 46;
inline constexpr int InterceptionsThrown = 47;
inline constexpr int TimesSacked = 48;
inline constexpr int PassingYards = 49;
inline constexpr int Carries = 50;
inline constexpr int RushingYards = 51;
inline constexpr int RushingTouchdowns = 52;
inline constexpr int Catches = 53;
inline constexpr int ReceivingYards = 54;
inline constexpr int ReceivingTouchdowns = 55;
inline constexpr int Fumbles = 56;
inline constexpr int FumblesLost = 57;
inline constexpr int FumbleReturns = 58;
inline constexpr int FumbleReturnYards = 59;
inline constexpr int FumbleReturnTouchdowns = 60;
inline constexpr int KickoffReturns = 61;
inline constexpr int KickoffReturnYards = 62;
inline constexpr int KickoffReturnTouchdowns = 63;
inline constexpr int PuntReturns = 64;
inline constexpr int PuntReturnYards = 65;
inline constexpr int PuntReturnTouchdowns = 66;
inline constexpr int Interceptions = 67;
inline constexpr int InterceptionReturnYards = 68;
inline constexpr int InterceptionReturnTouchdowns = 69;
inline constexpr int ConvertAttempts = 70;
inline constexpr int ConvertsGood = 71;
// For range k (0 for under 20 up to 4 for 50 plus), attempts are at 72 + 2k and makes at 73 + 2k;
// for example, 40 to 49 is k = 3, giving 78 and 79.
inline constexpr int FieldGoalAttemptsUnder20 = 72;
inline constexpr int FieldGoalsGoodUnder20 = 73;
inline constexpr int FieldGoalAttempts20To29 = 74;
inline constexpr int FieldGoalsGood20To29 = 75;
inline constexpr int FieldGoalAttempts30To39 = 76;
inline constexpr int FieldGoalsGood30To39 = 77;
inline constexpr int FieldGoalAttempts40To49 = 78;
inline constexpr int FieldGoalsGood40To49 = 79;
inline constexpr int FieldGoalAttempts50Plus = 80;
inline constexpr int FieldGoalsGood50Plus = 81;
inline constexpr int FieldGoalLong = 82;
inline constexpr int FieldGoalSingles = 83;
inline constexpr int Punts = 84;
inline constexpr int PuntYards = 85;
inline constexpr int PuntLong = 86;
inline constexpr int PuntSingles = 87;
inline constexpr int MissedFieldGoals = 88;
inline constexpr int MissedFieldGoalYards = 89;
inline constexpr int MissedFieldGoalLong = 90;
inline constexpr int Kickoffs = 91;
inline constexpr int KickoffYards = 92;
inline constexpr int KickoffLong = 93;
inline constexpr int KickoffSingles = 94;
inline constexpr int Sacks = 95;
inline constexpr int SackYards = 96;
inline constexpr int Games = 97;
inline constexpr int RushFreq = 98;
inline constexpr int Tackles = 99;
inline constexpr int SpecialTeamsTackles = 100;
inline constexpr int Dressed = 101;
inline constexpr int FieldGoalRateTotal = 102;
inline constexpr int FieldGoalAttemptsTotal = 103;
inline constexpr int FieldGoalsGoodTotal = 104;
inline constexpr int AllStar = 105;
inline constexpr int Years = 106;
// Stored as a float like every number here; player_type.h takes 0..9 as a PlayerType and any other
// value as no kind.
inline constexpr int PlayerType = 107;
inline constexpr int Platoon = 108;
inline constexpr int Reserved109 = 109;
inline constexpr int Reserved110 = 110;
// Equal to the highest numeric field, so Num has 111 slots and field 110 is its last.
inline constexpr int Count = 110;
} // namespace PF

struct PlayerRecord {
    // The empty braces value-initialise the array, so every text starts empty.
    std::array<std::string, PT::Count + 1> Text{}; // index 0 unused
    // The empty braces value-initialise the array, so every number starts at 0.0f.
    std::array<float, PF::Count + 1> Num{};        // index 0 unused

    // Field 0 is accepted and returns the spare slot; a field above Count throws
    // std::out_of_range.
    const std::string& text(int field) const { return Text.at(field); }
    std::string& text(int field) { return Text.at(field); }
    float num(int field) const { return Num.at(field); }
    // Returns a reference, so callers change a field in place.
    float& num(int field) { return Num.at(field); }
};

// First and last name as the messages tell them.
inline std::string FullName(const PlayerRecord& p) {
    // Joined with one blank and no trimming: an empty first name gives a leading blank, and an
    // empty last name a trailing one.
    return p.text(PT::FirstName) + " " + p.text(PT::LastName);
}
