#include "common/file_set_recovery.h"

#include "common/file_lock.h"
#include "common/file_set_journal.h"
#include "common/file_set_write.h"
#include "common/regular_file.h"
#include "common/text_file.h"
#include "common/word_lists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <tuple>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SetAsideEnding = ".refused";

// One of the files handed over: where the writer puts it, and how the user knows it.
struct SetFile {
    fs::path path;
    std::string shown;
};

struct FoundJournal {
    fs::path path;
    int writer = 0;
    std::uint64_t count = 0;
};

// One file of a journal, checked against the set.
struct Change {
    const SetFile* file = nullptr;
    fs::path temp;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
};

// A leftover temporary file, and the file of the set it belongs to (none for a journal's).
struct Leftover {
    fs::path path;
    const SetFile* file = nullptr;
};

// The file as the user knows it: relative to the league file's folder when it lies there, as
// the caller named it otherwise.
std::string ShownName(const std::string& given, const fs::path& leagueFolder) {
    std::error_code ec;
    const fs::path relative =
        fs::absolute(given, ec).lexically_normal().lexically_relative(leagueFolder);
    if (ec || relative.empty() || *relative.begin() == "..") return given;
    return relative.string();
}

std::string NowHold(const std::vector<std::string>& names, bool newVersions) {
    const bool one = names.size() == 1;
    return QuotedNames(names) +
           (newVersions ? (one ? " now holds its new version" : " now hold their new versions")
                        : (one ? " holds what it held before" : " hold what they held before"));
}

// Whether the open file holds exactly the version a journal names.
bool HoldsVersion(const OpenFile& file, const Change& change) {
    std::uint64_t hash = ContentHashStart;
    return ReadFileInPieces(file, change.size,
                            [&](std::string_view piece) { hash = ContentHash(piece, hash); }) &&
           hash == change.hash;
}

class Recovery {
  public:
    Recovery(const std::vector<std::string>& paths, FileSetRecovery& report);
    void Run();

  private:
    const SetFile* SetFileAt(const fs::path& path) const;
    void Scan(const fs::path& folder);
    std::optional<std::vector<Change>> ReadChanges(const FoundJournal& journal,
                                                   const OpenFile& file) const;
    void Repair(const FoundJournal& journal, const std::vector<Change>& changes);
    void SetAside(const fs::path& journal);
    void RemoveLeftovers();
    void Tell(std::string text, bool problem = false);
    void Sync(const std::vector<Change>& changes) const;

    FileSetRecovery& report_;
    std::vector<SetFile> set_;
    std::vector<fs::path> folders_;
    std::vector<FoundJournal> journals_;
    std::vector<Leftover> leftovers_;
    std::set<fs::path> keep_;            // temporary files of journals left for later
    std::map<fs::path, int> setAsideIn_; // journals set aside, by folder
};

Recovery::Recovery(const std::vector<std::string>& paths, FileSetRecovery& report)
    : report_(report) {
    if (paths.empty()) return;
    std::error_code ec;
    const fs::path leagueFolder = fs::absolute(paths.front(), ec).lexically_normal().parent_path();
    for (const std::string& given : paths) {
        const auto path = given.empty() ? std::nullopt : ResolvedPath(given);
        if (!path || SetFileAt(*path)) continue;
        set_.push_back({*path, ShownName(given, leagueFolder)});
        if (std::find(folders_.begin(), folders_.end(), path->parent_path()) == folders_.end())
            folders_.push_back(path->parent_path());
    }
}

const SetFile* Recovery::SetFileAt(const fs::path& path) const {
    for (const SetFile& f : set_)
        if (f.path == path) return &f;
    return nullptr;
}

void Recovery::Tell(std::string text, bool problem) {
    if (problem) report_.problems.push_back(text);
    report_.told.push_back(std::move(text));
}

// The journals and leftover temporary files of the folder; the set's own files are neither.
void Recovery::Scan(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        const std::string name = path.filename().string();
        if (SetFileAt(path)) continue;
        if (const auto journal = JournalOwner(name)) {
            journals_.push_back({path, journal->processId, journal->count});
        } else if (const auto temp = TemporaryFileOf(name)) {
            if (const SetFile* file = SetFileAt(folder / temp->target)) {
                leftovers_.push_back({path, file});
            } else if (const auto unfinished = JournalOwner(temp->target);
                       unfinished && unfinished->processId == temp->processId) {
                // A journal killed before it was whole, under its temporary name.
                leftovers_.push_back({path, nullptr});
            }
        }
    }
}

// The journal's changes, or nothing when it is not one this system wrote for these files.
std::optional<std::vector<Change>> Recovery::ReadChanges(const FoundJournal& journal,
                                                         const OpenFile& file) const {
    const fs::path folder = journal.path.parent_path();
    std::vector<std::string> lines;
    for (const SetFile& f : set_) lines.push_back(JournalLine(folder, f.path));
    const std::uint64_t size = file.size();
    if (size > JournalSizeLimit(lines)) return std::nullopt;
    const auto text = ReadWholeFile(file, size);
    const auto entries = text ? ParseJournal(*text, set_.size()) : std::nullopt;
    if (!entries) return std::nullopt;
    std::vector<Change> changes;
    for (const JournalEntry& e : *entries) {
        const auto target = ResolvedPath(folder / e.target);
        const SetFile* setFile = target ? SetFileAt(*target) : nullptr;
        if (!setFile || std::any_of(changes.begin(), changes.end(),
                                    [&](const Change& c) { return c.file == setFile; }))
            return std::nullopt;
        // The target's own temporary name, of the journal's writer, beside it.
        const auto temp = ResolvedPath(folder / e.temp);
        const auto owner = temp ? TemporaryFileOf(temp->filename().string()) : std::nullopt;
        if (!owner || temp->parent_path() != target->parent_path() ||
            owner->target != target->filename().string() || owner->processId != journal.writer ||
            SetFileAt(*temp))
            return std::nullopt;
        // When present, a regular file: never a link, a folder or a FIFO.
        struct stat st {};
        if (::lstat(temp->c_str(), &st) == 0 ? !S_ISREG(st.st_mode) : errno != ENOENT)
            return std::nullopt;
        changes.push_back({setFile, *temp, e.size, e.hash});
    }
    return changes;
}

void Recovery::Sync(const std::vector<Change>& changes) const {
    std::vector<fs::path> targets;
    for (const Change& c : changes) targets.push_back(c.file->path);
    SyncFoldersOf(targets);
}

// Finishes or undoes the change one journal stands for. Its lock is held by the caller.
void Recovery::Repair(const FoundJournal& journal, const std::vector<Change>& changes) {
    const std::size_t n = changes.size();
    std::vector<ProbedFile> temps(n);
    std::vector<bool> pending(n, false), done(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        temps[i] = LockExistingFile(changes[i].temp.string());
        if (temps[i].state == FileProbe::InUse || temps[i].state == FileProbe::NotRegular) {
            // Taken since it was checked: the journal waits for the next opening.
            for (const Change& c : changes) keep_.insert(c.temp);
            return;
        }
        pending[i] = temps[i].state == FileProbe::Locked && HoldsVersion(temps[i].file, changes[i]);
        if (!pending[i] && temps[i].state == FileProbe::Missing) {
            const auto target = OpenRegularFile(changes[i].file->path.string());
            done[i] = target && HoldsVersion(*target, changes[i]);
        }
    }
    bool whole = true;
    for (std::size_t i = 0; i < n; ++i) whole = whole && (pending[i] || done[i]);
    const bool anyDone = std::find(done.begin(), done.end(), true) != done.end();
    std::vector<std::string> names;
    for (const Change& c : changes) names.push_back(c.file->shown);
    if (!whole && !anyDone) {
        for (std::size_t i = 0; i < n; ++i)
            if (temps[i].state == FileProbe::Locked) ::unlink(changes[i].temp.c_str());
        ::unlink(journal.path.c_str());
        Sync(changes);
        ++report_.undone;
        Tell("A change that a program stopped before its files were whole was undone: " +
             NowHold(names, false) + ".");
        return;
    }
    std::vector<std::string> finished;
    bool keepJournal = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Change& c = changes[i];
        if (pending[i] && std::rename(c.temp.c_str(), c.file->path.c_str()) != 0) {
            // Tried again at the next opening: the journal and this temporary file stay.
            const int errnum = errno;
            keepJournal = true;
            keep_.insert(c.temp);
            Tell(FileFailure(c.file->shown, "cannot be replaced", errnum) +
                     " It holds what it held before; the change is finished when these files "
                     "are next opened.",
                 true);
        } else if (pending[i] || done[i]) {
            finished.push_back(c.file->shown);
        } else {
            Tell("The file \"" + c.file->shown +
                     "\" lost its new version: it holds what it held before.",
                 true);
        }
    }
    Sync(changes);
    if (!whole)
        for (std::size_t i = 0; i < n; ++i)
            if (!pending[i] && temps[i].state == FileProbe::Locked)
                ::unlink(changes[i].temp.c_str());
    if (!keepJournal) {
        ::unlink(journal.path.c_str());
        SyncFolderOf(journal.path.string());
    }
    ++report_.completed;
    if (!finished.empty())
        Tell("A change that a program stopped part-way was finished: " + NowHold(finished, true) +
             ".");
}

// Renamed in its folder to a name no recovery reads: a journal ending in ".refused".
void Recovery::SetAside(const fs::path& journal) {
    int errnum = 0;
    for (int n = 1; n <= 100; ++n) {
        const fs::path aside = journal.string() + std::string(SetAsideEnding) +
                               (n > 1 ? "-" + std::to_string(n) : std::string());
        if (::renameat2(AT_FDCWD, journal.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) ==
            0) {
            ++report_.setAside;
            ++setAsideIn_[journal.parent_path()];
            return;
        }
        errnum = errno;
        if (errnum != EEXIST) break;
    }
    Tell("In the folder \"" + journal.parent_path().string() +
             "\", a record of a change that does not belong to these files could not be set "
             "aside: " +
             std::strerror(errnum) + ". It changed no file.",
         true);
}

void Recovery::RemoveLeftovers() {
    std::vector<std::string> names;
    std::vector<fs::path> removed;
    for (const Leftover& leftover : leftovers_) {
        if (keep_.count(leftover.path)) continue;
        // Locked here: its writer is no longer at work on it.
        const ProbedFile file = LockExistingFile(leftover.path.string());
        if (file.state != FileProbe::Locked || ::unlink(leftover.path.c_str()) != 0) continue;
        ++report_.removed;
        removed.push_back(leftover.path);
        if (leftover.file &&
            std::find(names.begin(), names.end(), leftover.file->shown) == names.end())
            names.push_back(leftover.file->shown);
    }
    SyncFoldersOf(removed);
    if (!names.empty())
        Tell("Unfinished new versions that a program stopped while writing them were removed: " +
             NowHold(names, false) + ".");
}

void Recovery::Run() {
    for (const fs::path& folder : folders_) Scan(folder);
    std::sort(journals_.begin(), journals_.end(), [](const FoundJournal& a, const FoundJournal& b) {
        return std::tie(a.writer, a.count, a.path) < std::tie(b.writer, b.count, b.path);
    });
    // Every journal's lock first: while another program still writes one, none is acted on.
    struct Stopped {
        const FoundJournal* journal;
        OpenFile lock;
    };
    std::vector<Stopped> stopped;
    bool writing = false;
    for (const FoundJournal& journal : journals_) {
        ProbedFile probed = LockExistingFile(journal.path.string());
        switch (probed.state) {
        case FileProbe::Missing:
            break;
        case FileProbe::NotRegular:
            SetAside(journal.path); // never opened
            break;
        case FileProbe::Unreadable:
            Tell("In the folder \"" + journal.path.parent_path().string() +
                     "\", a record of a change that a program stopped part-way cannot be read: " +
                     std::strerror(probed.errnum) + ". It was left as it is.",
                 true);
            break;
        case FileProbe::InUse:
            writing = true;
            break;
        case FileProbe::Locked:
            stopped.push_back({&journal, std::move(probed.file)});
            break;
        }
    }
    for (const Stopped& s : stopped) {
        const auto changes = ReadChanges(*s.journal, s.lock);
        if (!changes) {
            SetAside(s.journal->path);
        } else if (writing) {
            for (const Change& c : *changes) keep_.insert(c.temp);
        } else {
            Repair(*s.journal, *changes);
        }
    }
    RemoveLeftovers();
    for (const auto& [folder, count] : setAsideIn_)
        Tell("In the folder \"" + folder.string() + "\", " +
             (count == 1 ? std::string("a record of a change")
                         : std::to_string(count) + " records of changes") +
             " that this program did not write for these files (or that " +
             (count == 1 ? "is" : "are") + " damaged) " + (count == 1 ? "was" : "were") +
             " set aside, renamed to end in \"" + std::string(SetAsideEnding) +
             "\": no file was changed by " + (count == 1 ? "it." : "them."));
}

} // namespace

FileSetRecovery RecoverFileSets(const std::vector<std::string>& paths) noexcept {
    FileSetRecovery report;
    try {
        Recovery recovery(paths, report);
        recovery.Run();
    } catch (const std::exception& e) {
        report.problems.push_back(
            std::string("What a program stopped while writing left in these files could not be "
                        "repaired: ") +
            e.what() + ".");
        report.told.push_back(report.problems.back());
    } catch (...) {
        report.problems.push_back("What a program stopped while writing left in these files "
                                  "could not be repaired.");
        report.told.push_back(report.problems.back());
    }
    return report;
}

std::string FileSetRecoveryText(const FileSetRecovery& recovery) {
    std::string text;
    for (const std::string& line : recovery.told) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}
