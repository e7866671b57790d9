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
fs::path TargetOf(const std::string& path) {
    if (const auto resolved = ResolvedPath(path)) return *resolved;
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
// after it. Nothing, with errnum, when it cannot be read.
std::optional<JournalEntry> WithPrior(JournalEntry entry, const fs::path& target, int& errnum) {
    FoundFile found = OpenFoundFile(target.string(), Links::Follow);
    if (found.found == Found::Missing) {
        entry.prior = Prior::Absent;
        return entry;
    }
    errno = 0;
    const auto version =
        found.found == Found::RegularFile ? VersionOfFile(found.file) : std::nullopt;
    if (!version) {
        errnum = found.errnum != 0 ? found.errnum : errno != 0 ? errno : EIO;
        return std::nullopt;
    }
    entry.prior = Prior::Present;
    entry.priorVersion = *version;
    return entry;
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

bool WriteFileSet(const std::vector<FileChange>& files, std::string* error) {
    if (files.empty()) return true;
    if (files.size() == 1) return WriteSharedFile(files[0].path, files[0].content, error);
    std::vector<fs::path> targets;
    std::vector<std::string> paths;
    for (const FileChange& f : files) {
        const fs::path target = TargetOf(f.path);
        const bool twice = std::find(targets.begin(), targets.end(), target) != targets.end();
        if (twice || f.path.find('\n') != std::string::npos) {
            if (error)
                *error = "The file \"" + f.path + "\" cannot be written: " +
                         (twice ? "the change names it twice." : "its name holds a line break.");
            return false;
        }
        targets.push_back(target);
        paths.push_back(f.path);
    }
    if (!MayReplace(paths, error)) return false;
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
            return false;
        }
        temps.push_back(std::move(*temp));
    }
    // The temporary files' names are on disk before the journal names them: a journal stands
    // only over new versions that are whole.
    SyncFoldersOf(targets);
    Reached(FileSetStep::TemporaryFilesWritten);
    // What each file holds now goes into the journal, so that a file changed after it (by a
    // program that did not finish this change first, or by hand) is never replaced by recovery.
    std::vector<JournalEntry> entries;
    for (std::size_t i = 0; i < files.size(); ++i) {
        int errnum = 0;
        const auto entry = WithPrior({{}, {}, VersionOfBytes(files[i].content), Prior::Unknown, {}},
                                     targets[i], errnum);
        if (!entry) {
            removeTemps();
            if (error) *error = FileFailure(files[i].path, "cannot be read", errnum);
            return false;
        }
        entries.push_back(*entry);
    }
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
            if (error) *error = ChangeFailure(files, errnum);
            return false;
        }
        journalLocks.push_back(std::move(*journalFile));
        journals.push_back(journal);
    }
    SyncFoldersOf(journals);
    Reached(FileSetStep::JournalWritten);
    std::size_t renamed = 0;
    std::string failure;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::rename(temps[i].path.c_str(), targets[i].c_str()) == 0) {
            if (++renamed == 1) Reached(FileSetStep::FirstFileRenamed);
        } else if (failure.empty()) {
            failure = FileFailure(files[i].path, "cannot be replaced", errno);
        }
    }
    if (!failure.empty() && renamed == 0) {
        // Nothing changed yet: the change is dropped whole.
        dropChange();
        if (error) *error = failure;
        return false;
    }
    if (!failure.empty()) {
        // Part of the change is in place: the journal stays (its lock goes with this call), so
        // that the next program to open or write these files finishes it.
        if (error)
            *error = failure + " The change is finished when these files are next opened or "
                               "written.";
        return false;
    }
    SyncFoldersOf(targets);
    for (const fs::path& journal : journals) ::unlink(journal.c_str());
    return true;
}
