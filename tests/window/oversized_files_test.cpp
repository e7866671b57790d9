// Files of the season far larger than any real one (a valid file followed by three gigabytes of
// zeros, a sparse file) through the game's own paths: the season's reading, Open Game, and Auto
// Season's schedule, game tables, team files and statistics files. Each is refused unread with a
// message naming it, nothing changes and nothing is thrown.
#include "common/league_file.h"
#include "common/text_file.h"
#include "engine/recording_window.h"
#include "game/engine/game.h"
#include "game/window/core/auto_season.h"
#include "game/window/core/saved_game.h"
#include "game/window/core/season_reading.h"
#include "window_game_fixture.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The words after the file's name in every reader's message.
std::string TooLong() {
    return "\" is " + std::to_string(ThreeGigabytes) + " bytes long; such a file is at most " +
           std::to_string(ItemFileSizeLimit) + " bytes long.";
}

// The sample season copied to a folder of its own, its files named by whole paths, and a
// schedule of its first game alone.
struct SeasonInFolder {
    TempDir dir;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;
    std::string schedule;
    int visitors = 0, home = 0; // the rows of the first game

    explicit SeasonInFolder(const std::string& name) : dir(name) {
        for (const auto& entry : fs::directory_iterator(VUD_DATA))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), dir.path(entry.path().filename()));
        InitGame(*g);
        g->window = &window;
        std::string error;
        EXPECT_TRUE(ReadLeagueFile(dir.path("sample.vud"), g->league, &error)) << error;
        for (int row = 1; row <= g->league.NumTeams; ++row) {
            LeagueTeam& t = g->league.Teams[row];
            t.TeamFile = dir.path(t.TeamFile);
            t.StatFile = dir.path(t.StatFile);
        }
        // The count and the options (7 lines) and the first game (36 lines) of the sample schedule.
        const std::string text = Slurp(dir.path("sample.as"));
        std::size_t end = 0;
        for (int line = 0; line < 7 + 36; ++line) end = text.find('\n', end) + 1;
        const std::size_t options = text.find('\n') + 1;
        schedule = dir.file("one.as", " 1\r\n" + text.substr(options, end - options));
        AutoSeasonFile file;
        EXPECT_TRUE(ReadAutoSeasonFile(schedule, file, &error)) << error;
        visitors = file.Games.at(0).VisitorTeam;
        home = file.Games.at(0).HomeTeam;
    }
};

} // namespace

TEST(OversizedFiles, AutoSeasonRefusesEachFileNamingItAndAddsNothing) {
    struct Case {
        const char* name;
        std::string (*file)(const SeasonInFolder&);
        const char* named; // how the message names the file
    };
    const Case cases[] = {
        {"the schedule", [](const SeasonInFolder& s) { return s.schedule; },
         "The auto-season file \""},
        {"the game tables", [](const SeasonInFolder& s) { return s.dir.path("Game.dat"); },
         "The game tables file \""},
        {"the visitors' team file",
         [](const SeasonInFolder& s) { return s.g->league.Teams[s.visitors].TeamFile; },
         "The team file \""},
        // Read after the game is played, to add it.
        {"the home team's statistics file",
         [](const SeasonInFolder& s) { return s.g->league.Teams[s.home].StatFile; },
         "The season statistics file \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonInFolder season("vud_oversized_auto_season");
        const std::string padded = c.file(season);
        ASSERT_TRUE(PadWithZeros(padded, ThreeGigabytes));
        const auto before = FolderState(season.dir.dir);
        AutoSeasonResult r;
        EXPECT_NO_THROW(r = RunAutoSeason(*season.g, season.schedule, season.dir.path("Game.dat")));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.gamesPlayed, 0);
        EXPECT_NE(r.message.find(c.named + padded + TooLong()), std::string::npos) << r.message;
        EXPECT_EQ(FolderState(season.dir.dir), before);
    }
}

TEST(OversizedFiles, TheSeasonIsNotReadAndNothingChanges) {
    SeasonInFolder season("vud_oversized_season");
    const std::string path = season.dir.path("sample.vud");
    ASSERT_TRUE(PadWithZeros(path, ThreeGigabytes));
    const auto before = FolderState(season.dir.dir);
    League league;
    league.LeagueName = "kept";
    league.NumTeams = 2;
    SeasonReading reading;
    EXPECT_NO_THROW(reading = ReadSeason(path, league));
    EXPECT_FALSE(reading.read);
    EXPECT_EQ(reading.repairs, "");
    EXPECT_EQ(league.LeagueName, "kept");
    EXPECT_EQ(league.NumTeams, 2);
    EXPECT_EQ(FolderState(season.dir.dir), before);
}

TEST(OversizedFiles, OpenGameRefusesTheSavedGameNamingItAndChangesNothing) {
    const TempDir dir("vud_oversized_saved_game");
    const std::string path = dir.path("VUDSave.dat");
    {
        window_fixture::WindowGame w;
        w.ReadSeason();
        w.NewGame(2, 5, 4, 36);
        std::string error;
        ASSERT_TRUE(SaveGame(w.g, &error, path)) << error;
    }
    ASSERT_TRUE(PadWithZeros(path, ThreeGigabytes));
    window_fixture::WindowGame fresh;
    fresh.ReadSeason();
    const auto calls = fresh.recording.calls.size();
    OpenGameResult result;
    EXPECT_NO_THROW(result = OpenGame(fresh.g, path, (fs::path(VUD_DATA) / "Game.dat").string()));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "The saved game \"" + path + TooLong());
    EXPECT_EQ(fresh.recording.calls.size(), calls);
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        EXPECT_EQ(fresh.g.team[side].TeamIndex, 0);
        EXPECT_EQ(fresh.g.team[side].NumPlayers, 0);
    }
}
