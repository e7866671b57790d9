#include "manager/core/stat_files.h"

#include "common/auto_season_progress.h"
#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/league_file_set.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"
#include "common/text_file.h"
#include "common/word_lists.h"
#include "manager/core/league_own_files.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace {

// The lines of a list in a question or a report (the files Zero Stats Files writes, the teams it
// skips), each on a line of its own.
std::string IndentedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n    " + line;
    return text;
}

} // namespace

std::string StatFileProblem(const Manager& m, const LeagueTeam& row) {
    if (row.StatFile.empty()) return "it names no statistics file";
    // Another row's statistics file is no problem: two rows may share one.
    if (const auto own = OwnFileNamed(m, row.StatFile, {OwnFileKind::StatFile}))
        return "its statistics file \"" + FileInMessage(m, row.StatFile) + "\" is " + own->What;
    const std::string named = "its statistics file \"" + FileInMessage(m, row.StatFile) + "\" ";
    if (const std::string working = WorkingFileNameProblem(row.StatFile); !working.empty())
        return named + working;
    // Only a season statistics file is set to 0 (an empty one too): a file the season reader
    // does not read as one (a schedule, a saved game, a league, a team file) keeps every byte.
    std::error_code ec;
    const auto status = std::filesystem::status(row.StatFile, ec);
    if (std::filesystem::is_regular_file(status) &&
        std::filesystem::file_size(row.StatFile, ec) == 0 && !ec)
        return {};
    if (std::filesystem::is_directory(status)) return named + "is a folder";
    if (std::filesystem::exists(status)) {
        std::string fault = GamesInSeasonFile(row.StatFile).fault;
        if (!fault.empty()) {
            if (fault.back() == '.') fault.pop_back();
            return named +
                   "is no season statistics file the game reads, and setting it to 0 "
                   "would destroy what it holds: it " +
                   fault;
        }
    }
    return {};
}

std::string ZeroStatsReport::Message() const {
    std::string text;
    if (!Refused.empty()) {
        text = Refused + " No statistics file was written.";
    } else {
        text = Written == 0 ? std::string("No statistics file was written.")
               : Written == 1
                   ? std::string("1 statistics file now holds every figure 0.")
                   : std::to_string(Written) + " statistics files now hold every figure 0.";
        if (RecordCleared) text += " " + std::string(ProgressRecordClearedText);
        if (!Skipped.empty())
            text += "\n\nThese teams' statistics files were not written:" + IndentedLines(Skipped);
    }
    return ToldInTurn({Told, text});
}

namespace {

// The league file as last read or saved, whose earlier version's record of Auto Season is taken
// over: a name typed into the Filename box is no league's yet.
std::string LeagueFileRead(const Manager& m) {
    return m.League.Read ? m.League.Read->path : m.League.FileName;
}

} // namespace

std::optional<FileChange>
RecordAfterZeroing(const Manager& m, const std::vector<std::string>& zeroed, bool clearUnreadable) {
    const LeagueRecord league =
        ReadLeagueRecord(LeagueFileRead(m), LeagueStatFiles(m.League, LeagueRows::ByDivision));
    const auto written = [&](const AutoSeasonRecord& record) {
        return FileChange{league.path, AutoSeasonRecordText(record), league.found};
    };
    switch (league.reading.found) {
    case ProgressFound::None:
    case ProgressFound::Folder:
        return std::nullopt;
    case ProgressFound::Unreadable:
        // What it says cannot be known: Zero Stats Files starts the season clean.
        if (!clearUnreadable) return std::nullopt;
        return written({});
    case ProgressFound::Read:
        break;
    }
    const AutoSeasonRecord& record = *league.reading.record;
    const AutoSeasonRecord after = RecordAfterZeroing(record, zeroed);
    // An earlier version's record is taken over only where it names runs; the record of the
    // files is written only where a run changes.
    const bool takenOver = league.read != league.path;
    if (takenOver ? record.runs.empty()
                  : AutoSeasonRecordText(after) == AutoSeasonRecordText(record))
        return std::nullopt;
    return written(after);
}

std::string ProgressRecordToClear(const Manager& m, const std::vector<std::string>& zeroed) {
    const std::optional<FileChange> change = RecordAfterZeroing(m, zeroed, true);
    return change ? change->path : std::string();
}

namespace {

bool Exists(const std::string& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

// The clause of a question that tells the record is cleared; empty when there is none to clear.
std::string RecordClause(const Manager& m, const std::string& record) {
    if (record.empty()) return {};
    return "It also clears the record of how far Auto Season got on this season, \"" +
           FileInMessage(m, record) + "\", of the runs over these files.";
}

// A team row of the league as Zero Stats Files takes it: who it is in the question and the
// report, and why it is skipped before its team file is read (empty when it is read).
struct ZeroRow {
    std::string who; // "Quillmoor (division 1, row 3)"
    std::string problem;
    std::string teamFile;
    std::string statFile;
    int division = 0, row = 0;
    bool tellsStatFile =
        false; // its statistics file may be written: a skip tells what becomes of it
};

std::vector<ZeroRow> RowsToZero(const Manager& m) {
    std::vector<ZeroRow> rows;
    ForEachLeagueRow(m, [&](int d, int r, const LeagueTeam& row) {
        ZeroRow zero{(row.City.empty() ? std::string("(no city)") : row.City) + " (division " +
                         std::to_string(d) + ", row " + std::to_string(r) + ")",
                     StatFileProblem(m, row),
                     row.TeamFile,
                     row.StatFile,
                     d,
                     r};
        zero.tellsStatFile = zero.problem.empty();
        if (!zero.problem.empty())
            zero.problem += ".";
        else if (row.TeamFile.empty())
            zero.problem = "it names no team file.";
        rows.push_back(std::move(zero));
    });
    return rows;
}

// What Zero Stats Files writes: the statistics file of every team read, each file once, and the
// teams it skips, one line each with why. A team's file is read to know it: one that cannot be
// read, or whose roster cannot make a statistics file, is skipped too.
struct ZeroPlan {
    std::vector<FileChange> changes;
    std::vector<std::size_t> writers; // the row (of rows) whose team each change writes
    std::vector<std::string> skipped;
    std::vector<ZeroRow> rows;
};

ZeroPlan PlanZeroStats(const Manager& m) {
    ZeroPlan plan;
    // The teams skipped for their team file, whose statistics file the line tells of at the end.
    std::vector<std::pair<std::size_t, std::string>> kept;
    auto team = std::make_unique<Team>();
    plan.rows = RowsToZero(m);
    for (std::size_t at = 0; at < plan.rows.size(); ++at) {
        const ZeroRow& row = plan.rows[at];
        if (!row.problem.empty()) {
            if (row.tellsStatFile) kept.emplace_back(plan.skipped.size(), row.statFile);
            plan.skipped.push_back(row.who + ": " + row.problem);
            continue;
        }
        // A fresh record per team: no roster of another team reaches this file.
        *team = Team{};
        std::string error;
        std::optional<std::string> text;
        if (ReadTeamFile(row.teamFile, *team, &error))
            text = ZeroSeasonStatsText(row.statFile, *team, &error);
        if (!text) {
            kept.emplace_back(plan.skipped.size(), row.statFile);
            plan.skipped.push_back(row.who + ": " +
                                   NamingFolders(m, error, {row.teamFile, row.statFile}));
            continue;
        }
        // Two rows naming one file: it holds the players of the later row.
        const auto same =
            std::find_if(plan.changes.begin(), plan.changes.end(),
                         [&](const FileChange& c) { return SamePath(c.path, row.statFile); });
        if (same != plan.changes.end()) {
            same->content = std::move(*text);
            plan.writers[same - plan.changes.begin()] = at;
        } else {
            plan.changes.push_back({row.statFile, std::move(*text)});
            plan.writers.push_back(at);
        }
    }
    // What becomes of such a team's statistics file: another row's team may be written to it.
    for (const auto& [line, statFile] : kept) {
        const auto written =
            std::find_if(plan.changes.begin(), plan.changes.end(),
                         [&](const FileChange& c) { return SamePath(c.path, statFile); });
        plan.skipped[line] +=
            " Its statistics file \"" + FileInMessage(m, statFile) + "\" " +
            (written != plan.changes.end()
                 ? "gets the players of " +
                       plan.rows[plan.writers[written - plan.changes.begin()]].who + "."
             : Exists(statFile) ? "is left as it is."
                                : "is not created.");
    }
    return plan;
}

// The question of Zero Stats Files: the season of the files that exist is lost, those that do
// not are created (a file other rows name too says whose it is and whose players it gets), the
// teams it skips and why, and the record of Auto Season is cleared.
std::string ZeroStatsQuestion(const Manager& m, const ZeroPlan& plan, const std::string& record) {
    std::vector<std::string> existing, created;
    for (std::size_t c = 0; c < plan.changes.size(); ++c) {
        const std::string& path = plan.changes[c].path;
        const ZeroRow& writer = plan.rows[plan.writers[c]];
        std::string line = FileInMessage(m, path);
        if (const std::string also = StatFileOfOtherRows(m, path, writer.division, writer.row);
            !also.empty())
            line += ", also " + also + ": it gets the players of " + writer.who;
        (Exists(path) ? existing : created).push_back(line);
    }
    std::string text;
    if (!existing.empty())
        text = "Zero Stats Files sets every figure to 0 in these season statistics files; the "
               "season they hold is lost:" +
               IndentedLines(existing);
    if (!created.empty())
        text += (text.empty() ? "Zero Stats Files creates these season statistics files"
                              : "\n\nIt creates these season statistics files") +
                std::string(", every figure 0:") + IndentedLines(created);
    if (!plan.skipped.empty()) text += "\n\nIt skips these teams:" + IndentedLines(plan.skipped);
    if (!record.empty()) text += "\n\n" + RecordClause(m, record);
    return text + "\n\nGo on?";
}

// What a stopped program left over the files Zero Stats Files reads and writes (the team and
// statistics files of its rows and the record of Auto Season) is finished first: a team file
// whose new version waits would give its statistics file a roster it no longer has. False, with
// why in Refused, when that cannot be done now.
bool FinishFirst(const Manager& m, ZeroStatsReport& report) {
    std::vector<std::string> files;
    for (const ZeroRow& row : RowsToZero(m))
        if (row.problem.empty()) {
            files.push_back(row.teamFile);
            files.push_back(row.statFile);
        }
    if (!m.League.FileName.empty()) files.push_back(AutoSeasonProgressPath(m.League.FileName));
    files.push_back(LeagueRecordPath(m.League, LeagueRows::ByDivision));
    return FinishBeforeWriting(m.League.FileName, files, {}, &report.Told, &report.Refused);
}

// A folder where the league's record of Auto Season should be cannot be cleared with the files:
// nothing is written, and the message names it. False, with why in Refused, in that case.
bool RecordMayBeCleared(const Manager& m, ZeroStatsReport& report) {
    const LeagueRecord league =
        ReadLeagueRecord(LeagueFileRead(m), LeagueStatFiles(m.League, LeagueRows::ByDivision));
    if (league.reading.found != ProgressFound::Folder) return true;
    report.Refused = league.reading.why;
    return false;
}

// Reads every team and writes the statistics files, with the cleared record, as one step.
void ZeroEveryTeam(const Manager& m, ZeroStatsReport& report) {
    ZeroPlan plan = PlanZeroStats(m);
    report.Skipped = std::move(plan.skipped);
    if (plan.changes.empty()) return;
    const int files = static_cast<int>(plan.changes.size());
    std::vector<std::string> named;
    for (const FileChange& change : plan.changes) named.push_back(change.path);
    // The games the record's runs over these files name are no longer in the statistics: they
    // are cleared in the same step, so that the files and the record never disagree, even after
    // a kill.
    const std::optional<FileChange> record = RecordAfterZeroing(m, named, true);
    if (record) plan.changes.push_back(*record);
    std::string error;
    if (!WriteFileSet(plan.changes, &error)) {
        report.Refused = NamingFolders(m, error, named);
        return;
    }
    report.Written = files;
    report.RecordCleared = record.has_value();
}

} // namespace

ZeroStatsReport ZeroStatsFiles(Manager& m) {
    ZeroStatsReport report;
    // A league the screen cannot hold is not walked at all.
    if (const std::string shape = LeagueShapeProblem(m.League); !shape.empty()) {
        report.Refused = shape;
        return report;
    }
    if (FinishFirst(m, report) && RecordMayBeCleared(m, report)) ZeroEveryTeam(m, report);
    return report;
}

namespace {

// Why the team on the screen gets no statistics file, or "" when it may.
std::string CreateStatFileProblem(const Manager& m) {
    if (!m.CurrentTeam.Loaded)
        return "The team was not read whole from its file; no statistics file is written.";
    const LeagueTeam* row = CurrentLeagueRow(m);
    if (!row) return "No league row is chosen for the team.";
    const std::string why = StatFileProblem(m, *row);
    if (!why.empty()) return "No statistics file is written for " + TeamTitle(m) + ": " + why + ".";
    return {};
}

} // namespace

std::optional<ZeroStatsReport> ClickZeroStats(Manager& m, const AskYesNo& ask) {
    ZeroStatsReport report;
    // A league the screen cannot hold is not walked at all.
    if (const std::string shape = LeagueShapeProblem(m.League); !shape.empty()) {
        report.Refused = shape;
        return report;
    }
    // The teams are read for the question once what a stopped program left over their files is
    // finished, and what was finished is told in front of it: the files it asks about may be
    // the ones just finished.
    if (!FinishFirst(m, report)) return report;
    const ZeroPlan plan = PlanZeroStats(m);
    // Nothing to write: the report says why, without a question.
    if (plan.changes.empty()) {
        report.Skipped = plan.skipped;
        return report;
    }
    if (!RecordMayBeCleared(m, report)) return report;
    std::vector<std::string> named;
    for (const FileChange& change : plan.changes) named.push_back(change.path);
    const std::string question =
        ToldInTurn({report.Told, ZeroStatsQuestion(m, plan, ProgressRecordToClear(m, named))});
    const bool yes = ask && ask(question);
    if (ask) report.Told.clear(); // told with the question
    if (!yes) {
        // A No writes nothing; what was finished is told all the same when no one was asked.
        if (report.Told.empty()) return std::nullopt;
        return report;
    }
    // The teams are read again: the files written hold the rosters as they are now.
    ZeroEveryTeam(m, report);
    return report;
}

StatFileResult ClickCreateStatFile(const Manager& m, const AskYesNo& ask) {
    // What must not or cannot be written is told without a question.
    if (std::string why = CreateStatFileProblem(m); !why.empty())
        return {StatFileOutcome::Failed, std::move(why)};
    const LeagueTeam* row = CurrentLeagueRow(m);
    const std::string& path = row->StatFile;
    std::string told, error;
    if (!FinishBeforeWriting(m.League.FileName,
                             {path, LeagueRecordPath(m.League, LeagueRows::ByDivision)},
                             "The statistics file was not written.", &told, &error))
        return {StatFileOutcome::Failed, error};
    // The file is judged again by what the finish left in it.
    if (std::string why = CreateStatFileProblem(m); !why.empty())
        return {StatFileOutcome::Failed, ToldInTurn({told, why})};
    const std::string file = "\"" + FileInMessage(m, path) + "\"";
    // Another row's file too: whose season it holds is said.
    std::string also = StatFileOfOtherRows(m, path, m.CurrentDivision, m.CurrentTeamRow);
    if (!also.empty()) also = ", which is also " + also;
    const std::string question =
        Exists(path) ? "Create Stat File sets every figure to 0 in the season statistics file " +
                           file + also + "; the season it holds is lost. Go on?"
                     : "Create Stat File creates the season statistics file " + file + also +
                           ", every figure 0. Go on?";
    // What was finished is told in front of the question: the file it asks about may be the one
    // just finished.
    const bool yes = ask && ask(ToldInTurn({told, question}));
    if (ask) told.clear();
    if (!yes) return {StatFileOutcome::Declined, told};
    // Auto Season's record marks in the same step that the file holds none of any run's games.
    std::optional<FileChange> record = RecordAfterZeroing(m, {path}, false);
    bool written = false;
    if (!record) {
        written = WriteZeroSeasonStatsFile(path, m.CurrentTeam, &error);
    } else if (const auto text = ZeroSeasonStatsText(path, m.CurrentTeam, &error)) {
        written = WriteFileSet({{path, *text}, std::move(*record)}, &error);
    }
    if (!written)
        return {StatFileOutcome::Failed, ToldInTurn({told, NamingFolders(m, error, {path})})};
    return {StatFileOutcome::Written, ToldInTurn({told, "The season statistics file " + file +
                                                            " now holds every figure 0."})};
}
