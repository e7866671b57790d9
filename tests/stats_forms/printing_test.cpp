// The print jobs through the Qt printer: the print dialog (scripted), a cancel, a failing job,
// and real PDF files whose text holds the pages.
#include "game/stats/print_jobs.h"
#include "game/stats/season_update.h"
#include "game/window/forms/stats_printing.h"
#include "stats_forms_fixture.h"

#include <QComboBox>

#include <filesystem>

using namespace game_forms;

using namespace stats_forms;
using platform::Answer;
using platform::DialogKind;

TEST_F(StatsFormsTest, CancelledPrintDialogPrintsNothing) {
    // The next print dialog is scripted to be cancelled, so no file is chosen.
    h.dialogs.CancelPrint();
    h.item("mnuPrint")->trigger();
    ASSERT_EQ(h.dialogs.shown().size(), 1u);
    EXPECT_EQ(h.dialogs.shown()[0].kind, DialogKind::Print);
    EXPECT_EQ(h.dialogs.shown()[0].caption, StatsDocumentName);
    // Printing from the menu gives the main window as the dialog's owner.
    EXPECT_EQ(h.dialogs.shown()[0].owner, "frmVUDMain");
    // The dialog comes before any drawing, so a cancel leaves the output unset rather than
    // switched to the printer.
    EXPECT_EQ(h.g().screen.StatsOutput, nullptr); // the pages were never drawn

    // The window's Print in the standings view: the same.
    h.item("mnuStandings")->trigger();
    h.dialogs.CancelPrint();
    h.click("cmdPrint");
    ASSERT_EQ(h.dialogs.shown().size(), 2u);
    // The window's own Print button makes the statistics window the owner instead.
    EXPECT_EQ(h.dialogs.shown()[1].owner, "frmGameStats");
    // StatsOutput still points at the canvas the standings were drawn on, since a cancelled print
    // does not switch it.
    EXPECT_EQ(h.g().screen.StatsOutput, &h.canvas());
}

TEST_F(StatsFormsTest, AFailedJobIsToldAndNothingElseChanges) {
    // The folder in this path does not exist, so writing the PDF must fail.
    const std::string pdf = dir.path("no such folder/statistics.pdf");
    h.item("mnuCummStats")->trigger();
    emit static_cast<QComboBox*>(h.statsControl("comTeamList"))->activated(2);
    // Leaders is the view open when Print is pressed, so the window's job takes the path that
    // reads every team's file.
    h.item("mnuLeaders")->trigger(); // its print would read every team's file
    h.click("optCatagory", 3);
    const auto drawn = h.canvas().texts();
    const std::string loaded = h.g().season.FileName;
    const int team = h.g().screen.StatsTeam;
    // Both the menu item and the window's button are checked against the same state saved before
    // the loop.
    for (const char* where : {"mnuPrint", "cmdPrint"}) {
        SCOPED_TRACE(where);
        const std::size_t before = h.dialogs.shown().size();
        // Both answers are queued before the trigger: the file for the print dialog, then Ok for
        // the failure box.
        h.dialogs.ChoosePrintFile(pdf);
        h.dialogs.AnswerMessage(Answer::Ok);
        // The first letter tells a menu item ("mnu") from a window button ("cmd").
        if (where[0] == 'm')
            h.item(where)->trigger();
        else
            h.click(where);
        // Each attempt adds two dialogs, the print dialog and the failure box.
        ASSERT_EQ(h.dialogs.shown().size(), before + 2);
        const auto& box = h.dialogs.shown().back();
        EXPECT_EQ(box.kind, DialogKind::MessageBox);
        EXPECT_EQ(box.text, PrintFailureText("the file \"" + pdf + "\" could not be written"));
        EXPECT_EQ(box.caption, "VIZ Evuzezav uro Durizad");
        EXPECT_FALSE(std::filesystem::exists(pdf));
        // The drawing, the window's visibility, the loaded season, the chosen team and the output
        // are all as before the failed job.
        EXPECT_EQ(h.canvas().texts(), drawn);
        EXPECT_FALSE(h.stats().isHidden());
        EXPECT_EQ(h.g().season.FileName, loaded);
        EXPECT_EQ(h.g().screen.StatsTeam, team);
        EXPECT_EQ(h.g().screen.StatsOutput, &h.canvas());
    }
}

TEST_F(StatsFormsTest, GameSheetsPrintToARealPdf) {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    std::string error;
    // League rows 1 and 2 play as visitors and home, and seed 7 makes the game repeat the same way
    // each run.
    ASSERT_TRUE(PlaySampleGame(h.g(), 1, 2, 7, &error)) << error;
    const std::string pdf = dir.path("game.pdf");
    h.dialogs.ChoosePrintFile(pdf);
    h.item("mnuPrint")->trigger();
    EXPECT_EQ(h.dialogs.shown().size(), 1u);                 // the dialog alone: no failure
    // After the job StatsOutput points at the printer, not back at the window.
    EXPECT_EQ(h.g().screen.StatsOutput, &TheStatsPrinter()); // the printer stays the output

    const auto pages = PdfPages(pdf);
    // Pages 0 and 1 are the two team sheets, visitors first.
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        for (const char* heading : {"Passing", "RECEIVING", "FUMBLE RETURNS", "INTERCEPTIONS"})
            EXPECT_TRUE(Contains(pages[side], heading)) << heading << "\n" << pages[side];
    }
    // The first page is the visitors' sheet, not an empty one: each side's passers are on its
    // own page.
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        // pages[side - 1] turns the side into a page index, so the visitors' sheet must come
        // first.
        const GameTeam& team = h.g().team[side];
        int passers = 0;
        for (int row = 1; row <= team.NumPlayers; ++row) {
            // Only players with a pass attempt are checked, each by last name on his own side's
            // page.
            if (h.g().side[side].GameStats[row][SC::PassAttempts] == 0) continue;
            ++passers;
            EXPECT_TRUE(Contains(pages[side - 1], team.Players[row].text(PT::LastName)));
        }
        // At least one passer per side keeps the name check from passing with nothing to check.
        EXPECT_GT(passers, 0) << side;
    }
    // The third page is the game summary.
    EXPECT_TRUE(Contains(pages[2], "Time of Posession")) << pages[2];
    EXPECT_TRUE(Contains(pages[2], h.g().team[TeamSide::Home].Name)) << pages[2];

    // The statistics window's drawing is not touched by printing.
    h.item("VisStats")->trigger();
    const auto sheet = h.canvas().texts();
    h.dialogs.ChoosePrintFile(dir.path("again.pdf"));
    h.item("mnuPrint")->trigger();
    // Printing while the visitors' sheet is shown leaves the canvas texts exactly as they were.
    EXPECT_EQ(h.canvas().texts(), sheet);
}

TEST_F(StatsFormsTest, UpdateStatisticsAddsTheGameAndSaysSo) {
    std::string error;
    ASSERT_TRUE(PlaySampleGame(h.g(), 3, 4, 11, &error)) << error;
    // The game was played headless, so the menu item is enabled by hand.
    h.window->EnableMenuItem("mnuUpdateStats", true);
    const std::string visitors = Slurp(h.g().league.Teams[3].StatFile);

    // A No to the question leaves the visitors' file as it was and the item still enabled.
    h.dialogs.AnswerMessage(Answer::No);
    h.item("mnuUpdateStats")->trigger();
    EXPECT_EQ(Slurp(h.g().league.Teams[3].StatFile), visitors);
    EXPECT_TRUE(h.item("mnuUpdateStats")->isEnabled());

    h.dialogs.AnswerMessage(Answer::Yes);
    h.dialogs.AnswerMessage(Answer::Ok);
    h.item("mnuUpdateStats")->trigger();
    // The three dialogs are the first question, the second question and the completion box.
    ASSERT_EQ(h.dialogs.shown().size(), 3u);
    EXPECT_EQ(h.dialogs.shown()[2].text, "Update Completed");
    EXPECT_EQ(h.dialogs.shown()[2].caption, "Update Statistics");
    EXPECT_EQ(h.dialogs.shown()[2].owner, "frmVUDMain");
    EXPECT_NE(Slurp(h.g().league.Teams[3].StatFile), visitors);
    EXPECT_FALSE(h.item("mnuUpdateStats")->isEnabled());
    // StatsTeam ends on the home row, 4.
    EXPECT_EQ(h.g().screen.StatsTeam, 4);

    // A home file that cannot be read: neither file changes and the box says which.
    ASSERT_TRUE(PlaySampleGame(h.g(), 3, 4, 12, &error)) << error;
    const std::string before = Slurp(h.g().league.Teams[3].StatFile);
    // Removing the home team's file makes it the unreadable one in the second update.
    std::filesystem::remove(h.g().league.Teams[4].StatFile);
    h.window->EnableMenuItem("mnuUpdateStats", true);
    h.dialogs.AnswerMessage(Answer::Yes);
    h.dialogs.AnswerMessage(Answer::Ok);
    h.item("mnuUpdateStats")->trigger();
    // The five dialogs are the three above, the new question and the failure box.
    ASSERT_EQ(h.dialogs.shown().size(), 5u);
    EXPECT_TRUE(Contains(h.dialogs.shown()[4].text, h.g().league.Teams[4].StatFile))
        << h.dialogs.shown()[4].text;
    // The visitors' file is readable but still unchanged: neither file is written unless both can
    // be read.
    EXPECT_EQ(Slurp(h.g().league.Teams[3].StatFile), before);
}
