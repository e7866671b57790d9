#pragma once
// The repair of what a program stopped while writing files together (file_set_write.h) left in
// their folders, made by whoever opens those files next, before any of them is read. League
// folders are passed between players and hold other leagues and copies: nothing found in them is
// trusted, and no genuine change of another league's files is destroyed. Recovery acts only on
// the journals and temporary files that the system writes for the files it is handed, and only
// on those whose writer no longer runs (file_lock.h).

#include <string>
#include <vector>

struct FileSetRecovery {
    int completed = 0; // journals whose changes were finished
    int undone = 0;    // journals left before their files were whole: temporary files removed
    int removed = 0;   // temporary files of stopped writes removed
    int setAside = 0;  // journals not acted on, renamed so that they are never read again
    int left = 0;      // journals left as they are: another set's change, or not readable now
    // Files of the set that another program is writing now: the caller does not read them
    // (the league is not opened) and says so (FileSetRecoveryText).
    std::vector<std::string> busy;
    std::vector<std::string> problems; // what could not be repaired, in words
    std::vector<std::string> told;     // all of it in the user's words, problems included
};

// Repairs what stopped writes left in the folders of the given files (LeagueFiles; the first is
// the league file), walking no other folder. Journals are opened, judged and closed one at a
// time, at most a bounded number in one call, in the order of their writers' ids and counts,
// each judged on the files as the ones before it left them (two over one file end as the two
// changes made one after the other):
// - A journal is damaged or hostile when it cannot be read as the writer writes one (its text,
//   within a size and a count of files), when it is a link or no regular file, or when an entry
//   breaks the writer's naming rules: its first file in the journal's own folder, every file
//   named once, as the writer resolves it (folder resolved, own name kept) and not itself a
//   journal or a temporary file, with its temporary file exactly that file's own temporary name
//   of the journal's writer beside it, a regular file when present. Such a journal is not acted
//   on at all: none of the files it names is opened, renamed or removed; it is set aside
//   (renamed in its folder with ".refused" added) and told once for the folder.
// - A well-formed journal naming a file that is not one of the given files is another set's
//   change (a copy of the league, another league sharing a file): it is left exactly as it is,
//   with the temporary files it names, and the user is told that it waits in that folder and
//   which of the given files it changes.
// - A well-formed journal naming only given files is finished when all its files are whole or
//   some are already in place (the renames the stopped program did not make are made), and
//   undone when it was stopped before any rename (its temporary files removed, the old files
//   kept).
// - A journal or temporary file whose lock a running program holds is that program's: the
//   journal, and only it, is left to it. When it changes given files, recovery waits for the
//   writer a moment; if it is still at work, those files are listed in busy, and the caller does
//   not read them.
// - A file that cannot be read now (no descriptor left, no permission) is never taken for a
//   missing one: the journal is left for the next opening, and told.
// - Last, the leftover temporary files of the given files ("<file>.<pid>-<n>.vudtmp" beside it,
//   regular, not links, lock free, named by no journal left in place) are removed, and those of
//   journals killed before they were whole (only when they hold the start of a journal); none
//   when a journal could not be read or looked at.
// Never throws: a failure is a problem of the report.
FileSetRecovery RecoverFileSets(const std::vector<std::string>& paths) noexcept;

// What recovery did, for a message box over the window that opened the files: a short text
// whatever the folders hold (a line per folder and kind, a bounded count of names), each file
// named as the league names it when it lies in the league file's folder, with its folder
// otherwise, never a journal's path. When files are busy, it begins with why the league is not
// opened. Empty when there is nothing to tell.
std::string FileSetRecoveryText(const FileSetRecovery& recovery);

// Removes the safe writer's leftover temporary files of one file that no change of several files
// names (the saved game): "<file>.<pid>-<n>.vudtmp" beside it, regular, not links, lock free, at
// most a bounded number. Gives how many were removed; never throws.
int RemoveLeftoverTemporaryFiles(const std::string& path) noexcept;
