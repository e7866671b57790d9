#include "manager/core/stat_files.h"

#include "common/auto_season_progress.h"
#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"
#include "common/text_file.h"
#include "common/word_lists.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

std::string StatFileProblem(const Manager& m, const LeagueTeam& row) {
    if (row.StatFile.empty()) return "it names no statistics file";
    const std::string named = FileInMessage(m, row.StatFile);
    if (SamePath(row.StatFile, m.League.FileName))
        return "its statistics file \"" + named + "\" is the league file";
    if (!m.League.FileName.empty() &&
        SamePath(row.StatFile, AutoSeasonProgressPath(m.League.FileName)))
        return "its statistics file \"" + named +
               "\" is the record of how far Auto Season got on this season";
    for (int d = 1; d <= MaxDivisions; ++d)
        for (int r = 1; r <= MaxTeamsPerDivision; ++r) {
            const std::string& teamFile = LeagueRow(m, d, r)->TeamFile;
            if (SamePath(row.StatFile, teamFile))
                return "its statistics file \"" + named + "\" is a team file";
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
        if (!Skipped.empty()) {
            text += "\n\nThese teams' statistics files were not written:";
            for (const std::string& line : Skipped) text += "\n" + line;
        }
    }
    return ToldInTurn({Told, text});
}

std::string ProgressRecordToClear(const Manager& m) {
    if (m.League.FileName.empty()) return {};
    const std::string record = AutoSeasonProgressPath(m.League.FileName);
    const ProgressReading reading = ReadAutoSeasonProgress(record);
    if (reading.found == ProgressFound::None) return {};
    // A record that already names no game has nothing to clear.
    const AutoSeasonProgress none{};
    if (reading.progress && reading.progress->schedule == none.schedule &&
        reading.progress->gamesAdded == none.gamesAdded &&
        reading.progress->gamesInSchedule == none.gamesInSchedule)
        return {};
    return record;
}

namespace {

std::string FileList(const Manager& m, const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& file : files) text += "\n    " + FileInMessage(m, file);
    return text;
}

bool Exists(const std::string& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

// The clause of a question that tells the record is cleared; empty when there is none to clear.
std::string RecordClause(const std::string& record) {
    if (record.empty()) return {};
    return "It also clears the record of how far Auto Season got on this season, \"" +
           std::filesystem::path(record).filename().string() + "\".";
}

// The question of Zero Stats Files: the season of the files that exist is lost, those that do
// not are created, and the record of Auto Season is cleared.
std::string ZeroStatsQuestion(const Manager& m, const std::vector<std::string>& files,
                              const std::string& record) {
    std::vector<std::string> existing, created;
    for (const std::string& file : files) (Exists(file) ? existing : created).push_back(file);
    std::string text;
    if (!existing.empty())
        text = "Zero Stats Files sets every figure to 0 in these season statistics files; the "
               "season they hold is lost:" +
               FileList(m, existing);
    if (!created.empty())
        text += (text.empty() ? "Zero Stats Files creates these season statistics files"
                              : "\n\nIt creates these season statistics files") +
                std::string(", every figure 0:") + FileList(m, created);
    if (!record.empty()) text += "\n\n" + RecordClause(record);
    return text + "\n\nGo on?";
}

// A team row of the league as Zero Stats Files takes it: who it is in the report, and why it is
// skipped before any file is read (empty when its files are read and written).
struct ZeroRow {
    std::string who;
    std::string problem;
    std::string teamFile;
    std::string statFile;
};

std::vector<ZeroRow> RowsToZero(const Manager& m) {
    std::vector<ZeroRow> rows;
    ForEachLeagueRow(m, [&](int d, int r, const LeagueTeam& row) {
        ZeroRow zero{(row.City.empty() ? std::string("(no city)") : row.City) + " (division " +
                         std::to_string(d) + ", row " + std::to_string(r) + "): ",
                     StatFileProblem(m, row), row.TeamFile, row.StatFile};
        if (zero.problem.empty() && row.TeamFile.empty()) zero.problem = "it names no team file";
        rows.push_back(std::move(zero));
    });
    return rows;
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
    return FinishBeforeWriting(m.League.FileName, files, {}, &report.Told, &report.Refused);
}

// A folder where the league's record of Auto Season should be cannot be cleared with the files:
// nothing is written, and the message names it. False, with why in Refused, in that case.
bool RecordMayBeCleared(const Manager& m, ZeroStatsReport& report) {
    if (m.League.FileName.empty()) return true;
    const ProgressReading reading =
        ReadAutoSeasonProgress(AutoSeasonProgressPath(m.League.FileName));
    if (reading.found != ProgressFound::Folder) return true;
    report.Refused = reading.why;
    return false;
}

// Reads every team and writes the statistics files, with the cleared record, as one step.
void ZeroEveryTeam(const Manager& m, ZeroStatsReport& report) {
    std::vector<FileChange> changes;
    std::vector<std::string> named;
    auto team = std::make_unique<Team>();
    for (const ZeroRow& row : RowsToZero(m)) {
        if (!row.problem.empty()) {
            report.Skipped.push_back(row.who + row.problem + ".");
            continue;
        }
        // A fresh record per team: no roster of another team reaches this file.
        *team = Team{};
        std::string error;
        std::optional<std::string> text;
        if (ReadTeamFile(row.teamFile, *team, &error))
            text = ZeroSeasonStatsText(row.statFile, *team, &error);
        if (!text) {
            report.Skipped.push_back(row.who +
                                     NamingFolders(m, error, {row.teamFile, row.statFile}));
            continue;
        }
        // Two rows naming one file: it holds the players of the later row.
        const auto same = std::find_if(changes.begin(), changes.end(), [&](const FileChange& c) {
            return SamePath(c.path, row.statFile);
        });
        if (same != changes.end()) {
            same->content = std::move(*text);
        } else {
            changes.push_back({row.statFile, std::move(*text)});
            named.push_back(row.statFile);
        }
    }
    if (changes.empty()) return;
    const int files = static_cast<int>(changes.size());
    // The games the record names are no longer in the statistics: it is cleared in the same
    // step, so that the files and the record never disagree, even after a kill.
    const std::string record = ProgressRecordToClear(m);
    if (!record.empty()) changes.push_back({record, AutoSeasonProgressText(AutoSeasonProgress{})});
    std::string error;
    if (!WriteFileSet(changes, &error)) {
        report.Refused = NamingFolders(m, error, named);
        return;
    }
    report.Written = files;
    report.RecordCleared = !record.empty();
}

} // namespace

std::vector<std::string> ZeroStatsTargets(const Manager& m) {
    std::vector<std::string> files;
    if (!LeagueShapeProblem(m.League).empty()) return files;
    for (const ZeroRow& row : RowsToZero(m))
        if (row.problem.empty() &&
            std::none_of(files.begin(), files.end(),
                         [&](const std::string& file) { return SamePath(file, row.statFile); }))
            files.push_back(row.statFile);
    return files;
}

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
    if (!why.empty()) return "The statistics file is not written: " + why + ".";
    return {};
}

} // namespace

std::optional<ZeroStatsReport> ClickZeroStats(Manager& m, const AskYesNo& ask) {
    const std::vector<std::string> files = ZeroStatsTargets(m);
    // Nothing to lose: the report says why nothing was written, without a question.
    if (files.empty()) {
        ZeroStatsReport report;
        report.Refused = LeagueShapeProblem(m.League);
        if (report.Refused.empty()) ZeroEveryTeam(m, report);
        return report;
    }
    // The question names what the files hold once what a stopped program left over them is
    // finished, and what was finished is told in front of it: the files it asks about may be
    // the ones just finished.
    ZeroStatsReport report;
    if (!FinishFirst(m, report) || !RecordMayBeCleared(m, report)) return report;
    const std::string question =
        ToldInTurn({report.Told, ZeroStatsQuestion(m, files, ProgressRecordToClear(m))});
    const bool yes = ask && ask(question);
    if (ask) report.Told.clear(); // told with the question
    if (!yes) {
        // A No writes nothing; what was finished is told all the same when no one was asked.
        if (report.Told.empty()) return std::nullopt;
        return report;
    }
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
    if (!FinishBeforeWriting(m.League.FileName, {path}, "The statistics file was not written.",
                             &told, &error))
        return {StatFileOutcome::Failed, error};
    const std::string file = "\"" + FileInMessage(m, path) + "\"";
    const std::string question =
        Exists(path) ? "Create Stat File sets every figure to 0 in the season statistics file " +
                           file + "; the season it holds is lost. Go on?"
                     : "Create Stat File creates the season statistics file " + file +
                           ", every figure 0. Go on?";
    // What was finished is told in front of the question: the file it asks about may be the one
    // just finished.
    const bool yes = ask && ask(ToldInTurn({told, question}));
    if (ask) told.clear();
    if (!yes) return {StatFileOutcome::Declined, told};
    if (!WriteZeroSeasonStatsFile(path, m.CurrentTeam, &error))
        return {StatFileOutcome::Failed, ToldInTurn({told, NamingFolders(m, error, {path})})};
    return {StatFileOutcome::Written, ToldInTurn({told, "The season statistics file " + file +
                                                            " now holds every figure 0."})};
}
