#pragma once
// The repair of what a program stopped while writing files together (file_set_write.h) left in
// their folders, made by whoever opens those files next, before any of them is read. League
// folders are passed between players: nothing found in them is trusted. Recovery acts only on
// the journals and temporary files that the system writes for the files it is handed, and only
// on those whose writer no longer runs (file_lock.h).

#include <string>
#include <vector>

struct FileSetRecovery {
    int completed = 0; // journals whose changes were finished
    int undone = 0;    // journals left before their files were whole: temporary files removed
    int removed = 0;   // temporary files of stopped writes removed
    int setAside = 0;  // journals not acted on, renamed so that they are never read again
    std::vector<std::string> problems; // what could not be repaired, in words
    std::vector<std::string> told;     // all of it in the user's words, problems included
};

// Repairs what stopped writes left in the folders of the given files (LeagueFiles), walking no
// other folder:
// - A journal is acted on only when every file it names is one of the given files (its folder
//   resolved, its own name kept, as the writer names it) with its temporary file beside it under
//   that file's own temporary name of the journal's writer (file_set_journal.h), a regular file
//   and not a link. Then it is finished when all its files are whole (the renames the stopped
//   program did not make are made) and undone when it was stopped before (its temporary files
//   removed, the old files kept).
// - Any other journal (damaged, too long, naming another file, a link) is not acted on at all:
//   none of the files it names is opened, renamed or removed; it is set aside, renamed in its
//   folder with ".refused" added, and the user is told once for the folder.
// - Then the leftover temporary files of the given files ("<file>.<pid>-<n>.vudtmp" in that
//   file's folder, regular, not links) are removed, and those of unfinished journals.
// A journal or temporary file whose lock a running program holds is left to it; while another
// program writes a journal there, every journal is left for the next opening. Journals are taken
// in the order of their writers' ids and counts, each judged on the files as the ones before it
// left them, so two over one file end as the two changes made one after the other. Never throws:
// a failure is a problem of the report.
FileSetRecovery RecoverFileSets(const std::vector<std::string>& paths) noexcept;

// What recovery did, for a message box over the window that opened the files: the files named
// as the league names them (or relative to the league file's folder), never a journal's path.
// Empty when there is nothing to tell.
std::string FileSetRecoveryText(const FileSetRecovery& recovery);
