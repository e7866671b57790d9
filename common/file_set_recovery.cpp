#include "common/file_set_recovery.h"

#include "common/content_hash.h"
#include "common/file_lock.h"
#include "common/file_set_journal.h"
#include "common/folder_paths.h"
#include "common/regular_file.h"
#include "common/text_file.h"
#include "common/word_lists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SetAsideEnding = ".refused";
// Journals looked at in one opening, and their names kept from one folder listing: a folder
// filled with journals costs a bounded time, and the rest wait for the next opening.
constexpr std::size_t MaxJournalsLooked = 1000;
constexpr std::size_t MaxJournalsListed = 20000;
constexpr std::size_t MaxLeftoversRemoved = 1000;
// A journal of any set the system writes: the writer's sets hold a few files; paths of at most
// 4096 bytes, each twice, with its size and hash (JournalSizeLimit).
constexpr std::size_t MaxJournalEntries = 64;
constexpr std::uint64_t MaxJournalSize = 64 + MaxJournalEntries * (2 * 4096 + 128);
// How long an opening waits for a writer at work on the set's files, and how often it looks.
constexpr auto WriterWait = std::chrono::seconds(2);
constexpr auto WriterPoll = std::chrono::milliseconds(40);
// Names told in one line, and lines told, before "and N more".
constexpr std::size_t MaxNamesTold = 8;
constexpr std::size_t MaxLinesTold = 12;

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

// One file of a well-formed journal: where the writer put it and its temporary file, and the
// file of the set it is (none for another set's file).
struct Change {
    const SetFile* file = nullptr;
    fs::path target;
    fs::path temp;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
};

// A leftover temporary file, and the file of the set it belongs to (none for a journal's).
struct Leftover {
    fs::path path;
    const SetFile* file = nullptr;
};

// What became of one journal.
enum class Verdict {
    Gone,     // removed by its writer meanwhile
    Repaired, // finished or undone
    SetAside, // damaged or hostile
    Left,     // another set's change, or a writer at work on other files: left as it is
    Unread,   // cannot be read now: left for the next opening
    Busy,     // a writer at work on the set's files
};

// What became of one file of the set, told once: the last journal's outcome, a removed leftover
// only for a file nothing else was told of.
enum class FileOutcome { NewVersion, OldVersion, Lost, NotReplaced, LeftoverRemoved };

struct Outcome {
    FileOutcome state = FileOutcome::NewVersion;
    int errnum = 0;
};

// What is told once for a folder.
struct FolderNotes {
    int setAside = 0;
    int other = 0;     // journals of another set's change, left as they are
    int unread = 0;    // journals that could not be read now
    int unreadErr = 0; // the first reason
    int notLooked = 0; // journals beyond this opening's bound
    int notMoved = 0;  // journals that could not be set aside
    int notMovedErr = 0;
    std::vector<std::string> otherTouches;  // files of the set another set's change changes
    std::vector<std::string> unreadTouches; // files of the set a journal left unread changes
};

// The file as the user knows it: relative to the league file's folder when it lies there, with
// its whole folder otherwise.
std::string ShownName(const fs::path& path, const fs::path& leagueFolder) {
    const fs::path relative = path.lexically_relative(leagueFolder);
    if (relative.empty() || *relative.begin() == "..") return path.string();
    return relative.string();
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The names quoted, at most MaxNamesTold of them: "\"a\", \"b\" and 3 more files".
std::string NamesInWords(const std::vector<std::string>& names) {
    if (names.size() <= MaxNamesTold) return QuotedNames(names);
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < MaxNamesTold; ++i) shown.push_back("\"" + names[i] + "\"");
    shown.push_back(std::to_string(names.size() - MaxNamesTold) + " more files");
    return ListInWords(shown);
}

std::string NowHold(const std::vector<std::string>& names, bool newVersions) {
    const bool one = names.size() == 1;
    return NamesInWords(names) +
           (newVersions ? (one ? " now holds its new version" : " now hold their new versions")
                        : (one ? " holds what it held before" : " hold what they held before"));
}

// "a record of a change" / "3 records of changes"
std::string Records(int count) {
    return count == 1 ? std::string("a record of a change")
                      : std::to_string(count) + " records of changes";
}

std::string Reason(int errnum) {
    return errnum != 0 ? std::string(std::strerror(errnum)) : std::string("a read failed");
}

enum class Holds { Yes, No, Unknown };

// Whether the open file holds exactly the version a journal names; Unknown when it cannot be
// read now.
Holds HoldsVersion(const OpenFile& file, const Change& change) {
    if (file.size() != change.size) return Holds::No;
    std::uint64_t hash = ContentHashStart;
    if (!ReadFileInPieces(file, change.size,
                          [&](std::string_view piece) { hash = ContentHash(piece, hash); }))
        return Holds::Unknown;
    return hash == change.hash ? Holds::Yes : Holds::No;
}

// Whether the file begins as a journal's text does (an unfinished journal's temporary file): an
// empty one holds nothing of anyone's.
bool HoldsStartOfJournal(const OpenFile& file) {
    const std::string start = std::string(JournalHeader) + "\n";
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), start.size()));
    char bytes[64];
    ssize_t n;
    do {
        n = ::pread(file.fd(), bytes, want, 0);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(want) && start.compare(0, want, bytes, want) == 0;
}

class Recovery {
  public:
    Recovery(const std::vector<std::string>& paths, FileSetRecovery& report);
    void Run();

  private:
    const SetFile* SetFileAt(const fs::path& path) const;
    void Scan(const fs::path& folder);
    Verdict Judge(const FoundJournal& journal);
    std::optional<std::vector<Change>> WellFormed(const FoundJournal& journal,
                                                  const std::vector<JournalEntry>& entries) const;
    Verdict JudgeInUse(const FoundJournal& journal);
    Verdict Repair(const FoundJournal& journal, const std::vector<Change>& changes);
    Verdict LeaveUnread(const FoundJournal& journal, int errnum,
                        const std::vector<Change>& changes);
    void Keep(const std::vector<Change>& changes);
    Verdict Busy(const std::vector<Change>& changes);
    void SetAside(const fs::path& journal);
    void RemoveLeftovers();
    void Set(const SetFile* file, FileOutcome state, int errnum = 0);
    void Tell(std::string text, bool problem = false);
    void TellAll();

    FileSetRecovery& report_;
    std::vector<SetFile> set_;
    fs::path leagueFolder_;
    std::vector<fs::path> folders_;
    std::vector<FoundJournal> journals_;
    std::vector<Leftover> leftovers_;
    std::set<fs::path> keep_;             // temporary files named by journals left as they are
    bool sweepUnsafe_ = false;            // a journal not read may name any temporary file
    std::vector<std::string> busy_;       // files of the set writers at work change
    std::vector<std::string> judgedBusy_; // those of the journal judged last
    std::set<std::pair<int, std::uint64_t>> completedChanges_, undoneChanges_;
    std::map<const SetFile*, Outcome> outcomes_;
    std::vector<const SetFile*> outcomeOrder_;
    std::map<fs::path, FolderNotes> notes_;
};

Recovery::Recovery(const std::vector<std::string>& paths, FileSetRecovery& report)
    : report_(report) {
    if (paths.empty()) return;
    if (const auto league = paths.front().empty() ? std::nullopt : ResolvedPath(paths.front()))
        leagueFolder_ = league->parent_path();
    for (const std::string& given : paths) {
        const auto path = given.empty() ? std::nullopt : ResolvedPath(given);
        if (!path || SetFileAt(*path)) continue;
        set_.push_back({*path, ShownName(*path, leagueFolder_)});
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

void Recovery::Set(const SetFile* file, FileOutcome state, int errnum) {
    const auto found = outcomes_.find(file);
    if (found == outcomes_.end()) {
        outcomes_[file] = {state, errnum};
        outcomeOrder_.push_back(file);
        return;
    }
    FileOutcome& now = found->second.state;
    // A removed leftover changes nothing of what a file was told to hold, nor does a change
    // undone over a file an earlier one finished.
    if (state == FileOutcome::LeftoverRemoved ||
        (state == FileOutcome::OldVersion && now == FileOutcome::NewVersion))
        return;
    found->second = {state, errnum};
}

// The journals and leftover temporary files of the folder; the set's own files are neither.
void Recovery::Scan(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        const std::string name = path.filename().string();
        if (SetFileAt(path)) continue;
        if (const auto journal = JournalOwner(name)) {
            if (journals_.size() < MaxJournalsListed)
                journals_.push_back({path, journal->processId, journal->count});
            else
                ++notes_[folder].notLooked;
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

// The journal's changes when every entry meets the writer's naming rules (file_set_recovery.h);
// nothing when it is damaged or hostile.
std::optional<std::vector<Change>>
Recovery::WellFormed(const FoundJournal& journal, const std::vector<JournalEntry>& entries) const {
    const fs::path folder = journal.path.parent_path();
    std::vector<Change> changes;
    for (const JournalEntry& e : entries) {
        const auto target = ResolvedPath(folder / e.target);
        if (!target || (changes.empty() && target->parent_path() != folder)) return std::nullopt;
        const std::string name = target->filename().string();
        if (JournalOwner(name) || TemporaryFileOf(name) || name.ends_with(SetAsideEnding) ||
            std::any_of(changes.begin(), changes.end(),
                        [&](const Change& c) { return c.target == *target; }))
            return std::nullopt;
        // The target's own temporary name, of the journal's writer, beside it.
        const auto temp = ResolvedPath(folder / e.temp);
        const auto owner = temp ? TemporaryFileOf(temp->filename().string()) : std::nullopt;
        if (!owner || temp->parent_path() != target->parent_path() || owner->target != name ||
            owner->processId != journal.writer || SetFileAt(*temp))
            return std::nullopt;
        // When present, a regular file: never a link, a folder or a FIFO.
        struct stat st {};
        if (::lstat(temp->c_str(), &st) == 0 ? !S_ISREG(st.st_mode) : errno != ENOENT)
            return std::nullopt;
        changes.push_back({SetFileAt(*target), *target, *temp, e.size, e.hash});
    }
    return changes;
}

void Recovery::Keep(const std::vector<Change>& changes) {
    for (const Change& c : changes) keep_.insert(c.temp);
}

// A change of the set's files that a writer at work holds a file of.
Verdict Recovery::Busy(const std::vector<Change>& changes) {
    Keep(changes);
    judgedBusy_.clear();
    for (const Change& c : changes) judgedBusy_.push_back(c.file->shown);
    return Verdict::Busy;
}

Verdict Recovery::LeaveUnread(const FoundJournal& journal, int errnum,
                              const std::vector<Change>& changes) {
    FolderNotes& notes = notes_[journal.path.parent_path()];
    if (notes.unread++ == 0) notes.unreadErr = errnum;
    for (const Change& c : changes)
        if (c.file) AddOnce(notes.unreadTouches, c.file->shown);
    if (changes.empty()) sweepUnsafe_ = true;
    Keep(changes);
    ++report_.left;
    return Verdict::Unread;
}

// A journal whose lock a running program holds: whole (the writer renames it to its name only
// when whole), so it is read unlocked, to know whether the program writes the set's files.
Verdict Recovery::JudgeInUse(const FoundJournal& journal) {
    const auto file = OpenRegularFile(journal.path.string());
    const std::uint64_t size = file ? file->size() : 0;
    const auto text = file && size <= MaxJournalSize ? ReadWholeFile(*file, size) : std::nullopt;
    const auto entries = text ? ParseJournal(*text, MaxJournalEntries) : std::nullopt;
    const auto changes = entries ? WellFormed(journal, *entries) : std::nullopt;
    if (!changes) return Verdict::Left; // whatever it is, its program's
    Keep(*changes);
    std::vector<std::string> ours;
    for (const Change& c : *changes)
        if (c.file) ours.push_back(c.file->shown);
    if (ours.empty()) return Verdict::Left;
    judgedBusy_ = ours;
    return Verdict::Busy;
}

Verdict Recovery::Judge(const FoundJournal& journal) {
    ProbedFile probed = LockExistingFile(journal.path.string());
    switch (probed.state) {
    case FileProbe::Missing:
        return Verdict::Gone;
    case FileProbe::NotRegular:
        SetAside(journal.path); // never opened
        return Verdict::SetAside;
    case FileProbe::Unreadable:
        return LeaveUnread(journal, probed.errnum, {});
    case FileProbe::InUse:
        return JudgeInUse(journal);
    case FileProbe::Locked:
        break;
    }
    const std::uint64_t size = probed.file.size();
    if (size > MaxJournalSize) {
        SetAside(journal.path);
        return Verdict::SetAside;
    }
    errno = 0;
    const auto text = ReadWholeFile(probed.file, size);
    if (!text) return LeaveUnread(journal, errno, {});
    const auto entries = ParseJournal(*text, MaxJournalEntries);
    const auto changes = entries ? WellFormed(journal, *entries) : std::nullopt;
    if (!changes) {
        SetAside(journal.path);
        return Verdict::SetAside;
    }
    if (std::any_of(changes->begin(), changes->end(), [](const Change& c) { return !c.file; })) {
        // Another set's change: its own league finishes it.
        Keep(*changes);
        FolderNotes& notes = notes_[journal.path.parent_path()];
        ++notes.other;
        for (const Change& c : *changes)
            if (c.file) AddOnce(notes.otherTouches, c.file->shown);
        ++report_.left;
        return Verdict::Left;
    }
    return Repair(journal, *changes);
}

// Finishes or undoes the change one journal stands for. Its lock is held by the caller; every
// temporary file is locked and every file read before anything changes.
Verdict Recovery::Repair(const FoundJournal& journal, const std::vector<Change>& changes) {
    const std::size_t n = changes.size();
    std::vector<ProbedFile> temps(n);
    std::vector<bool> pending(n, false), done(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        temps[i] = LockExistingFile(changes[i].temp.string());
        const FileProbe state = temps[i].state;
        if (state == FileProbe::InUse) {
            return Busy(changes);
        }
        if (state == FileProbe::Unreadable || state == FileProbe::NotRegular)
            return LeaveUnread(journal, temps[i].errnum, changes);
        Holds holds = Holds::No;
        if (state == FileProbe::Locked) {
            holds = HoldsVersion(temps[i].file, changes[i]);
            pending[i] = holds == Holds::Yes;
        } else {
            // Missing: renamed already, or never written.
            const ProbedFile target = LockExistingFile(changes[i].target.string());
            if (target.state == FileProbe::InUse) {
                return Busy(changes);
            }
            if (target.state == FileProbe::Unreadable)
                return LeaveUnread(journal, target.errnum, changes);
            if (target.state == FileProbe::Locked) holds = HoldsVersion(target.file, changes[i]);
            done[i] = holds == Holds::Yes;
        }
        if (holds == Holds::Unknown) return LeaveUnread(journal, EIO, changes);
    }
    bool whole = true;
    for (std::size_t i = 0; i < n; ++i) whole = whole && (pending[i] || done[i]);
    const bool anyDone = std::find(done.begin(), done.end(), true) != done.end();
    std::vector<fs::path> targets;
    for (const Change& c : changes) targets.push_back(c.target);
    if (!whole && !anyDone) {
        for (std::size_t i = 0; i < n; ++i)
            if (temps[i].state == FileProbe::Locked) ::unlink(changes[i].temp.c_str());
        ::unlink(journal.path.c_str());
        SyncFoldersOf(targets);
        // A change across folders has a copy of its journal in each: counted once.
        if (undoneChanges_.insert({journal.writer, journal.count}).second) ++report_.undone;
        for (const Change& c : changes) Set(c.file, FileOutcome::OldVersion);
        return Verdict::Repaired;
    }
    // Part of it is in place, or all of it is whole: finished, never undone.
    bool keepJournal = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Change& c = changes[i];
        if (pending[i] && std::rename(c.temp.c_str(), c.target.c_str()) != 0) {
            // Tried again at the next opening: the journal and this temporary file stay.
            keepJournal = true;
            keep_.insert(c.temp);
            Set(c.file, FileOutcome::NotReplaced, errno);
        } else {
            Set(c.file, pending[i] || done[i] ? FileOutcome::NewVersion : FileOutcome::Lost);
        }
    }
    SyncFoldersOf(targets);
    if (!whole)
        for (std::size_t i = 0; i < n; ++i)
            if (!pending[i] && temps[i].state == FileProbe::Locked)
                ::unlink(changes[i].temp.c_str());
    if (!keepJournal) {
        ::unlink(journal.path.c_str());
        SyncFolderOf(journal.path.string());
    }
    if (completedChanges_.insert({journal.writer, journal.count}).second) ++report_.completed;
    return Verdict::Repaired;
}

// Renamed in its folder to a name no recovery reads: a journal ending in ".refused".
void Recovery::SetAside(const fs::path& journal) {
    FolderNotes& notes = notes_[journal.parent_path()];
    int errnum = 0;
    for (int n = 1; n <= 100; ++n) {
        const fs::path aside = journal.string() + std::string(SetAsideEnding) +
                               (n > 1 ? "-" + std::to_string(n) : std::string());
        if (::renameat2(AT_FDCWD, journal.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) ==
            0) {
            ++report_.setAside;
            ++notes.setAside;
            return;
        }
        errnum = errno;
        if (errnum != EEXIST) break;
    }
    if (notes.notMoved++ == 0) notes.notMovedErr = errnum;
}

void Recovery::RemoveLeftovers() {
    if (sweepUnsafe_) return;
    std::vector<fs::path> removed;
    for (const Leftover& leftover : leftovers_) {
        if (keep_.count(leftover.path)) continue;
        if (removed.size() >= MaxLeftoversRemoved) break;
        // Locked here: its writer is no longer at work on it.
        const ProbedFile file = LockExistingFile(leftover.path.string());
        if (file.state != FileProbe::Locked) continue;
        if (!leftover.file && !HoldsStartOfJournal(file.file)) continue;
        if (::unlink(leftover.path.c_str()) != 0) continue;
        ++report_.removed;
        removed.push_back(leftover.path);
        if (leftover.file) Set(leftover.file, FileOutcome::LeftoverRemoved);
    }
    SyncFoldersOf(removed);
}

// Every outcome in words: a line per kind for the files, a line per folder and kind for the
// journals not acted on.
void Recovery::TellAll() {
    if (!busy_.empty())
        Tell("Another program is writing " + NamesInWords(busy_) +
                 " now, so the league is not opened: nothing is read half made. Open it again "
                 "once that program is done.",
             true);
    std::map<FileOutcome, std::vector<std::string>> byOutcome;
    for (const SetFile* file : outcomeOrder_) {
        const Outcome& o = outcomes_[file];
        if (o.state == FileOutcome::NotReplaced)
            Tell(FileFailure(file->shown, "cannot be replaced", o.errnum) +
                     " It holds what it held before; the change is finished when the league is "
                     "next opened.",
                 true);
        else if (o.state == FileOutcome::Lost)
            Tell("The file \"" + file->shown +
                     "\" lost its new version: it holds what it held before.",
                 true);
        else
            byOutcome[o.state].push_back(file->shown);
    }
    if (const auto& names = byOutcome[FileOutcome::NewVersion]; !names.empty())
        Tell((report_.completed > 1 ? "Changes that programs stopped part-way were finished: "
                                    : "A change that a program stopped part-way was finished: ") +
             NowHold(names, true) + ".");
    if (const auto& names = byOutcome[FileOutcome::OldVersion]; !names.empty())
        Tell((report_.undone > 1
                  ? "Changes that programs stopped before their files were whole were undone: "
                  : "A change that a program stopped before its files were whole was undone: ") +
             NowHold(names, false) + ".");
    if (const auto& names = byOutcome[FileOutcome::LeftoverRemoved]; !names.empty())
        Tell("Unfinished new versions that a program stopped while writing them were removed: " +
             NowHold(names, false) + ".");
    for (const auto& [folder, n] : notes_) {
        const std::string in = "In the folder \"" + folder.string() + "\", ";
        if (n.unread > 0)
            Tell(in + Records(n.unread) + " that a program stopped part-way cannot be read now (" +
                     Reason(n.unreadErr) + "): " + (n.unread == 1 ? "it was" : "they were") +
                     " left as " + (n.unread == 1 ? "it is" : "they are") +
                     " for the next opening" +
                     (n.unreadTouches.empty()
                          ? std::string(", with every temporary file there")
                          : ", with " + NamesInWords(n.unreadTouches) + " as they are now") +
                     ".",
                 true);
        if (n.other > 0)
            Tell(in +
                 (n.other == 1
                      ? "a change of other files that a program stopped part-way "
                        "waits for the league that made it"
                      : std::to_string(n.other) + " changes of other files that programs stopped "
                                                  "part-way wait for the leagues that made them") +
                 ": " + (n.other == 1 ? "it was" : "they were") + " left as " +
                 (n.other == 1 ? "it is" : "they are") +
                 (n.otherTouches.empty()
                      ? std::string(", and change no file of this league.")
                      : ". " +
                            std::string(n.other == 1 ? "It also changes " : "They also change ") +
                            NamesInWords(n.otherTouches) + " of this league, which " +
                            (n.otherTouches.size() == 1 ? "stays as it is" : "stay as they are") +
                            " now until that league is opened."));
        if (n.setAside > 0)
            Tell(in + Records(n.setAside) + " that " + (n.setAside == 1 ? "is" : "are") +
                 " damaged or not as this system writes one " + (n.setAside == 1 ? "was" : "were") +
                 " set aside, renamed to end in \"" + std::string(SetAsideEnding) +
                 "\": no file was changed by " + (n.setAside == 1 ? "it." : "them."));
        if (n.notMoved > 0)
            Tell(in + Records(n.notMoved) + " that " + (n.notMoved == 1 ? "is" : "are") +
                     " damaged or not as this system writes one could not be set aside (" +
                     Reason(n.notMovedErr) + "): no file was changed by " +
                     (n.notMoved == 1 ? "it." : "them."),
                 true);
        if (n.notLooked > 0)
            Tell(in + Records(n.notLooked) + " more " + (n.notLooked == 1 ? "was" : "were") +
                     " not looked at this time: open the league again to repair " +
                     (n.notLooked == 1 ? "it." : "them."),
                 true);
    }
}

void Recovery::Run() {
    for (const fs::path& folder : folders_) Scan(folder);
    std::sort(journals_.begin(), journals_.end(), [](const FoundJournal& a, const FoundJournal& b) {
        return std::tie(a.writer, a.count, a.path) < std::tie(b.writer, b.count, b.path);
    });
    if (journals_.size() > MaxJournalsLooked) {
        for (std::size_t i = MaxJournalsLooked; i < journals_.size(); ++i)
            ++notes_[journals_[i].path.parent_path()].notLooked;
        journals_.resize(MaxJournalsLooked);
    }
    for (const auto& [folder, n] : notes_)
        if (n.notLooked > 0) sweepUnsafe_ = true;
    // One journal at a time, each on its own lock. A writer at work on the set's files gets a
    // moment, shared by the whole opening, to finish.
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    for (const FoundJournal& journal : journals_) {
        Verdict verdict = Judge(journal);
        while (verdict == Verdict::Busy) {
            if (!deadline) deadline = Clock::now() + WriterWait;
            if (Clock::now() >= *deadline) break;
            std::this_thread::sleep_for(WriterPoll);
            verdict = Judge(journal);
        }
        if (verdict == Verdict::Busy)
            for (const std::string& name : judgedBusy_) AddOnce(busy_, name);
    }
    RemoveLeftovers();
    report_.busy = busy_;
    TellAll();
}

} // namespace

FileSetRecovery RecoverFileSets(const std::vector<std::string>& paths) noexcept {
    FileSetRecovery report;
    try {
        Recovery recovery(paths, report);
        recovery.Run();
    } catch (const std::exception& e) {
        report.problems.push_back(
            std::string("What a program stopped while writing left in the league's files could "
                        "not be repaired: ") +
            e.what() + ".");
        report.told.push_back(report.problems.back());
    } catch (...) {
        report.problems.push_back("What a program stopped while writing left in the league's "
                                  "files could not be repaired.");
        report.told.push_back(report.problems.back());
    }
    return report;
}

std::string FileSetRecoveryText(const FileSetRecovery& recovery) {
    std::string text;
    const std::size_t lines = recovery.told.size();
    for (std::size_t i = 0; i < lines && i < MaxLinesTold; ++i)
        text += (text.empty() ? "" : "\r\n") + recovery.told[i];
    if (lines > MaxLinesTold)
        text += "\r\nAnd " + std::to_string(lines - MaxLinesTold) + " more notes like these.";
    return text;
}

int RemoveLeftoverTemporaryFiles(const std::string& path) noexcept {
    int removed = 0;
    try {
        const auto file = path.empty() ? std::nullopt : ResolvedPath(path);
        if (!file) return 0;
        std::vector<fs::path> leftovers;
        std::error_code ec;
        for (fs::directory_iterator it(file->parent_path(), ec), end; !ec && it != end;
             it.increment(ec)) {
            const auto temp = TemporaryFileOf(it->path().filename().string());
            if (temp && temp->target == file->filename().string() &&
                leftovers.size() < MaxLeftoversRemoved)
                leftovers.push_back(it->path());
        }
        for (const fs::path& leftover : leftovers) {
            // Locked here: its writer is no longer at work on it.
            const ProbedFile probed = LockExistingFile(leftover.string());
            if (probed.state == FileProbe::Locked && ::unlink(leftover.c_str()) == 0) ++removed;
        }
        if (removed > 0) SyncFolderOf(file->string());
    } catch (...) {
        // Left for the next time: nothing was read from them.
    }
    return removed;
}
