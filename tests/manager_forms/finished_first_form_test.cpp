// The forms tell, over the form whose button wrote, what a writer finished first of a change a
// program stopped part-way (and what of it still waits), with what the button itself says; and
// Zero Stats Files names the record of Auto Season it clears in its question and its report.

#include "forms_fixture.h"

#include "common/auto_season_progress.h"
#include "common/league_file.h"
#include "common/team_file.h"
#include "common/word_lists.h"
#include "manager/core/team_buffers.h"

#include "hostile_folders.h"
#include "recovery_texts.h"

#include <fstream>

TEST_F(FormsTest, TheButtonsThatWriteTellWhatTheyFinishedFirst) {
    TempDir dir(ScratchName("mgrforms_finished_first"));
    TempDir elsewhere(ScratchName("mgrforms_finished_elsewhere"));
    const std::string other = elsewhere.file("other.tm", "other team");
    const std::string league = ShowOneTeamLeague(dir);
    ASSERT_FALSE(league.empty());

    // Save Team over a team file a stopped change shares with another league's file.
    WriteKilledAt(FileSetStep::JournalWritten, {{dir.path("ashby.tm"), "new"}, {other, "new"}});
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(roster(), "cmdSaveTeam");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, ToldInTurn({FinishedText(dir.path("ashby.tm")),
                                                       WaitsText(other), EmptyPlacesNotice(m())}));
        EXPECT_EQ(dialogs.shown()[0].owner, "frmLineups");
    }
    EXPECT_EQ(Slurp(dir.path("ashby.tm")), FormatTeamFile(m().CurrentTeam));

    // Save League over the league file: the league file by its name.
    const std::string another = elsewhere.file("another.tm", "another team");
    WriteKilledAt(FileSetStep::JournalWritten, {{league, "new"}, {another, "new"}});
    w->ReturnToLeagueScreen();
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(leagues(), "cmdSaveNew");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(
            dialogs.shown()[0].text,
            ToldInTurn({FinishedText("league.vud"), WaitsText(another), "The league is saved."}));
        EXPECT_EQ(dialogs.shown()[0].owner, "frmLeagues");
    }

    // Zero Stats Files names the record it clears (the record of the files, taking over the
    // league file's record of an earlier version), and says it is cleared.
    std::ofstream(AutoSeasonProgressPath(league), std::ios::binary)
        << AutoSeasonProgressText({5, 2, 4});
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Yes);
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(leagues(), "cmdZeroStats");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    // Save Team wrote the team as it was before the first change, so that "ashby.tm" holds
    // nothing of that change: Zero Stats Files, reading the team file, undoes the rest of it
    // ("other.tm" keeps what it held) and tells that in front of its question, then what it did.
    EXPECT_EQ(
        dialogs.shown()[0].text,
        ToldInTurn({"The new version of \"" + dir.path("ashby.tm") +
                        "\" that a program stopped part-way had written is gone, and the "
                        "file holds what it held before that change: the whole change was "
                        "undone, and \"" +
                        dir.path("ashby.tm") + "\" and \"" + other + "\" were left as they are.",
                    "Zero Stats Files creates these season statistics files, every figure "
                    "0:\n    " +
                        dir.path("ashby.sts") +
                        "\n\nIt also clears the record of how far Auto Season got on this "
                        "season, \"" +
                        dir.path(AutoSeasonRecordName) +
                        "\", of the runs over these files.\n\nGo on?"}));
    EXPECT_EQ(dialogs.shown()[1].text, "1 statistics file now holds every figure 0. The record of "
                                       "how far Auto Season got on this season is cleared.");
    EXPECT_EQ(Slurp(other), "other team");
    EXPECT_EQ(Slurp(dir.path(AutoSeasonRecordName)), AutoSeasonRecordText({}));
    EXPECT_EQ(Slurp(AutoSeasonProgressPath(league)), AutoSeasonProgressText({5, 2, 4}));
}
