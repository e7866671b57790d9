#pragma once
// The league (season) file: league name, team count, division count, each division's name and
// team count, players dressed, imports allowed, then the team rows of 8 texts (4 in the older
// layout), one item a line, numbers in print form, lines ending in CR LF.

#include "common/content_hash.h"
#include "common/league.h"

#include <algorithm>
#include <array>
#include <string>

// What the game tells the user when a season cannot be read (two blanks after the full stop).
inline constexpr const char* SeasonReadFailure =
    "You must select a season.  The season files have a VUD file extension (e.g. 2001.VUD)";

// Where the rows of League::Teams are held.
enum class LeagueRows {
    List,       // the game: rows 1..NumTeams in file order, at most 24
    ByDivision, // the manager: row r of division d at DivisionRow(d, r); 4 divisions of 8
};

// Place of row r (1..8) of division d (1..4) in League::Teams when held by division.
inline int DivisionRow(int division, int row) {
    return (division - 1) * MaxTeamsPerDivision + row;
}

// What the file of a league held by division holds, and so what the league counts: divisions
// 1..Divisions (NumDivisions within the layout's 0..4) and, in division d, rows
// 1..Rows[d] (its TeamsInDivision within 0..8; 0 for a division beyond Divisions). A division
// or row beyond them is not written, whatever it holds.
struct LeagueFileRows {
    int Divisions = 0;
    std::array<int, MaxDivisions + 1> Rows{}; // index 0 unused
    int Total() const {
        int total = 0;
        for (int d = 1; d <= Divisions; ++d) total += Rows[d];
        return total;
    }
};
inline LeagueFileRows RowsInLeagueFile(const League& league) {
    LeagueFileRows held;
    held.Divisions = std::clamp(league.NumDivisions, 0, MaxDivisions);
    for (int d = 1; d <= held.Divisions; ++d)
        held.Rows[d] = std::clamp(league.TeamsInDivision[d], 0, MaxTeamsPerDivision);
    return held;
}

// Calls each(d, r, row) for every row the file of a league held by division holds
// (RowsInLeagueFile), in file order.
template <typename League_, typename Each> void ForEachDivisionRow(League_& league, Each each) {
    const LeagueFileRows held = RowsInLeagueFile(league);
    for (int d = 1; d <= held.Divisions; ++d)
        for (int r = 1; r <= held.Rows[d]; ++r) each(d, r, league.Teams[DivisionRow(d, r)]);
}

// Calls each(row) for every team row a league holds as rows counts: rows 1..NumTeams (at most
// MaxGameTeams) of a list, or the rows held by division (ForEachDivisionRow).
template <typename League_, typename Each>
void ForEachLeagueRow(League_& league, LeagueRows rows, Each each) {
    if (rows == LeagueRows::List) {
        for (int t = 1; t <= std::min(league.NumTeams, MaxGameTeams); ++t) each(league.Teams[t]);
    } else {
        ForEachDivisionRow(league, [&each](int, int, auto& row) { each(row); });
    }
}

// The game's season reading: NumTeams rows as one list. The file is read whole into a copy
// first; on any failure (cannot be opened, an item missing, not a number where one is
// expected, outside 16 bits, a team count outside 0..24, a division count outside 0..4, a
// division's team count outside 0..8, more players dressed than a roster holds) league
// stays exactly as it was, error gets SeasonReadFailure and detail (if given) says what is wrong
// with which file. Rows beyond NumTeams and divisions beyond NumDivisions keep what they held.
bool ReadLeagueFile(const std::string& path, League& league, std::string* error,
                    std::string* detail = nullptr);

// The manager's reading: the rows of each division after the header, held by division, with
// textsPerRow 8 (the league file) or 4 (the older layout, whose rows leave fields 5..8 as they
// were). Fails, changing nothing, also on a division count outside 0..4 or a division's team
// count outside 0..8; error says what is wrong with which file. version, when given, gets the
// version of the bytes read.
bool ReadLeagueFileByDivision(const std::string& path, League& league, std::string* error,
                              int textsPerRow = 8, FileVersion* version = nullptr);

// The layout a file reads whole in, as the manager's readers take it: New when its rows read
// whole with 8 texts each, Older when they read with 4 texts each and no more follows them than a
// file may end with (blank lines, Ctrl-Z and NUL bytes, one line of anything else), Both when it
// holds no row (the two layouts are then one), Neither when it is no league file of either
// layout (or cannot be opened).
enum class LeagueLayout { Neither, Older, New, Both };
LeagueLayout LeagueFileLayout(const std::string& path);

// A file as a writer that replaces nothing but a league file finds it: the layout a load reads it
// in, with no more after its rows than a file may end with (blank lines, the Ctrl-Z and NUL bytes
// DOS editors and copies leave, one line of anything else), and the league's name. Neither (and
// no name) when it is no league file of either layout, holds more after the league (a longer
// file whose first items happen to read as one: a saved game, a schedule), or cannot be read.
struct LeagueInFile {
    LeagueLayout Layout = LeagueLayout::Neither;
    std::string LeagueName;
};
LeagueInFile WholeLeagueFile(const std::string& path);

// The file's text as the manager writes it: the header with NumTeams as held, then the 8 texts
// of every row of divisions 1..NumDivisions, division by division (rows 1..TeamsInDivision(d)
// of each). With LeagueRows::List the rows of the divisions follow one another in the list.
std::string FormatLeagueFile(const League& league, LeagueRows rows);

// Whether the league can be written to path as WriteLeagueFile writes it (its checks, for a
// writer that writes the text itself); error says why not.
bool LeagueFileWritable(const std::string& path, const League& league, LeagueRows rows,
                        std::string* error);

// Writes the league through a temporary file, so that a failure leaves the previous file as it
// was. Refuses (false, with error) a division count outside 0..4, a division's team count
// outside 0..8 and a text holding a comma or a line break.
bool WriteLeagueFile(const std::string& path, const League& league, LeagueRows rows,
                     std::string* error);
