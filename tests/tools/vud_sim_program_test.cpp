// The built vud-sim over a copy of the sample season: it plays the season as it stands, and it
// refuses, with a non-zero exit status and a message naming team, formation and place, a game
// in which a side has nobody in a place it needs.

#include "common/lineup_places.h"
#include "common/team_file.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

ProgramRun RunSimulator(const TempDir& dir, const std::string& arguments) {
    const std::string out = dir.path("out.txt"), err = dir.path("err.txt");
    const std::string command = std::string("\"") + VUD_SIM_PROGRAM + "\" --dir \"" +
                                dir.dir.string() + "\" " + arguments + " >\"" + out + "\" 2>\"" +
                                err + "\"";
    const int raw = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(out);
    run.err = Slurp(err);
    return run;
}

} // namespace

TEST(VudSimProgram, PlaysTheSampleSeasonAndRefusesASideWithAnEmptyPlace) {
    if (!fs::exists(std::string(VUD_DATA) + "/Game.dat"))
        GTEST_SKIP() << "no sample season in data/";
    TempDir dir("vud_sim_program");
    for (const auto& entry : fs::directory_iterator(VUD_DATA))
        if (entry.path().extension() != ".jpg")
            fs::copy(entry.path(), dir.dir / entry.path().filename());

    // Every place of the sample league is filled: its games are played.
    const ProgramRun played = RunSimulator(dir, "--games 2 --seed 7");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("seed 7"), std::string::npos) << played.out;

    // Pelloran (the visitors of game 1) cut to 29 players by hand, its lineups left naming the
    // rows it no longer has.
    auto team = std::make_unique<Team>();
    std::string error;
    const std::string file = dir.path("pelloran.tm");
    ASSERT_TRUE(ReadTeamFile(file, *team, &error)) << error;
    team->NumPlayers = 29;
    const std::string places = EmptyNeededPlacesText(*team);
    ASSERT_NE(places, "");
    std::ofstream(file, std::ios::binary) << FormatTeamFile(*team);
    const ProgramRun refused = RunSimulator(dir, "--games 2 --seed 7");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("vud-sim: seed 7, game 1: Pelloran cannot play: " + places +
                               "\nFill them in the league manager."),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(refused.out.find("Pelloran"), std::string::npos) << refused.out; // no score
}

// A season given with --season from another folder names its files from --dir, the working
// folder: said on the error output, and the games are played; the sample in --dir says nothing.
TEST(VudSimProgram, ASeasonOutsideTheWorkingFolderIsToldOnTheErrorOutput) {
    if (!fs::exists(std::string(VUD_DATA) + "/Game.dat"))
        GTEST_SKIP() << "no sample season in data/";
    TempDir dir("vud_sim_folders");
    for (const auto& entry : fs::directory_iterator(VUD_DATA))
        if (entry.path().extension() != ".jpg")
            fs::copy(entry.path(), dir.dir / entry.path().filename());
    const TempDir other("vud_sim_folders_season");
    fs::copy_file(dir.dir / "sample.vud", other.dir / "kept-apart.vud");

    const ProgramRun apart =
        RunSimulator(dir, "--games 1 --seed 3 --season \"" + other.path("kept-apart.vud") + "\"");
    EXPECT_EQ(apart.status, 0) << apart.err;
    EXPECT_EQ(apart.err,
              "vud-sim: The files this league names are taken from the working folder \"" +
                  fs::canonical(dir.dir).string() + "\", not from \"" +
                  fs::canonical(other.dir).string() + "\", where the league file lies.\n");
    EXPECT_NE(apart.out.find("seed 3"), std::string::npos) << apart.out;

    const ProgramRun inside = RunSimulator(dir, "--games 1 --seed 3 --season sample.vud");
    EXPECT_EQ(inside.status, 0) << inside.err;
    EXPECT_EQ(inside.err, "");
    // The same games either way: the files read are the same.
    EXPECT_EQ(inside.out.substr(0, inside.out.find("games_per_second")),
              apart.out.substr(0, apart.out.find("games_per_second")));
}
