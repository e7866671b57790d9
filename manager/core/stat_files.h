#pragma once
// Zeroed season statistics files, written before a season: for every team row of the league
// from its team file (Zero Stats Files), or for the team on the roster screen from memory
// (Create Stat File). The buttons ask first, naming the files whose season is lost and those
// they create (with their folder when it is not the league file's), and say when they are done.

#include "manager/core/manager.h"

#include <optional>
#include <string>
#include <vector>

// Why a row's statistics file must not be written: its name is empty, or names a team file of
// the league or the league file itself. Empty when it may be written.
std::string StatFileProblem(const Manager& m, const LeagueTeam& row);

struct ZeroStatsReport {
    int Written = 0;
    std::vector<std::string> Skipped; // one line per team skipped: which and why
    std::string Refused;              // why the league's rows could not be walked at all
    // What to tell the user at the end: how many files were written, and the teams skipped.
    std::string Message() const;
};

// The statistics files Zero Stats Files would write, in the order of the rows, each once.
std::vector<std::string> ZeroStatsTargets(const Manager& m);

// Every row 1..TeamsInDivision of divisions 1..NumDivisions, division 1's rows first: its team
// file is read and its statistics file written with the roster's names and IDs, every figure 0.
// A team whose file fails to read, or whose statistics file must not or cannot be written, is
// skipped (its statistics file left as it was) and named in the report; the others go on. The
// team on the roster screen is left as it was.
ZeroStatsReport ZeroStatsFiles(Manager& m);

// The two buttons. Each asks first, naming the files it would replace with zeros (their season
// is lost) and those it would create; a No writes
// nothing (nothing, or Declined). A league or team whose files cannot be walked is told without
// a question.
// Create Stat File writes the statistics file of the team on the roster screen (row
// CurrentTeamRow of CurrentDivision) from CurrentTeam as it is in memory: its players in the
// order of the rows, changes not yet saved included.
std::optional<ZeroStatsReport> ClickZeroStats(Manager& m, const AskYesNo& ask);

enum class StatFileOutcome { Declined, Written, Failed };
struct StatFileResult {
    StatFileOutcome Outcome = StatFileOutcome::Declined;
    std::string Message; // what was written, or why nothing was; empty after a No
};
StatFileResult ClickCreateStatFile(const Manager& m, const AskYesNo& ask);
