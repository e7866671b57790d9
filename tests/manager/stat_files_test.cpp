#include "manager/core/stat_files.h"
#include "manager/core/team_buffers.h"
#include "manager_fixture.h"

#include "common/season_stats_file.h"
#include "common/team_file.h"

#include "common/numbers.h"

#include <filesystem>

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
    tmp.file("t12.sts", "last season");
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
    EXPECT_EQ(Slurp(tmp.path("t12.sts")), "last season");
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
               tmp.file(name + ".sts", "last season"));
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
    EXPECT_EQ(Slurp(tmp.path("t1.sts")), "last season");
    const auto report = ClickZeroStats(*m, answer(true));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Written, 2);
    EXPECT_NE(report->Message().find("2 statistics files now hold every figure 0."),
              std::string::npos);
    EXPECT_NE(report->Message().find("City3"), std::string::npos);
    EXPECT_EQ(CountLines(Slurp(tmp.path("t1.sts"))), 26 + 73 * 4);

    // Create Stat File names the team's file and says when it is written.
    CreateTeam(*m, 2);
    tmp.file("t2.sts", "last season");
    asked.clear();
    StatFileResult result = ClickCreateStatFile(*m, answer(false));
    EXPECT_EQ(result.Outcome, StatFileOutcome::Declined);
    EXPECT_NE(asked.find(tmp.path("t2.sts")), std::string::npos) << asked;
    EXPECT_EQ(Slurp(tmp.path("t2.sts")), "last season");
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
