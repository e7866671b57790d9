#pragma once
// Several files changed as one step (a game added to both teams' season files, a player moved
// between two team files): after a kill at any instant or a power cut, either every file holds
// its new version or every file its old one, once the next program to open them has repaired
// what the killed one left.

#include "common/league.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct FileChange {
    std::string path;
    std::string content;
};

// Writes every file of the set, or none. Each new version goes to a temporary file beside its
// target and onto the disk first (the safe writer's first half); then a journal naming them all
// is put on disk in the folder of the first file; then every temporary file is renamed over its
// target and the journal is removed. Killed before the journal stands, the old files stay (with
// temporary files that RecoverFileSets removes); killed after, the journal lets RecoverFileSets
// finish the renames. A failure before the renames changes nothing, removes what was written
// and says which file failed and why. A set of one file is written by WriteFileSafely alone; a
// set naming one file twice is refused.
bool WriteFileSet(const std::vector<FileChange>& files, std::string* error);

struct FileSetRecovery {
    int completed = 0; // journals whose files were all put in place
    int undone = 0;    // journals left before their files were whole: temporary files removed
    int removed = 0;   // temporary files of killed writes removed
    std::vector<std::string> problems; // what could not be repaired, in words
};

// Repairs what killed writes left in the folders of the given files, before anything in them
// is read: a journal whose files are all whole is finished (the renames the killed program did
// not make are made), one that is damaged or names a file that is not whole is undone (its
// temporary files removed, the old files kept), and then every temporary file of the system's
// own left by a program no longer running is removed. Other files, and the files of a program
// still running, are never touched.
FileSetRecovery RecoverFileSets(const std::vector<std::string>& paths);

// Every file a league names: the league file itself and each team row's team file and season
// statistics file (the folders where the league's changes are written).
std::vector<std::string> LeagueFiles(const std::string& leaguePath, const League& league);

// Tests stand in for a program killed part-way: while a function is set, WriteFileSet calls it
// after each step, and what it throws leaves the files as a kill there would.
enum class FileSetStep { TemporaryFilesWritten, JournalWritten, FirstFileRenamed };
void SetFileSetStepForTests(std::function<void(FileSetStep)> step);

// A 64-bit hash of bytes (FNV-1a): the journal checks with it that a file is whole.
std::uint64_t ContentHash(std::string_view bytes);
