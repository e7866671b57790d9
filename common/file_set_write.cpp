#include "common/file_set_write.h"

#include "common/content_hash.h"
#include "common/file_set_journal.h"
#include "common/folder_paths.h"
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

} // namespace

void SetFileSetStepForTests(std::function<void(FileSetStep)> step) {
    StepForTests() = std::move(step);
}

bool WriteFileSet(const std::vector<FileChange>& files, std::string* error) {
    if (files.empty()) return true;
    if (files.size() == 1) return WriteFileSafely(files[0].path, files[0].content, error);
    std::vector<fs::path> targets;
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
    }
    // Each temporary file stays locked until it is renamed: no other program takes it for a
    // killed one's leftover meanwhile.
    std::vector<TemporaryFile> temps;
    const auto removeTemps = [&] {
        for (const TemporaryFile& t : temps) ::unlink(t.path.c_str());
    };
    for (const FileChange& f : files) {
        auto temp = WriteTemporaryFile(f.path, f.content, error);
        if (!temp) {
            removeTemps();
            return false;
        }
        temps.push_back(std::move(*temp));
    }
    // The temporary files' names are on disk before the journal names them.
    SyncFoldersOf(targets);
    Reached(FileSetStep::TemporaryFilesWritten);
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
    const auto removeJournals = [&] {
        for (const fs::path& journal : journals) ::unlink(journal.c_str());
    };
    for (const fs::path& folder : folders) {
        std::vector<JournalEntry> entries;
        for (const bool here : {true, false})
            for (std::size_t i = 0; i < files.size(); ++i)
                if ((targets[i].parent_path() == folder) == here)
                    entries.push_back({JournalLine(folder, targets[i]),
                                       JournalLine(folder, targets[i].parent_path() /
                                                               fs::path(temps[i].path).filename()),
                                       files[i].content.size(), ContentHash(files[i].content)});
        // The journal too is written under a temporary name and locked; renamed to its own name
        // only when whole and on disk, and locked until it is removed.
        const fs::path journal = folder / journalName;
        int errnum = 0;
        auto journalFile =
            WriteTemporaryFile(journal.string(), JournalText(entries), nullptr, &errnum);
        if (journalFile && std::rename(journalFile->path.c_str(), journal.c_str()) != 0) {
            errnum = errno;
            ::unlink(journalFile->path.c_str());
            journalFile.reset();
        }
        if (!journalFile) {
            removeJournals();
            removeTemps();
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
        removeTemps();
        removeJournals();
        if (error) *error = failure;
        return false;
    }
    if (!failure.empty()) {
        // Part of the change is in place: the journal stays (its lock goes with this call), so
        // that the next program to open these files finishes it.
        if (error) *error = failure + " The change is finished when these files are next opened.";
        return false;
    }
    SyncFoldersOf(targets);
    removeJournals();
    return true;
}
