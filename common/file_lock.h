#pragma once
// Whether a program is still writing a file: an advisory lock (flock) on the open file, which the
// writer takes before anything is written and the kernel releases when the file is closed or the
// program dies. The safe writer holds it on its temporary files, and the writer of a file set on
// its journal, for as long as they are written; recovery acts only on a file whose lock it can
// take, so never on one a running program is writing, whatever process now has the writer's id.

#include "common/regular_file.h"

#include <string>

enum class FileProbe {
    Missing,    // no file of that name
    NotRegular, // a link, a folder, a FIFO, a device ...
    Unreadable, // it cannot be opened
    InUse,      // a running program holds its lock (or the file system has no locks)
    Locked,     // opened, and its lock now held here
};

struct ProbedFile {
    FileProbe state = FileProbe::Missing;
    OpenFile file;  // open, and locked, when state is Locked
    int errnum = 0; // why, when Unreadable
};

// Opens an existing regular file for reading, without following a link and without waiting on a
// FIFO, and takes its lock without waiting.
ProbedFile LockExistingFile(const std::string& path);
