#include "hostile_folders.h"
#include "league_opened.h"
#include "manager/core/stat_files.h"
#include "manager/core/team_buffers.h"
#include "manager_fixture.h"

#include "common/auto_season_progress.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"

#include "common/numbers.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

const AskYesNo Yes = [](const std::string&) { return true; };

} // namespace

TEST(StatFiles, CreateStatFileWritesTheRosterInMemoryWithEveryFigureZero) {
    TempDir tmp("mgr_stat_file");
    for (int n : {30, 0}) {
        auto m = NewManager();
        SetRow(*m, 2, 3, "Gamma", tmp.path("gamma.tm"), tmp.path("gamma.sts"));
        m->CurrentDivision = 2;
        CreateTeam(*m, 3);
        static_cast<Team&>(m->CurrentTeam) = *MakeTeam(n);
        if (n > 0) m->CurrentTeam.Players[2].text(PT::PlayerId) = ""; // an empty ID
        const StatFileResult result = ClickCreateStatFile(*m, Yes);
        ASSERT_EQ(result.Outcome, StatFileOutcome::Written) << result.Message;
        const std::string text = Slurp(tmp.path("gamma.sts"));
        std::string error;
        EXPECT_EQ(CountLines(text), n == 30 ? 2216 : 26);
        EXPECT_EQ(text.substr(0, 4 + (n > 0)), PrintNumber(n) + "\r\n");
        // Read back by the game's reader.
        SeasonStats stats;
        ASSERT_TRUE(ReadSeasonStatsFile(tmp.path("gamma.sts"), stats, &error)) << error;
        EXPECT_EQ(stats.NumPlayers, n);
        if (n > 0) {
            EXPECT_EQ(stats.Names[1][2], "N1");
            EXPECT_EQ(stats.Names[2][3], "");
            EXPECT_EQ(stats.Names[30][3], "IDN30");
            EXPECT_EQ(stats.Stats[30][70], 0);
        }
    }
}

TEST(StatFiles, ARowWhoseStatisticsFileWouldDestroyAnotherFileIsRefused) {
    TempDir tmp("mgr_stat_file_refused");
    auto m = NewManager();
    m->League.FileName = tmp.file("league.vud", "league");
    SetRow(*m, 1, 1, "Alpha", tmp.file("alpha.tm", "team"), "");
    SetRow(*m, 1, 2, "Beta", tmp.path("beta.tm"), tmp.path("alpha.tm"));
    SetRow(*m, 1, 3, "Gamma", tmp.path("gamma.tm"), tmp.path("league.vud"));
    for (int row : {1, 2, 3}) {
        CreateTeam(*m, row);
        bool asked = false;
        const StatFileResult result = ClickCreateStatFile(*m, [&asked](const std::string&) {
            asked = true;
            return true;
        });
        EXPECT_EQ(result.Outcome, StatFileOutcome::Failed) << row;
        EXPECT_FALSE(result.Message.empty());
        EXPECT_FALSE(asked) << row; // refused before any question
    }
    EXPECT_EQ(Slurp(tmp.path("alpha.tm")), "team");
    EXPECT_EQ(Slurp(tmp.path("league.vud")), "league");
}

TEST(StatFiles, ZeroStatsWritesEveryTeamAndSkipsAndNamesTheOnesItCannot) {
    TempDir tmp("mgr_zero_stats");
    auto m = NewManager();
    m->League.FileName = tmp.path("league.vud");
    m->League.NumDivisions = 2;
    m->League.TeamsInDivision[1] = 4;
    m->League.TeamsInDivision[2] = 4;
    for (int d = 1; d <= 2; ++d)
        for (int r = 1; r <= 4; ++r) {
            const std::string name = "t" + std::to_string(d) + std::to_string(r);
            auto team = MakeTeam(10 + r, name + "_");
            ASSERT_TRUE(WriteTeamFile(tmp.path(name + ".tm"), *team, nullptr));
            SetRow(*m, d, r, "City" + std::to_string(d) + std::to_string(r), tmp.path(name + ".tm"),
                   tmp.path(name + ".sts"));
        }
    // Beyond the counts: never written.
    SetRow(*m, 1, 5, "Beyond", tmp.path("t11.tm"), tmp.path("beyond.sts"));
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(3, "Screen");
    m->CurrentTeam.Loaded = true;

    ZeroStatsReport report = ZeroStatsFiles(*m);
    EXPECT_EQ(report.Written, 8);
    EXPECT_EQ(report.Message(), "8 statistics files now hold every figure 0.");
    for (int d = 1; d <= 2; ++d)
        for (int r = 1; r <= 4; ++r) {
            const std::string name = "t" + std::to_string(d) + std::to_string(r);
            const std::string text = Slurp(tmp.path(name + ".sts"));
            EXPECT_EQ(CountLines(text), 26 + 73 * (10 + r)) << name;
            EXPECT_NE(text.find(name + "_1\r\n"), std::string::npos) << name;
        }
    EXPECT_FALSE(std::filesystem::exists(tmp.path("beyond.sts")));
    EXPECT_EQ(m->CurrentTeam.Players[1].text(PT::LastName), "Screen1"); // left as it was

    // One missing team file, one statistics file naming a team file, one empty name.
    std::filesystem::remove(tmp.path("t12.tm"));
    tmp.file("t12.sts", LastSeasonStats());
    LeagueRow(*m, 2, 2)->StatFile = tmp.path("t11.tm");
    LeagueRow(*m, 2, 3)->StatFile = "";
    const std::string t11 = Slurp(tmp.path("t11.tm"));
    report = ZeroStatsFiles(*m);
    EXPECT_EQ(report.Written, 5);
    ASSERT_EQ(report.Skipped.size(), 3u);
    EXPECT_NE(report.Skipped[0].find("City12"), std::string::npos) << report.Skipped[0];
    EXPECT_NE(report.Skipped[0].find("t12.tm"), std::string::npos) << report.Skipped[0];
    EXPECT_NE(report.Skipped[1].find("City22"), std::string::npos) << report.Skipped[1];
    EXPECT_NE(report.Skipped[2].find("City23"), std::string::npos) << report.Skipped[2];
    EXPECT_NE(report.Message().find("City22"), std::string::npos);
    EXPECT_EQ(Slurp(tmp.path("t12.sts")), LastSeasonStats());
    EXPECT_EQ(Slurp(tmp.path("t11.tm")), t11);
    // A division of more rows than the screen holds: nothing is written.
    std::filesystem::remove(tmp.path("t11.sts"));
    m->League.TeamsInDivision[1] = 9;
    report = ZeroStatsFiles(*m);
    EXPECT_EQ(report.Written, 0);
    EXPECT_NE(report.Message().find("A division has 0 to 8 teams; division 1 has 9."),
              std::string::npos)
        << report.Message();
    EXPECT_FALSE(std::filesystem::exists(tmp.path("t11.sts")));
}

TEST(StatFiles, BothButtonsAskFirstNamingTheFilesAndSayWhenDone) {
    TempDir tmp("mgr_stat_questions");
    auto m = NewManager();
    m->League.NumDivisions = 1;
    m->League.TeamsInDivision[1] = 3;
    for (int r = 1; r <= 3; ++r) {
        const std::string name = "t" + std::to_string(r);
        ASSERT_TRUE(WriteTeamFile(tmp.path(name + ".tm"), *MakeTeam(4), nullptr));
        SetRow(*m, 1, r, "City" + std::to_string(r), tmp.path(name + ".tm"),
               tmp.file(name + ".sts", LastSeasonStats()));
    }
    LeagueRow(*m, 1, 3)->StatFile = ""; // skipped: not named in the question
    std::string asked;
    auto answer = [&asked](bool yes) {
        return AskYesNo([&asked, yes](const std::string& q) {
            asked = q;
            return yes;
        });
    };
    EXPECT_FALSE(ClickZeroStats(*m, answer(false)));
    EXPECT_NE(asked.find(tmp.path("t1.sts")), std::string::npos) << asked;
    EXPECT_NE(asked.find(tmp.path("t2.sts")), std::string::npos) << asked;
    EXPECT_EQ(asked.find("t3"), std::string::npos) << asked;
    EXPECT_EQ(Slurp(tmp.path("t1.sts")), LastSeasonStats());
    const auto report = ClickZeroStats(*m, answer(true));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Written, 2);
    EXPECT_NE(report->Message().find("2 statistics files now hold every figure 0."),
              std::string::npos);
    EXPECT_NE(report->Message().find("City3"), std::string::npos);
    EXPECT_EQ(CountLines(Slurp(tmp.path("t1.sts"))), 26 + 73 * 4);

    // Create Stat File names the team's file and says when it is written.
    CreateTeam(*m, 2);
    tmp.file("t2.sts", LastSeasonStats());
    asked.clear();
    StatFileResult result = ClickCreateStatFile(*m, answer(false));
    EXPECT_EQ(result.Outcome, StatFileOutcome::Declined);
    EXPECT_NE(asked.find(tmp.path("t2.sts")), std::string::npos) << asked;
    EXPECT_EQ(Slurp(tmp.path("t2.sts")), LastSeasonStats());
    result = ClickCreateStatFile(*m, answer(true));
    EXPECT_EQ(result.Outcome, StatFileOutcome::Written);
    EXPECT_NE(result.Message.find(tmp.path("t2.sts")), std::string::npos) << result.Message;
    EXPECT_EQ(CountLines(Slurp(tmp.path("t2.sts"))), 26);
    // A file that must not be written is refused without a question.
    CreateTeam(*m, 3);
    asked.clear();
    result = ClickCreateStatFile(*m, answer(true));
    EXPECT_EQ(result.Outcome, StatFileOutcome::Failed);
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(result.Message.empty());
    // And a league of no division is told without a question.
    m->League.NumDivisions = 0;
    const auto none = ClickZeroStats(*m, answer(true));
    ASSERT_TRUE(none);
    EXPECT_TRUE(asked.empty());
    EXPECT_NE(none->Message().find("A league has 1 to 4 divisions; this one has 0."),
              std::string::npos)
        << none->Message();
}

// Zero Stats Files reads the teams before it asks, so that its question names every team it will
// skip and why: a statistics file that is one of the league's own files (a team file, the league
// file, its record of Auto Season, the game's tables) or none, no team file, a team file that
// is missing or does not read back. A No writes nothing; after a Yes
// the report names them again. When every team would be skipped it tells so and asks nothing.
TEST(StatFiles, ZeroStatsNamesInItsQuestionEachTeamItSkipsAndWhy) {
    TempDir tmp("mgr_zero_stats_skips");
    auto m = NewManager();
    m->League.FileName = tmp.file("league.vud", "league");
    m->League.NumDivisions = 2;
    m->League.TeamsInDivision[1] = 8;
    m->League.TeamsInDivision[2] = 1;
    ASSERT_TRUE(WriteTeamFile(tmp.path("alpha.tm"), *MakeTeam(3), nullptr));
    // A last name holding a lone carriage return: the file does not read back.
    auto broken = MakeTeam(2);
    broken->Players[2].text(PT::LastName) = "Sm\rith";
    tmp.file("theta.tm", FormatTeamFile(*broken));
    const std::string record = AutoSeasonProgressPath(tmp.path("league.vud"));
    SetRow(*m, 1, 1, "Alpha", tmp.path("alpha.tm"), tmp.file("alpha.sts", LastSeasonStats()));
    SetRow(*m, 1, 2, "Beta", tmp.path("beta.tm"), tmp.path("alpha.tm"));
    SetRow(*m, 1, 3, "Gamma", tmp.path("gamma.tm"), tmp.path("league.vud"));
    SetRow(*m, 1, 4, "Delta", tmp.path("delta.tm"), record);
    SetRow(*m, 1, 5, "Epsilon", tmp.path("epsilon.tm"), "");
    SetRow(*m, 1, 6, "Zeta", "", tmp.path("zeta.sts"));
    SetRow(*m, 1, 7, "Eta", tmp.path("missing.tm"), tmp.file("eta.sts", LastSeasonStats()));
    SetRow(*m, 1, 8, "Theta", tmp.path("theta.tm"), tmp.path("theta.sts"));
    SetRow(*m, 2, 1, "Iota", tmp.path("iota.tm"), "Game.dat");
    const auto line = [](const std::string& who, const std::string& why) {
        return "\n    " + who + ": " + why;
    };
    const std::string why[] = {
        line("Beta (division 1, row 2)",
             "its statistics file \"" + tmp.path("alpha.tm") + "\" is the team file of Alpha."),
        line("Gamma (division 1, row 3)",
             "its statistics file \"" + tmp.path("league.vud") + "\" is the league file."),
        line("Delta (division 1, row 4)",
             "its statistics file \"" + record +
                 "\" is the record of how far Auto Season got on the season of \"" +
                 tmp.path("league.vud") + "\"."),
        line("Epsilon (division 1, row 5)", "it names no statistics file."),
        line("Zeta (division 1, row 6)", "it names no team file. Its statistics file \"" +
                                             tmp.path("zeta.sts") + "\" is not created."),
        line("Eta (division 1, row 7)", "The team file \"" + tmp.path("missing.tm") + "\""),
        "\" is left as it is.",
        line("Theta (division 1, row 8)", "The team file \"" + tmp.path("theta.tm") + "\""),
        "Its statistics file \"" + tmp.path("theta.sts") + "\" is not created.",
        // Named with its folder: the league lies elsewhere.
        line("Iota (division 2, row 1)",
             "its statistics file \"" + (std::filesystem::current_path() / "Game.dat").string() +
                 "\" is the game's tables."),
    };
    std::vector<std::string> asked;
    const auto answer = [&asked](bool yes) {
        return AskYesNo([&asked, yes](const std::string& q) {
            asked.push_back(q);
            return yes;
        });
    };
    const auto before = FolderSnapshot(tmp.dir);
    EXPECT_FALSE(ClickZeroStats(*m, answer(false)));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("Zero Stats Files sets every figure to 0 in these season statistics "
                             "files; the season they hold is lost:\n    " +
                                 tmp.path("alpha.sts") + "\n\nIt skips these teams:\n    Beta",
                             0),
              0u)
        << asked[0];
    for (const std::string& part : why)
        EXPECT_NE(asked[0].find(part), std::string::npos) << part << "\n in: " << asked[0];
    EXPECT_EQ(FolderSnapshot(tmp.dir), before);

    const auto report = ClickZeroStats(*m, answer(true));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Written, 1);
    EXPECT_EQ(report->Skipped.size(), 8u);
    for (const std::string& part : why)
        EXPECT_NE(report->Message().find(part), std::string::npos) << part;
    EXPECT_EQ(CountLines(Slurp(tmp.path("alpha.sts"))), 26 + 73 * 3);
    EXPECT_EQ(Slurp(tmp.path("eta.sts")), LastSeasonStats());
    EXPECT_FALSE(std::filesystem::exists(tmp.path("theta.sts")));

    // Every team skipped: told at once, no question.
    std::filesystem::remove(tmp.path("alpha.tm"));
    tmp.file("alpha.sts", LastSeasonStats());
    asked.clear();
    const auto none = ClickZeroStats(*m, answer(true));
    ASSERT_TRUE(none);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(none->Written, 0);
    EXPECT_EQ(none->Message().rfind("No statistics file was written.\n\nThese teams' statistics "
                                    "files were not written:\n    Alpha (division 1, row 1): ",
                                    0),
              0u)
        << none->Message();
    EXPECT_NE(none->Message().find("Its statistics file \"" + tmp.path("alpha.sts") +
                                   "\" is left as it is."),
              std::string::npos);
    EXPECT_EQ(Slurp(tmp.path("alpha.sts")), LastSeasonStats());
}

// Quillmoor's row given Pelloran's statistics file: Create Stat File's question says whose file
// it is, so that a Yes is not given to a question that names only the file, and a No keeps
// Pelloran's season byte for byte. Zero Stats Files says the same of the file in its list, and
// whose players it gets. A row whose statistics file is refused is named in the refusal.
TEST(StatFiles, AnotherRowsStatisticsFileIsNamedAsThatRowsInBothQuestions) {
    const SampleFolder f("mgr_stat_file_of_another_row");
    LeagueScreen s;
    auto m = Opened("sample.vud", s);
    std::string error;
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error; // Quillmoor
    SetGridText(*m, s, GridColumn::StatFilename, 1, "pelloran.sts");
    const std::string season = Slurp("pelloran.sts");
    std::vector<std::string> asked;
    const auto answer = [&asked](bool yes) {
        return AskYesNo([&asked, yes](const std::string& q) {
            asked.push_back(q);
            return yes;
        });
    };
    StatFileResult result = ClickCreateStatFile(*m, answer(false));
    EXPECT_EQ(result.Outcome, StatFileOutcome::Declined);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Create Stat File sets every figure to 0 in the season statistics file "
                        "\"pelloran.sts\", which is also the statistics file of Pelloran; the "
                        "season it holds is lost. Go on?");
    EXPECT_EQ(Slurp("pelloran.sts"), season);

    const auto zero = ClickZeroStats(*m, answer(false));
    EXPECT_FALSE(zero);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[1].find("\n    pelloran.sts, also the statistics file of Quillmoor: it gets "
                            "the players of Pelloran (division 2, row 4)\n"),
              std::string::npos)
        << asked[1];
    EXPECT_EQ(Slurp("pelloran.sts"), season);

    result = ClickCreateStatFile(*m, answer(true));
    EXPECT_EQ(result.Outcome, StatFileOutcome::Written) << result.Message;
    EXPECT_EQ(CountLines(Slurp("pelloran.sts")), 26 + 73 * m->CurrentTeam.NumPlayers);

    // A statistics file that is another row's team file: refused, naming the team.
    SetGridText(*m, s, GridColumn::StatFilename, 1, "tarrowvale.tm");
    asked.clear();
    result = ClickCreateStatFile(*m, answer(true));
    EXPECT_EQ(result.Outcome, StatFileOutcome::Failed);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(result.Message, "No statistics file is written for the team \"Quillmoor Lanterns\": "
                              "its statistics file \"tarrowvale.tm\" is the team file of "
                              "Tarrowvale.");
}

// Create Stat File and Zero Stats Files write only over a statistics file. Names typed into a
// row's Stat Filename box, each button answered Yes: the hand-made schedule, a saved game, last
// season's league, another league's record of Auto Season and team file, a text file and the
// programs' temporary and journal names are refused, naming the team and the file, every byte
// kept; an empty file, a statistics file and a new name are written, read back by the season
// reader with the team's players.
TEST(StatFiles, BothButtonsWriteOnlyOverAStatisticsFile) {
    namespace fs = std::filesystem;
    const SampleFolder f("mgr_stat_file_kinds");
    fs::create_directories("other");
    fs::copy_file("ostrevik.tm", "other/ostrevik.tm");
    fs::copy_file(FixturePath("window", "saved_games/home_convert.dat"), "VUDSave.dat");
    fs::copy_file("sample.vud", "last.vud");
    std::ofstream("other.vud.progress", std::ios::binary) << AutoSeasonProgressText({99, 3, 81});
    std::ofstream("notes.txt", std::ios::binary) << "Ring Pelloran about the kickoff time.\r\n";
    LeagueScreen s;
    auto m = Opened("sample.vud", s);
    std::string error;
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error;
    const int players = m->CurrentTeam.NumPlayers;
    const std::string who = LeagueRow(*m, 1, 1)->City + " (division 1, row 1): ";
    struct Case {
        std::string name;
        std::string content; // written first when not empty, or "-" for an empty file
        bool refused;
    };
    const Case cases[] = {
        {"sample.as", "", true},
        {"VUDSave.dat", "", true},
        {"last.vud", "", true},
        {"other.vud.progress", "", true},
        {"other/ostrevik.tm", "", true},
        {"notes.txt", "", true},
        {"quillmoor.sts.12-3.vudtmp", "", true},
        {"vud-changes.12-3.journal", "", true},
        {"empty.sts", "-", false},
        {"old.sts", LastSeasonStats(), false},
        {"new.sts", "", false},
    };
    for (const Case& c : cases)
        for (const bool zero : {false, true}) {
            SCOPED_TRACE(c.name + (zero ? ": Zero Stats Files" : ": Create Stat File"));
            if (!c.content.empty())
                std::ofstream(c.name, std::ios::binary) << (c.content == "-" ? "" : c.content);
            else if (!c.refused)
                fs::remove(c.name);
            SetGridText(*m, s, GridColumn::StatFilename, 1, c.name);
            const bool existed = fs::exists(c.name);
            const std::string bytes = existed ? Slurp(c.name) : "";
            std::vector<std::string> asked;
            const AskYesNo yes = [&asked](const std::string& q) {
                asked.push_back(q);
                return true;
            };
            std::string said;
            if (zero) {
                const auto report = ClickZeroStats(*m, yes);
                ASSERT_TRUE(report);
                said = report->Message();
                EXPECT_EQ(report->Written, c.refused ? 8 : 9) << said;
            } else {
                const StatFileResult result = ClickCreateStatFile(*m, yes);
                said = result.Message;
                EXPECT_EQ(result.Outcome,
                          c.refused ? StatFileOutcome::Failed : StatFileOutcome::Written)
                    << said;
                EXPECT_EQ(asked.empty(), c.refused) << said;
            }
            const std::string named = "\"" + FileInMessage(*m, c.name) + "\"";
            if (c.refused) {
                EXPECT_NE(
                    said.find(
                        (zero ? who : "No statistics file is written for " + TeamTitle(*m) + ": ") +
                        "its statistics file " + named),
                    std::string::npos)
                    << said;
                EXPECT_EQ(fs::exists(c.name), existed);
                if (existed) {
                    EXPECT_EQ(Slurp(c.name), bytes);
                }
                continue;
            }
            SeasonStats stats;
            ASSERT_TRUE(ReadSeasonStatsFile(c.name, stats, &error)) << error;
            EXPECT_EQ(stats.NumPlayers, players);
            EXPECT_EQ(SeasonGames(stats), 0);
        }
    EXPECT_TRUE(ChangeLeftovers(f.dir.dir).empty());
}
