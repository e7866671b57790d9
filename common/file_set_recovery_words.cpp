/*
 * Turns what a recovery recorded in a RecoveryLog into English sentences and appends them to the
 * log's report: every sentence goes to told, and those marking a problem also go to problems.
 * TellRecovery builds a Words over the log and a purpose, and TellAll walks the log in a fixed
 * order. It tells busy files first, then files that cannot be replaced or read, unfinished changes
 * and unread or unlooked journals, so that why the files are not ready leads. Finished, undone,
 * kept and waiting changes follow, and folder notes that need no action come last. The wording
 * depends on the purpose: Opening speaks of opening the league, the other purposes of writing.
 * FileSetRecoveryText then joins at most MaxLinesTold of those sentences into one text.
 */
#include "common/file_set_recovery_words.h"

#include "common/word_lists.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace {

// Names told in one line, and lines told, before "and N more".
constexpr std::size_t MaxNamesTold = 8;
// FileSetRecoveryText joins only this many told lines and sums up the rest in one closing line.
constexpr std::size_t MaxLinesTold = 12;

// The names quoted, at most MaxNamesTold of them: "\"a\", \"b\" and 3 more files". of counts
// every file named, when names holds only the first few of them.
std::string NamesInWords(const std::vector<std::string>& names, std::size_t of = 0) {
    std::vector<std::string> quoted;
    for (const std::string& name : names) quoted.push_back("\"" + name + "\"");
    // of stays 0 when names holds every file. Callers pass the full count when names is only the
    // first few, as with n.unreadNames and n.unread.
    return ListInWordsAtMost(quoted, MaxNamesTold, " files", of);
}

// "\"a\" was left as it is." / "\"a\" and \"b\" were left as they are."
std::string LeftAsTheyAre(const std::vector<std::string>& names) {
    // The verb follows names.size(): one name takes "was … it is", and any other count takes the
    // plural.
    return NamesInWords(names) +
           (names.size() == 1 ? " was left as it is." : " were left as they are.");
}

// "a record of a change" / "3 records of changes"
std::string Records(int count) {
    // Only a count of exactly 1 gets the article form; 0 or more than 1 is written as a number, so
    // 0 reads "0 records of changes".
    return count == 1 ? std::string("a record of a change")
                      : std::to_string(count) + " records of changes";
}

// What to do with a new version kept beside its file: what works inside the programs is to put
// it in place and make again what was changed in the file since.
std::string TakingTheChange(const std::string& kept, const std::string& file) {
    // Begins with a space so that it can follow a finished sentence directly, as it does after
    // change.difference and kept.difference.
    return " To take that change, rename \"" + kept + "\" to \"" + file +
           "\", in place of the file, then make again what was changed in \"" + file + "\" since.";
}

std::string Reason(int errnum) {
    // An errnum of 0 means the read failed without a system error code, so a generic reason stands
    // in place of strerror's text.
    return errnum != 0 ? std::string(std::strerror(errnum)) : std::string("a read failed");
}

// Builds the sentences for one log and one purpose. It holds no state beyond its references, and
// each of its sentences goes out through Tell.
class Words {
  public:
    // report_ is taken from the log once, so every line told lands in that log's report.
    Words(RecoveryLog& log, RecoveryFor purpose)
        : log_(log), report_(log.report()), purpose_(purpose) {}
    void TellAll();

  private:
    void Tell(std::string text, bool problem = false);
    std::string Stopped() const;
    std::string Again(const std::string& when) const;
    std::string NotLookedAgain(bool one, const FolderNotes& n) const;
    std::string These() const;

    RecoveryLog& log_;
    FileSetRecovery& report_;
    RecoveryFor purpose_;
};

void Words::Tell(std::string text, bool problem) {
    // A problem line is copied into problems before the text is moved into told; the copy has to
    // come first, because the move may leave text empty.
    if (problem) report_.problems.push_back(text);
    report_.told.push_back(std::move(text));
}

// What is not done when the files are not ready.
std::string Words::Stopped() const {
    // Every purpose other than Opening is worded as a write that did not happen.
    return purpose_ == RecoveryFor::Opening ? "the league is not opened" : "nothing was written";
}

std::string Words::Again(const std::string& when) const {
    // For example, Again("once that program is done") gives "Open it again once that program is
    // done." when opening, and "Try again once that program is done." otherwise.
    return (purpose_ == RecoveryFor::Opening ? "Open it again " : "Try again ") + when + ".";
}

// What to do about journals not looked at: what helps, and only that.
std::string Words::NotLookedAgain(bool one, const FolderNotes& n) const {
    // The checks run in order and the first match answers. A look only reads journals, so for
    // Looking the advice is to open the league, which acts on them.
    if (purpose_ == RecoveryFor::Looking)
        return "Open the league again, which looks at them, and try again.";
    // When the log's madeWay is set, the advice is only to repeat the same step.
    if (log_.madeWay) return Again(std::string("to look at ") + (one ? "it" : "them"));
    // The sizes are told through integer division, so a size that is not a whole number of KB or
    // MB is rounded down. The judgedOther count is passed as of, so the list says how many names
    // are left out.
    if (n.judgedOther > 0)
        // Whole changes of other files, too large to be known at a glance, fill what one look
        // reads: moved away, they let the next look reach the rest.
        return "One look reads at most " + std::to_string(MaxJournalsJudged) +
               " records of changes whole, besides those it knows at a glance (each of at most " +
               std::to_string(GlanceSize / 1024) + " KB, and larger ones up to " +
               std::to_string(GlanceBudget / (1024 * 1024)) +
               " MB in all), and records of changes of other files alone fill that here: move " +
               (n.judgedOther == 1 ? "it, " : "them, ") +
               NamesInWords(n.judgedOtherNames, static_cast<std::size_t>(n.judgedOther)) +
               ", out of this folder, then " +
               (purpose_ == RecoveryFor::Opening ? "open it again." : "try again.");
    // Nothing looked at this time was set aside or finished: the next time looks at the same.
    return std::string(purpose_ == RecoveryFor::Opening ? "Opening it again" : "Trying again") +
           " reaches no more of them until the records looked at first can be read and set "
           "aside or finished.";
}

// The files handed over, as a journal that may change any of them names them: made only when
// told, as naming a file resolves its folder.
std::string Words::These() const {
    // When opening, the league's own files are meant, and no file name has to be resolved.
    if (purpose_ == RecoveryFor::Opening) return "this league's files";
    std::vector<std::string> given;
    // Each file is named as log_.set().shown gives it, so the names match the other lines about
    // the same set.
    for (const SetFile& file : log_.set().files()) given.push_back(log_.set().shown(file));
    return NamesInWords(given);
}

// Every outcome in words: first why the files are not ready, then a line per kind for the files
// and a line per folder and kind for the journals not acted on.
void Words::TellAll() {
    // Busy files are told first: while another program writes, nothing else about these files can
    // be acted on.
    if (const auto& busy = log_.busyFiles(); !busy.empty())
        Tell("Another program is writing " + NamesInWords(busy) + " now, so " + Stopped() +
                 ": nothing is " + (purpose_ == RecoveryFor::Opening ? "read" : "written") +
                 " half made. " + Again("once that program is done"),
             true);
    // Files that a later line tells, grouped by outcome. Reading byOutcome[kind] below inserts an
    // empty list for a missing kind, which the !names.empty() checks then skip.
    std::map<FileOutcome, std::vector<std::string>> byOutcome;
    // Keyed by outcome and errnum together, so that files failing for the same reason share one
    // sentence, and different reasons get separate ones.
    std::map<std::pair<FileOutcome, int>, std::vector<std::string>> failures; // by the reason
    std::vector<std::tuple<std::string, std::string, int>> unreadableTemps;   // file, new version
    for (const auto& [file, o] : log_.files()) {
        const std::string shown = log_.set().shown(*file);
        // The temporary name's ending is whatever follows the first filename().size() characters
        // of o.temp. For example, a file "a.lg" with temp "a.lg.tmp-1" gives shown + ".tmp-1".
        if (o.outcome == FileOutcome::Unreadable && !o.temp.empty())
            // Beside the file, named as the file is, with the temporary name's ending.
            unreadableTemps.emplace_back(
                shown, shown + o.temp.substr(file->path.filename().string().size()), o.errnum);
        else if (o.outcome == FileOutcome::NotReplaced || o.outcome == FileOutcome::Unreadable)
            failures[{o.outcome, o.errnum}].push_back(shown);
        else
            byOutcome[o.outcome].push_back(shown);
    }
    // Map order puts these lines in order of outcome, then errnum within each outcome.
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
    // One sentence for each new version that cannot be read, since each names its own file and
    // temporary name.
    for (const auto& [file, temp, errnum] : unreadableTemps) {
        const std::string name = "\"" + file + "\"";
        Tell("The new version of " + name + " that a program stopped part-way was writing, \"" +
                 temp + "\", cannot be read now: " + Reason(errnum) +
                 ". That change is not finished in " + name + ", so " + Stopped() + ". " +
                 Again("once that new version can be read"),
             true);
    }
    // The NotFinished line always says nothing was written, whatever the purpose.
    if (const auto& names = byOutcome[FileOutcome::NotFinished]; !names.empty())
        Tell("A change that a program stopped part-way is not finished in " + NamesInWords(names) +
                 ", so nothing was written. Open the league again, which finishes it, and try "
                 "again.",
             true);
    // The first pass over the folders tells only what stops the files from being used; the second
    // pass, further down, tells the rest.
    for (const auto& [folder, n] : log_.notes()) {
        const std::string in = "In the folder \"" + folder.string() + "\", ";
        // unreadErr gives one reason for the whole folder, however many journals could not be
        // read.
        if (n.unread > 0)
            Tell(in + Records(n.unread) + " that a program stopped part-way, " +
                     NamesInWords(n.unreadNames, static_cast<std::size_t>(n.unread)) +
                     ", cannot be read now (" + Reason(n.unreadErr) +
                     "): " + (n.unread == 1 ? "it" : "they") + " may change " + These() + ", so " +
                     Stopped() + ". " +
                     Again("once " + std::string(n.unread == 1 ? "it" : "they") + " can be read"),
                 true);
        // The advice comes from NotLookedAgain, which depends on purpose, madeWay and judgedOther.
        if (n.notLooked > 0)
            Tell(in +
                     (n.notLooked == 1
                          ? std::string("one more record of a change was")
                          : std::to_string(n.notLooked) + " more records of changes were") +
                     " not looked at this time: " + (n.notLooked == 1 ? "it" : "one of them") +
                     " may change " + These() + ", so " + Stopped() + ". " +
                     NotLookedAgain(n.notLooked == 1, n),
                 true);
    }
    // Singular or plural follows report_.completed, the number of changes, while the verb at the
    // end follows the number of files.
    if (const auto& names = byOutcome[FileOutcome::NewVersion]; !names.empty())
        Tell((report_.completed > 1 ? "Changes that programs stopped part-way were finished: "
                                    : "A change that a program stopped part-way was finished: ") +
             NamesInWords(names) +
             (names.size() == 1 ? " was given its new version."
                                : " were given their new versions."));
    // Changes undone before any rename, by why they stopped there: one change, or several.
    const struct {
        FileOutcome outcome;
        const char* one;
        const char* several;
    } undone[] = {
        {FileOutcome::Dropped,
         "A change that a program stopped before its new versions were whole was undone: ",
         "Changes that programs stopped before their new versions were whole were undone: "},
        {FileOutcome::Unplaced,
         "A change that a program stopped before it replaced any of its files was undone: ",
         "Changes that programs stopped before they replaced any of their files were undone: "},
    };
    // The opening clause counts changes through undoneAs, and LeftAsTheyAre counts files, so one
    // change over several files reads "A change … were left as they are."
    for (const auto& u : undone)
        if (const auto& names = byOutcome[u.outcome]; !names.empty())
            Tell((log_.undoneAs(u.outcome) > 1 ? u.several : u.one) + LeftAsTheyAre(names));
    // Each note falls into exactly one of three cases, in this order: new versions gone, nothing
    // kept, or one new version kept beside its file.
    for (const ChangeNote& change : log_.changeNotes()) {
        const bool one = change.changed.size() == 1;
        const std::string changedSince = std::string(one ? " was" : " were") +
                                         " changed after a program stopped part-way through a "
                                         "change of ";
        // Once the new versions are gone, the files hold what they held before, so the change is
        // told as undone and nothing is kept.
        if (!change.gone.empty()) {
            const bool oneGone = change.gone.size() == 1;
            Tell(std::string(oneGone ? "The new version of " : "The new versions of ") +
                 NamesInWords(change.gone) + " that a program stopped part-way had written " +
                 (oneGone ? "is gone, and the file holds" : "are gone, and the files hold") +
                 " what " + (oneGone ? "it" : "they") +
                 " held before that change: the whole change was undone, and " +
                 NamesInWords(change.files) + " were left as they are.");
            continue;
        }
        // Nothing was replaced yet, so undoing the change lost no part of it that was already in
        // place.
        if (change.kept.empty()) {
            Tell(std::string(one ? "The file " : "The files ") + NamesInWords(change.changed) +
                 changedSince + (one ? "it" : "them") +
                 ", before any file of that change was replaced: the whole change was undone, "
                 "and " +
                 NamesInWords(change.files) + " were left as they are.");
            continue;
        }
        // Only changed.front() is named here, since only the file whose version is kept is told
        // about.
        const std::string file = "\"" + change.changed.front() + "\"";
        Tell("The file " + file + changedSince + NamesInWords(change.files) +
                 ", so that change's new version of " + file +
                 " was not put in its place: it is kept beside it as \"" + change.kept + "\"." +
                 change.difference + TakingTheChange(change.kept, change.changed.front()),
             true);
    }
    // Kept by an earlier opening, and told at each one while it lies there.
    for (const KeptNote& kept : log_.keptNotes())
        Tell("\"" + kept.kept + "\" lies beside \"" + kept.file +
                 "\": it is the new version of \"" + kept.file +
                 "\" from a change that a program stopped part-way, kept there as the file was "
                 "changed after that change began." +
                 kept.difference + TakingTheChange(kept.kept, kept.file),
             true);
    // Kept versions beyond those told one by one are told only as a count.
    if (const int more = log_.keptMore(); more > 0)
        Tell(std::to_string(more) +
                 (more == 1 ? " more new version kept so lies" : " more new versions kept so lie") +
                 " beside this league's files, named as their file with \".unapplied-\" and "
                 "numbers added; " +
                 (more == 1 ? "it is" : "they are") + " told once fewer lie there.",
             true);
    // One problem line for each file, because each one keeps part of a change without the rest.
    for (const std::string& name : byOutcome[FileOutcome::NewVersionGone])
        Tell("The new version of \"" + name +
                 "\" that a program stopped part-way had written is gone, though part of that "
                 "change is in place: the file was left as it is, without that change.",
             true);
    // A new version that was not whole is dropped, and the file it would have replaced is kept.
    for (const std::string& name : byOutcome[FileOutcome::Lost])
        Tell("The file \"" + name +
                 "\" lost the new version a program stopped part-way was writing (it was not "
                 "whole): the file was left as it is.",
             true);
    // Removed leftovers changed no file, so this line is not a problem.
    if (const auto& names = byOutcome[FileOutcome::LeftoverRemoved]; !names.empty())
        Tell("Unfinished new versions that a program stopped while writing them were removed: " +
             LeftAsTheyAre(names));
    // Keyed by whether the league is the one being recovered and by its name. Each key tells all
    // its changes and other files in one sentence.
    for (const auto& [by, parts] : log_.waiting()) {
        const auto& [ownLeague, league] = by;
        const bool one = parts.changes == 1, oneFile = parts.others.size() == 1;
        std::string when;
        // An empty league name means no league is known, so the sentence says that any league
        // naming those files will do.
        if (ownLeague)
            when = std::string(one ? "that part is" : "those parts are") +
                   " finished when the league \"" + league + "\" is opened again.";
        else
            when = std::string(one ? "that part waits" : "those parts wait") + " for " +
                   (league.empty() ? std::string("a league that names ") +
                                         (oneFile ? "it" : "them") + " to be opened."
                                   : "the league \"" + league + "\" to be opened.");
        Tell((one ? "A change that a program stopped part-way also changes "
                  : std::to_string(parts.changes) +
                        " changes that programs stopped part-way also change ") +
             NamesInWords(parts.others) +
             (purpose_ == RecoveryFor::Opening
                  ? std::string(", which this league does not name")
                  : std::string(", which ") + (oneFile ? "is" : "are") + " not written here") +
             ": " + when);
    }
    // The second pass over the folders: notes that need no action, except for notMoved, which is
    // still marked as a problem.
    for (const auto& [folder, n] : log_.notes()) {
        const std::string in = "In the folder \"" + folder.string() + "\", ";
        // Other files' changes are told only when opening, where they explain journals that were
        // left alone.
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
        // Set-aside journals changed nothing, so this line is told without marking a problem.
        if (n.setAside > 0)
            Tell(in + Records(n.setAside) + " that " + (n.setAside == 1 ? "is" : "are") +
                 " damaged or not as this system writes one " + (n.setAside == 1 ? "was" : "were") +
                 " set aside, renamed to end in \"" + std::string(SetAsideEnding) +
                 "\": no file was changed by " + (n.setAside == 1 ? "it." : "them."));
        // notMovedErr gives one reason for every journal in the folder that could not be set
        // aside.
        if (n.notMoved > 0)
            Tell(in + Records(n.notMoved) + " that " + (n.notMoved == 1 ? "is" : "are") +
                     " damaged or not as this system writes one could not be set aside (" +
                     Reason(n.notMovedErr) + "): no file was changed by " +
                     (n.notMoved == 1 ? "it." : "them."),
                 true);
    }
}

} // namespace

void TellRecovery(RecoveryLog& log, RecoveryFor purpose) {
    // The Words lives only for this call; all that lasts is what it appended to the log's report.
    Words(log, purpose).TellAll();
}

std::string FileSetRecoveryText(const FileSetRecovery& recovery) {
    // An empty told list gives an empty text.
    std::string text;
    const std::size_t lines = recovery.told.size();
    for (std::size_t i = 0; i < lines && i < MaxLinesTold; ++i)
        text += (text.empty() ? "" : "\r\n") + recovery.told[i];
    // For example, 15 told lines give the first 12 followed by "And 3 more notes like these."
    if (lines > MaxLinesTold)
        text += "\r\nAnd " + std::to_string(lines - MaxLinesTold) + " more notes like these.";
    return text;
}
