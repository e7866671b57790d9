/*
 * Takes a stopped writer's file for recovery: it opens the path without following a link, maps
 * what was found to a FileProbe, and then takes the lock without waiting. Only a Locked probe
 * keeps its file open.
 */
#include "common/file_lock.h"

#include <utility>

namespace {

FileProbe ProbeOf(Found found) {
    switch (found) {
    case Found::Missing:
        return FileProbe::Missing;
    case Found::NotRegular:
        return FileProbe::NotRegular;
    case Found::Unreadable:
        return FileProbe::Unreadable;
    case Found::RegularFile:
        break;
    }
    // A regular file is Locked only for now: LockExistingFile lowers the state when the lock or
    // the name check fails.
    return FileProbe::Locked;
}

} // namespace

ProbedFile LockExistingFile(const std::string& path) {
    FoundFile found = OpenFoundFile(path, Links::Refuse);
    ProbedFile probed;
    probed.state = ProbeOf(found.found);
    probed.errnum = found.errnum;
    if (probed.state != FileProbe::Locked) return probed;
    probed.file = std::move(found.file);
    if (!probed.file.lock()) {
        probed.state = FileProbe::InUse;
        // Dropping the file here leaves an InUse probe with nothing open.
        probed.file = OpenFile();
    } else if (!probed.file.stillNamed(path)) {
        // Removed or replaced by its writer while it was opened: nothing left to act on.
        probed.state = FileProbe::Missing;
        probed.file = OpenFile();
    }
    return probed;
}
