#pragma once
// Several files changed as one step (a game added to both teams' season files, a player moved
// between two team files): after a kill at any instant or a power cut, either every file holds
// its new version or every file its old one, once the next program to open them has repaired
// what the killed one left (file_set_recovery.h).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct FileChange {
    std::string path;
    std::string content;
};

// Writes every file of the set, or none. It refuses, writing nothing, while a change a program
// stopped part-way waits to be finished in one of the files (its caller finishes it before it
// reads them: FinishStoppedChanges) or another program is writing one. Each new version goes to
// a temporary file beside its target and onto the disk first (the safe writer's first half);
// then a journal naming them all, with what each file held (file_set_journal.h), is put on disk
// in each folder that holds one of them (the same journal name, the paths relative to that
// folder, its own files first); then every temporary file is renamed over its target and the
// journals are removed. The temporary files and the journal stay locked (file_lock.h) from their
// creation until they are renamed or removed, so that no other program's recovery takes them for
// a killed program's. Killed before the journal stands, the old files stay (with temporary files
// that RecoverFileSets removes); killed after, the journal lets RecoverFileSets finish the
// renames. A failure before the renames changes nothing, removes what was written (the journals
// before the temporary files) and says which file failed and why. A set of one file is written
// by WriteSharedFile; a set naming one file twice is refused.
bool WriteFileSet(const std::vector<FileChange>& files, std::string* error);

// Writes one file of a league (WriteFileSafely), refusing as WriteFileSet does while a stopped
// change waits to be finished in it.
bool WriteSharedFile(const std::string& path, std::string_view content, std::string* error);

// Tests stand in for a program killed part-way: while a function is set, WriteFileSet calls it
// after each step, and what it throws leaves the files as a kill there would.
enum class FileSetStep { TemporaryFilesWritten, JournalWritten, FirstFileRenamed };
void SetFileSetStepForTests(std::function<void(FileSetStep)> step);
