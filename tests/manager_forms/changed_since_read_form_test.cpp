// The roster screen's Save Team over a team file another program changed since the team was
// read: the question, over the roster screen with No as its default, names the file, the player
// the other program moved, where he is now and where a Yes leaves him; No writes nothing and
// keeps the edit, Yes writes the team.

#include "forms_fixture.h"

#include "common/team_file.h"
#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager/core/transfers.h"

#include <filesystem>

TEST_F(FormsTest, SaveTeamAsksBeforeItWritesOverAPlayerAnotherProgramMoved) {
    TempDir dir(ScratchName("mgrforms_changed_since_read"));
    for (const auto& entry : std::filesystem::directory_iterator(VUD_DATA))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), dir.path(entry.path().filename()));
    const InFolder in(dir.dir);
    std::string error;
    ASSERT_TRUE(ClickLoadNew(m(), w->leagueScreen(), std::string("sample.vud"), &error)) << error;
    ASSERT_TRUE(ClickLoadNewTeam(m(), w->leagueScreen(), 1, &error)) << error;
    w->OpenRosterScreen();
    m().CurrentTeam.Players[2].num(PF::Years) += 1;

    // Another program moves Dalinger from Quillmoor to Tarrowvale.
    {
        auto other = NewManager();
        LeagueScreen s;
        ASSERT_TRUE(ClickLoadNew(*other, s, std::string("sample.vud"), &error)) << error;
        ASSERT_TRUE(ClickLoadNewTeam(*other, s, 1, &error)) << error;
        other->PlayerToMove = 1;
        RosterScreen screen;
        const TransferResult r = TransferPlayer(*other, screen, BuildTransferList(*other), "2",
                                                [](const std::string&) { return true; });
        ASSERT_EQ(r.Outcome, TransferOutcome::Moved) << r.Message;
    }
    const std::string moved = Slurp("quillmoor.tm");
    const std::string dalinger = FullName(m().CurrentTeam.Players[1]);
    const std::string question =
        "The team file \"quillmoor.tm\" has changed since this program read it: another "
        "program, or an edit by hand, wrote it since. It no longer holds " +
        dalinger + ", who is on the team here. " + dalinger +
        " is now on Tarrowvale (\"tarrowvale.tm\"). Saving writes the team as it is here over "
        "that change. After a Yes, " +
        dalinger +
        " is on both Quillmoor and Tarrowvale. To keep both changes, answer No, then load the "
        "team again and redo the edit. Save anyway?";
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        Click(roster(), "cmdSaveTeam");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, question);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
        EXPECT_EQ(dialogs.shown()[0].owner, "frmLineups");
    }
    EXPECT_EQ(Slurp("quillmoor.tm"), moved);
    EXPECT_TRUE(TeamChanged(m()));
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Yes);
        Click(roster(), "cmdSaveTeam");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, question);
    }
    EXPECT_EQ(Slurp("quillmoor.tm"), FormatTeamFile(m().CurrentTeam));
    EXPECT_FALSE(TeamChanged(m()));
}
