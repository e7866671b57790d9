#include "common/file_set_recovery_plan.h"

#include "common/auto_season_progress.h"
#include "common/file_as_read.h"
#include "common/folder_paths.h"
#include "common/kept_version.h"
#include "common/league_file.h"
#include "common/league_file_names.h"
#include "common/league_file_set.h"
#include "common/regular_file.h"
#include "common/text_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace fs = std::filesystem;

namespace {

// A journal of any set the system writes: the writer's sets hold a few files (Zero Stats Files
// the most: a statistics file a team and the progress record); paths of at most 4096 bytes, each
// twice, with two sizes and hashes.
constexpr std::size_t MaxJournalEntries = 64;
constexpr std::uint64_t MaxJournalSize = 64 + MaxJournalEntries * (2 * 4096 + 128);

// The journal's changes when every entry meets the writer's naming rules (file_set_recovery.h);
// nothing when it is damaged or hostile.
std::optional<std::vector<Change>> WellFormed(const RecoverySet& set, const FoundJournal& journal,
                                              const std::vector<JournalEntry>& entries) {
    const fs::path folder = journal.path.parent_path();
    std::vector<Change> changes;
    for (const JournalEntry& e : entries) {
        const auto target = set.resolved(folder / e.target);
        if (!target || (changes.empty() && target->parent_path() != folder)) return std::nullopt;
        const std::string name = target->filename().string();
        if (IsWorkingFileName(name) || name.ends_with(SetAsideEnding) ||
            std::any_of(changes.begin(), changes.end(),
                        [&](const Change& c) { return c.target == *target; }))
            return std::nullopt;
        // The target's own temporary name, of the journal's writer, beside it.
        const auto temp = set.resolved(folder / e.temp);
        const auto owner = temp ? ChangeTemporaryFileOf(temp->filename().string(),
                                                        journal.path.filename().string())
                                : std::nullopt;
        if (!owner || temp->parent_path() != target->parent_path() || owner->target != name ||
            owner->processId != journal.writer || set.at(*temp))
            return std::nullopt;
        // When present, a regular file: never a link, a folder or a FIFO.
        struct stat st {};
        if (::lstat(temp->c_str(), &st) == 0 ? !S_ISREG(st.st_mode) : errno != ENOENT)
            return std::nullopt;
        changes.push_back({set.at(*target), *target, *temp, e.version, e.prior, e.priorVersion});
    }
    return changes;
}

// What a target holds now, as far as the journal's versions of it go: a file is read only when
// its length is one of theirs, and never beyond the largest file the readers read.
struct TargetNow {
    Found found = Found::Missing;
    bool holdsNew = false;
    bool holdsPrior = false;
    int errnum = 0;
};

TargetNow ReadTarget(const Change& change) {
    std::vector<FileVersion> known{change.version};
    if (change.prior == Prior::Present) known.push_back(change.priorVersion);
    const KnownLook look = LookAgainst(change.target.string(), known);
    TargetNow now{look.found, false, false, look.errnum};
    if (!look.version) return now;
    now.holdsNew = *look.version == change.version;
    now.holdsPrior = change.prior == Prior::Present && *look.version == change.priorVersion;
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
        return now.holdsPrior;
    }
    return false;
}

JournalPlan Meant(Meaning meaning, int errnum = 0) {
    JournalPlan plan;
    plan.meaning = meaning;
    plan.errnum = errnum;
    return plan;
}

// A journal whose lock a running program holds: whole (the writer renames it to its name only
// when whole), so it is read unlocked, to know whether the program writes the set's files.
JournalPlan PlanInUse(const RecoverySet& set, const FoundJournal& journal) {
    const auto file = OpenRegularFile(journal.path.string());
    const auto changes = file ? ChangesIn(set, journal, *file) : std::nullopt;
    JournalPlan plan = Meant(Meaning::Foreign); // whatever it is, its program's
    if (!changes) return plan;
    plan.changes = *changes;
    if (ChangesGivenFile(*changes)) plan.meaning = Meaning::Busy;
    return plan;
}

// Whether a copy of the journal stands in every folder of its files. The writer puts one in each
// before it renames anything, so a change with one missing (while a new version of it still lies
// beside its file) was stopped before any rename.
bool JournalInEveryFolder(const std::vector<Change>& changes, const FoundJournal& journal) {
    const fs::path folder = journal.path.parent_path();
    return std::all_of(changes.begin(), changes.end(), [&](const Change& c) {
        if (c.target.parent_path() == folder) return true;
        struct stat st {};
        const fs::path copy = c.target.parent_path() / journal.path.filename();
        return ::lstat(copy.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    });
}

// Where each file whose new version is missing stands. A journal of today's kind records what
// each file held, so a missing new version is taken for renamed only when its file holds it: a
// file that still holds its earlier version was never renamed (its new version was removed as a
// leftover by a program that looked in a folder the journal had not reached yet, or by hand).
// A file that holds neither was changed since; it was renamed first when another file of the
// change was, or when the journal stands in every folder (as the writer left it before renaming
// anything). A journal of the first kind is taken as before: a missing new version was renamed.
// False, with the plan NotReadable, when a file of the set cannot be read now.
bool SettleMissing(JournalPlan& plan, const FoundJournal& journal) {
    const std::vector<Change>& changes = plan.changes;
    const std::size_t n = changes.size();
    plan.changed.assign(n, false);
    std::vector<bool> unsure(n, false);
    bool renamed = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Change& c = changes[i];
        if (plan.states[i] != TempState::Renamed || c.prior == Prior::Unknown) continue;
        const TargetNow now = ReadTarget(c);
        if (now.found == Found::Unreadable && c.file) {
            plan.meaning = Meaning::NotReadable;
            plan.blocked = c.file;
            plan.errnum = now.errnum;
            return false;
        }
        if (now.holdsNew) {
            renamed = true;
        } else if (now.found != Found::Unreadable && Unchanged(c, now)) {
            plan.states[i] = TempState::Gone;
        } else {
            unsure[i] = true;
            plan.changed[i] = now.found != Found::Unreadable;
        }
    }
    if (std::find(unsure.begin(), unsure.end(), true) == unsure.end()) return true;
    const bool stood = renamed || JournalInEveryFolder(changes, journal);
    for (std::size_t i = 0; i < n; ++i) {
        if (!unsure[i]) continue;
        if (stood)
            plan.changed[i] = false; // renamed, then changed: as before
        else
            plan.states[i] = TempState::Gone;
    }
    return true;
}

// The set's part of a whole, well-formed change: every temporary file locked and read, and every
// file of the set whose new version waits read, before anything is decided.
void PlanChange(JournalPlan& plan, const FoundJournal& journal) {
    const std::vector<Change>& changes = plan.changes;
    const std::size_t n = changes.size();
    plan.temps.resize(n);
    plan.states.assign(n, TempState::Renamed);
    for (std::size_t i = 0; i < n; ++i) {
        ProbedFile& temp = plan.temps[i];
        temp = LockExistingFile(changes[i].temp.string());
        switch (temp.state) {
        case FileProbe::Missing:
            break;
        case FileProbe::InUse:
            plan.meaning = Meaning::Busy;
            return;
        case FileProbe::Unreadable:
        case FileProbe::NotRegular:
            if (!changes[i].file) {
                // Another league's new version, unreadable here: nothing of ours depends on it
                // but whether the change is whole.
                plan.states[i] = TempState::Whole;
                break;
            }
            plan.meaning = Meaning::NotReadable;
            plan.blocked = changes[i].file;
            plan.blockedTemp = changes[i].temp;
            plan.errnum = temp.errnum;
            return;
        case FileProbe::Locked: {
            errno = 0;
            const auto version = VersionOfFile(temp.file);
            if (!version && changes[i].file) {
                plan.meaning = Meaning::NotReadable;
                plan.blocked = changes[i].file;
                plan.blockedTemp = changes[i].temp;
                plan.errnum = errno != 0 ? errno : EIO;
                return;
            }
            plan.states[i] =
                !version || *version == changes[i].version ? TempState::Whole : TempState::Damaged;
            break;
        }
        }
    }
    if (!SettleMissing(plan, journal)) return;
    const auto& states = plan.states;
    const auto any = [&states](TempState state) {
        return std::find(states.begin(), states.end(), state) != states.end();
    };
    const bool anyRenamed = any(TempState::Renamed);
    const bool allGiven =
        std::all_of(changes.begin(), changes.end(), [](const Change& c) { return c.file; });
    if (!anyRenamed && any(TempState::Damaged)) {
        // Stopped before any rename, and not whole: nothing of it can be finished. Its own
        // league undoes it; the given files hold what they held, and nothing is renamed over them.
        plan.meaning = allGiven ? Meaning::Undo : Meaning::Wait;
        return;
    }
    // Every given file's part first checked: a file that cannot be read now leaves the whole
    // change for later.
    plan.meaning = Meaning::Finish;
    plan.steps.assign(n, FileStep::None);
    plan.outcomes.assign(n, FileOutcome::NewVersion);
    for (std::size_t i = 0; i < n; ++i) {
        const Change& c = changes[i];
        if (!c.file) continue;
        if (states[i] == TempState::Gone) {
            // Never renamed, and nothing of it is left to rename.
            plan.outcomes[i] = FileOutcome::NewVersionGone;
            continue;
        }
        if (states[i] == TempState::Renamed) {
            // Kept beside it by a recovery stopped before it told so: told now.
            struct stat st {};
            if (::lstat(KeptVersionPath(c, journal, 1).c_str(), &st) == 0) {
                plan.steps[i] = FileStep::Kept;
                plan.outcomes[i] = FileOutcome::KeptAside;
            }
            continue;
        }
        if (states[i] == TempState::Damaged) {
            plan.steps[i] = FileStep::Drop;
            plan.outcomes[i] = FileOutcome::Lost;
            continue;
        }
        const TargetNow now = ReadTarget(c);
        if (now.found == Found::Unreadable) {
            plan.meaning = Meaning::NotReadable;
            plan.blocked = c.file;
            plan.errnum = now.errnum;
            return;
        }
        if (now.holdsNew) {
            plan.steps[i] = FileStep::Drop; // the new version is there already
        } else if (Unchanged(c, now)) {
            plan.steps[i] = FileStep::Rename;
        } else {
            plan.steps[i] = FileStep::Keep;
            plan.outcomes[i] = FileOutcome::KeptAside;
            plan.changed[i] = true;
        }
    }
    if (anyRenamed) return; // part of it is in place: finished, what changed since kept beside
    // Nothing of it is in place yet: when any of its files changed since (another league's
    // too, as far as it can be read now), the whole change is undone, and nothing is lost.
    for (std::size_t i = 0; i < n; ++i) {
        const Change& c = changes[i];
        if (c.file || states[i] != TempState::Whole) continue;
        const TargetNow now = ReadTarget(c);
        plan.changed[i] = now.found != Found::Unreadable && !now.holdsNew && !Unchanged(c, now);
    }
    // A journal of the first kind is taken as before: its writer's copies are not known.
    const bool stood =
        changes.front().prior == Prior::Unknown || JournalInEveryFolder(changes, journal);
    if (std::find(plan.changed.begin(), plan.changed.end(), true) != plan.changed.end()) {
        plan.meaning = Meaning::UndoChanged;
    } else if (!stood && allGiven) {
        // The writer stopped before its journal stood in every folder, so before any rename.
        plan.meaning = Meaning::UndoUnplaced;
    } else if (any(TempState::Gone)) {
        // A file holds what it held before, its new version gone: finishing the rest would make
        // the change in part. Known from the files as they are, for any league that finds it.
        plan.meaning = Meaning::UndoGone;
    } else if (!stood) {
        plan.meaning = Meaning::Wait; // its own league undoes it
    }
}

} // namespace

RecoverySet::RecoverySet(const std::vector<std::string>& paths, const std::string& league,
                         bool opening)
    : league_(league), opening_(opening) {
    const auto leaguePath = league.empty() ? std::nullopt : resolved(league);
    if (leaguePath) {
        leaguePath_ = *leaguePath;
        leagueFolder_ = leaguePath->parent_path();
    }
    const auto progressPath =
        league.empty() ? std::nullopt : resolved(AutoSeasonProgressPath(league));
    files_.reserve(paths.size()); // SetFile pointers stay valid
    for (const std::string& given : paths) {
        const auto path = given.empty() ? std::nullopt : resolved(given);
        if (!path || at(*path)) continue;
        // The league file and its progress record by their own names; the files its rows name
        // as every message names them.
        files_.push_back({*path, given, path == leaguePath || path == progressPath});
        if (std::find(folders_.begin(), folders_.end(), path->parent_path()) == folders_.end())
            folders_.push_back(path->parent_path());
    }
}

// Every path asked about is made as the set's own are (its folder resolved, its own name kept):
// one file is one text, compared without taking the path apart.
const SetFile* RecoverySet::at(const fs::path& path) const {
    for (const SetFile& f : files_)
        if (f.path.native() == path.native()) return &f;
    return nullptr;
}

std::string RecoverySet::shownOther(const fs::path& path) const {
    if (!leagueFolder_.empty() && path.parent_path() == leagueFolder_)
        return path.filename().string();
    return path.string();
}

// Made only when told: most calls tell nothing.
std::string RecoverySet::shown(const SetFile& file) const {
    return file.ownName ? shownOther(file.path) : LeagueFileInMessage(league_, file.given);
}

fs::path KeptVersionPath(const Change& change, const FoundJournal& journal, int attempt) {
    return change.target.parent_path() / KeptVersionName(change.target.filename().string(),
                                                         journal.writer, journal.count, attempt);
}

bool RecoverySet::isLeague(const fs::path& path) const {
    return !league_.empty() && leaguePath_ == path;
}

bool RecoverySet::leagueNames(const std::vector<fs::path>& paths) const {
    if (league_.empty()) return false;
    if (!leagueFiles_) {
        leagueFiles_.emplace();
        League league;
        std::string error;
        if (ReadLeagueFile(league_, league, &error))
            for (const std::string& file : LeagueFiles(league_, league, LeagueRows::List))
                if (const auto path = resolved(file)) leagueFiles_->push_back(*path);
    }
    return std::all_of(paths.begin(), paths.end(), [this](const fs::path& path) {
        return std::find(leagueFiles_->begin(), leagueFiles_->end(), path) != leagueFiles_->end();
    });
}

bool Blocks(FileOutcome outcome) {
    return outcome == FileOutcome::Unreadable || outcome == FileOutcome::NotReplaced ||
           outcome == FileOutcome::NotFinished;
}

bool ChangesGivenFile(const std::vector<Change>& changes) {
    return std::any_of(changes.begin(), changes.end(), [](const Change& c) { return c.file; });
}

std::optional<std::vector<Change>> ChangesIn(const RecoverySet& set, const FoundJournal& journal,
                                             const OpenFile& file) {
    const std::uint64_t size = file.size();
    const auto text = size <= MaxJournalSize ? ReadWholeFile(file, size) : std::nullopt;
    const auto entries = text ? ParseJournal(*text, MaxJournalEntries) : std::nullopt;
    return entries ? WellFormed(set, journal, *entries) : std::nullopt;
}

JournalPlan PlanJournal(const RecoverySet& set, const FoundJournal& journal) {
    ProbedFile probed = LockExistingFile(journal.path.string());
    switch (probed.state) {
    case FileProbe::Missing:
        return Meant(Meaning::Gone);
    case FileProbe::NotRegular:
        return Meant(Meaning::Damaged); // never opened
    case FileProbe::Unreadable:
        return Meant(Meaning::Unread, probed.errnum);
    case FileProbe::InUse:
        return PlanInUse(set, journal);
    case FileProbe::Locked:
        break;
    }
    const std::uint64_t size = probed.file.size();
    if (size > MaxJournalSize) return Meant(Meaning::Damaged);
    errno = 0;
    const auto text = ReadWholeFile(probed.file, size);
    if (!text) return Meant(Meaning::Unread, errno);
    const auto entries = ParseJournal(*text, MaxJournalEntries);
    auto changes = entries ? WellFormed(set, journal, *entries) : std::nullopt;
    if (!changes) return Meant(Meaning::Damaged);
    JournalPlan plan = Meant(Meaning::OtherSet); // another set's change alone: its league's
    plan.changes = std::move(*changes);
    plan.journalLock = std::move(probed.file);
    if (ChangesGivenFile(plan.changes)) PlanChange(plan, journal);
    return plan;
}

JournalPlan GlanceAtJournal(const RecoverySet& set, const FoundJournal& journal,
                            std::uint64_t& budget) {
    ProbedFile probed = LockExistingFile(journal.path.string());
    if (probed.state == FileProbe::Missing) return Meant(Meaning::Gone);
    if (probed.state == FileProbe::InUse) {
        JournalPlan plan = PlanInUse(set, journal);
        // Its program's, unless it writes the set's files: then judged in turn.
        if (plan.meaning == Meaning::Busy) return Meant(Meaning::NotKnown);
        return plan;
    }
    if (probed.state != FileProbe::Locked) return Meant(Meaning::NotKnown);
    // Beyond what the journal reader reads, judged in full (and set aside); a large one read
    // while the look's budget lasts.
    const std::uint64_t size = probed.file.size();
    if (size > MaxJournalSize || (size > GlanceSize && size > budget))
        return Meant(Meaning::NotKnown);
    if (size > GlanceSize) budget -= size;
    auto changes = ChangesIn(set, journal, probed.file);
    if (!changes || ChangesGivenFile(*changes)) return Meant(Meaning::NotKnown);
    JournalPlan plan = Meant(Meaning::OtherSet);
    plan.changes = std::move(*changes);
    return plan;
}
