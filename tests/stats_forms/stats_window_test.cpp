// The statistics window through the real main window: its design, the six views in which the
// Statistics menu opens it, and what its controls do.
#include "game/stats/print_jobs.h"
#include "game/window/forms/stats_window_table.h"
#include "platform/fonts.h"
#include "platform/widgets.h"
#include "stats_forms_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>

#include <fstream>
#include <optional>

using namespace game_forms;

using namespace stats_forms;
using platform::Answer;
using platform::CellColumn;
using platform::CellRow;
using platform::DialogKind;

namespace {

const char* const AllControls[] = {"comTeamList", "cmdOffense", "cmdDefense", "cmdKicking",
                                   "cmdSummary",  "cmdPrint",   "cmdExit",    "fraLeaders"};

// Place is a cell column and line, the same units CellColumn and CellRow report.
struct Place {
    int column, line;
};

// Checks a widget's cell column and row against the expected place; `what` labels any failure.
void ExpectAt(QWidget* w, Place p, const std::string& what) {
    EXPECT_EQ(CellColumn(w), p.column) << what;
    EXPECT_EQ(CellRow(w), p.line) << what;
}

} // namespace

TEST(StatsWindowDesign, AsDesigned) {
    TempDir dir(UniqueName());
    // The harness copies the season straight into the temporary folder itself, with no subfolder.
    StatsFormsHarness h(dir.dir);
    // The window is made by its first opener, so one is triggered before FindStatsWindow can find
    // it.
    h.item("mnuStandings")->trigger();
    StatsWindow& w = h.stats();
    EXPECT_EQ(w.windowTitle().toStdString(), "VIZ Evuzezav uro Durizad");
    EXPECT_TRUE(w.isMaximized());

    // Sizes are design sizes in twips and are turned into pixels with TwipsToPixels.
    const struct {
        const char* name;
        const char* caption;
        int left, top, width, height;
        bool bold;
    } controls[] = {
        {"cmdOffense", "Offense", 2160, 0, 1215, 360, true},
        {"cmdDefense", "Defense", 3600, 0, 1215, 360, true},
        {"cmdKicking", "Kicking", 5040, 0, 1215, 375, true},
        {"cmdSummary", "Summary", 6480, 0, 1215, 375, true},
        {"cmdPrint", "&Print", 8040, 0, 1215, 375, true},
        {"cmdExit", "E&xit", 9600, 0, 1215, 375, true},
        {"fraLeaders", "Choose Catagory", 240, 480, 1815, 5775, false},
    };
    for (const auto& c : controls) {
        QWidget* control = h.statsControl(c.name);
        // Only the frame's name starts with 'f'; its caption is a group box title, while every
        // other caption is button text.
        const QString caption = c.name[0] == 'f' ? static_cast<QGroupBox*>(control)->title()
                                                 : static_cast<QPushButton*>(control)->text();
        EXPECT_EQ(caption.toStdString(), c.caption);
        EXPECT_EQ(control->width(), platform::TwipsToPixels(c.width)) << c.name;
        EXPECT_EQ(control->height(), platform::TwipsToPixels(c.height)) << c.name;
        EXPECT_EQ(control->font().bold(), c.bold) << c.name;
        // Every control's font resolves to Liberation Sans.
        EXPECT_EQ(control->font().family().toStdString(), "Liberation Sans");
    }
    // Standings moved Print and Exit; the others stand at their design places.
    EXPECT_EQ(h.statsControl("cmdOffense")->pos(), QPoint(144, 0));
    EXPECT_EQ(h.statsControl("fraLeaders")->pos(), QPoint(16, 32));
    EXPECT_EQ(h.statsControl("comTeamList")->geometry(), QRect(0, 0, 129, 21));

    const char* const categories[] = {
        "Scoring",       "Passing",        "Rushing",  "Receiving",     "Kickoffs",
        "Punts",         "Field Goals",    "Converts", "KO Returns",    "Punt Returns",
        "Interceptions", "Fumble Returns", "Tackles",  "Special Teams", "Sacks"};
    // The category buttons sit in the frame 360 twips apart from 240. For example, button 2 is at
    // 240 + 720 = 960 twips, which is 64 pixels.
    for (int i = 0; i < StatsCategoryButtons; ++i) {
        auto* b = static_cast<QRadioButton*>(h.statsControl("optCatagory", i));
        EXPECT_EQ(b->text().toStdString(), categories[i]);
        EXPECT_EQ(b->parentWidget()->objectName().toStdString(), "fraLeaders");
        EXPECT_EQ(b->pos(), QPoint(8, platform::TwipsToPixels(240 + 360 * i)));
        EXPECT_FALSE(b->font().bold());
    }

    // The pages draw in blue "Arial" 8.25 bold on white.
    const QFont font = h.canvas().font();
    EXPECT_EQ(font.family().toStdString(), "Liberation Sans");
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pixelSize(), platform::PointsToPixels(8.25));
    // The canvas is resized and cleared first so its bottom-right pixel is background only, which
    // must be white.
    h.canvas().resize(400, 200);
    h.canvas().Clear();
    h.canvas().DrawText(1, 1, "WWWW");
    const QImage picture = h.canvas().grab().toImage();
    EXPECT_EQ(picture.pixelColor(399, 199), QColor(Qt::white));
    int blue = 0;
    // The scan counts clearly blue pixels in a box near where the text was drawn; more than 10
    // shows the text is drawn in blue.
    for (int x = 8; x < 60; ++x)
        for (int y = 16; y < 32; ++y) {
            const QColor c = picture.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) ++blue;
        }
    EXPECT_GT(blue, 10);
}

TEST_F(StatsFormsTest, EachMenuItemOpensItsView) {
    const struct {
        const char* item;
        bool mainShown;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
        std::optional<Place> print, exit;
        std::optional<int> view;
        const char* drawn; // a text of the page drawn, or nullptr: nothing drawn
    } cases[] = {
        {"mnuCummStats",
         false,
         {"comTeamList", "cmdOffense", "cmdDefense", "cmdKicking", "cmdSummary", "cmdPrint",
          "cmdExit"},
         {"fraLeaders"},
         Place{67, 0},
         Place{80, 0},
         StatsView::TeamCumulative,
         nullptr},
        {"mnuStandings",
         false,
         {"cmdPrint", "cmdExit"},
         {"comTeamList", "cmdOffense", "cmdDefense", "cmdKicking", "cmdSummary", "fraLeaders"},
         Place{75, 32},
         Place{88, 32},
         StatsView::Standings,
         "PTS"},
        {"mnuLeaders",
         false,
         {"fraLeaders", "cmdPrint", "cmdExit"},
         {"comTeamList", "cmdOffense", "cmdDefense", "cmdKicking", "cmdSummary"},
         Place{75, 32},
         Place{88, 32},
         StatsView::Leaders,
         nullptr},
        {"VisStats",
         false,
         {"cmdExit"},
         {"comTeamList", "cmdOffense", "cmdDefense", "cmdKicking", "cmdSummary", "cmdPrint",
          "fraLeaders"},
         std::nullopt,
         Place{88, 32},
         std::nullopt,
         "RECEIVING"},
        {"HomeStats",
         false,
         {"cmdExit"},
         {"comTeamList", "cmdOffense", "cmdDefense", "cmdKicking", "cmdSummary", "cmdPrint",
          "fraLeaders"},
         std::nullopt,
         Place{88, 32},
         std::nullopt,
         "RECEIVING"},
        {"mnuSummary",
         true,
         {"cmdExit"}, // kept from the window's making: no view hides Exit
         {"comTeamList", "cmdOffense", "cmdDefense", "cmdKicking", "cmdSummary", "cmdPrint",
          "fraLeaders"},
         std::nullopt,
         Place{80, 0}, // where it stood: the design place of a new window
         std::nullopt,
         "Time of Posession"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Each case gets a fresh folder and harness, because views keep settings they do not name,
        // and an earlier case would change what this one shows.
        TempDir folder(Name() + "_" + c.item);
        StatsFormsHarness fresh(folder.dir);
        fresh.window->show();
        fresh.g().screen.StatsView = 7; // stays unless the view sets it
        fresh.g().screen.StatsTeam = 5; // no view changes it
        fresh.item(c.item)->trigger();

        StatsWindow& w = fresh.stats();
        EXPECT_FALSE(w.isHidden());
        EXPECT_TRUE(w.isMaximized());
        EXPECT_EQ(!fresh.window->isHidden(), c.mainShown);
        for (const char* name : c.shown) EXPECT_TRUE(fresh.statsShown(name)) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(fresh.statsShown(name)) << name;
        if (c.print) ExpectAt(fresh.statsControl("cmdPrint"), *c.print, "cmdPrint");
        if (c.exit) ExpectAt(fresh.statsControl("cmdExit"), *c.exit, "cmdExit");
        // value_or(7) means the sheets and the summary, which set no view, must leave the 7 set
        // above.
        EXPECT_EQ(fresh.g().screen.StatsView, c.view.value_or(7));
        EXPECT_EQ(fresh.g().screen.StatsTeam, 5);
        // Each opener clears the canvas exactly once.
        EXPECT_EQ(fresh.canvas().clearings(), 1);
        // When a page is drawn the canvas becomes the output; otherwise the canvas stays empty.
        if (c.drawn) {
            EXPECT_TRUE(fresh.drew(c.drawn));
            EXPECT_EQ(fresh.g().screen.StatsOutput, &fresh.canvas());
        } else {
            EXPECT_TRUE(fresh.canvas().texts().empty());
        }
        EXPECT_TRUE(fresh.dialogs.shown().empty()); // nothing to tell
        w.hide();
        fresh.window->hide();
    }
}

TEST_F(StatsFormsTest, ViewsKeepWhatTheyDoNotName) {
    // Home Statistics after Standings: Exit at 88, 32; the summary leaves it there.
    h.item("mnuStandings")->trigger();
    // Standings has already moved Exit to 88, 32, and Home Statistics puts it there as well.
    h.item("HomeStats")->trigger();
    ExpectAt(h.statsControl("cmdExit"), {88, 32}, "after HomeStats");
    h.item("mnuSummary")->trigger();
    ExpectAt(h.statsControl("cmdExit"), {88, 32}, "after the summary");
    // Print stays hidden from Home Statistics, since the summary does not show it.
    EXPECT_FALSE(h.statsShown("cmdPrint"));
    // A second team season view puts Print and Exit back on line 0.
    h.item("mnuCummStats")->trigger();
    ExpectAt(h.statsControl("cmdPrint"), {67, 0}, "cmdPrint");
    ExpectAt(h.statsControl("cmdExit"), {80, 0}, "cmdExit");
    // Home Statistics right after it: Exit at the foot of the sheet, as for the visitors.
    h.item("HomeStats")->trigger();
    ExpectAt(h.statsControl("cmdExit"), {88, 32}, "HomeStats after the team season view");
    // The summary after the team season view hides Kicking with the other season controls.
    h.item("mnuCummStats")->trigger();
    h.item("mnuSummary")->trigger();
    for (const char* name : {"comTeamList", "cmdOffense", "cmdDefense", "cmdKicking", "cmdSummary",
                             "cmdPrint", "fraLeaders"})
        EXPECT_FALSE(h.statsShown(name)) << name;
    ExpectAt(h.statsControl("cmdExit"), {80, 0}, "the summary leaves Exit");
    // The leaders view opens with no category chosen, Scoring included: no page is drawn yet.
    for (const int category : {0, 6}) {
        h.item("mnuLeaders")->trigger();
        h.click("optCatagory", category);
        EXPECT_TRUE(
            static_cast<QRadioButton*>(h.statsControl("optCatagory", category))->isChecked());
    }
    // Reopening the leaders view unchecks every button, including the one just checked, and draws
    // nothing.
    h.item("mnuLeaders")->trigger();
    for (int i = 0; i < StatsCategoryButtons; ++i)
        EXPECT_FALSE(static_cast<QRadioButton*>(h.statsControl("optCatagory", i))->isChecked())
            << i;
    EXPECT_TRUE(h.canvas().texts().empty());
}

TEST_F(StatsFormsTest, TeamListHoldsEachTeamOnceAndLoadsTheTeamChosen) {
    // Opening the view twice must refill the list, not add the teams a second time.
    for (int round = 0; round < 2; ++round) h.item("mnuCummStats")->trigger();
    auto* list = static_cast<QComboBox*>(h.statsControl("comTeamList"));
    ASSERT_EQ(list->count(), h.g().league.NumTeams);
    for (int k = 1; k <= h.g().league.NumTeams; ++k)
        EXPECT_EQ(list->itemText(k - 1).toStdString(), h.g().league.Teams[k].City);
    // After a refill no team is selected.
    EXPECT_EQ(list->currentIndex(), -1);

    // Another season with fewer teams: the list follows it.
    h.g().league.NumTeams = 3;
    h.item("mnuCummStats")->trigger();
    EXPECT_EQ(list->count(), 3);

    // The second team: its file loaded and its offense page drawn.
    list->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, and activated is what loads the team, so it is
    // emitted by hand.
    emit list->activated(1);
    EXPECT_EQ(h.g().screen.StatsTeam, 2);
    EXPECT_EQ(h.g().season.FileName, h.g().league.Teams[2].StatFile);
    EXPECT_TRUE(h.drew("RECEIVING"));
    EXPECT_EQ(h.g().screen.StatsOutput, &h.canvas());

    // The page buttons draw from what is loaded, each on a cleared window.
    const struct {
        const char* button;
        const char* heading;
    } pages[] = {{"cmdDefense", "FUMBLE RETURNS"},
                 {"cmdKicking", "KICKOFFS"},
                 {"cmdSummary", "Possession Time"},
                 {"cmdOffense", "RECEIVING"}};
    for (const auto& p : pages) {
        // The count is read before each click, so each button must add exactly one clearing.
        const int clearings = h.canvas().clearings();
        h.click(p.button);
        EXPECT_EQ(h.canvas().clearings(), clearings + 1) << p.button;
        EXPECT_TRUE(h.drew(p.heading)) << p.button;
    }
    EXPECT_TRUE(h.dialogs.shown().empty());
}

TEST_F(StatsFormsTest, ASeasonFileThatFailsToLoadIsToldAndTheWindowKeepsItsPage) {
    h.item("mnuCummStats")->trigger();
    auto* list = static_cast<QComboBox*>(h.statsControl("comTeamList"));
    emit list->activated(0);
    const auto before = h.canvas().texts();
    const int clearings = h.canvas().clearings();
    const std::string loaded = h.g().season.FileName;
    ASSERT_FALSE(before.empty());

    const std::string damaged = h.g().league.Teams[3].StatFile;
    { std::ofstream(damaged, std::ios::binary) << "3\r\n1\r\nnot a number\r\n"; }
    h.dialogs.AnswerMessage(Answer::Ok);
    // Position 2 is league row 3, the damaged team.
    emit list->activated(2);
    ASSERT_EQ(h.dialogs.shown().size(), 1u);
    EXPECT_EQ(h.dialogs.shown()[0].kind, DialogKind::MessageBox);
    EXPECT_EQ(h.dialogs.shown()[0].owner, "frmGameStats");
    EXPECT_TRUE(Contains(h.dialogs.shown()[0].text, damaged)) << h.dialogs.shown()[0].text;
    // The window keeps its earlier page and gets no clearing, and the season loaded before stays
    // loaded.
    EXPECT_EQ(h.canvas().texts(), before);
    EXPECT_EQ(h.canvas().clearings(), clearings);
    EXPECT_EQ(h.g().season.FileName, loaded);
}

TEST_F(StatsFormsTest, AnUnreadableTeamFileIsToldAndTheStandingsStillDrawn) {
    std::filesystem::remove(h.g().league.Teams[2].StatFile);
    h.dialogs.AnswerMessage(Answer::Ok);
    h.item("mnuStandings")->trigger();
    ASSERT_EQ(h.dialogs.shown().size(), 1u);
    EXPECT_TRUE(Contains(h.dialogs.shown()[0].text, h.g().league.Teams[2].StatFile));
    // Every city is drawn, including the team whose file could not be read.
    for (int t = 1; t <= h.g().league.NumTeams; ++t)
        EXPECT_TRUE(h.drew(h.g().league.Teams[t].City)) << t;

    // A leader category: the team left out and told, the page drawn.
    h.item("mnuLeaders")->trigger();
    h.dialogs.AnswerMessage(Answer::Ok);
    // Category 12 is stored and the page is drawn, with the unreadable team left out and named in
    // a second box.
    h.click("optCatagory", 12);
    EXPECT_EQ(h.g().screen.LeaderCategory, 12);
    ASSERT_EQ(h.dialogs.shown().size(), 2u);
    EXPECT_TRUE(Contains(h.dialogs.shown()[1].text, h.g().league.Teams[2].StatFile));
    EXPECT_TRUE(h.drew("Name"));
}

TEST_F(StatsFormsTest, ExitEnterAndTheCloseBoxShowTheMainWindowAgain) {
    h.window->show();
    h.item("mnuStandings")->trigger();
    StatsWindow& w = h.stats();
    const auto drawn = h.canvas().texts();
    // Opening the statistics window hides the main window.
    ASSERT_TRUE(h.window->isHidden());

    h.click("cmdExit");
    EXPECT_TRUE(w.isHidden());
    EXPECT_FALSE(h.window->isHidden());
    // Exit leaves the drawing and the output as they were.
    EXPECT_EQ(h.canvas().texts(), drawn);
    EXPECT_EQ(h.g().screen.StatsOutput, &h.canvas());

    h.item("mnuLeaders")->trigger();
    QApplication::setActiveWindow(&w);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter); // Enter is Exit
    EXPECT_TRUE(w.isHidden());
    EXPECT_FALSE(h.window->isHidden());

    h.item("VisStats")->trigger();
    // close returns false because the close is refused; the window is hidden and the same object
    // is kept.
    EXPECT_FALSE(w.close()); // the close box hides, as Exit does
    EXPECT_TRUE(w.isHidden());
    EXPECT_FALSE(h.window->isHidden());
    EXPECT_EQ(FindStatsWindow(*h.window), &w); // the window lives on
    h.window->hide();
}
