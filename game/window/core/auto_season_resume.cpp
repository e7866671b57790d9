#include "game/window/core/auto_season_resume.h"

#include "common/content_hash.h"
#include "common/league_file_names.h"
#include "common/season_stats_file.h"
#include "common/text_file.h"
#include "game/window/core/auto_season_file.h"

#include <algorithm>
#include <vector>

namespace {

// "game 4", "games 4 to 6".
std::string GamesFromTo(int first, int last) {
    return first == last ? "game " + std::to_string(first)
                         : "games " + std::to_string(first) + " to " + std::to_string(last);
}

// "1 won, 0 lost, 0 tied"
std::string WonLostTied(const SeasonTotals& totals) {
    namespace T = SeasonTotal;
    return std::to_string(totals[T::Wins]) + " won, " + std::to_string(totals[T::Losses]) +
           " lost, " + std::to_string(totals[T::Ties]) + " tied";
}

// What a file changed since the run holds against what the run left in it: its games, and where
// it holds less of a total than the run left, its wins, losses and ties or that total.
std::string HeldAgainstRun(const StatisticsFileNow& file) {
    const int now = *file.held->games, left = *file.left.games;
    const std::optional<int> below = TotalBelowRun(file);
    if (below && now >= left) {
        const SeasonTotals &held = *file.held->totals, &run = *file.left.totals;
        if (*below <= SeasonTotal::Ties)
            return "holds " + GamesText(now) + " (" + WonLostTied(held) + "); the run left " +
                   GamesText(left) + " (" + WonLostTied(run) + ").";
        return "holds " + GamesText(now) + "; the run left " + std::to_string(left) + ", but " +
               std::to_string(held[*below]) + " " + TotalInWords(*below) + " where the run left " +
               std::to_string(run[*below]) + ".";
    }
    return "holds " + GamesText(now) +
           (now == left ? ", as many as the run left."
                        : "; the run left " + std::to_string(left) + ".");
}

std::string RecordSays(const std::string& record, int gamesAdded) {
    return "The record of how far Auto Season got on this season, \"" + record +
           "\", says that games 1 to " + std::to_string(gamesAdded) +
           " of this schedule are already in the season statistics, but ";
}

} // namespace

std::uint64_t ScheduleIdentity(const AutoSeasonFile& file) {
    std::string numbers;
    const auto put = [&](int value) { numbers += std::to_string(value) + ","; };
    for (int option : {file.InjuryMode, file.OvertimeRule, file.QuotaEnforcedVisitors,
                       file.QuotaEnforcedHome, file.KickoffYardLine, file.SavePlayByPlay})
        put(option);
    put(static_cast<int>(file.Games.size()));
    for (const AutoSeasonGame& game : file.Games) {
        put(game.VisitorTeam);
        put(game.HomeTeam);
        for (int k = 1; k <= AutoSeasonGame::SwapNumbers; ++k) put(game.VisitorSwaps[k]);
        for (int k = 1; k <= AutoSeasonGame::SwapNumbers; ++k) put(game.HomeSwaps[k]);
        for (int j = 1; j <= AutoSeasonGame::SpecialistsNamed; ++j) put(game.VisitorSpecialists[j]);
        for (int j = 1; j <= AutoSeasonGame::SpecialistsNamed; ++j) put(game.HomeSpecialists[j]);
    }
    return ContentHash(numbers);
}

bool RecordOfSchedule(const AutoSeasonProgress& progress, const AutoSeasonFile& file) {
    const int games = static_cast<int>(file.Games.size());
    return progress.schedule == ScheduleIdentity(file) && progress.gamesInSchedule == games &&
           progress.gamesAdded >= 1 && progress.gamesAdded <= games;
}

namespace {

// "The last run of this schedule on this season", or through another league file.
std::string LastRun(const std::string& through) {
    return through.empty() ? "The last run of this schedule on this season"
                           : "The last run of this schedule through the league file \"" + through +
                                 "\", which names the same statistics files,";
}

constexpr const char* ToPlayAnew =
    " (No plays none. To play every game from game 1, set the season statistics to 0 first: Zero "
    "Stats Files in the league manager.)";

// "A statistics file it wrote has changed since ..., and still holds": the files changed since
// the run, each holding at least what it left.
std::string ChangedButHolding(int filesChanged) {
    return filesChanged == 1
               ? std::string("A statistics file it wrote has changed since, and still holds")
               : std::to_string(filesChanged) +
                     " statistics files it wrote have changed since, and each still holds";
}

} // namespace

std::string GoOnQuestion(int gamesAdded, int gamesInSchedule, const std::string& through) {
    const std::string added = std::to_string(gamesAdded);
    return LastRun(through) + " stopped after game " + added + " of " +
           std::to_string(gamesInSchedule) + ": games 1 to " + added +
           " are already in the season statistics. Go on with game " +
           std::to_string(gamesAdded + 1) + "?" + ToPlayAnew;
}

std::string PlayedToItsEndQuestion(int gamesInSchedule, const std::string& through,
                                   int filesChanged, const std::string& changes) {
    const std::string all = GamesFromTo(1, gamesInSchedule);
    std::string text = LastRun(through) + " played all its " + GamesText(gamesInSchedule);
    if (filesChanged == 0)
        text += ": " + all + (gamesInSchedule == 1 ? " is" : " are") +
                " already in the season statistics.";
    else
        text += ". " + ChangedButHolding(filesChanged) + " at least what the run left in it, so " +
                all + (gamesInSchedule == 1 ? " is" : " are") +
                " taken to be in the season statistics:\r\n" + changes;
    return text + "\r\nPlay every game again from game 1? Each is then added to the season "
                  "statistics a second time. (No plays none.)";
}

std::string FilesAgainstRunText(const ProgressCheck& check, const std::string& leagueFile) {
    std::vector<std::string> lines;
    for (const StatisticsFileNow& file : check.files) {
        const std::string named = "  \"" + LeagueFileInMessage(leagueFile, file.left.file) + "\" ";
        switch (file.now) {
        case FileNow::AsLeft:
            break;
        case FileNow::Changed:
            if (file.held && file.held->games && file.left.games) {
                lines.push_back(named + HeldAgainstRun(file));
            } else {
                lines.push_back(named + "has changed since the run wrote it.");
            }
            break;
        case FileNow::Missing:
            lines.push_back(named + "is missing.");
            break;
        case FileNow::Unreadable:
            lines.push_back(named + file.why + ".");
            break;
        case FileNow::NotOfLeague:
            lines.push_back(named + "is no statistics file of this league.");
            break;
        }
    }
    return LinesSeparatedByCrLf(lines);
}

std::string GoOnOverChangesQuestion(int gamesAdded, int gamesInSchedule, int filesChanged,
                                    const std::string& changes) {
    return LastRun({}) + " stopped after game " + std::to_string(gamesAdded) + " of " +
           std::to_string(gamesInSchedule) + ". " + ChangedButHolding(filesChanged) +
           " at least what the run left in it, so " + GamesFromTo(1, gamesAdded) +
           (gamesAdded == 1 ? " is" : " are") + " taken to be in the season statistics:\r\n" +
           changes + "\r\nGo on with game " + std::to_string(gamesAdded + 1) + "?" + ToPlayAnew;
}

std::string NoGameHeldQuestion(const std::string& record, int gamesAdded, int files) {
    return RecordSays(record, gamesAdded) +
           (files == 1 ? std::string("the statistics file that run wrote holds")
                       : "the " + std::to_string(files) + " statistics files that run wrote hold") +
           " no game now: none of those games is in the season statistics. Play every game from "
           "game 1? (No plays none.)";
}

std::string UncertainProgressQuestion(const std::string& record, int gamesAdded,
                                      int gamesInSchedule, const std::string& changes,
                                      int unchanged) {
    const std::string added = GamesFromTo(1, gamesAdded);
    std::string text = RecordSays(record, gamesAdded) +
                       "the statistics files that run wrote do not all hold what it left in "
                       "them:\r\n" +
                       changes + "\r\n";
    if (unchanged > 0)
        text += (unchanged == 1 ? std::string("The other statistics file it names holds")
                                : "The other " + std::to_string(unchanged) +
                                      " statistics files it names hold") +
                " what the run left.\r\n";
    const std::string again =
        "game (what a file still holds of " + added + " is added to it a second time)";
    if (gamesAdded >= gamesInSchedule)
        return text +
               "The run played every game of the schedule: there is none to go on with. "
               "Play every " +
               again + "? (No plays none.)";
    return text + "Go On plays " + GamesFromTo(gamesAdded + 1, gamesInSchedule) +
           " (what a file lost of " + added + " is not played again). From Game 1 plays every " +
           again + ". No plays none.";
}

std::string DoubtedProgressQuestion(const std::string& record, int gamesAdded,
                                    const std::string& doubt) {
    return "The record of how far Auto Season got on this season, \"" + record +
           "\", says that games 1 to " + std::to_string(gamesAdded) +
           " of this schedule are already in the season statistics, but " + doubt +
           ": the statistics may not hold those games. Play every game from game 1? (No plays "
           "none.)";
}

std::string UnreadableProgressQuestion(const std::string& why) {
    return why + " It may say that some games of this schedule are already in the season "
                 "statistics. Play every game from game 1? (No plays none.)";
}

std::optional<OtherProgressRecord>
RecordOfTheFilesNow(const std::vector<OtherProgressRecord>& others, const AutoSeasonFile& file,
                    const std::vector<std::string>& statFiles,
                    const std::vector<std::string>& names) {
    std::optional<OtherProgressRecord> found;
    for (const OtherProgressRecord& other : others) {
        const AutoSeasonProgress& record = other.progress;
        if (!RecordOfSchedule(record, file) || !record.files || record.files->empty()) continue;
        const auto named = [&](const std::string& name) {
            return std::any_of(record.files->begin(), record.files->end(),
                               [&](const StatisticsVersion& v) { return v.file == name; });
        };
        if (!std::all_of(names.begin(), names.end(), named)) continue;
        if (CheckProgressRecord(record, statFiles).standing != RecordStanding::Believed) continue;
        // Two records that both hold the files as they stand and disagree tell nothing.
        if (found && found->progress.gamesAdded != record.gamesAdded) return std::nullopt;
        if (!found) found = other;
    }
    return found;
}
