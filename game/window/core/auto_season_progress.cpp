/*
 * Keeps track of how far an automatic season run got on a schedule. ScheduleIdentity reduces a
 * schedule's options and games to a 64-bit hash. AutoSeasonProgressText writes that hash, the
 * games added and the games in the schedule as lines under a fixed header. ReadAutoSeasonProgress
 * reads them back in that order and gives nothing for any file it cannot take whole.
 * GameToGoOnFrom matches a read progress against the current schedule to pick the game to resume
 * from, and GoOnQuestion words that offer.
 */
#include "game/window/core/auto_season_progress.h"

#include "common/content_hash.h"
#include "common/text_file.h"
#include "game/window/core/auto_season_file.h"

#include <charconv>
#include <system_error>

namespace {

constexpr const char* ProgressHeader = "VUD Auto Season progress";

} // namespace

std::uint64_t ScheduleIdentity(const AutoSeasonFile& file) {
    std::string numbers;
    // Each number is followed by a comma, so neighbouring values cannot run together: 1 then 23
    // gives "1,23," while 12 then 3 gives "12,3,".
    const auto put = [&](int value) { numbers += std::to_string(value) + ","; };
    for (int option : {file.InjuryMode, file.OvertimeRule, file.QuotaEnforcedVisitors,
                       file.QuotaEnforcedHome, file.KickoffYardLine, file.SavePlayByPlay})
        put(option);
    put(static_cast<int>(file.Games.size()));
    for (const AutoSeasonGame& game : file.Games) {
        put(game.VisitorTeam);
        put(game.HomeTeam);
        // Swap and specialist entries are read from index 1 up to their counts, so index 0 never
        // enters the hash.
        for (int k = 1; k <= AutoSeasonGame::SwapNumbers; ++k) put(game.VisitorSwaps[k]);
        for (int k = 1; k <= AutoSeasonGame::SwapNumbers; ++k) put(game.HomeSwaps[k]);
        for (int j = 1; j <= AutoSeasonGame::SpecialistsNamed; ++j) put(game.VisitorSpecialists[j]);
        for (int j = 1; j <= AutoSeasonGame::SpecialistsNamed; ++j) put(game.HomeSpecialists[j]);
    }
    return ContentHash(numbers);
}

std::string AutoSeasonProgressText(const AutoSeasonProgress& progress) {
    return LinesEndedByCrLf({ProgressHeader, std::to_string(progress.schedule),
                             std::to_string(progress.gamesAdded),
                             std::to_string(progress.gamesInSchedule)});
}

std::optional<AutoSeasonProgress> ReadAutoSeasonProgress(const std::string& path) {
    ItemReader in;
    if (!in.open(path)) return std::nullopt;
    const auto header = in.nextText();
    const auto schedule = in.nextText();
    if (!header || *header != ProgressHeader || !schedule) return std::nullopt;
    // The schedule's identity: digits only, the whole item, within 64 bits.
    AutoSeasonProgress progress;
    const char* end = schedule->data() + schedule->size();
    // from_chars fails on an empty item or one not starting with a digit, and reports a value past
    // 64 bits as result_out_of_range. On trailing characters such as "12x" it leaves stop short of
    // end; each of these cases is rejected next.
    const auto [stop, fault] = std::from_chars(schedule->data(), end, progress.schedule);
    if (schedule->empty() || fault != std::errc{} || stop != end) return std::nullopt;
    const auto added = in.nextInt(0, MaxAutoSeasonGames);
    const auto games = in.nextInt(0, MaxAutoSeasonGames);
    // A record that claims more games added than the schedule holds, say 7 of 5, is rejected.
    if (!added || !games || *added > *games) return std::nullopt;
    progress.gamesAdded = *added;
    progress.gamesInSchedule = *games;
    return progress;
}

std::optional<int> GameToGoOnFrom(const std::optional<AutoSeasonProgress>& progress,
                                  const AutoSeasonFile& file) {
    const int games = static_cast<int>(file.Games.size());
    // Resuming is offered only for this schedule's identity and size, after at least one game and
    // before the last. With 10 games, gamesAdded 4 gives game 5, while 0 or 10 gives nothing.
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
           std::to_string(gamesAdded + 1) + "? (No plays every game again from game 1.)";
}
