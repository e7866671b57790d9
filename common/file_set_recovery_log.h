#pragma once
// What one recovery (file_set_recovery.h) found and did, gathered journal by journal and told at
// the end in the user's words (file_set_recovery_words.h).

#include "common/file_set_recovery.h"
#include "common/file_set_recovery_plan.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// What is told once for a folder.
struct FolderNotes {
    int setAside = 0;
    int other = 0;                        // changes of other files only, left as they are
    int unread = 0;                       // journals that could not be read now
    int unreadErr = 0;                    // the first reason
    std::vector<std::string> unreadNames; // their file names, the first few
    int notLooked = 0;                    // journals beyond this call's bound
    // Whole changes of other files alone judged in full (beyond what a glance reads): what keeps
    // journals beyond the bound from being reached, the first few by name.
    int judgedOther = 0;
    std::vector<std::string> judgedOtherNames;
    int notMoved = 0; // journals that could not be set aside
    int notMovedErr = 0;
};

// The parts of changes left for other leagues, told once for each league that made them (none
// when the changes name no progress record of a league): the files they change.
struct WaitingParts {
    int changes = 0;
    std::vector<std::string> others;
};

struct FileNote {
    FileOutcome outcome = FileOutcome::NewVersion;
    int errnum = 0;
    std::string temp; // when Unreadable: the file name of its new version when that is what
                      // cannot be read, empty when the file itself cannot be
};

// A change told on its own: undone whole as files of it changed after its journal, or one whose
// new version of a file that changed since is kept beside it.
struct ChangeNote {
    std::vector<std::string> changed; // the files changed since, as the user knows them
    std::vector<std::string> gone;    // the files whose new version is gone, as before it
    std::vector<std::string> files;   // every file of the change
    std::string kept;                 // the kept new version, when one is
    std::string difference;           // what it holds against the file (KeptVersionDifference)
};

// A new version kept beside a file of the set by an earlier recovery, found there again.
struct KeptNote {
    std::string file; // as the user knows it
    std::string kept; // beside it, named as the file is
    std::string difference;
};

class RecoveryLog {
  public:
    RecoveryLog(const RecoverySet& set, FileSetRecovery& report) : set_(set), report_(report) {}

    const RecoverySet& set() const { return set_; }
    FileSetRecovery& report() { return report_; }
    const FileSetRecovery& report() const { return report_; }

    // What became of a file of the set: the most telling outcome stands.
    void note(const SetFile* file, FileOutcome outcome, int errnum = 0,
              const std::string& temp = {});
    // The temporary files of a journal left in place: never swept.
    void keep(const std::vector<Change>& changes);
    bool kept(const std::filesystem::path& temp) const { return keep_.count(temp) > 0; }
    // A change left as it is: one to be finished later.
    void leave(const std::vector<Change>& changes);
    // A whole change of other files alone, told once for its folder.
    void otherSet(const FoundJournal& journal, const std::vector<Change>& changes);
    // The part of a change that lies in other files, left with its journal for their league,
    // and told (once for the change, its copies included, when tell) with the files whose new
    // versions wait.
    void wait(const FoundJournal& journal, const std::vector<Change>& changes,
              const std::vector<TempState>& states, bool tell);
    // A whole change of other files alone that was judged in full, not known at a glance.
    void judgedOther(const FoundJournal& journal);
    // A journal that cannot be read now: it may name any file of the set.
    void unread(const FoundJournal& journal, int errnum);
    // A writer at work on these files of the set.
    void busy(const std::vector<Change>& changes);
    // Counted once for each change.
    void completed(const FoundJournal& journal);
    // Undone, every file of it told with outcome (Dropped or Unplaced).
    void undone(const FoundJournal& journal, FileOutcome outcome);
    // How many changes were so undone.
    int undoneAs(FileOutcome outcome) const;
    // A change undone whole as files of it changed since (plan.changed) or, when none did, as a
    // new version of it is gone (TempState::Gone), told once.
    void undoneAsChanged(const FoundJournal& journal, const JournalPlan& plan);
    // The new version of a file of the change that changed since, kept at kept.
    void keptAside(const JournalPlan& plan, std::size_t index, const std::filesystem::path& kept);
    const std::vector<ChangeNote>& changeNotes() const { return changeNotes_; }
    // A new version kept beside a file of the set, found at this opening: told again (unless this
    // very recovery kept it, and so tells it already), and more counts those not looked at.
    void keptFound(const SetFile& file, const std::filesystem::path& kept);
    void keptNotLooked(int more) { keptMore_ += more; }
    const std::vector<KeptNote>& keptNotes() const { return keptNotes_; }
    int keptMore() const { return keptMore_; }

    FolderNotes& notes(const std::filesystem::path& folder) { return notes_[folder]; }
    const std::map<std::filesystem::path, FolderNotes>& notes() const { return notes_; }
    const std::vector<std::string>& busyFiles() const { return busy_; }
    // By whether the league open in a writer names them (so that opening it again finishes
    // them), and the league that made them.
    using WaitingBy = std::pair<bool, std::string>;
    const std::map<WaitingBy, WaitingParts>& waiting() const { return waiting_; }
    // Every file told of, in the order first told, with its outcome.
    std::vector<std::pair<const SetFile*, FileNote>> files() const;
    bool anyBlocks() const;

    bool sweepUnsafe = false; // a journal not read may name any temporary file
    bool madeWay = false;     // a journal judged was set aside, removed or acted on

  private:
    const RecoverySet& set_;
    FileSetRecovery& report_;
    std::set<std::filesystem::path> keep_;
    std::vector<std::string> busy_;
    std::set<ChangeKey> completed_, undone_, waitingTold_, otherTold_;
    std::map<const SetFile*, FileNote> outcomes_;
    std::vector<const SetFile*> order_;
    std::map<std::filesystem::path, FolderNotes> notes_;
    std::map<WaitingBy, WaitingParts> waiting_;
    std::vector<ChangeNote> changeNotes_;
    std::set<std::filesystem::path> keptNow_; // kept by this recovery, or told with its change
    std::vector<KeptNote> keptNotes_;
    int keptMore_ = 0;
    std::map<FileOutcome, int> undoneAs_;
};
