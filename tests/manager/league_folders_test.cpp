// A league opened from outside the working folder: the keeper is told as it opens where its
// files are taken from, and every question and message names those files with their folder.
#include "manager/core/league_files.h"
#include "manager/core/stat_files.h"
#include "manager/core/team_buffers.h"
#include "manager/core/transfers.h"
#include "manager_fixture.h"

#include "common/team_file.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The sample season copied into w3/, the working folder, and its league file alone into
// jw/season/ (the league of another keeper, whose team files stay behind).
struct TwoFolders {
    TempDir root{std::string("mgr_folders_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    fs::path w3 = root.dir / "w3", season = root.dir / "jw" / "season";
    TwoFolders() {
        fs::create_directories(season);
        fs::copy(VUD_DATA, w3, fs::copy_options::recursive);
        fs::copy_file(w3 / "sample.vud", season / "sample.vud");
    }
    std::string inW3(const std::string& name) const { return (fs::canonical(w3) / name).string(); }
    std::string told() const {
        return "The files this league names are taken from the working folder \"" +
               fs::canonical(w3).string() + "\", not from \"" + fs::canonical(season).string() +
               "\", where the league file lies.";
    }
};

AskYesNo Recording(std::vector<std::string>& asked, bool yes) {
    return [&asked, yes](const std::string& q) {
        asked.push_back(q);
        return yes;
    };
}

} // namespace

TEST(LeagueFolders, EitherLoadOfALeagueOutsideTheWorkingFolderSaysWhereItsFilesAreTaken) {
    TwoFolders f;
    const InFolder in(f.w3);
    // The older layout of the same league, beside it.
    std::ofstream((f.season / "old.lg").string(), std::ios::binary)
        << "Old League\r\n 1\r\n 1\r\nOnly\r\n 1\r\n 46\r\n 20\r\nQuillmoor\r\nLanterns\r\n"
           "quillmoor.tm\r\nquillmoor.sts\r\n";
    auto m = NewManager();
    LeagueScreen s;
    std::string error, repairs, folders;
    ASSERT_TRUE(ClickLoadNew(*m, s, (f.season / "sample.vud").string(), &error, &repairs, &folders))
        << error;
    EXPECT_EQ(folders, f.told());
    // The rule stays: the row's relative path is taken from the working folder.
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error;
    EXPECT_EQ(m->CurrentTeam.FileName, "quillmoor.tm");
    EXPECT_EQ(FormatTeamFile(m->CurrentTeam), Slurp((f.w3 / "quillmoor.tm").string()));
    ASSERT_TRUE(ClickLoadOld(*m, s, (f.season / "old.lg").string(), &error, &repairs, &folders))
        << error;
    EXPECT_EQ(folders, f.told());
    // A relative name for the league file is taken from the working folder too.
    ASSERT_TRUE(ClickLoadOld(*m, s, std::string("../jw/season/old.lg"), &error, &repairs, &folders))
        << error;
    EXPECT_EQ(folders, f.told());
}

TEST(LeagueFolders, TheSampleInTheWorkingFolderIsToldNothingAndWrittenByteForByte) {
    TwoFolders f;
    const InFolder in(f.w3);
    const std::string league = (f.w3 / "sample.vud").string();
    const std::string bytes = Slurp(league);
    auto m = NewManager();
    LeagueScreen s;
    std::string error, repairs, folders = "not cleared";
    ASSERT_TRUE(ClickLoadNew(*m, s, league, &error, &repairs, &folders)) << error;
    EXPECT_EQ(folders, "");
    std::vector<std::string> asked;
    // Nothing to ask: the file holds the new layout, and the counts agree.
    ASSERT_TRUE(ClickSaveNew(*m, Recording(asked, false), &error)) << error;
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Slurp(league), bytes);
    // The question names the files as the league does.
    EXPECT_FALSE(ClickZeroStats(*m, Recording(asked, false)));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("\n    quillmoor.sts\n"), std::string::npos) << asked[0];
    // A team saved is the file read.
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 2, &error)) << error;
    const std::string team = Slurp((f.w3 / m->CurrentTeam.FileName).string());
    ASSERT_TRUE(SaveTeamAsked(*m, Recording(asked, false), &error)) << error;
    EXPECT_EQ(Slurp((f.w3 / m->CurrentTeam.FileName).string()), team);
}

TEST(LeagueFolders, ZeroStatsFilesNamesTheFilesWithTheirFolderAndThoseItWouldCreate) {
    TwoFolders f;
    const InFolder in(f.w3);
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    ASSERT_TRUE(ClickLoadNew(*m, s, (f.season / "sample.vud").string(), &error)) << error;
    fs::remove(f.w3 / "tarrowvale.sts");
    const std::string kept = Slurp((f.w3 / "quillmoor.sts").string());
    std::vector<std::string> asked;
    EXPECT_FALSE(ClickZeroStats(*m, Recording(asked, false)));
    ASSERT_EQ(asked.size(), 1u);
    const std::string& q = asked[0];
    // The eight files there are zeroed, their season lost; the missing one is created.
    const auto lost =
        q.find("the season they hold is lost:\n    " + f.inW3("quillmoor.sts") + "\n    ");
    const auto created = q.find("\n\nIt creates these season statistics files, every figure "
                                "0:\n    " +
                                f.inW3("tarrowvale.sts") + "\n\nGo on?");
    EXPECT_NE(lost, std::string::npos) << q;
    EXPECT_NE(created, std::string::npos) << q;
    EXPECT_EQ(q.find("\n    quillmoor.sts"), std::string::npos) << q;
    EXPECT_EQ(q.substr(lost, created - lost).find("tarrowvale"), std::string::npos) << q;
    // A No writes nothing, and creates nothing.
    EXPECT_EQ(Slurp((f.w3 / "quillmoor.sts").string()), kept);
    EXPECT_FALSE(fs::exists(f.w3 / "tarrowvale.sts"));
    // With none of the files there, the question only says what it creates.
    for (const auto& entry : fs::directory_iterator(f.w3))
        if (entry.path().extension() == ".sts") fs::remove(entry.path());
    asked.clear();
    EXPECT_FALSE(ClickZeroStats(*m, Recording(asked, false)));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("Zero Stats Files creates these season statistics files, every "
                             "figure 0:\n    " +
                                 f.inW3("quillmoor.sts") + "\n",
                             0),
              0u)
        << asked[0];
    EXPECT_EQ(asked[0].find("lost"), std::string::npos) << asked[0];
}

TEST(LeagueFolders, EveryQuestionAndMessageNamesTheLeaguesFilesWithTheirFolder) {
    TwoFolders f;
    const InFolder in(f.w3);
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    ASSERT_TRUE(ClickLoadNew(*m, s, (f.season / "sample.vud").string(), &error)) << error;
    std::vector<std::string> asked;
    struct Case {
        const char* what;
        std::function<std::string()> text; // the question or message
        std::string names;                 // the file it must name with its folder
    };
    const Case cases[] = {
        {"Create on a row whose file exists", [&] { return CreateTeamQuestion(*m, 1); },
         "quillmoor.tm"},
        {"a row's file missing",
         [&] {
             LeagueRow(*m, 1, 3)->TeamFile = "missing.tm";
             std::string why;
             EXPECT_FALSE(ClickLoadNewTeam(*m, s, 3, &why));
             return why;
         },
         "missing.tm"},
        {"a team file of the new layout at the old Load",
         [&] {
             std::string why;
             EXPECT_FALSE(ClickEditTeam(*m, s, 1, &why));
             return why;
         },
         "quillmoor.tm"},
        {"Create Stat File",
         [&] {
             EXPECT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error;
             asked.clear();
             ClickCreateStatFile(*m, Recording(asked, false));
             return asked.empty() ? std::string() : asked[0];
         },
         "quillmoor.sts"},
        {"Create Stat File, failed",
         [&] {
             const FailWritesTo full("quillmoor.sts");
             return ClickCreateStatFile(*m, Recording(asked, true)).Message;
         },
         "quillmoor.sts"},
        {"the save over a team read in the older layout",
         [&] {
             m->CurrentTeam.FromOldLayout = true;
             const std::string q = SaveTeamQuestion(*m);
             m->CurrentTeam.FromOldLayout = false;
             return q;
         },
         "quillmoor.tm"},
        {"Save Team, failed",
         [&] {
             const FailWritesTo full("quillmoor.tm");
             std::string why;
             EXPECT_FALSE(SaveTeamAsked(*m, Recording(asked, true), &why));
             return why;
         },
         "quillmoor.tm"},
        {"a transfer to a team whose file is missing",
         [&] {
             LeagueRow(*m, 1, 2)->TeamFile = "gone.tm";
             m->PlayerToMove = 1;
             const auto list = BuildTransferList(*m);
             RosterScreen screen;
             return TransferPlayer(*m, screen, list, "2", Recording(asked, true)).Message;
         },
         "gone.tm"},
        {"Zero Stats Files' report of a team skipped",
         [&] {
             LeagueRow(*m, 1, 2)->TeamFile = "gone.tm";
             const auto report = ClickZeroStats(*m, Recording(asked, true));
             return report ? report->Message() : std::string();
         },
         "gone.tm"},
    };
    for (const Case& c : cases) {
        const std::string text = c.text();
        EXPECT_NE(text.find("\"" + f.inW3(c.names) + "\""), std::string::npos)
            << c.what << ": " << text;
        EXPECT_EQ(text.find("\"" + c.names + "\""), std::string::npos) << c.what << ": " << text;
    }
}
