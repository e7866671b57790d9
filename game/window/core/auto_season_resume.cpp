#include "game/window/core/auto_season_resume.h"

#include "common/content_hash.h"
#include "common/text_file.h"
#include "game/window/core/auto_season_file.h"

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
