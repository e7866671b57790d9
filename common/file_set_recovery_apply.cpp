#include "common/file_set_recovery_apply.h"

#include "common/file_lock.h"
#include "common/folder_paths.h"
#include "common/text_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxLeftoversRemoved = 1000;

// A name changed in a folder, as the safe writer changes it: false, with errno, when it cannot be.
bool Renamed(const fs::path& from, const fs::path& to) {
    if (const int errnum = WriteFailureForTests(to.string())) {
        errno = errnum;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Removed(const fs::path& path) {
    if (const int errnum = WriteFailureForTests(path.string())) {
        errno = errnum;
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

// Whether the file begins as a journal's text does (an unfinished journal's temporary file): an
// empty one holds nothing of anyone's.
bool HoldsStartOfJournal(const OpenFile& file) {
    char bytes[64];
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), sizeof bytes));
    ssize_t n;
    do {
        n = ::pread(file.fd(), bytes, want, 0);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(want) && BeginsAsJournal(std::string_view(bytes, want));
}

// Whether a process of that id runs here (perhaps not the one that made the file: ids are
// reused, and then a leftover merely waits until it ends).
bool Runs(int processId) {
    return processId > 0 && (::kill(processId, 0) == 0 || errno == EPERM);
}

// Renamed in its folder to a name no recovery reads: a journal ending in ".refused".
void SetAside(const fs::path& journal, RecoveryLog& log) {
    FolderNotes& notes = log.notes(journal.parent_path());
    int errnum = 0;
    for (int n = 1; n <= 100; ++n) {
        const fs::path aside = journal.string() + std::string(SetAsideEnding) +
                               (n > 1 ? "-" + std::to_string(n) : std::string());
        if (const int failure = WriteFailureForTests(aside.string())) {
            errnum = failure;
            break;
        }
        if (::renameat2(AT_FDCWD, journal.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) ==
            0) {
            ++log.report().setAside;
            ++notes.setAside;
            return;
        }
        errnum = errno;
        if (errnum != EEXIST) break;
    }
    if (notes.notMoved++ == 0) notes.notMovedErr = errnum;
}

// The journal and every copy of it (the same name, in the other folders of its files, naming the
// same files), then their folders put on disk: what made the change is gone before anything it
// named is removed. False when the journal itself stays.
bool RemoveJournal(const FoundJournal& journal, const std::vector<Change>& changes,
                   const RecoverySet& set) {
    if (!Removed(journal.path)) return false;
    std::vector<fs::path> removed{journal.path};
    const auto sameFiles = [&changes](const std::vector<Change>& other) {
        return other.size() == changes.size() &&
               std::all_of(other.begin(), other.end(), [&changes](const Change& o) {
                   return std::any_of(changes.begin(), changes.end(), [&o](const Change& c) {
                       return c.target == o.target && c.temp == o.temp;
                   });
               });
    };
    for (const Change& c : changes) {
        const fs::path copy = c.target.parent_path() / journal.path.filename();
        if (std::find(removed.begin(), removed.end(), copy) != removed.end()) continue;
        ProbedFile probed = LockExistingFile(copy.string());
        if (probed.state != FileProbe::Locked) continue;
        const auto other = ChangesIn(set, {copy, journal.writer, journal.count}, probed.file);
        if (other && sameFiles(*other) && Removed(copy)) removed.push_back(copy);
    }
    SyncFoldersOf(removed);
    return true;
}

// Undoes a change stopped before any rename (whose new versions are not all whole or not all
// there, whose journal is not in every folder of its files, or one of whose files changed since):
// the journal goes first, so that its temporary files missing are never taken for renamed ones.
void Undo(const FoundJournal& journal, const JournalPlan& plan, RecoveryLog& log) {
    const std::vector<Change>& changes = plan.changes;
    if (!RemoveJournal(journal, changes, log.set())) {
        // Its new versions stay beside it, so that it is never taken for a renamed change.
        const int errnum = errno;
        log.leave(changes);
        for (const Change& c : changes) log.note(c.file, FileOutcome::NotReplaced, errnum);
        return;
    }
    std::vector<fs::path> temps;
    for (const Change& c : changes)
        if (Removed(c.temp)) temps.push_back(c.temp);
    SyncFoldersOf(temps);
    if (plan.meaning == Meaning::UndoChanged || plan.meaning == Meaning::UndoGone) {
        log.undoneAsChanged(journal, plan);
        return;
    }
    const FileOutcome outcome =
        plan.meaning == Meaning::UndoUnplaced ? FileOutcome::Unplaced : FileOutcome::Dropped;
    log.undone(journal, outcome);
    for (const Change& c : changes) log.note(c.file, outcome);
}

// Finishes the part of a whole, well-formed change that lies in the given files; the rest waits
// for its own league.
void Finish(const FoundJournal& journal, JournalPlan& plan, RecoveryLog& log, bool opening) {
    const std::vector<Change>& changes = plan.changes;
    std::vector<TempState>& states = plan.states;
    bool pendingHere = false;
    std::vector<fs::path> touched;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const Change& c = changes[i];
        if (plan.steps[i] == FileStep::Rename) {
            if (Renamed(c.temp, c.target)) {
                states[i] = TempState::Renamed;
                log.note(c.file, FileOutcome::NewVersion);
            } else {
                pendingHere = true;
                log.note(c.file, FileOutcome::NotReplaced, errno);
            }
            touched.push_back(c.target);
        } else if (plan.steps[i] == FileStep::Keep) {
            // Never over another file: a name of its own, beside the file.
            int errnum = EEXIST;
            for (int attempt = 1; attempt <= 100 && errnum == EEXIST; ++attempt) {
                const fs::path kept = KeptVersionPath(c, journal, attempt);
                if (const int failure = WriteFailureForTests(kept.string())) {
                    errnum = failure;
                } else if (::renameat2(AT_FDCWD, c.temp.c_str(), AT_FDCWD, kept.c_str(),
                                       RENAME_NOREPLACE) == 0) {
                    errnum = 0;
                    states[i] = TempState::Renamed; // gone from its temporary name
                    log.keptAside(plan, i, kept);
                } else {
                    errnum = errno;
                }
            }
            if (errnum != 0) {
                pendingHere = true;
                log.note(c.file, FileOutcome::NotReplaced, errnum);
            }
            touched.push_back(c.target);
        } else if (plan.steps[i] == FileStep::Kept) {
            log.keptAside(plan, i, KeptVersionPath(c, journal, 1));
        } else if (states[i] == TempState::Gone) {
            log.note(c.file, FileOutcome::NewVersionGone);
        } else if (plan.steps[i] == FileStep::Drop) {
            if (Removed(c.temp)) {
                states[i] = TempState::Renamed; // gone: nothing of it is left to rename
                if (plan.outcomes[i] != FileOutcome::NewVersion) log.note(c.file, plan.outcomes[i]);
            } else {
                pendingHere = true;
                log.note(c.file, FileOutcome::NotReplaced, errno);
            }
            touched.push_back(c.target);
        }
    }
    SyncFoldersOf(touched);
    if (!touched.empty()) log.completed(journal);
    const bool othersWait = std::any_of(states.begin(), states.end(), Pending);
    if (pendingHere) {
        log.leave(changes);
        return;
    }
    if (othersWait) {
        // An opening tells every change that waits; a writer only the one it finished a part of.
        log.wait(journal, changes, states, opening || !touched.empty());
        return;
    }
    // Every file of the change holds its new version or was told: the journal has done its work.
    RemoveJournal(journal, changes, log.set());
}

} // namespace

void ApplyPlan(const FoundJournal& journal, JournalPlan& plan, RecoveryLog& log, bool opening) {
    switch (plan.meaning) {
    case Meaning::Damaged:
        SetAside(journal.path, log);
        return;
    case Meaning::Undo:
    case Meaning::UndoChanged:
    case Meaning::UndoUnplaced:
    case Meaning::UndoGone:
        Undo(journal, plan, log);
        return;
    case Meaning::Finish:
        Finish(journal, plan, log, opening);
        return;
    default:
        return;
    }
}

void RemoveLeftovers(const std::vector<Leftover>& leftovers, RecoveryLog& log) {
    if (log.sweepUnsafe) return;
    std::vector<fs::path> removed;
    for (const Leftover& leftover : leftovers) {
        if (log.kept(leftover.path)) continue;
        if (removed.size() >= MaxLeftoversRemoved) break;
        // Locked here: its writer is no longer at work on it.
        const ProbedFile file = LockExistingFile(leftover.path.string());
        if (file.state != FileProbe::Locked) continue;
        if (file.file.size() == 0 && Runs(leftover.writer)) continue;
        if (!leftover.file && !HoldsStartOfJournal(file.file)) continue;
        if (!Removed(leftover.path)) continue;
        ++log.report().removed;
        removed.push_back(leftover.path);
        if (leftover.file) log.note(leftover.file, FileOutcome::LeftoverRemoved);
    }
    SyncFoldersOf(removed);
}
