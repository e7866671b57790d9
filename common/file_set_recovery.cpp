#include "common/file_set_recovery.h"

#include "common/auto_season_progress.h"
#include "common/content_hash.h"
#include "common/file_lock.h"
#include "common/file_set_journal.h"
#include "common/folder_paths.h"
#include "common/league_file_names.h"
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
// Journals looked at in one call, and their names kept from one folder listing: a folder filled
// with journals costs a bounded time, and the rest wait for the next call.
constexpr std::size_t MaxJournalsLooked = 1000;
constexpr std::size_t MaxJournalsListed = 20000;
constexpr std::size_t MaxLeftoversRemoved = 1000;
// A journal of any set the system writes: the writer's sets hold a few files (Zero Stats Files
// the most: a statistics file a team and the progress record); paths of at most 4096 bytes, each
// twice, with two sizes and hashes.
constexpr std::size_t MaxJournalEntries = 64;
constexpr std::uint64_t MaxJournalSize = 64 + MaxJournalEntries * (2 * 4096 + 128);
// How long a call waits for a writer at work on the given files, and how often it looks.
constexpr auto WriterWait = std::chrono::seconds(2);
constexpr auto WriterPoll = std::chrono::milliseconds(40);
// Names told in one line, and lines told, before "and N more".
constexpr std::size_t MaxNamesTold = 8;
constexpr std::size_t MaxLinesTold = 12;

// One of the files handed over: where the writer puts it, and how the user knows it.
struct SetFile {
    fs::path path;
    std::string given;    // as the caller named it
    bool ownName = false; // the league file or its progress record
};

struct FoundJournal {
    fs::path path;
    int writer = 0;
    std::uint64_t count = 0;
};

// A change is known by its writer and count: its journal's copies in several folders share them.
using ChangeKey = std::pair<int, std::uint64_t>;

ChangeKey KeyOf(const FoundJournal& journal) {
    return {journal.writer, journal.count};
}

// One file of a well-formed journal: where the writer put it and its temporary file, the versions
// the journal names, and the file of the set it is (none for another set's file).
struct Change {
    const SetFile* file = nullptr;
    fs::path target;
    fs::path temp;
    FileVersion version;
    Prior prior = Prior::Unknown;
    FileVersion priorVersion;
};

// Where one file of a change stands, by its temporary file.
enum class TempState {
    Renamed, // no temporary file: the journal stood before it went, so it was renamed
    Whole,   // the new version, whole, waits to be renamed
    Damaged, // a temporary file that is not the new version
};

// A leftover temporary file, and the file of the set it belongs to (none for a journal's).
struct Leftover {
    fs::path path;
    const SetFile* file = nullptr;
};

// Whether a change changes one of the given files.
bool ChangesGivenFile(const std::vector<Change>& changes) {
    return std::any_of(changes.begin(), changes.end(), [](const Change& c) { return c.file; });
}

// What became of one journal.
enum class Verdict {
    Gone,     // removed by its writer meanwhile
    Settled,  // its part in the given files finished, or the change undone
    SetAside, // damaged or hostile
    Left,     // another set's change, or a writer at work on other files: left as it is
    Unread,   // cannot be read now: left for the next call
    Busy,     // a writer at work on the given files
};

// What became of one file of the set, told once: the most telling of what happened to it.
enum class FileOutcome {
    LeftoverRemoved, // an unfinished new version of a stopped write removed
    Dropped,         // a change undone: its new version dropped, the file left as it is
    NewVersion,      // a change's new version renamed over it
    ChangedSince,    // changed after the journal was written: left, the new version dropped
    Lost,            // its new version was not whole: left as it is
    Unreadable,      // it or its new version cannot be read now: not finished
    NotReplaced,     // its new version cannot be renamed over it now: not finished
    NotFinished,     // when looking: a stopped change waits to be finished in it
};

struct Outcome {
    FileOutcome state = FileOutcome::NewVersion;
    int errnum = 0;
};

bool Blocks(FileOutcome state) {
    return state == FileOutcome::Unreadable || state == FileOutcome::NotReplaced ||
           state == FileOutcome::NotFinished;
}

// What is told once for a folder.
struct FolderNotes {
    int setAside = 0;
    int other = 0;     // changes of other files only, left as they are
    int unread = 0;    // journals that could not be read now
    int unreadErr = 0; // the first reason
    int notLooked = 0; // journals beyond this call's bound
    int notMoved = 0;  // journals that could not be set aside
    int notMovedErr = 0;
};

// The parts of changes left for other leagues, told once for each league that made them (none
// when the changes name no progress record of a league): the files they change.
struct WaitingParts {
    int changes = 0;
    std::vector<std::string> others;
};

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

// "a record of a change" / "3 records of changes"
std::string Records(int count) {
    return count == 1 ? std::string("a record of a change")
                      : std::to_string(count) + " records of changes";
}

std::string Reason(int errnum) {
    return errnum != 0 ? std::string(std::strerror(errnum)) : std::string("a read failed");
}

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

// What a target holds now, read as the programs read it.
struct TargetNow {
    Found found = Found::Missing;
    std::optional<FileVersion> version; // when found a regular file read whole
    int errnum = 0;
};

TargetNow ReadTarget(const fs::path& target) {
    FoundFile found = OpenFoundFile(target.string(), Links::Follow);
    TargetNow now{found.found, std::nullopt, found.errnum};
    if (found.found == Found::RegularFile) {
        errno = 0;
        now.version = VersionOfFile(found.file);
        if (!now.version) {
            now.found = Found::Unreadable;
            now.errnum = errno != 0 ? errno : EIO;
        }
    }
    return now;
}

// Whether the target still holds what the journal says it held when it was written.
bool Unchanged(const Change& change, const TargetNow& now) {
    switch (change.prior) {
    case Prior::Unknown:
        return true; // a journal of the first kind: nothing to compare
    case Prior::Absent:
        return now.found == Found::Missing;
    case Prior::Present:
        return now.version && *now.version == change.priorVersion;
    }
    return false;
}

class Recovery {
  public:
    Recovery(const std::vector<std::string>& paths, RecoveryFor purpose,
             const std::string& leagueFile, FileSetRecovery& report);
    void Run();

  private:
    bool Finishing() const { return purpose_ != RecoveryFor::Looking; }
    const SetFile* SetFileAt(const fs::path& path) const;
    std::string ShownOther(const fs::path& path) const;
    std::string Shown(const SetFile& file) const;
    void Scan(const fs::path& folder);
    Verdict Judge(const FoundJournal& journal);
    std::optional<std::vector<Change>> WellFormed(const FoundJournal& journal,
                                                  const std::vector<JournalEntry>& entries) const;
    std::optional<std::vector<Change>> ChangesIn(const FoundJournal& journal,
                                                 const OpenFile& file) const;
    std::optional<std::vector<Change>> ReadLocked(const FoundJournal& journal, OpenFile& file,
                                                  Verdict& verdict);
    Verdict JudgeInUse(const FoundJournal& journal);
    Verdict Settle(const FoundJournal& journal, const std::vector<Change>& changes);
    Verdict Undo(const FoundJournal& journal, const std::vector<Change>& changes);
    Verdict LeaveUnread(const FoundJournal& journal, int errnum);
    Verdict Busy(const std::vector<Change>& changes);
    void OtherSet(const FoundJournal& journal, const std::vector<Change>& changes);
    void Wait(const FoundJournal& journal, const std::vector<Change>& changes,
              const std::vector<TempState>& states, bool tell);
    bool RemoveJournal(const FoundJournal& journal, const std::vector<Change>& changes);
    void Keep(const std::vector<Change>& changes);
    void SetAside(const fs::path& journal);
    void RemoveLeftovers();
    void Set(const SetFile* file, FileOutcome state, int errnum = 0);
    void Tell(std::string text, bool problem = false);
    std::string Stopped() const;
    std::string Again(const std::string& when) const;
    void TellAll();

    FileSetRecovery& report_;
    RecoveryFor purpose_;
    std::vector<SetFile> set_;
    std::string league_; // the league file, as the caller named it
    fs::path leagueFolder_;
    std::vector<fs::path> folders_;
    std::vector<FoundJournal> journals_;
    std::vector<Leftover> leftovers_;
    std::set<fs::path> keep_;             // temporary files named by journals left in place
    bool sweepUnsafe_ = false;            // a journal not read may name any temporary file
    std::vector<std::string> busy_;       // files of the set writers at work change
    std::vector<std::string> judgedBusy_; // those of the journal judged last
    std::set<ChangeKey> completed_, undone_, waitingTold_, otherTold_;
    std::map<const SetFile*, Outcome> outcomes_;
    std::vector<const SetFile*> outcomeOrder_;
    std::map<fs::path, FolderNotes> notes_;
    std::map<std::string, WaitingParts> waiting_; // by the league that made them
};

Recovery::Recovery(const std::vector<std::string>& paths, RecoveryFor purpose,
                   const std::string& leagueFile, FileSetRecovery& report)
    : report_(report), purpose_(purpose) {
    league_ = purpose == RecoveryFor::Opening && !paths.empty() ? paths.front() : leagueFile;
    const std::string& league = league_;
    const auto leaguePath = league.empty() ? std::nullopt : ResolvedPath(league);
    if (leaguePath) leagueFolder_ = leaguePath->parent_path();
    const auto progressPath =
        league.empty() ? std::nullopt : ResolvedPath(AutoSeasonProgressPath(league));
    for (const std::string& given : paths) {
        const auto path = given.empty() ? std::nullopt : ResolvedPath(given);
        if (!path || SetFileAt(*path)) continue;
        // The league file and its progress record by their own names; the files its rows name
        // as every message names them.
        set_.push_back({*path, given, path == leaguePath || path == progressPath});
        if (std::find(folders_.begin(), folders_.end(), path->parent_path()) == folders_.end())
            folders_.push_back(path->parent_path());
    }
}

const SetFile* Recovery::SetFileAt(const fs::path& path) const {
    for (const SetFile& f : set_)
        if (f.path == path) return &f;
    return nullptr;
}

// A file no row names as the user knows it: its name in the league file's folder, with its whole
// folder elsewhere.
std::string Recovery::ShownOther(const fs::path& path) const {
    if (!leagueFolder_.empty() && path.parent_path() == leagueFolder_)
        return path.filename().string();
    return path.string();
}

// A file of the set as the user knows it: the league file and its progress record by their own
// names, the files its rows name as every message names them. Made only when told: most calls
// tell nothing.
std::string Recovery::Shown(const SetFile& file) const {
    return file.ownName ? ShownOther(file.path) : LeagueFileInMessage(league_, file.given);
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
    // The most telling outcome stands: a removed leftover changes nothing of what a file was
    // told to hold, and what keeps it from being used is never hidden.
    if (state >= found->second.state) found->second = {state, errnum};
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
        changes.push_back({SetFileAt(*target), *target, *temp, e.version, e.prior, e.priorVersion});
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
    for (const Change& c : changes)
        if (c.file) judgedBusy_.push_back(Shown(*c.file));
    return Verdict::Busy;
}

// A journal that cannot be read now may name any file of the set: none is ready.
Verdict Recovery::LeaveUnread(const FoundJournal& journal, int errnum) {
    FolderNotes& notes = notes_[journal.path.parent_path()];
    if (notes.unread++ == 0) notes.unreadErr = errnum;
    sweepUnsafe_ = true;
    ++report_.left;
    return Verdict::Unread;
}

// A journal whose lock a running program holds: whole (the writer renames it to its name only
// when whole), so it is read unlocked, to know whether the program writes the set's files.
Verdict Recovery::JudgeInUse(const FoundJournal& journal) {
    const auto file = OpenRegularFile(journal.path.string());
    const auto changes = file ? ChangesIn(journal, *file) : std::nullopt;
    if (!changes) return Verdict::Left; // whatever it is, its program's
    Keep(*changes);
    if (!ChangesGivenFile(*changes)) return Verdict::Left;
    return Busy(*changes);
}

// The changes of an open journal read whole within its bound, when it is well-formed; nothing
// otherwise, whatever the reason.
std::optional<std::vector<Change>> Recovery::ChangesIn(const FoundJournal& journal,
                                                       const OpenFile& file) const {
    const std::uint64_t size = file.size();
    const auto text = size <= MaxJournalSize ? ReadWholeFile(file, size) : std::nullopt;
    const auto entries = text ? ParseJournal(*text, MaxJournalEntries) : std::nullopt;
    return entries ? WellFormed(journal, *entries) : std::nullopt;
}

// The changes of a journal locked here; nothing, with the verdict, when it is not read or not
// well-formed.
std::optional<std::vector<Change>> Recovery::ReadLocked(const FoundJournal& journal, OpenFile& file,
                                                        Verdict& verdict) {
    const std::uint64_t size = file.size();
    if (size > MaxJournalSize) {
        SetAside(journal.path);
        verdict = Verdict::SetAside;
        return std::nullopt;
    }
    errno = 0;
    const auto text = ReadWholeFile(file, size);
    if (!text) {
        verdict = LeaveUnread(journal, errno);
        return std::nullopt;
    }
    const auto entries = ParseJournal(*text, MaxJournalEntries);
    auto changes = entries ? WellFormed(journal, *entries) : std::nullopt;
    if (!changes) {
        SetAside(journal.path);
        verdict = Verdict::SetAside;
    }
    return changes;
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
        return LeaveUnread(journal, probed.errnum);
    case FileProbe::InUse:
        return JudgeInUse(journal);
    case FileProbe::Locked:
        break;
    }
    Verdict verdict = Verdict::Left;
    const auto changes = ReadLocked(journal, probed.file, verdict);
    if (!changes) return verdict;
    if (!ChangesGivenFile(*changes)) {
        // Another set's change alone: its own league finishes it.
        OtherSet(journal, *changes);
        return Verdict::Left;
    }
    return Settle(journal, *changes);
}

void Recovery::OtherSet(const FoundJournal& journal, const std::vector<Change>& changes) {
    Keep(changes);
    ++report_.left;
    if (otherTold_.insert(KeyOf(journal)).second) ++notes_[journal.path.parent_path()].other;
}

// The part of a change that lies in other files, left with its journal for their league, and
// told (once for the change, its copies included) with the files whose new versions wait.
void Recovery::Wait(const FoundJournal& journal, const std::vector<Change>& changes,
                    const std::vector<TempState>& states, bool tell) {
    Keep(changes);
    ++report_.left;
    if (!tell || !waitingTold_.insert(KeyOf(journal)).second) return;
    std::string league;
    for (const Change& c : changes)
        if (const auto made = c.file ? std::nullopt : LeagueOfProgressRecord(c.target.string()))
            league = ShownOther(*made);
    WaitingParts& parts = waiting_[league];
    ++parts.changes;
    for (std::size_t i = 0; i < changes.size(); ++i)
        if (!changes[i].file && states[i] != TempState::Renamed)
            AddOnce(parts.others, ShownOther(changes[i].target));
}

// The journal and every copy of it (the same name, in the other folders of its files, naming the
// same files), then their folders put on disk: what made the change is gone before anything it
// named is removed. False when the journal itself stays.
bool Recovery::RemoveJournal(const FoundJournal& journal, const std::vector<Change>& changes) {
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
        const auto other = ChangesIn({copy, journal.writer, journal.count}, probed.file);
        if (other && sameFiles(*other) && Removed(copy)) removed.push_back(copy);
    }
    SyncFoldersOf(removed);
    return true;
}

// Undoes a change stopped before any rename whose new versions are not all whole: the journal
// goes first, so that its temporary files missing are never taken for renamed ones.
Verdict Recovery::Undo(const FoundJournal& journal, const std::vector<Change>& changes) {
    if (!Finishing()) return Verdict::Settled; // nothing will be renamed over the files
    if (!RemoveJournal(journal, changes)) {
        // Its new versions stay beside it, so that it is never taken for a renamed change.
        const int errnum = errno;
        Keep(changes);
        ++report_.left;
        for (const Change& c : changes) Set(c.file, FileOutcome::NotReplaced, errnum);
        return Verdict::Settled;
    }
    std::vector<fs::path> temps;
    for (const Change& c : changes)
        if (Removed(c.temp)) temps.push_back(c.temp);
    SyncFoldersOf(temps);
    if (undone_.insert(KeyOf(journal)).second) ++report_.undone;
    for (const Change& c : changes) Set(c.file, FileOutcome::Dropped);
    return Verdict::Settled;
}

// Finishes the part of a whole, well-formed change that lies in the given files; the rest waits
// for its own league. The journal's lock is held by the caller; every temporary file of the
// change is locked and read before anything changes.
Verdict Recovery::Settle(const FoundJournal& journal, const std::vector<Change>& changes) {
    const std::size_t n = changes.size();
    std::vector<ProbedFile> temps(n);
    std::vector<TempState> states(n, TempState::Renamed);
    for (std::size_t i = 0; i < n; ++i) {
        temps[i] = LockExistingFile(changes[i].temp.string());
        switch (temps[i].state) {
        case FileProbe::Missing:
            break;
        case FileProbe::InUse:
            return Busy(changes);
        case FileProbe::Unreadable:
        case FileProbe::NotRegular:
            if (!changes[i].file) {
                // Another league's new version, unreadable here: nothing of ours depends on it
                // but whether the change is whole.
                states[i] = TempState::Whole;
                break;
            }
            Keep(changes);
            ++report_.left;
            Set(changes[i].file, FileOutcome::Unreadable, temps[i].errnum);
            return Verdict::Left;
        case FileProbe::Locked: {
            errno = 0;
            const auto version = VersionOfFile(temps[i].file);
            if (!version && changes[i].file) {
                Keep(changes);
                ++report_.left;
                Set(changes[i].file, FileOutcome::Unreadable, errno != 0 ? errno : EIO);
                return Verdict::Left;
            }
            states[i] =
                !version || *version == changes[i].version ? TempState::Whole : TempState::Damaged;
            break;
        }
        }
    }
    const bool anyRenamed = std::count(states.begin(), states.end(), TempState::Renamed) > 0;
    const bool anyDamaged = std::count(states.begin(), states.end(), TempState::Damaged) > 0;
    const bool allGiven =
        std::all_of(changes.begin(), changes.end(), [](const Change& c) { return c.file; });
    if (!anyRenamed && anyDamaged) {
        // Stopped before any rename, and not whole: nothing of it can be finished. Its own
        // league undoes it; the given files hold what they held, and nothing is renamed over them.
        if (allGiven) return Undo(journal, changes);
        Wait(journal, changes, states, purpose_ == RecoveryFor::Opening);
        return Verdict::Left;
    }
    // Every given file's part first checked, then carried out: a file that cannot be read now
    // leaves the whole change for later.
    enum class Step { None, Rename, Drop };
    std::vector<Step> steps(n, Step::None);
    std::vector<FileOutcome> outcomes(n, FileOutcome::NewVersion);
    for (std::size_t i = 0; i < n; ++i) {
        const Change& c = changes[i];
        if (!c.file || states[i] == TempState::Renamed) continue;
        if (states[i] == TempState::Damaged) {
            steps[i] = Step::Drop;
            outcomes[i] = FileOutcome::Lost;
            continue;
        }
        const TargetNow now = ReadTarget(c.target);
        if (now.found == Found::Unreadable) {
            Keep(changes);
            ++report_.left;
            Set(c.file, FileOutcome::Unreadable, now.errnum);
            return Verdict::Left;
        }
        if (now.version && *now.version == c.version) {
            steps[i] = Step::Drop; // the new version is there already
            outcomes[i] = FileOutcome::NewVersion;
        } else if (Unchanged(c, now)) {
            steps[i] = Step::Rename;
        } else {
            steps[i] = Step::Drop;
            outcomes[i] = FileOutcome::ChangedSince;
        }
    }
    if (!Finishing()) {
        // Looking: a new version that would be renamed over a given file keeps it from being
        // written now.
        for (std::size_t i = 0; i < n; ++i)
            if (steps[i] == Step::Rename) Set(changes[i].file, FileOutcome::NotFinished);
        Keep(changes);
        return Verdict::Settled;
    }
    bool pendingHere = false;
    std::vector<fs::path> touched;
    for (std::size_t i = 0; i < n; ++i) {
        const Change& c = changes[i];
        if (steps[i] == Step::Rename) {
            if (Renamed(c.temp, c.target)) {
                states[i] = TempState::Renamed;
                Set(c.file, FileOutcome::NewVersion);
            } else {
                pendingHere = true;
                Set(c.file, FileOutcome::NotReplaced, errno);
            }
            touched.push_back(c.target);
        } else if (steps[i] == Step::Drop) {
            if (Removed(c.temp)) {
                states[i] = TempState::Renamed; // gone: nothing of it is left to rename
                if (outcomes[i] != FileOutcome::NewVersion) Set(c.file, outcomes[i]);
            } else {
                pendingHere = true;
                Set(c.file, FileOutcome::NotReplaced, errno);
            }
            touched.push_back(c.target);
        }
    }
    SyncFoldersOf(touched);
    if (!touched.empty() && completed_.insert(KeyOf(journal)).second) ++report_.completed;
    const bool othersWait = std::any_of(states.begin(), states.end(),
                                        [](TempState s) { return s != TempState::Renamed; });
    if (pendingHere) {
        Keep(changes);
        ++report_.left;
        return Verdict::Settled;
    }
    if (othersWait) {
        // An opening tells every change that waits; a writer only the one it finished a part of.
        Wait(journal, changes, states, purpose_ == RecoveryFor::Opening || !touched.empty());
        return Verdict::Left;
    }
    // Every file of the change holds its new version or was told: the journal has done its work.
    RemoveJournal(journal, changes);
    return Verdict::Settled;
}

// Renamed in its folder to a name no recovery reads: a journal ending in ".refused".
void Recovery::SetAside(const fs::path& journal) {
    FolderNotes& notes = notes_[journal.parent_path()];
    if (!Finishing()) return; // looking changes nothing; a damaged journal renames nothing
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
    if (sweepUnsafe_ || !Finishing()) return;
    std::vector<fs::path> removed;
    for (const Leftover& leftover : leftovers_) {
        if (keep_.count(leftover.path)) continue;
        if (removed.size() >= MaxLeftoversRemoved) break;
        // Locked here: its writer is no longer at work on it.
        const ProbedFile file = LockExistingFile(leftover.path.string());
        if (file.state != FileProbe::Locked) continue;
        if (!leftover.file && !HoldsStartOfJournal(file.file)) continue;
        if (!Removed(leftover.path)) continue;
        ++report_.removed;
        removed.push_back(leftover.path);
        if (leftover.file) Set(leftover.file, FileOutcome::LeftoverRemoved);
    }
    SyncFoldersOf(removed);
}

// What is not done when the files are not ready.
std::string Recovery::Stopped() const {
    return purpose_ == RecoveryFor::Opening ? "the league is not opened" : "nothing was written";
}

std::string Recovery::Again(const std::string& when) const {
    return (purpose_ == RecoveryFor::Opening ? "Open it again " : "Try again ") + when + ".";
}

// Every outcome in words: first why the files are not ready, then a line per kind for the files
// and a line per folder and kind for the journals not acted on.
void Recovery::TellAll() {
    const std::string these = purpose_ == RecoveryFor::Opening ? "this league's files" : "them";
    if (!busy_.empty())
        Tell("Another program is writing " + NamesInWords(busy_) + " now, so " + Stopped() +
                 ": nothing is " + (purpose_ == RecoveryFor::Opening ? "read" : "written") +
                 " half made. " + Again("once that program is done"),
             true);
    std::map<FileOutcome, std::vector<std::string>> byOutcome;
    std::map<std::pair<FileOutcome, int>, std::vector<std::string>> failures; // by the reason
    for (const SetFile* file : outcomeOrder_) {
        const Outcome& o = outcomes_[file];
        if (o.state == FileOutcome::NotReplaced || o.state == FileOutcome::Unreadable)
            failures[{o.state, o.errnum}].push_back(Shown(*file));
        else
            byOutcome[o.state].push_back(Shown(*file));
    }
    for (const auto& [why, names] : failures) {
        const bool one = names.size() == 1;
        const std::string can =
            why.first == FileOutcome::NotReplaced ? "be replaced" : "be read now";
        Tell((one ? "The file " : "The files ") + NamesInWords(names) + " cannot " + can + ": " +
                 Reason(why.second) +
                 ". A change that a program stopped part-way is not finished " +
                 (one ? "in it" : "in them") + ", so " + Stopped() + ". " +
                 Again("once " + std::string(one ? "it" : "they") + " can " +
                       (why.first == FileOutcome::NotReplaced ? "be replaced" : "be read")),
             true);
    }
    if (const auto& names = byOutcome[FileOutcome::NotFinished]; !names.empty())
        Tell("A change that a program stopped part-way is not finished in " + NamesInWords(names) +
                 ", so nothing was written. Open the league again, which finishes it, and try "
                 "again.",
             true);
    for (const auto& [folder, n] : notes_) {
        const std::string in = "In the folder \"" + folder.string() + "\", ";
        if (n.unread > 0)
            Tell(in + Records(n.unread) + " that a program stopped part-way cannot be read now (" +
                     Reason(n.unreadErr) + "): " + (n.unread == 1 ? "it" : "they") +
                     " may change " + these + ", so " + Stopped() + ". " +
                     Again("once " + std::string(n.unread == 1 ? "it" : "they") + " can be read"),
                 true);
        if (n.notLooked > 0)
            Tell(in +
                     (n.notLooked == 1
                          ? std::string("one more record of a change was")
                          : std::to_string(n.notLooked) + " more records of changes were") +
                     " not looked at this time: " + (n.notLooked == 1 ? "it" : "one of them") +
                     " may change " + these + ", so " + Stopped() + ". " +
                     Again("to look at " + std::string(n.notLooked == 1 ? "it" : "them")),
                 true);
    }
    if (const auto& names = byOutcome[FileOutcome::NewVersion]; !names.empty())
        Tell((report_.completed > 1 ? "Changes that programs stopped part-way were finished: "
                                    : "A change that a program stopped part-way was finished: ") +
             NamesInWords(names) +
             (names.size() == 1 ? " now holds its new version." : " now hold their new versions."));
    if (const auto& names = byOutcome[FileOutcome::Dropped]; !names.empty())
        Tell((report_.undone > 1
                  ? "Changes that programs stopped before their new versions were whole were "
                    "undone: "
                  : "A change that a program stopped before its new versions were whole was "
                    "undone: ") +
             NamesInWords(names) + (names.size() == 1 ? " was" : " were") + " left as " +
             (names.size() == 1 ? "it is." : "they are."));
    for (const std::string& name : byOutcome[FileOutcome::ChangedSince])
        Tell("The file \"" + name +
                 "\" was changed after a program stopped part-way through a change of it: it was "
                 "left as it is, and that change's new version of it was dropped.",
             true);
    for (const std::string& name : byOutcome[FileOutcome::Lost])
        Tell("The file \"" + name +
                 "\" lost the new version a program stopped part-way was writing (it was not "
                 "whole): the file was left as it is.",
             true);
    if (const auto& names = byOutcome[FileOutcome::LeftoverRemoved]; !names.empty())
        Tell("Unfinished new versions that a program stopped while writing them were removed: " +
             NamesInWords(names) + (names.size() == 1 ? " was" : " were") + " left as " +
             (names.size() == 1 ? "it is." : "they are."));
    for (const auto& [league, parts] : waiting_) {
        const bool one = parts.changes == 1, oneFile = parts.others.size() == 1;
        Tell((one ? "A change that a program stopped part-way also changes "
                  : std::to_string(parts.changes) +
                        " changes that programs stopped part-way also change ") +
             NamesInWords(parts.others) +
             (purpose_ == RecoveryFor::Opening
                  ? std::string(", which this league does not name")
                  : std::string(", which ") + (oneFile ? "is" : "are") + " not written here") +
             ": " + (one ? "that part waits" : "those parts wait") + " for " +
             (league.empty() ? std::string("a league that names ") + (oneFile ? "it" : "them") +
                                   " to be opened."
                             : "the league \"" + league + "\" to be opened."));
    }
    for (const auto& [folder, n] : notes_) {
        const std::string in = "In the folder \"" + folder.string() + "\", ";
        if (n.other > 0 && purpose_ == RecoveryFor::Opening)
            Tell(in +
                 (n.other == 1 ? "a change of other files that a program stopped part-way "
                                 "waits for the league that made it"
                               : std::to_string(n.other) +
                                     " changes of other files that programs stopped part-way "
                                     "wait for the leagues that made them") +
                 ": " + (n.other == 1 ? "it changes" : "they change") +
                 " no file of this league and " + (n.other == 1 ? "was" : "were") + " left as " +
                 (n.other == 1 ? "it is." : "they are."));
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
    bool looked = true;
    for (const auto& [folder, n] : notes_) looked = looked && n.notLooked == 0;
    if (!looked) sweepUnsafe_ = true;
    // One journal at a time, each on its own lock. A writer at work on the set's files gets a
    // moment, shared by the whole call, to finish; a writer looking only asks.
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    bool unread = false;
    for (const FoundJournal& journal : journals_) {
        Verdict verdict = Judge(journal);
        while (verdict == Verdict::Busy && Finishing()) {
            if (!deadline) deadline = Clock::now() + WriterWait;
            if (Clock::now() >= *deadline) break;
            std::this_thread::sleep_for(WriterPoll);
            verdict = Judge(journal);
        }
        if (verdict == Verdict::Busy)
            for (const std::string& name : judgedBusy_) AddOnce(busy_, name);
        unread = unread || verdict == Verdict::Unread;
    }
    RemoveLeftovers();
    bool blocked = !busy_.empty() || unread || !looked;
    for (const auto& [file, outcome] : outcomes_) blocked = blocked || Blocks(outcome.state);
    report_.ready = !blocked;
    TellAll();
}

FileSetRecovery Recover(const std::vector<std::string>& paths, RecoveryFor purpose,
                        const std::string& leagueFile) noexcept {
    FileSetRecovery report;
    try {
        Recovery recovery(paths, purpose, leagueFile, report);
        recovery.Run();
    } catch (const std::exception& e) {
        report.ready = false;
        report.problems.push_back(
            std::string("What a program stopped while writing left in these files could not be "
                        "repaired: ") +
            e.what() + ".");
        report.told.push_back(report.problems.back());
    } catch (...) {
        report.ready = false;
        report.problems.push_back(
            "What a program stopped while writing left in these files could not be repaired.");
        report.told.push_back(report.problems.back());
    }
    return report;
}

} // namespace

FileSetRecovery RecoverFileSets(const std::vector<std::string>& paths, RecoveryFor purpose,
                                const std::string& leagueFile) noexcept {
    return Recover(paths, purpose, leagueFile);
}

FileSetRecovery FinishStoppedChanges(const std::string& leagueFile,
                                     const std::vector<std::string>& files) noexcept {
    return Recover(files, RecoveryFor::Writing, leagueFile);
}

bool FinishBeforeWriting(const std::string& leagueFile, const std::vector<std::string>& files,
                         const std::string& notWritten, std::string* told,
                         std::string* error) noexcept {
    if (told) told->clear();
    const FileSetRecovery finished = FinishStoppedChanges(leagueFile, files);
    if (!finished.ready) {
        if (error) *error = ToldInTurn({FileSetRecoveryText(finished), notWritten});
        return false;
    }
    if (told) *told = FileSetRecoveryText(finished);
    return true;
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
