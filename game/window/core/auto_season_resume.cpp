/*
 * Identifies a schedule and the statistics files its games feed, then finds the record's run that
 * matches both and pairs it with what those files hold now. ScheduleIdentity hashes the options
 * and games, and StatFilesIdentity hashes the file that each game's visitor and home rows name.
 * RunOfSchedule looks the run up by these two identities and the game count, and RunToGoBy adds
 * CheckProgressRecord's check of that run.
 */
#include "game/window/core/auto_season_resume.h"

#include "common/content_hash.h"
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

std::uint64_t StatFilesIdentity(const AutoSeasonFile& file,
                                const std::vector<std::string>& statFiles) {
    // The hash is chained from ContentHashStart through each file name in game order, visitors
    // then home. A "\n" follows each name so that adjacent names stay apart.
    std::uint64_t hash = ContentHashStart;
    const auto put = [&](int row) {
        // A row the league does not hold is told by its number (the run stops at its game).
        const bool held = row >= 1 && row <= static_cast<int>(statFiles.size());
        // Rows outside 1..statFiles.size() are hashed as the text "row N", so a game naming row 12
        // of an 8-row league still adds a definite part to the identity.
        hash = ContentHash(held ? statFiles[row - 1] : "row " + std::to_string(row), hash);
        hash = ContentHash("\n", hash);
    };
    for (const AutoSeasonGame& game : file.Games) {
        put(game.VisitorTeam);
        put(game.HomeTeam);
    }
    return hash == 0 ? 1 : hash; // 0 is a run whose files are not known
}

const AutoSeasonProgress* RunOfSchedule(const AutoSeasonRecord& record, const AutoSeasonFile& file,
                                        const std::vector<std::string>& statFiles) {
    return RunOfSchedule(record, ScheduleIdentity(file), StatFilesIdentity(file, statFiles),
                         static_cast<int>(file.Games.size()));
}

std::optional<JudgedRun> RunToGoBy(const AutoSeasonRecord& record, const AutoSeasonFile& file,
                                   const std::vector<std::string>& statFiles) {
    const AutoSeasonProgress* run = RunOfSchedule(record, file, statFiles);
    // When no run matches, there is nothing to judge, so no check of the files is made.
    if (!run) return std::nullopt;
    return JudgedRun{*run, CheckProgressRecord(*run, statFiles)};
}
