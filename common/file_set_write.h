#pragma once
// Several files changed as one step (a game added to both teams' season files, a player moved
// between two team files): after a kill at any instant or a power cut, either every file holds
// its new version or every file its old one, once the next program to open them has repaired
// what the killed one left (file_set_recovery.h).

#include "common/file_as_read.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FileChange {
    std::string path;
    std::string content;
    // What the writer read of the file before it changed its copy in memory; the file is not
    // replaced unless it holds that still (or was removed since: nothing of it is lost). None
    // when the writer read nothing of it (a file the user names anew).
    std::optional<FoundVersion> expected = std::nullopt;
    // The version of content, when its writer knows it without hashing it whole (a text made of a
    // part hashed once and a part hashed now); none: it is hashed here.
    std::optional<FileVersion> version = std::nullopt;
};

// How a write of files ended.
enum class WriteOutcome {
    Written,          // every file holds its new version
    ChangedSinceRead, // a file holds another version than the one its writer read: nothing
                      // written; the caller asks before writing over it
    Failed,           // nothing written (or, after a partial rename, the change is finished by
                      // the next program to open or write the files); error says why
};

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Written;
    std::string error;                // when Failed
    std::vector<std::size_t> changed; // when ChangedSinceRead: the files found changed, by index
    std::vector<FoundVersion> now;    // what each of them holds now, in the same order
};

// Writes the files as WriteFileSet does (a set of one as WriteSharedFile), checking each file's
// expected version under the writer's own temporary files, just before the journal (or the
// rename of a single file) would stand: a file found changed is a ChangedSinceRead, never
// replaced. A file to be replaced that is beyond ItemFileSizeLimit is never read whole: the
// write fails and says so.
WriteResult WriteFiles(const std::vector<FileChange>& files);

// WriteFiles, with each file found changed since read put to ask (by its index in files) first:
// after a Yes to each, the files are written over what they hold now (asked again should one
// change yet again meanwhile, a few times at most). Written; ChangedSinceRead after a No,
// nothing written; or Failed with error saying why.
WriteOutcome WriteFilesAsking(std::vector<FileChange> files,
                              const std::function<bool(std::size_t)>& ask, std::string* error);

// Writes every file of the set, or none (WriteFiles, a file found changed since read a failure). It
// refuses, writing nothing, while a change a program stopped part-way waits to be finished in one
// of the files (its caller finishes it before it reads them: FinishStoppedChanges) or another
// program is writing one. Each new version goes to a temporary file beside its target and onto the
// disk first (the safe writer's first half); then a journal naming them all, with what each file
// held (file_set_journal.h), is put on disk in each folder that holds one of them (the same journal
// name, the paths relative to that folder, its own files first); then every temporary file is
// renamed over its target and the journals are removed. The temporary files and the journal stay
// locked (file_lock.h) from their creation until they are renamed or removed, so that no other
// program's recovery takes them for a killed program's. Killed before the journal stands, the old
// files stay (with temporary files that RecoverFileSets removes); killed after, the journal lets
// RecoverFileSets finish the renames. A failure before the renames changes nothing, removes what
// was written (the journals before the temporary files) and says which file failed and why. A set
// of one file is written by WriteSharedFile; a set naming one file twice is refused.
bool WriteFileSet(const std::vector<FileChange>& files, std::string* error);

// Writes one file of a league (WriteFileSafely), refusing as WriteFileSet does while a stopped
// change waits to be finished in it. Nothing of the file is read.
bool WriteSharedFile(const std::string& path, std::string_view content, std::string* error);

// Tests stand in for a program killed part-way: while a function is set, WriteFileSet calls it
// after each step, and what it throws leaves the files as a kill there would. JournalCopyWritten
// comes after each copy of the journal but the last, when the files lie in several folders.
enum class FileSetStep {
    TemporaryFilesWritten,
    JournalCopyWritten,
    JournalWritten,
    FirstFileRenamed
};
void SetFileSetStepForTests(std::function<void(FileSetStep)> step);
