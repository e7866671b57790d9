#pragma once
// The sample season in a folder of its own (data/ is never written), read into a game with
// every file named by its whole path, and a game of it played headless by the engine.

#include "common/league_file.h"
#include "game/engine/game.h"
#include "game/engine/null_window.h"
#include "game/engine/setup.h"
#include "game/engine/window_ops.h"
#include "game/window/core/auto_season.h"

#include <filesystem>
#include <string>

namespace stats_forms {

// Copies data/ into folder (made fresh) and reads its season into g; false with error.
inline bool CopySampleSeason(const std::filesystem::path& folder, Game& g, std::string* error) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(VUD_DATA))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
    if (!ReadLeagueFile((folder / "sample.vud").string(), g.league, error)) return false;
    for (int row = 1; row <= g.league.NumTeams; ++row) {
        LeagueTeam& t = g.league.Teams[row];
        t.TeamFile = (folder / t.TeamFile).string();
        t.StatFile = (folder / t.StatFile).string();
        t.LogoFile = (folder / t.LogoFile).string();
    }
    return LoadGameTables(g, error, (folder / "Game.dat").string());
}

// Plays league rows visitors at home from the coin toss to the end, the computer on both
// sides, without a window; the finished game stays in g for its sheets and the update.
inline bool PlaySampleGame(Game& g, int visitors, int home, std::uint64_t seed,
                           std::string* error) {
    WindowOps* window = g.window;
    g.window = &NullWindow();
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    g.options.InjuryMode = InjuryMode::InjuriesEnforced;
    g.options.KickoffYardLine = 35;
    g.options.OvertimeRule = OvertimeRule::PlayOvertime;
    g.options.SoundOn = 0;
    g.screen.AutoSeason = 1; // nothing is shown or asked while it plays
    g.rng.Seed(seed);
    AutoSeasonGame game;
    game.VisitorTeam = visitors;
    game.HomeTeam = home;
    const bool played = PrepareAutoSeasonGame(g, game, error) && PlayComputerGame(g, error);
    g.screen.AutoSeason = 0;
    g.window = window;
    return played;
}

} // namespace stats_forms
