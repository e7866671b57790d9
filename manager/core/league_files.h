#pragma once
// The league moved between memory and files: read from an older-layout file (4 texts a row) or
// a league file (8 texts a row), saved as a league file. Reading is whole or nothing and starts
// from a clean league: divisions and rows beyond the file's counts are empty, and so are the
// logo, colours and games of every row after an older-layout file.

#include "manager/core/league_screen.h"

#include <optional>
#include <string>

// The captions of the two loads, which their messages name.
inline constexpr const char* LoadOldCaption = "Load League (old format)";
inline constexpr const char* LoadNewCaption = "Load League (new format)";

// The league list's file pattern; league files are found in either case.
inline constexpr const char* LeagueFileFilter = "VUD Seasons (*.vud *.VUD)";
bool IsLeagueFileName(const std::string& name);

// Read the file at path into the league; on success League.FileName becomes path, and then what
// a program stopped while writing left half made in the league's files (LeagueFiles) is repaired
// before any of them is read: repairs gets what was done, in words (file_set_recovery.h), empty
// when nothing; folders gets LeagueFolderNotice (league_folders.h): the league lies outside the
// working folder, from which it names files. On a failure the league stays as it was and error
// says what is wrong with which file, or that another program is still writing the league's
// files; a file in the other layout (LeagueFileLayout) is refused, naming the button that reads
// it (the older layout's reader would take the new layout's texts four at a time).
bool LoadLeagueOldFormat(Manager& m, const std::string& path, std::string* error,
                         std::string* repairs = nullptr, std::string* folders = nullptr);
bool LoadLeagueNewFormat(Manager& m, const std::string& path, std::string* error,
                         std::string* repairs = nullptr, std::string* folders = nullptr);

// What a save leaves out of the file: the rows that hold something below their division's
// # of Teams, and the divisions beyond Number of Divisions that hold something, one line each
// with why. Empty when the file will hold everything the league holds.
std::string RowsNotSavedText(const League& league);

// The question to ask before saving a league the game will not read as the screen shows it
// (a Number of Teams other than the rows held in its divisions, or above 24, or a Max Dressed
// above the 72 places of a roster), or whose file will leave out rows typed on the screen
// (RowsNotSavedText). Empty when none.
std::string LeagueSaveQuestion(const League& league);

// Why the league must not be saved to the name in the Filename box, checked before every save
// (Save League, and the Yes of "Save changes to the league") asks or writes anything, and told
// naming the file: no name; a name that begins or ends with a blank (a tab, a no-break space or
// any other Unicode blank), which the file's name would keep; a symbolic link that leads to no
// file; the name of the programs' working files (WorkingFileNameProblem: a temporary file or a
// journal, which the next load or save removes or sets aside); one of the league's own files
// other than the league file (LeagueOwnFiles: a team, statistics or logo file of a row, the team
// on the roster screen's, Auto Season's record of the league read or named, Game.dat,
// Manager.dat); a name any league's Auto Season would take for its record
// ("vud-auto-season.record" in any folder, an earlier version's "<league file>.progress",
// LeagueOfProgressRecord), whether or not it exists; a folder; a file that
// cannot be looked at (in the system's words: what it holds is not known); and an existing file
// that is no league file of either layout (WholeLeagueFile: a schedule, a saved game, a team or
// statistics file of another league, any other text). Empty when it may be written: a new name,
// an empty file (or one of blank lines only), or a league file a load reads, whatever a file's end
// holds after its rows (the league read, an older copy, another league). A link is judged by the
// file it points at, which a save writes, keeping the link; its messages name both.
std::string SaveNameProblem(const Manager& m);

// The question asked before changes not saved are dropped (the league screen's Exit and close
// box, and each Load League once the file to read is chosen, loading naming it, loadingAs the
// load): "Save changes to the league "Prairie"?", then the file a Yes writes. The league's own
// file is one it was read from or saved to since it was read, under any name (ManagerLeague::
// Held; a link is followed), that still holds what this program read or wrote there: the plain
// question, Yes the default. Where the file exists and holds anything else (another league, last
// season's, an edit made since), the question says what it holds and that it is lost, and Enter
// answers No (DefaultNo); so too where it is the file the load then reads, and the question says
// what the load then does after each answer (the older layout's load cannot read the new layout
// a Yes writes; after a No a load reads only a file of its own layout).
// A name the save refuses (SaveNameProblem) is not named: a Yes tells the refusal and writes
// nothing.
struct SaveChangesAsk {
    std::string Text;
    bool DefaultNo = false;
};
SaveChangesAsk LeagueSaveChangesQuestion(const Manager& m, const std::string& loading = {},
                                         LeagueFormat loadingAs = LeagueFormat::New);

// What to ask before a save replaces a file that holds a league in the older layout: the older
// layout's Load cannot read the new layout. Empty when the file at path holds no such league.
std::string OlderLayoutSaveQuestion(const std::string& path);

// Writes the league to League.FileName through the safe writer. Refuses a name the league must
// not be saved to (SaveNameProblem), more than 4 divisions or 8 rows in a division,
// and a text holding a comma or a line break, before anything is written or asked. What a program
// stopped part-way left over the file is finished first (FinishBeforeWriting): when that cannot be
// done now nothing is written. A failed write keeps the previous file. error says why; told gets
// what was finished first (empty when nothing; on a failure it is in error). The league in memory
// is never changed.
bool SaveLeagueNewFormat(Manager& m, std::string* error, std::string* told = nullptr);

// What to tell once the league is saved: what the save finished first, then that the league is
// saved. Empty when nothing was finished (a save says nothing else).
std::string SavedLeagueNotice(const std::string& told);

// The three buttons. A load's answer is empty (or nothing) after Cancel: nothing is read. After
// a successful read the division on show is shown in the layout read, on a screen cleared of the
// league shown before (false with error empty when nothing was asked to be read). The save
// refuses a name the league must not be saved to first (SaveNameProblem, in error: the name
// stays in the box and in League.FileName, and every later save, "Save changes to the league"
// on leaving included, refuses it alike), then finishes what a stopped program left over the
// file, then asks OlderLayoutSaveQuestion
// and LeagueSaveQuestion when there are; a No writes nothing (false, error empty), and told
// holds what was finished all the same. A league read or written counts as saved (nothing to
// ask on leaving). A load's repairs and its folders notice are told in repairs and folders
// (empty when none), for boxes over the form.
bool ClickLoadOld(Manager& m, LeagueScreen& s, const std::optional<std::string>& answer,
                  std::string* error, std::string* repairs = nullptr,
                  std::string* folders = nullptr);
bool ClickLoadNew(Manager& m, LeagueScreen& s, const std::optional<std::string>& path,
                  std::string* error, std::string* repairs = nullptr,
                  std::string* folders = nullptr);
bool ClickSaveNew(Manager& m, const AskYesNo& ask, std::string* error, std::string* told = nullptr);
