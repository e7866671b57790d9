#include "common/file_set_recovery.h"

#include "common/file_lock.h"
#include "common/file_set_journal.h"
#include "common/file_set_recovery_apply.h"
#include "common/file_set_recovery_log.h"
#include "common/file_set_recovery_plan.h"
#include "common/file_set_recovery_words.h"
#include "common/folder_paths.h"
#include "common/kept_version.h"
#include "common/text_file.h"
#include "common/word_lists.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Journals' names kept from one folder listing: a folder filled with journals costs a bounded
// time, and the rest wait for the next call (as do those beyond MaxJournalsJudged).
constexpr std::size_t MaxJournalsListed = 20000;
constexpr std::size_t MaxLeftoversRemoved = 1000; // of the saved game
// Kept new versions told at one opening: each is read, with its file, to name what it holds.
constexpr std::size_t MaxKeptTold = 8;
// How long a call waits for a writer at work on the given files, and how often it looks.
constexpr auto WriterWait = std::chrono::seconds(2);
constexpr auto WriterPoll = std::chrono::milliseconds(40);

// What the folders of the set hold for recovery: journals, and leftover temporary files (of the
// set's files, and of journals killed before they were whole). The set's own files are neither.
struct FolderScan {
    std::vector<FoundJournal> journals;
    std::vector<Leftover> leftovers;
    // New versions kept beside the set's files by earlier recoveries, the first few (an opening
    // tells them), and how many more.
    std::vector<std::pair<const SetFile*, fs::path>> kept;
    int keptMore = 0;
};

void Scan(const RecoverySet& set, const fs::path& folder, FolderScan& scan, RecoveryLog& log) {
    // Most names are of neither kind: they are known by their name alone, with no path made.
    ForEachNameIn(folder, [&](std::string_view name) {
        const auto journal = JournalOwner(name);
        const auto temp = journal ? std::nullopt : ChangeTemporaryFileOf(name);
        const auto kept =
            journal || temp || !set.opening() ? std::nullopt : KeptVersionTarget(name);
        if (!journal && !temp && !kept) return;
        fs::path path = folder / name;
        if (set.at(path)) return;
        if (journal) {
            if (scan.journals.size() < MaxJournalsListed)
                scan.journals.push_back({std::move(path), journal->processId, journal->count});
            else
                ++log.notes(folder).notLooked;
        } else if (temp) {
            if (const SetFile* file = set.at(folder / temp->target)) {
                scan.leftovers.push_back({std::move(path), file, temp->processId});
            } else if (const auto unfinished = JournalOwner(temp->target);
                       unfinished && unfinished->processId == temp->processId) {
                // A journal killed before it was whole, under its temporary name.
                scan.leftovers.push_back({std::move(path), nullptr, temp->processId});
            }
        } else if (const SetFile* file = set.at(folder / *kept)) {
            // Outside input like the rest: a regular file beside a file of the set, never a link.
            struct stat st {};
            if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
            if (scan.kept.size() < MaxKeptTold)
                scan.kept.emplace_back(file, std::move(path));
            else
                ++scan.keptMore;
        }
    });
}

// What is noted of a journal whatever the purpose: all but what the apply step does.
void Note(const FoundJournal& journal, const JournalPlan& plan, RecoveryLog& log,
          RecoveryFor purpose) {
    switch (plan.meaning) {
    case Meaning::Gone:
    case Meaning::NotKnown:
    case Meaning::Damaged:
    case Meaning::Undo:
    case Meaning::UndoChanged:
    case Meaning::UndoUnplaced:
    case Meaning::UndoGone:
        return;
    case Meaning::Unread:
        log.unread(journal, plan.errnum);
        return;
    case Meaning::Foreign:
    case Meaning::Busy:
        log.keep(plan.changes);
        return;
    case Meaning::OtherSet:
        log.otherSet(journal, plan.changes);
        return;
    case Meaning::NotReadable:
        log.leave(plan.changes);
        log.note(plan.blocked, FileOutcome::Unreadable, plan.errnum,
                 plan.blockedTemp.filename().string());
        return;
    case Meaning::Wait:
        log.wait(journal, plan.changes, plan.states, purpose == RecoveryFor::Opening);
        return;
    case Meaning::Finish:
        if (purpose != RecoveryFor::Looking) return;
        // Looking: a new version that would be renamed over a given file keeps it from being
        // written now.
        for (std::size_t i = 0; i < plan.changes.size(); ++i)
            if (plan.steps[i] == FileStep::Rename)
                log.note(plan.changes[i].file, FileOutcome::NotFinished);
        log.keep(plan.changes);
        return;
    }
}

void Recover(const std::vector<std::string>& paths, RecoveryFor purpose,
             const std::string& leagueFile, FileSetRecovery& report) {
    const bool finishing = purpose != RecoveryFor::Looking;
    const bool opening = purpose == RecoveryFor::Opening;
    const RecoverySet set(paths, opening && !paths.empty() ? paths.front() : leagueFile, opening);
    RecoveryLog log(set, report);
    FolderScan scan;
    for (const fs::path& folder : set.folders()) Scan(set, folder, scan, log);
    std::vector<FoundJournal>& journals = scan.journals;
    std::sort(journals.begin(), journals.end(), [](const FoundJournal& a, const FoundJournal& b) {
        return std::tie(a.writer, a.count, a.path) < std::tie(b.writer, b.count, b.path);
    });
    // Journals of other files alone are known at a glance and left as they are: however many
    // there are, they never keep the set's own from being reached.
    std::vector<FoundJournal> toJudge;
    std::uint64_t budget = GlanceBudget;
    for (const FoundJournal& journal : journals) {
        const JournalPlan glance = GlanceAtJournal(set, journal, budget);
        if (glance.meaning == Meaning::NotKnown)
            toJudge.push_back(journal);
        else
            Note(journal, glance, log, purpose);
    }
    journals = std::move(toJudge);
    if (journals.size() > MaxJournalsJudged) {
        for (std::size_t i = MaxJournalsJudged; i < journals.size(); ++i)
            ++log.notes(journals[i].path.parent_path()).notLooked;
        journals.resize(MaxJournalsJudged);
    }
    bool looked = true;
    for (const auto& [folder, n] : log.notes()) looked = looked && n.notLooked == 0;
    if (!looked) log.sweepUnsafe = true;
    // One journal at a time, each on its own lock. A writer at work on the set's files gets a
    // moment, shared by the whole call, to finish; a writer looking only asks.
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    bool unread = false;
    for (const FoundJournal& journal : journals) {
        JournalPlan plan = PlanJournal(set, journal);
        while (plan.meaning == Meaning::Busy && finishing) {
            if (!deadline) deadline = Clock::now() + WriterWait;
            if (Clock::now() >= *deadline) break;
            std::this_thread::sleep_for(WriterPoll);
            plan = PlanJournal(set, journal);
        }
        if (plan.meaning == Meaning::Busy) log.busy(plan.changes);
        if (plan.meaning == Meaning::OtherSet) log.judgedOther(journal);
        unread = unread || plan.meaning == Meaning::Unread;
        Note(journal, plan, log, purpose);
        const int acted = report.setAside + report.completed + report.undone;
        if (finishing) ApplyPlan(journal, plan, log, purpose == RecoveryFor::Opening);
        if (plan.meaning == Meaning::Gone ||
            report.setAside + report.completed + report.undone > acted)
            log.madeWay = true;
    }
    if (finishing) RemoveLeftovers(scan.leftovers, log);
    std::sort(scan.kept.begin(), scan.kept.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [file, kept] : scan.kept) log.keptFound(*file, kept);
    log.keptNotLooked(scan.keptMore);
    report.ready = log.busyFiles().empty() && !unread && looked && !log.anyBlocks();
    TellRecovery(log, purpose);
}

FileSetRecovery Recover(const std::vector<std::string>& paths, RecoveryFor purpose,
                        const std::string& leagueFile) noexcept {
    FileSetRecovery report;
    try {
        Recover(paths, purpose, leagueFile, report);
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
