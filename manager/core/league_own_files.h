#pragma once
// The files a league and its programs live on, each with what it is. A name the keeper gives a
// file to write (Save League's Filename box, Convert to DOS's prompt, a row's statistics file)
// must not name one of them: the write would destroy it (a team's roster, a season, the game's
// or the manager's tables). One list serves every such writer, so that they refuse alike.

#include "manager/core/manager.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The game's tables, which the game reads from the working folder (the manager's are
// ManagerTablesFile).
inline constexpr const char* GameTablesFile = "Game.dat";

enum class OwnFileKind {
    TeamFile,       // a row's team file, or the file of the team on the roster screen
    StatFile,       // a row's season statistics file
    LogoFile,       // a row's logo
    LeagueFile,     // the league file as the Filename box names it, or as last read or saved
    ProgressRecord, // Auto Season's record of how far it got: of the league's statistics files,
                    // any file of that name, or of either league file (an earlier version's)
    Tables,         // Game.dat or Manager.dat
};

struct OwnFile {
    OwnFileKind Kind;
    std::string Path; // as the league, the screen or the program names it
    std::string What; // "the team file of Aston"
    int Division = 0; // the league row it is a file of (1..4, 1..8); 0 for none
    int Row = 0;
};

// Every such file, those named empty left out: the rows of every division as memory holds them
// (the rows beyond the counts too: they are on the screen), the team on the roster screen, the
// league file and its record of Auto Season of an earlier version (of the name in the Filename box
// and of the file last read or saved), the record of its statistics files, Game.dat and
// Manager.dat. A row's file first, so that a name that is both
// a row's file and the Filename box's is told as the row's.
std::vector<OwnFile> LeagueOwnFiles(const Manager& m);

// The first of those files that name names (SamePath: "./aston.tm" is "aston.tm"), passing
// over the kinds in allowed (the file a writer writes by design: the league file for Save League,
// the other rows' statistics files for a row's own); a file of the name Auto Season gives the
// record of statistics files is one in any folder. Nothing when it names none or is empty.
std::optional<OwnFile> OwnFileNamed(const Manager& m, const std::string& name,
                                    std::initializer_list<OwnFileKind> allowed = {});

// Whose statistics file name is as well, when rows other than row r of division d name it too:
// "the statistics file of Pelloran" ("... of Pelloran and Ostrevik"), so that a question about
// setting it to 0 says whose season it holds. Empty when no other row names it.
std::string StatFileOfOtherRows(const Manager& m, const std::string& name, int d, int r);

// Why no box may write a file under name, whatever the league: its own name (the last part of the
// path) has the form of the programs' working files (IsWorkingFileName: a temporary file or a
// journal), which the next save or load in its folder removes or sets aside. Completes "\"name\"
// ..." ("has the name ..."); empty when it has not.
std::string WorkingFileNameProblem(const std::string& name);
