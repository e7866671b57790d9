// A change stopped after its first rename whose other file was changed since its journal was
// written (by an older program, or by hand) keeps its new version of that file beside it, as
// "<file>.unapplied-<writer>-<count>", which no program removes. Every opening of the league, in
// either program, tells it while it lies there: what it holds that the file does not (the players
// by name, the games of a statistics file) and what to do, which the programs can follow: put it
// in place of the file, then make again what was changed in the file since.

#include "common/file_set_write.h"
#include "common/league_file.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"
#include "game/window/core/season_reading.h"
#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager/core/team_buffers.h"
#include "manager/core/transfers.h"
#include "manager_fixture.h"

#include "hostile_folders.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Killed {};

const AskYesNo Yes = [](const std::string&) { return true; };

// What opening the league tells, in the manager or in the game.
std::string OpeningTells(bool game) {
    if (game) {
        League league;
        return ReadSeason("sample.vud", league).repairs;
    }
    auto m = NewManager();
    LeagueScreen s;
    std::string error, told;
    EXPECT_TRUE(LoadManagerTables(m->Tables, &error, "Manager.dat")) << error;
    EXPECT_TRUE(ClickLoadNew(*m, s, std::string("sample.vud"), &error, &told)) << error;
    return told;
}

// The one new version kept beside file, by name; empty when there is none.
std::string KeptBeside(const std::string& file) {
    std::string kept;
    for (const auto& entry : fs::directory_iterator("."))
        if (const std::string name = entry.path().filename().string();
            name.starts_with(file + ".unapplied-")) {
            EXPECT_EQ(kept, "") << "two kept versions";
            kept = name;
        }
    return kept;
}

std::unique_ptr<Team> TeamIn(const std::string& file) {
    auto team = std::make_unique<Team>();
    std::string error;
    EXPECT_TRUE(ReadTeamFile(file, *team, &error)) << error;
    return team;
}

std::string Advice(const std::string& kept, const std::string& file) {
    return " To take that change, rename \"" + kept + "\" to \"" + file +
           "\", in place of the file, then make again what was changed in \"" + file + "\" since.";
}

std::string ToldAgain(const std::string& kept, const std::string& file,
                      const std::string& difference) {
    return "\"" + kept + "\" lies beside \"" + file + "\": it is the new version of \"" + file +
           "\" from a change that a program stopped part-way, kept there as the file was changed "
           "after that change began." +
           difference + Advice(kept, file);
}

} // namespace

// Dalinger's transfer from Quillmoor to Tarrowvale, stopped after Quillmoor's rename; then an
// older program signs a player to Tarrowvale over it. The kept Tarrowvale, the only one holding
// Dalinger, is told at the first opening and again at the second and third, in each program.
TEST(KeptVersions, AKeptTeamIsToldAtEveryOpeningWithThePlayersItMoves) {
    for (const bool gameFirst : {false, true}) {
        SCOPED_TRACE(gameFirst ? "the game opens it first" : "the manager opens it first");
        const SampleFolder f("mgr_kept_team");
        auto b = NewManager();
        {
            LeagueScreen s;
            std::string error;
            ASSERT_TRUE(LoadManagerTables(b->Tables, &error, "Manager.dat")) << error;
            ASSERT_TRUE(ClickLoadNew(*b, s, std::string("sample.vud"), &error)) << error;
            ASSERT_TRUE(ClickLoadNewTeam(*b, s, 1, &error)) << error;
        }
        b->PlayerToMove = 1;
        const std::string dalinger = FullName(b->CurrentTeam.Players[1]);
        RosterScreen screen;
        SetFileSetStepForTests([](FileSetStep step) {
            if (step == FileSetStep::FirstFileRenamed) throw Killed{};
        });
        EXPECT_THROW(TransferPlayer(*b, screen, BuildTransferList(*b), "2", Yes), Killed);
        SetFileSetStepForTests(nullptr);
        // An older program, which finishes nothing first, writes over the stopped change.
        auto signed_ = TeamIn("tarrowvale.tm");
        signed_->Players[++signed_->NumPlayers] = MakePlayer("Sholto", "IDSHOLTO");
        f.dir.file("tarrowvale.tm", FormatTeamFile(*signed_));
        std::string error;

        const std::string first = OpeningTells(gameFirst);
        const std::string kept = KeptBeside("tarrowvale.tm");
        ASSERT_NE(kept, "");
        const std::string difference = " It holds " + dalinger +
                                       ", who is not in \"tarrowvale.tm\". \"tarrowvale.tm\" holds "
                                       "FSholto Sholto, who is not in it.";
        EXPECT_EQ(first, "The file \"tarrowvale.tm\" was changed after a program stopped part-way "
                         "through a change of \"quillmoor.tm\" and \"tarrowvale.tm\", so that "
                         "change's new version of \"tarrowvale.tm\" was not put in its place: it "
                         "is kept beside it as \"" +
                             kept + "\"." + difference + Advice(kept, "tarrowvale.tm"));
        for (const bool game : {false, true})
            for (int opening = 2; opening <= 3; ++opening)
                EXPECT_EQ(OpeningTells(game), ToldAgain(kept, "tarrowvale.tm", difference))
                    << (game ? "the game's opening " : "the manager's opening ") << opening;

        // Done as told: the kept version in place, then Sholto signed again.
        fs::rename(kept, "tarrowvale.tm");
        auto taken = TeamIn("tarrowvale.tm");
        taken->Players[++taken->NumPlayers] = MakePlayer("Sholto", "IDSHOLTO");
        ASSERT_TRUE(WriteTeamFile("tarrowvale.tm", *taken, &error)) << error;
        EXPECT_EQ(OpeningTells(false), "");
        EXPECT_EQ(OpeningTells(true), "");
        const auto quillmoor = TeamIn("quillmoor.tm"), tarrowvale = TeamIn("tarrowvale.tm");
        int holders = 0;
        for (const Team* team : {quillmoor.get(), tarrowvale.get()})
            for (int p = 1; p <= team->NumPlayers; ++p)
                holders += FullName(team->Players[p]) == dalinger;
        EXPECT_EQ(holders, 1);
    }
}

// A game added to both statistics files, stopped after the first rename; then another game is
// added to the second file over it. The kept version is told with the games each holds.
TEST(KeptVersions, AKeptStatisticsFileIsToldWithTheGamesItHolds) {
    const SampleFolder f("mgr_kept_stats");
    const auto withGames = [](const std::string& file, int wins, int losses, int ties) {
        SeasonStats stats;
        std::string error;
        EXPECT_TRUE(ReadSeasonStatsFile(file, stats, &error)) << error;
        stats.Totals[SeasonTotal::Wins] += wins;
        stats.Totals[SeasonTotal::Losses] += losses;
        stats.Totals[SeasonTotal::Ties] += ties;
        return SeasonStatsText(stats, ReservedLines::Empty);
    };
    WriteKilledAt(FileSetStep::FirstFileRenamed,
                  {{"quillmoor.sts", withGames("quillmoor.sts", 1, 0, 0)},
                   {"tarrowvale.sts", withGames("tarrowvale.sts", 0, 1, 0)}});
    f.dir.file("tarrowvale.sts", withGames("tarrowvale.sts", 1, 0, 1));

    const std::string first = OpeningTells(false);
    const std::string kept = KeptBeside("tarrowvale.sts");
    ASSERT_NE(kept, "");
    const std::string difference =
        " It holds 1 game (wins, losses and ties) and \"tarrowvale.sts\" holds 2 games.";
    EXPECT_NE(first.find("it is kept beside it as \"" + kept + "\"." + difference),
              std::string::npos)
        << first;
    for (const bool game : {false, true})
        for (int opening = 2; opening <= 3; ++opening)
            EXPECT_EQ(OpeningTells(game), ToldAgain(kept, "tarrowvale.sts", difference))
                << (game ? "the game's opening " : "the manager's opening ") << opening;
}
