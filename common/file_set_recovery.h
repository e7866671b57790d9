#pragma once
// The repair of what a program stopped while writing files together (file_set_write.h) left in
// their folders: made by whoever opens those files next, before any of them is read, and by every
// writer of them, before it reads them for its change. League folders are passed between players
// and hold other leagues and copies: nothing found in them is trusted, and no genuine change of
// another league's files is destroyed. Recovery acts only on the journals and temporary files
// that the system writes for the files it is handed, and only on those whose writer no longer
// runs (file_lock.h).

#include <string>
#include <vector>

// Who repairs, and so what is done and told.
enum class RecoveryFor {
    Opening, // a league opened: its files (LeagueFiles), everything told
    Writing, // a writer about to read and change these files: only what concerns them told
    Looking, // a writer about to replace these files: nothing changed, only whether it may
};

struct FileSetRecovery {
    int completed = 0; // changes whose part in the given files was finished
    int undone = 0;    // changes stopped before any rename, not whole or with a file changed
                       // since: dropped, every file left as it is
    int removed = 0;   // temporary files of stopped writes removed
    int setAside = 0;  // journals not acted on, renamed so that they are never read again
    int left = 0;      // changes left for another league, or for later
    // Whether the given files may be used now: no change over them is left half made (a writer
    // at work, a file that cannot be read or replaced now, a journal not reached or not readable
    // now). When false an opening does not open the league and a writer writes nothing, and the
    // text begins with why and what to do.
    bool ready = true;
    std::vector<std::string> problems; // what could not be repaired, in words
    std::vector<std::string> told;     // all of it in the user's words, problems included
};

// Repairs what stopped writes left in the folders of the given files, walking no other folder.
// For an opening, paths are the league's (LeagueFiles: the league file first); for a writer,
// leagueFile names its league (empty when none is known) and paths the files it changes.
//
// Every journal is first glanced at (its lock taken and its text read: a small one always, a
// larger one while the call's budget of bytes lasts): a running program's journal of other
// files, and a whole, well-formed change of other files alone, are left as they are then, so that
// however many there are they never keep the given files' own journals from being reached. The
// rest are opened, judged and closed one at a time, at most a bounded number in one call, in the
// order of their writers' ids and counts (where journals of other files judged so fill that
// bound, the text names them, to be moved away, and says where the bounds lie):
// - A journal is damaged or hostile when it cannot be read as the writer writes one (its text,
//   within a size and a count of files), when it is a link or no regular file, or when an entry
//   breaks the writer's naming rules: its first file in the journal's own folder, every file
//   named once, as the writer resolves it (folder resolved, own name kept) and not itself a
//   journal, a temporary file or a set-aside journal, with its temporary file exactly that file's
//   own temporary name of the journal's writer beside it (of the journal's kind of names:
//   file_set_journal.h), a regular file when present. Such a journal is not acted on at all: none
//   of the files it names is opened, renamed or removed; it is set aside (renamed in its folder
//   with ".refused" added) and told once for the folder.
// - A journal stands only once every new version it names is whole and on disk, and a change
//   only once its journal is in every folder of its files. A temporary file missing beside it was
//   renamed when its file holds that new version, or holds neither it nor the version the journal
//   says it held while the journal stands in every folder or another file was renamed (in a
//   journal of the first kind, which says nothing of what the files held: always); a file that
//   holds what the journal says it held has nothing of the change. A change with a file renamed
//   is finished, never undone, whatever that file holds now; one with none renamed whose new
//   versions are not all whole, not all there, or whose journal is not in every folder is undone
//   (the journal removed first, then the temporary files), and told for what it is.
// - Each file of a change is finished on its own: its new version is renamed over it. A file that
//   changed after the journal was written (it holds neither the version the journal says it held
//   nor the new one) is never replaced, and nothing the change moves is lost: while no file of
//   the change was renamed, the whole change is undone (every file of it looked at, another
//   league's too); once part of it is in place, the change's new version of the changed file is
//   kept beside it ("<file>.unapplied-<writer>-<count>", which no recovery removes) and the user
//   told its name, what it is, what it holds against the file and what to do; every opening after
//   tells it again while it lies there (kept_version.h).
//   Only the given files are finished; the rest of a change, and its journal, are left for the
//   league they belong to, and told (which league, when the change names its progress record,
//   else its other files; a writer whose own league names them says that opening it again
//   finishes them). The last to finish a change removes its journal, every copy of it.
// - A journal or temporary file whose lock a running program holds is that program's, and left
//   to it. When it changes given files, recovery waits for the writer a moment; if it is still
//   at work, the files are not ready.
// - A file that cannot be read or replaced now, a journal that cannot be read now and journals
//   beyond the bound are never taken for nothing: the files are not ready, and the text says so,
//   naming the journal or temporary file that cannot be read.
// - Last (not when Looking), the leftover temporary files of the given files ("<file>.<pid>-
//   <n>.vudtmp" or ".change.vudtmp" beside it, regular, not links, lock free, named by no journal
//   left in place; an empty one only when no process of its writer's id runs, as a writer without
//   unnamed files names it before it locks it) are removed, and those of journals killed before
//   they were whole (only when they hold the start of a journal); none when a journal could not
//   be read or looked at.
// When Looking, nothing is changed: a change that would finish a given file makes it not ready.
// Never throws: a failure is a problem of the report, and the files are then not ready.
FileSetRecovery RecoverFileSets(const std::vector<std::string>& paths,
                                RecoveryFor purpose = RecoveryFor::Opening,
                                const std::string& leagueFile = {}) noexcept;

// Before a writer reads the files it is about to change: finishes the stopped changes' part in
// them (RecoveryFor::Writing). The writer goes on only when the result is ready, and tells its
// text (what was finished, or why nothing was written) when there is one.
FileSetRecovery FinishStoppedChanges(const std::string& leagueFile,
                                     const std::vector<std::string>& files) noexcept;

// The same for a writer that asks only whether it may go on: true, with what was finished (or
// what waits for another league) in told, empty when nothing; false when nothing may be written
// now, with why and what to do in error followed by notWritten (the writer's own words, "Nothing
// was transferred."; nothing added when empty), told left empty.
bool FinishBeforeWriting(const std::string& leagueFile, const std::vector<std::string>& files,
                         const std::string& notWritten, std::string* told,
                         std::string* error) noexcept;

// What recovery did, for a message box over the window that opened or wrote the files: a short
// text whatever the folders hold (a line per folder and kind, a bounded count of names), each
// file named as every message names a league's file (LeagueFileInMessage), never a journal's
// path. When the files are not ready, it begins with why. Empty when there is nothing to tell.
std::string FileSetRecoveryText(const FileSetRecovery& recovery);

// Removes the safe writer's leftover temporary files of one file that no change of several files
// names (the saved game): "<file>.<pid>-<n>.vudtmp" beside it, regular, not links, lock free, at
// most a bounded number. Gives how many were removed; never throws.
int RemoveLeftoverTemporaryFiles(const std::string& path) noexcept;
