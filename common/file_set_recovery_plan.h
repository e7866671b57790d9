#pragma once
// What one journal of a stopped change means for the files handed to recovery
// (file_set_recovery.h): which files it names, where each of its new versions stands and what is
// to be done with each file. Planning reads and locks, and changes nothing: the apply step
// (file_set_recovery_apply.h) carries a plan out, and a writer that only looks skips it.

#include "common/content_hash.h"
#include "common/file_lock.h"
#include "common/file_set_journal.h"
#include "common/folder_paths.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A journal put aside so that no recovery reads it again: its name with this added.
inline constexpr std::string_view SetAsideEnding = ".refused";

// One of the files handed over: where the writer puts it, and how the user knows it.
struct SetFile {
    std::filesystem::path path;
    std::string given;    // as the caller named it
    bool ownName = false; // the league file or its progress record
};

// The files handed over, their league and their folders.
class RecoverySet {
  public:
    // league names the league file (empty when none is known); opening when the paths are all
    // of its files.
    RecoverySet(const std::vector<std::string>& paths, const std::string& league, bool opening);
    bool opening() const { return opening_; }
    // The league file, its folder resolved (empty when none is known).
    const std::filesystem::path& leaguePath() const { return leaguePath_; }
    // A path as the writer resolves it (ResolvedPath), each folder once for the set's look.
    std::optional<std::filesystem::path> resolved(const std::filesystem::path& path) const {
        return resolver_.resolved(path);
    }

    const SetFile* at(const std::filesystem::path& path) const;
    const std::vector<std::filesystem::path>& folders() const { return folders_; }
    const std::vector<SetFile>& files() const { return files_; }
    // Whether the league file names each of the paths (read once, when first asked; false when
    // no league is known or it cannot be read).
    bool leagueNames(const std::vector<std::filesystem::path>& paths) const;
    // Whether path is the league file.
    bool isLeague(const std::filesystem::path& path) const;
    // A file of the set as the user knows it: the league file and its progress record by their
    // own names, the files its rows name as every message names them.
    std::string shown(const SetFile& file) const;
    // Any other file: its name in the league file's folder, with its whole folder elsewhere.
    std::string shownOther(const std::filesystem::path& path) const;

  private:
    std::vector<SetFile> files_;
    std::string league_; // as the caller named it
    bool opening_ = false;
    mutable PathResolver resolver_;
    std::filesystem::path leaguePath_;
    std::filesystem::path leagueFolder_;
    std::vector<std::filesystem::path> folders_;
    mutable std::optional<std::vector<std::filesystem::path>> leagueFiles_;
};

struct FoundJournal {
    std::filesystem::path path;
    int writer = 0;
    std::uint64_t count = 0;
};

// A change is known by its writer and count: its journal's copies in several folders share them.
using ChangeKey = std::pair<int, std::uint64_t>;
inline ChangeKey KeyOf(const FoundJournal& journal) {
    return {journal.writer, journal.count};
}

// One file of a well-formed journal: where the writer put it and its temporary file, the versions
// the journal names, and the file of the set it is (none for another set's file).
struct Change {
    const SetFile* file = nullptr;
    std::filesystem::path target;
    std::filesystem::path temp;
    FileVersion version;
    Prior prior = Prior::Unknown;
    FileVersion priorVersion;
};

// Where one file of a change stands, by its temporary file.
enum class TempState {
    Renamed, // no temporary file, and it was renamed (or, in a journal of the first kind, which
             // records no earlier version, taken to be)
    Whole,   // the new version, whole, waits to be renamed
    Damaged, // a temporary file that is not the new version
    Gone,    // no temporary file, and nothing of the change in the file: it holds what it held
             // as the journal was written (or neither, while the journal is not in every folder)
};

// Whether the new version still lies beside its file, to be renamed or removed.
inline bool Pending(TempState state) {
    return state == TempState::Whole || state == TempState::Damaged;
}

// What is to be done with one file of a change.
enum class FileStep {
    None,   // nothing: another set's file, or one renamed already
    Rename, // its new version renamed over it
    Drop,   // its new version removed: there already, or not whole
    Keep,   // the file changed after the journal: its new version kept beside it, under a name
            // of its own that no recovery removes (KeptVersionPath)
    Kept,   // kept so already, by a recovery stopped before it told so
};

// What became of one file of the set, told once: the most telling of what happened to it.
enum class FileOutcome {
    LeftoverRemoved, // an unfinished new version of a stopped write removed
    Dropped,         // a change undone: its new version dropped, the file left as it is
    Unplaced,        // a change undone that was stopped before its journal stood in every folder
                     // of its files
    UndoneAsGone,    // a change undone whole as a new version of it is gone, its file as before
    NewVersion,      // a change's new version renamed over it
    UndoneAsChanged, // a change undone whole, as a file of it changed after its journal
    KeptAside,       // changed after the journal was written: left, the new version kept beside
    Lost,            // its new version was not whole: left as it is
    NewVersionGone,  // its new version is gone though part of the change is in place: left
    Unreadable,      // it or its new version cannot be read now: not finished
    NotReplaced,     // its new version cannot be renamed over it now: not finished
    NotFinished,     // when looking: a stopped change waits to be finished in it
};

// Whether the outcome keeps the files from being used now.
bool Blocks(FileOutcome outcome);

// What a journal means for the set.
enum class Meaning {
    Gone,         // removed by its writer meanwhile
    NotKnown,     // not known at a glance: to be judged in full
    Damaged,      // damaged or hostile: to be set aside, nothing it names touched
    Unread,       // cannot be read now: it may name any file of the set
    Foreign,      // a running program's journal of other files (or not its text): its own
    Busy,         // a writer at work on the set's files
    OtherSet,     // a whole change of other files alone: their league finishes it
    NotReadable,  // a file of the set, or its new version, cannot be read now
    Undo,         // stopped before any rename, not whole: undone, journal first
    UndoUnplaced, // stopped before its journal stood in every folder of its files, so before
                  // any rename: undone, journal first
    UndoGone,     // no file holds its new version, and a new version is gone while its file
                  // holds what it held before the change: undone whole, journal first
    UndoChanged,  // stopped before any rename, and a file of it changed since: undone whole
    Wait,         // stopped before any rename, not whole, with other files: their league undoes it
    Finish,       // the set's part carried out file by file (steps)
};

// One journal judged: the changes it names and what to do. The locks taken while planning (the
// journal's and its temporary files') are held here until the plan is carried out.
struct JournalPlan {
    Meaning meaning = Meaning::Gone;
    int errnum = 0;                    // why, when Unread or NotReadable
    const SetFile* blocked = nullptr;  // the file not readable now
    std::filesystem::path blockedTemp; // its new version, when that is what cannot be read
    std::vector<Change> changes;
    std::vector<TempState> states; // a change's each
    std::vector<FileStep> steps;   // when Finish
    std::vector<FileOutcome> outcomes;
    std::vector<bool> changed; // changed after the journal was written (as far as read)
    OpenFile journalLock;
    std::vector<ProbedFile> temps;
};

// Where the new version of a file that changed after its journal is kept: beside the file, named
// after it and the change ("<file>.unapplied-<writer>-<count>", then "-2", "-3" ... when taken).
std::filesystem::path KeptVersionPath(const Change& change, const FoundJournal& journal,
                                      int attempt);

JournalPlan PlanJournal(const RecoverySet& set, const FoundJournal& journal);

// What one look at the set's folders reads of journals: each of at most GlanceSize at a glance (a
// journal the writer writes for a league's files, with paths of common lengths, is under a
// kilobyte), larger ones (up to what the journal reader reads) while GlanceBudget lasts, and at
// most MaxJournalsJudged of the rest in full; the rest wait for the next look.
inline constexpr std::uint64_t GlanceSize = 16 * 1024;
inline constexpr std::uint64_t GlanceBudget = 64 * 1024 * 1024;
inline constexpr std::size_t MaxJournalsJudged = 1000;

// A first, cheap look at a journal, so that journals of other files never keep the set's own
// from being reached: its lock taken and its text read when it is small, or when it is larger
// and budget (what is left of GlanceBudget, less its size then) allows. Foreign for a running
// program's journal, OtherSet (with its changes) for a whole, well-formed change of other files
// alone; Gone when it went; NotKnown for anything else, to be judged by PlanJournal.
JournalPlan GlanceAtJournal(const RecoverySet& set, const FoundJournal& journal,
                            std::uint64_t& budget);

// The changes of an open journal read whole within its bound, when it is well-formed; nothing
// otherwise, whatever the reason.
std::optional<std::vector<Change>> ChangesIn(const RecoverySet& set, const FoundJournal& journal,
                                             const OpenFile& file);

// Whether one of the changes is of a file of the set.
bool ChangesGivenFile(const std::vector<Change>& changes);
