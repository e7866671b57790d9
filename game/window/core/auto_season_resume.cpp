#include "game/window/core/auto_season_resume.h"

#include "common/content_hash.h"
#include "common/league_file_names.h"
#include "common/season_stats_file.h"
#include "common/text_file.h"
#include "game/window/core/auto_season_file.h"

#include <vector>

namespace {

// "game 4", "games 4 to 6".
std::string GamesFromTo(int first, int last) {
    return first == last ? "game " + std::to_string(first)
                         : "games " + std::to_string(first) + " to " + std::to_string(last);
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

std::optional<int> GameToGoOnFrom(const std::optional<AutoSeasonProgress>& progress,
                                  const AutoSeasonFile& file) {
    const int games = static_cast<int>(file.Games.size());
    if (!progress || progress->schedule != ScheduleIdentity(file) ||
        progress->gamesInSchedule != games || progress->gamesAdded < 1 ||
        progress->gamesAdded >= games)
        return std::nullopt;
    return progress->gamesAdded + 1;
}

std::string GoOnQuestion(int gamesAdded, int gamesInSchedule) {
    const std::string added = std::to_string(gamesAdded);
    return "The last run of this schedule on this season stopped after game " + added + " of " +
           std::to_string(gamesInSchedule) + ": games 1 to " + added +
           " are already in the season statistics. Go on with game " +
           std::to_string(gamesAdded + 1) +
           "? (No plays none. To play every game from game 1, set the season statistics to 0 "
           "first: Zero Stats Files in the league manager.)";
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
                const int now = *file.held->games, left = *file.left.games;
                lines.push_back(named + "holds " + GamesText(now) +
                                (now == left ? ", as many as the run left."
                                             : "; the run left " + std::to_string(left) + "."));
            } else {
                lines.push_back(named + "was changed since the run wrote it.");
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
    return "The last run of this schedule on this season stopped after game " +
           std::to_string(gamesAdded) + " of " + std::to_string(gamesInSchedule) + ". " +
           (filesChanged == 1 ? "A statistics file it wrote was changed since by something else, "
                                "and still holds"
                              : std::to_string(filesChanged) +
                                    " statistics files it wrote were changed since by something "
                                    "else, and each still holds") +
           " at least the games the run left in it, so " + GamesFromTo(1, gamesAdded) +
           (gamesAdded == 1 ? " is" : " are") + " taken to be in the season statistics:\r\n" +
           changes + "\r\nGo on with game " + std::to_string(gamesAdded + 1) +
           "? (No plays none. To play every game from game 1, set the season statistics to 0 "
           "first: Zero Stats Files in the league manager.)";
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
    return text + "Go On plays " + GamesFromTo(gamesAdded + 1, gamesInSchedule) +
           " (what a file lost of " + added +
           " is not played again). From Game 1 plays every "
           "game (what a file still holds of " +
           added + " is added to it a second time). No plays none.";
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
