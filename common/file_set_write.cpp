#include "common/file_set_write.h"

#include "common/content_hash.h"
#include "common/file_set_journal.h"
#include "common/file_set_recovery.h"
#include "common/folder_paths.h"
#include "common/regular_file.h"
#include "common/text_file.h"
#include "common/word_lists.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::function<void(FileSetStep)>& StepForTests() {
    static std::function<void(FileSetStep)> step;
    return step;
}

void Reached(FileSetStep step) {
    if (StepForTests()) StepForTests()(step);
}

// Where the writer puts a file: its folder resolved, its own name kept.
fs::path TargetOf(const std::string& path, PathResolver& resolver) {
    if (const auto resolved = resolver.resolved(path)) return *resolved;
    std::error_code ec;
    return fs::absolute(path, ec).lexically_normal();
}

// What the change of the user's files could not do, without naming the journal.
std::string ChangeFailure(const std::vector<FileChange>& files, int errnum) {
    std::vector<std::string> names;
    for (const FileChange& f : files) names.push_back(f.path);
    std::string text = "The change of the files " + QuotedNames(names) + " cannot be written";
    if (errnum != 0) text += ": " + std::string(std::strerror(errnum));
    return text + ".";
}

// What the target holds as the journal is written, by which recovery knows a file that changed
// after it; looked at within the reader's cap, so that no file is read whole beyond it. Nothing
// when it cannot be looked at, with why in failure.
std::optional<FoundVersion> PriorOf(const fs::path& target, const std::string& path,
                                    std::string& failure) {
    const FileLook look = LookAtFile(target.string());
    if (look.look == Look::Found) return look.found;
    failure = look.look == Look::TooLarge
                  ? "The file \"" + path + "\" " + LookFailure(look) + "."
                  : FileFailure(path, "cannot be read", look.errnum != 0 ? look.errnum : EIO);
    return std::nullopt;
}

JournalEntry EntryOf(const FileChange& f, const FoundVersion& prior) {
    JournalEntry entry{
        {}, {}, f.version ? *f.version : VersionOfBytes(f.content), Prior::Absent, {}};
    if (prior.presence == Presence::Present) {
        entry.prior = Prior::Present;
        entry.priorVersion = prior.version;
    }
    return entry;
}

WriteResult Fail(std::string error) {
    WriteResult result;
    result.outcome = WriteOutcome::Failed;
    result.error = std::move(error);
    return result;
}

// The files whose version now is not the one their writer read: a ChangedSinceRead naming them,
// or Written when there is none.
WriteResult ChangedFiles(const std::vector<FileChange>& files,
                         const std::vector<FoundVersion>& now) {
    WriteResult result;
    for (std::size_t i = 0; i < files.size(); ++i)
        // A file removed since it was read holds nothing the write would destroy.
        if (files[i].expected && *files[i].expected != now[i] &&
            now[i].presence == Presence::Present) {
            result.outcome = WriteOutcome::ChangedSinceRead;
            result.changed.push_back(i);
            result.now.push_back(now[i]);
        }
    return result;
}

// A single file, through the safe writer; its version looked at only when it is expected, with
// the new version already whole beside it.
WriteResult WriteOne(const FileChange& f) {
    std::string error;
    if (!f.expected)
        return WriteFileSafely(f.path, f.content, &error) ? WriteResult{} : Fail(error);
    const std::optional<TemporaryFile> temp = WriteTemporaryFile(f.path, f.content, &error);
    if (!temp) return Fail(error);
    PathResolver resolver;
    const auto prior = PriorOf(TargetOf(f.path, resolver), f.path, error);
    if (!prior) {
        ::unlink(temp->path.c_str());
        return Fail(error);
    }
    if (WriteResult changed = ChangedFiles({f}, {*prior});
        changed.outcome != WriteOutcome::Written) {
        ::unlink(temp->path.c_str());
        return changed;
    }
    return PutInPlace(*temp, f.path, &error) ? WriteResult{} : Fail(error);
}

// Whether the files may be replaced now: no change a program stopped part-way waits to be
// finished in them (its writer finishes it first: FinishStoppedChanges). error says why not.
bool MayReplace(const std::vector<std::string>& paths, std::string* error) {
    const FileSetRecovery look = RecoverFileSets(paths, RecoveryFor::Looking);
    if (look.ready) return true;
    if (error) *error = FileSetRecoveryText(look);
    return false;
}

} // namespace

bool WriteSharedFile(const std::string& path, std::string_view content, std::string* error) {
    return MayReplace({path}, error) && WriteFileSafely(path, content, error);
}

void SetFileSetStepForTests(std::function<void(FileSetStep)> step) {
    StepForTests() = std::move(step);
}

namespace {

std::string ChangedSinceReadText(const std::vector<FileChange>& files, const WriteResult& result) {
    std::vector<std::string> names;
    for (const std::size_t i : result.changed) names.push_back(files[i].path);
    return (names.size() == 1
                ? "The file " + QuotedNames(names) + " has changed since it was"
                : "The files " + QuotedNames(names) + " have changed since they were") +
           " read, so nothing was written.";
}

} // namespace

bool WriteFileSet(const std::vector<FileChange>& files, std::string* error) {
    const WriteResult result = WriteFiles(files);
    if (result.outcome == WriteOutcome::Written) return true;
    if (error)
        *error = result.outcome == WriteOutcome::Failed ? result.error
                                                        : ChangedSinceReadText(files, result);
    return false;
}

WriteResult WriteFiles(const std::vector<FileChange>& files) {
    std::string failure;
    const auto fail = [&failure] { return Fail(failure); };
    std::string* error = &failure;
    if (files.empty()) return {};
    if (files.size() == 1) return MayReplace({files[0].path}, error) ? WriteOne(files[0]) : fail();
    std::vector<fs::path> targets;
    std::vector<std::string> paths;
    PathResolver resolver;
    for (const FileChange& f : files) {
        const fs::path target = TargetOf(f.path, resolver);
        const bool twice = std::find(targets.begin(), targets.end(), target) != targets.end();
        if (twice || f.path.find('\n') != std::string::npos)
            return Fail("The file \"" + f.path + "\" cannot be written: " +
                        (twice ? "the change names it twice." : "its name holds a line break."));
        targets.push_back(target);
        paths.push_back(f.path);
    }
    if (!MayReplace(paths, error)) return fail();
    // Each temporary file stays locked until it is renamed: no other program takes it for a
    // killed one's leftover meanwhile.
    std::vector<TemporaryFile> temps;
    const auto removeTemps = [&] {
        for (const TemporaryFile& t : temps) ::unlink(t.path.c_str());
    };
    for (const FileChange& f : files) {
        auto temp = WriteTemporaryFile(f.path, f.content, error, nullptr, ChangeTemporaryEnding);
        if (!temp) {
            removeTemps();
            return fail();
        }
        temps.push_back(std::move(*temp));
    }
    // The temporary files' names are on disk before the journal names them: a journal stands
    // only over new versions that are whole.
    SyncFoldersOf(targets);
    Reached(FileSetStep::TemporaryFilesWritten);
    // What each file holds now goes into the journal, so that a file changed after it (by a
    // program that did not finish this change first, or by hand) is never replaced by recovery.
    // It is also what the writer's expected versions are checked against: looked at with the new
    // versions whole and locked, the last moment before the change stands.
    std::vector<FoundVersion> now;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto prior = PriorOf(targets[i], files[i].path, failure);
        if (!prior) {
            removeTemps();
            return fail();
        }
        now.push_back(*prior);
    }
    if (WriteResult changed = ChangedFiles(files, now); changed.outcome != WriteOutcome::Written) {
        removeTemps();
        return changed;
    }
    std::vector<JournalEntry> entries;
    for (std::size_t i = 0; i < files.size(); ++i) entries.push_back(EntryOf(files[i], now[i]));
    // A copy of the journal in every folder the change touches, naming the files from there,
    // that folder's first: a league that shares one of the files walks only its own folders, and
    // so finds the change and leaves its temporary files alone.
    std::vector<fs::path> folders;
    for (const fs::path& target : targets)
        if (std::find(folders.begin(), folders.end(), target.parent_path()) == folders.end())
            folders.push_back(target.parent_path());
    const std::string journalName = NewJournalName();
    std::vector<TemporaryFile> journalLocks; // held until the journals are removed
    std::vector<fs::path> journals;
    // A failure removes the journals, and puts that on disk, before the temporary files: a
    // journal never stands beside a missing new version that was not renamed.
    const auto dropChange = [&] {
        for (const fs::path& journal : journals) ::unlink(journal.c_str());
        SyncFoldersOf(journals);
        removeTemps();
    };
    for (const fs::path& folder : folders) {
        std::vector<JournalEntry> lines;
        for (const bool here : {true, false})
            for (std::size_t i = 0; i < files.size(); ++i)
                if ((targets[i].parent_path() == folder) == here) {
                    JournalEntry line = entries[i];
                    line.target = JournalLine(folder, targets[i]);
                    line.temp = JournalLine(folder, targets[i].parent_path() /
                                                        fs::path(temps[i].path).filename());
                    lines.push_back(std::move(line));
                }
        // The journal too is written under a temporary name and locked; renamed to its own name
        // only when whole and on disk, and locked until it is removed.
        const fs::path journal = folder / journalName;
        int errnum = 0;
        auto journalFile =
            WriteTemporaryFile(journal.string(), JournalText(lines), nullptr, &errnum);
        if (journalFile && std::rename(journalFile->path.c_str(), journal.c_str()) != 0) {
            errnum = errno;
            ::unlink(journalFile->path.c_str());
            journalFile.reset();
        }
        if (!journalFile) {
            dropChange();
            return Fail(ChangeFailure(files, errnum));
        }
        journalLocks.push_back(std::move(*journalFile));
        journals.push_back(journal);
        if (journals.size() < folders.size()) Reached(FileSetStep::JournalCopyWritten);
    }
    SyncFoldersOf(journals);
    Reached(FileSetStep::JournalWritten);
    std::string renameFailure;
    std::size_t renamed = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::rename(temps[i].path.c_str(), targets[i].c_str()) == 0) {
            if (++renamed == 1) Reached(FileSetStep::FirstFileRenamed);
        } else if (renameFailure.empty()) {
            renameFailure = FileFailure(files[i].path, "cannot be replaced", errno);
        }
    }
    if (!renameFailure.empty() && renamed == 0) {
        // Nothing changed yet: the change is dropped whole.
        dropChange();
        return Fail(renameFailure);
    }
    if (!renameFailure.empty()) {
        // Part of the change is in place: the journal stays (its lock goes with this call), so
        // that the next program to open or write these files finishes it.
        return Fail(renameFailure + " The change is finished when these files are next opened or "
                                    "written.");
    }
    SyncFoldersOf(targets);
    for (const fs::path& journal : journals) ::unlink(journal.c_str());
    return {};
}

WriteOutcome WriteFilesAsking(std::vector<FileChange> files,
                              const std::function<bool(std::size_t)>& ask, std::string* error) {
    // Each round needs a Yes; a file rewritten again and again by another program ends it.
    for (int round = 0; round < 5; ++round) {
        const WriteResult result = WriteFiles(files);
        if (result.outcome == WriteOutcome::Failed && error) *error = result.error;
        if (result.outcome != WriteOutcome::ChangedSinceRead) return result.outcome;
        for (std::size_t k = 0; k < result.changed.size(); ++k) {
            if (!(ask && ask(result.changed[k]))) return WriteOutcome::ChangedSinceRead;
            files[result.changed[k]].expected = result.now[k];
        }
    }
    if (error) {
        std::vector<std::string> names;
        for (const FileChange& f : files) names.push_back(f.path);
        *error = (names.size() == 1 ? "The file " : "The files ") + QuotedNames(names) +
                 " kept changing while this program wrote: another program is writing " +
                 (names.size() == 1 ? "it" : "them") +
                 ". Nothing was written; try again in a moment.";
    }
    return WriteOutcome::Failed;
}
