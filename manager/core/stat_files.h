#pragma once
// Zeroed season statistics files, written before a season: for every team row of the league
// from its team file (Zero Stats Files), or for the team on the roster screen from memory
// (Create Stat File). Each replaces the row's statistics file without a question.

#include "manager/core/manager.h"

#include <string>
#include <vector>

// Why a row's statistics file must not be written: its name is empty, or names a team file of
// the league or the league file itself. Empty when it may be written.
std::string StatFileProblem(const Manager& m, const LeagueTeam& row);

struct ZeroStatsReport {
    int Written = 0;
    std::vector<std::string> Skipped; // one line per team skipped: which and why
    // What to tell the user at the end: the teams skipped; empty when none was.
    std::string Message() const;
};

// Every row 1..TeamsInDivision of divisions 1..NumDivisions, division 1's rows first: its team
// file is read and its statistics file written with the roster's names and IDs, every figure 0.
// A team whose file fails to read, or whose statistics file must not or cannot be written, is
// skipped (its statistics file left as it was) and named in the report; the others go on. The
// team on the roster screen is left as it was.
ZeroStatsReport ZeroStatsFiles(Manager& m);

// The statistics file of the team on the roster screen (row CurrentTeamRow of CurrentDivision),
// from CurrentTeam as it is in memory. False with error when it must not or cannot be written.
bool CreateStatFile(const Manager& m, std::string* error);
