/*
 * Gathers what one recovery did into the log: each outcome by file, notes by folder, waiting parts
 * by league, and notes for single changes and kept versions. It works against the RecoverySet and
 * report it was built with. Sets of ChangeKey make each change raise a report count only once,
 * even when it is met again through a copy of its journal. Each file keeps its place in the order
 * it was first told, and its outcome moves only toward a later FileOutcome.
 */
#include "common/file_set_recovery_log.h"

#include "common/auto_season_progress.h"
#include "common/kept_version.h"

#include <algorithm>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Journals named in a folder's note (that cannot be read, that fill the bound): the words show at
// most 8 of them.
constexpr std::size_t MaxUnreadNames = 8;

// A linear search keeps the first-seen order and drops repeats.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

} // namespace

void RecoveryLog::note(const SetFile* file, FileOutcome outcome, int errnum,
                       const std::string& temp) {
    // Files outside the set have no SetFile, so nothing is recorded for them here.
    if (!file) return;
    const auto found = outcomes_.find(file);
    // The first note for a file fixes its place in order_. Later notes only replace its outcome.
    if (found == outcomes_.end()) {
        outcomes_[file] = {outcome, errnum, temp};
        order_.push_back(file);
        return;
    }
    // A removed leftover changes nothing of what a file was told to hold, and what keeps it from
    // being used is never hidden.
    if (outcome >= found->second.outcome) found->second = {outcome, errnum, temp};
}

void RecoveryLog::keep(const std::vector<Change>& changes) {
    for (const Change& c : changes) keep_.insert(c.temp);
}

void RecoveryLog::leave(const std::vector<Change>& changes) {
    keep(changes);
    ++report_.left;
}

void RecoveryLog::otherSet(const FoundJournal& journal, const std::vector<Change>& changes) {
    leave(changes);
    // The folder's count of other changes grows once for each change key, not once for each copy.
    if (otherTold_.insert(KeyOf(journal)).second) ++notes_[journal.path.parent_path()].other;
}

void RecoveryLog::wait(const FoundJournal& journal, const std::vector<Change>& changes,
                       const std::vector<TempState>& states, bool tell) {
    leave(changes);
    // The change is left, and its temporary files kept from the sweep, even when it is not told
    // again.
    if (!tell || !waitingTold_.insert(KeyOf(journal)).second) return;
    std::string league;
    bool own = false; // made by the league open in a writer, or of files it names
    // The league comes from a change's target outside the set that names a progress record. When
    // several do, the last one wins.
    for (const Change& c : changes)
        if (const auto made = c.file ? std::nullopt : LeagueOfProgressRecord(c.target.string())) {
            league = set_.shownOther(*made);
            own = set_.isLeague(*made);
        }
    std::vector<fs::path> others;
    // Only files outside the set whose new version is still pending are listed as waiting.
    for (std::size_t i = 0; i < changes.size(); ++i)
        if (!changes[i].file && Pending(states[i])) others.push_back(changes[i].target);
    // For a writer, when no progress record names a league, the change counts as its own if its
    // league names those files.
    if (!own && league.empty() && !set_.opening() && set_.leagueNames(others)) {
        own = true;
        league = set_.shownOther(set_.leaguePath());
    }
    // Changes are grouped by (own, league). For example, two waiting changes of the same league
    // give changes = 2 and one merged list of files.
    WaitingParts& parts = waiting_[{own, league}];
    ++parts.changes;
    for (const fs::path& other : others) AddOnce(parts.others, set_.shownOther(other));
}

void RecoveryLog::judgedOther(const FoundJournal& journal) {
    FolderNotes& n = notes_[journal.path.parent_path()];
    // Every such journal is counted, but only the first MaxUnreadNames are named.
    if (n.judgedOther++ < static_cast<int>(MaxUnreadNames))
        n.judgedOtherNames.push_back(journal.path.filename().string());
}

void RecoveryLog::unread(const FoundJournal& journal, int errnum) {
    FolderNotes& n = notes_[journal.path.parent_path()];
    if (n.unread++ == 0) n.unreadErr = errnum;
    if (n.unreadNames.size() <= MaxUnreadNames)
        n.unreadNames.push_back(journal.path.filename().string());
    // An unread journal may name any temporary file, so the leftover sweep is skipped for the
    // whole call.
    sweepUnsafe = true;
    ++report_.left;
}

void RecoveryLog::busy(const std::vector<Change>& changes) {
    for (const Change& c : changes)
        if (c.file) AddOnce(busy_, set_.shown(*c.file));
}

void RecoveryLog::completed(const FoundJournal& journal) {
    // The key set means a change finished over several calls through its copies counts once.
    if (completed_.insert(KeyOf(journal)).second) ++report_.completed;
}

void RecoveryLog::undone(const FoundJournal& journal, FileOutcome outcome) {
    if (undone_.insert(KeyOf(journal)).second) {
        ++report_.undone;
        // The tally by outcome grows only with the first undoing of a change, matching
        // report_.undone.
        ++undoneAs_[outcome];
    }
}

int RecoveryLog::undoneAs(FileOutcome outcome) const {
    const auto found = undoneAs_.find(outcome);
    return found == undoneAs_.end() ? 0 : found->second;
}

namespace {

std::string Shown(const RecoverySet& set, const Change& change) {
    return change.file ? set.shown(*change.file) : set.shownOther(change.target);
}

} // namespace

void RecoveryLog::undoneAsChanged(const FoundJournal& journal, const JournalPlan& plan) {
    const bool gone = plan.meaning == Meaning::UndoGone;
    // Every file is noted even when the change was told before. Only the change note is kept to
    // once.
    for (const Change& c : plan.changes)
        note(c.file, gone ? FileOutcome::UndoneAsGone : FileOutcome::UndoneAsChanged);
    if (!undone_.insert(KeyOf(journal)).second) return;
    ++report_.undone;
    ChangeNote told;
    for (std::size_t i = 0; i < plan.changes.size(); ++i) {
        told.files.push_back(Shown(set_, plan.changes[i]));
        if (plan.changed[i]) told.changed.push_back(told.files.back());
        if (gone && plan.states[i] == TempState::Gone) told.gone.push_back(told.files.back());
    }
    changeNotes_.push_back(std::move(told));
}

namespace {

// A kept version beside its file: named as the file is, with the kept name's ending.
std::string ShownBeside(const std::string& shownFile, const fs::path& file, const fs::path& kept) {
    // For example, shown "Season.lg", file "season.lg" and kept "season.lg.unapplied-12-3" give
    // "Season.lg.unapplied-12-3".
    return shownFile + kept.filename().string().substr(file.filename().string().size());
}

} // namespace

void RecoveryLog::keptAside(const JournalPlan& plan, std::size_t index, const fs::path& kept) {
    const Change& change = plan.changes[index];
    note(change.file, FileOutcome::KeptAside);
    // Recorded so that keptFound does not tell this same kept version a second time.
    keptNow_.insert(kept);
    ChangeNote told;
    for (const Change& c : plan.changes) told.files.push_back(Shown(set_, c));
    told.changed.push_back(Shown(set_, change));
    told.kept = ShownBeside(told.changed.back(), change.target, kept);
    told.difference = KeptVersionDifference(kept, change.target.string(), told.changed.back());
    changeNotes_.push_back(std::move(told));
}

void RecoveryLog::keptFound(const SetFile& file, const fs::path& kept) {
    if (keptNow_.contains(kept)) return;
    KeptNote told;
    told.file = set_.shown(file);
    told.kept = ShownBeside(told.file, file.path, kept);
    told.difference = KeptVersionDifference(kept, file.path.string(), told.file);
    keptNotes_.push_back(std::move(told));
}

std::vector<std::pair<const SetFile*, FileNote>> RecoveryLog::files() const {
    std::vector<std::pair<const SetFile*, FileNote>> files;
    // at() finds each entry, since note fills order_ and outcomes_ together.
    for (const SetFile* file : order_) files.emplace_back(file, outcomes_.at(file));
    return files;
}

bool RecoveryLog::anyBlocks() const {
    return std::any_of(outcomes_.begin(), outcomes_.end(),
                       [](const auto& o) { return Blocks(o.second.outcome); });
}
