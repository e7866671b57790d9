// The operations the engine calls, each with ScreenState.AutoSeason 0 and 1, on a main window
// that is not shown: what shows, what is usable, the cell places, and the pending choice.
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"
#include "game/window/core/main_menus.h"
#include "main_window_fixture.h"
#include "platform/widgets.h"

#include <QAbstractButton>
#include <QRadioButton>

#include <functional>

namespace {

// A control's grid place; the defaulted == lets EXPECT_EQ compare whole places.
struct Cell {
    int column, row;
    bool operator==(const Cell&) const = default;
};

// Each side gets different formation and coverage numbers, so a check can tell whose value a panel
// selected: the visitors hold the ball with offence 3, and the home side defends with formation 2
// and coverage 1.
struct Harness : MainWindowHarness {
    Harness() {
        g().state.Possession = TeamSide::Visitors;
        g().team[TeamSide::Visitors].OffFormation = 3;
        g().team[TeamSide::Home].DefFormation = 2;
        g().side[TeamSide::Home].Coverage = 1;
        g().team[TeamSide::Visitors].DefFormation = 4; // the side with the ball: never shown
        g().side[TeamSide::Visitors].Coverage = 2;
    }
    Cell cell(const char* name) {
        QWidget* w = control(name);
        return {platform::CellColumn(w), platform::CellRow(w)};
    }
    bool checked(const char* name, int index) {
        return static_cast<QRadioButton*>(control(name, index))->isChecked();
    }
    // Gives the index of the single checked button among 1..count, 0 when none is checked, and -1
    // when more than one is. With buttons 2 and 3 checked, found becomes 2 and then -1, and a
    // later checked button leaves it at -1.
    int checkedOf(const char* name, int count) {
        int found = 0;
        for (int i = 1; i <= count; ++i)
            if (checked(name, i)) found = found ? -1 : i;
        return found;
    }
    std::string caption(const char* name, int index) {
        return static_cast<QAbstractButton*>(control(name, index))->text().toStdString();
    }
};

// prepare may be null and is then skipped; operation takes only the Game, as the engine calls it;
// check is told which AutoSeason value was in force.
struct OperationCase {
    const char* name;
    std::function<void(Harness&)> prepare;
    std::function<void(Game&)> operation; // the engine side
    std::function<void(Harness&, bool autoSeason)> check;
};

// A starting state with the offence panel up and its play buttons usable, for cases that test how
// an operation changes them.
void ShowOffense(Harness& h) {
    ::ShowOffensePanel(h.g());
    ::EnablePlayButtons(h.g());
}

const std::vector<OperationCase> Cases = {
    {"ShowPregamePrompt", nullptr, ShowPregamePrompt,
     [](Harness& h, bool) {
         EXPECT_TRUE(h.shown("Image1"));
         EXPECT_TRUE(h.item("VisLineup")->isEnabled());
         EXPECT_EQ(h.resultText(), "Change lineups using the Lineups menu or click on the coin to "
                                   "start the game");
     }},
    {"DisablePlayButtons", ShowOffense, DisablePlayButtons,
     [](Harness& h, bool) {
         // Greyed but still shown.
         for (int i = 1; i <= 4; ++i) EXPECT_FALSE(h.enabled("cmdOPlay", i));
         EXPECT_TRUE(h.shown("cmdOPlay", 1));
     }},
    {"EnablePlayButtons", nullptr, EnablePlayButtons,
     [](Harness& h, bool) {
         for (int i = 1; i <= 4; ++i) {
             EXPECT_TRUE(h.enabled("cmdOPlay", i));
             EXPECT_TRUE(h.shown("cmdOPlay", i));
         }
     }},
    {"ShowOffensePanel", nullptr, ShowOffensePanel,
     [](Harness& h, bool as) {
         // With AutoSeason 1 the panel stays hidden and nothing else about it is checked.
         EXPECT_EQ(h.shown("fraOffense1"), !as);
         if (as) return;
         EXPECT_TRUE(h.enabled("fraOffense1"));
         EXPECT_EQ(h.cell("fraOffense1"), (Cell{30, 10}));
         // 3 is the visitors' OffFormation set by Harness, not the home side's.
         EXPECT_EQ(h.checkedOf("optReceivers", 4), 3); // the side with the ball
     }},
    {"ShowOptionsFrame, offence shown", ShowOffense, ShowOptionsFrame,
     [](Harness& h, bool as) {
         EXPECT_EQ(h.shown("fraOptions"), !as);
         // Shown beside the options frame at column 65, the offence panel moves from column 30 to
         // 18.
         EXPECT_EQ(h.cell("fraOffense1").column, as ? 30 : 18);
         // No play is called beside a decision.
         EXPECT_EQ(h.enabled("cmdOPlay", 1), as);
         if (as) return;
         EXPECT_EQ(h.cell("fraOptions"), (Cell{65, 10}));
         EXPECT_FALSE(h.enabled("cmdOK"));
         EXPECT_EQ(h.checkedOf("optOffense", 3), 0);
     }},
    {"ShowOptionsFrame, offence hidden",
     [](Harness& h) {
         ::ShowOptionsFrame(h.g());
         // Leaves a selected option and an enabled OK behind a hidden frame, so the check shows
         // that showing the frame again resets both.
         static_cast<QRadioButton*>(h.control("optOffense", 2))->setChecked(true);
         ::EnableOkButton(h.g());
         ::HideOptionsFrame(h.g());
     },
     ShowOptionsFrame,
     [](Harness& h, bool as) {
         EXPECT_EQ(h.shown("fraOptions"), !as);
         if (as) return;
         EXPECT_EQ(h.cell("fraOptions"), (Cell{40, 10}));
         EXPECT_EQ(h.cell("fraOffense1").column, 18); // moved though hidden
         EXPECT_FALSE(h.enabled("cmdOK"));
         EXPECT_EQ(h.checkedOf("optOffense", 3), 0); // an earlier selection is cleared
     }},
    {"ShowDefensePanel", [](Harness& h) { ::HideDefensePanel(h.g()); }, ShowDefensePanel,
     [](Harness& h, bool as) {
         for (const char* name : {"fraDefense1", "fraDefense2", "fraDefense3", "cmdDefense"})
             EXPECT_EQ(h.shown(name), !as) << name;
         if (as) return;
         EXPECT_EQ(h.cell("fraDefense1"), (Cell{34, 10}));
         EXPECT_EQ(h.cell("fraDefense2"), (Cell{67, 10}));
         EXPECT_EQ(h.cell("fraDefense3"), (Cell{58, 10}));
         EXPECT_EQ(h.cell("cmdDefense"), (Cell{67, 12}));
         // Home defends here, so its formation 2 and coverage 1 are selected, not the visitors' 4
         // and 2.
         EXPECT_EQ(h.checkedOf("optFormation", 4), 2); // the defending side's
         EXPECT_EQ(h.checkedOf("optZone", 2), 1);
     }},
    {"HideOffensePanel", ShowOffense, HideOffensePanel,
     [](Harness& h, bool) { EXPECT_FALSE(h.shown("fraOffense1")); }},
    {"HideDefensePanel", [](Harness& h) { ::ShowDefensePanel(h.g()); }, HideDefensePanel,
     [](Harness& h, bool) {
         for (const char* name : {"fraDefense1", "fraDefense2", "fraDefense3", "cmdDefense"})
             EXPECT_FALSE(h.shown(name)) << name;
     }},
    {"OfferConvertChoice", ShowOffense, OfferConvertChoice,
     [](Harness& h, bool as) {
         // The choice is left pending only when a person is playing, AutoSeason 0.
         EXPECT_EQ(h.g().state.PendingChoice,
                   as ? PendingChoice::None : PendingChoice::ConvertChoice);
         EXPECT_EQ(h.shown("fraOptions"), !as);
         EXPECT_EQ(h.enabled("cmdOPlay", 1), as);
         EXPECT_EQ(h.enabled("fraOffense1"), as);
         EXPECT_TRUE(h.shown("fraOffense1"));
         if (as) return;
         EXPECT_EQ(h.cell("fraOptions"), (Cell{65, 10}));
         EXPECT_EQ(h.caption("optOffense", 1), "Convert");
         EXPECT_EQ(h.caption("optOffense", 2), "2 Pt Convert");
         EXPECT_TRUE(h.shown("optOffense", 1));
         EXPECT_TRUE(h.shown("optOffense", 2));
         EXPECT_FALSE(h.shown("optOffense", 3));
         EXPECT_FALSE(h.enabled("cmdOK"));
     }},
    {"ShowPlayResult", [](Harness& h) { h.g().screen.DisplayText = "First\r\nSecond & third"; },
     ShowPlayResult, [](Harness& h, bool) { EXPECT_EQ(h.resultText(), "First\nSecond & third"); }},
    {"ShowOkOnly, offence hidden", [](Harness& h) { ::ShowOptionsFrame(h.g()); }, ShowOkOnly,
     [](Harness& h, bool) {
         for (int i = 1; i <= 3; ++i) EXPECT_FALSE(h.shown("optOffense", i));
         // With no offence panel the frame sits at column 32; beside the panel it sits at 65.
         EXPECT_EQ(h.cell("fraOptions"), (Cell{32, 10}));
         EXPECT_TRUE(h.enabled("cmdOK"));
     }},
    // An acknowledgement beside the offence panel: the panel greyed, the frame beside it.
    {"ShowOkOnly, offence shown",
     [](Harness& h) {
         ShowOffense(h);
         ::ShowOptionsFrame(h.g());
     },
     ShowOkOnly,
     [](Harness& h, bool) {
         for (int i = 1; i <= 3; ++i) EXPECT_FALSE(h.shown("optOffense", i));
         EXPECT_EQ(h.cell("fraOptions"), (Cell{65, 10}));
         EXPECT_EQ(h.cell("fraOffense1"), (Cell{18, 10}));
         EXPECT_TRUE(h.shown("fraOffense1"));
         EXPECT_FALSE(h.enabled("fraOffense1"));
         EXPECT_TRUE(h.enabled("cmdOK"));
     }},
    {"RefreshScoreboard",
     [](Harness& h) {
         h.g().team[TeamSide::Visitors].Name = "Harnbeck";
         h.g().state.Score[TeamSide::Visitors] = 17;
         h.g().state.BallPosition = 80;
         h.g().state.YardsToGo = 10;
     },
     RefreshScoreboard,
     [](Harness& h, bool) {
         EXPECT_EQ(static_cast<QLabel*>(h.control("lblVisitorName"))->text(), "Harnbeck");
         EXPECT_EQ(static_cast<QLabel*>(h.control("VPtsLabel"))->text(), "17");
         EXPECT_EQ(static_cast<QLabel*>(h.control("BallOnValLabel"))->text(), "30");
     }},
};

} // namespace

// Every case runs twice on a fresh Harness, so nothing carries over. AutoSeason is set after
// prepare, so the preparing calls run with the value InitGame left and only the operation sees the
// value under test.
TEST(WindowOperations, EachOperationWithAndWithoutAutoSeason) {
    for (const auto& c : Cases) {
        for (bool autoSeason : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (autoSeason ? ", AutoSeason 1" : ", AutoSeason 0"));
            Harness h;
            if (c.prepare) c.prepare(h);
            h.g().screen.AutoSeason = autoSeason ? 1 : 0;
            c.operation(h.g());
            c.check(h, autoSeason);
            // No operation may show the window itself.
            EXPECT_TRUE(h.window->isHidden());
        }
    }
}

// The rows hold no side with the ball (possession 0 or 2) and formation or coverage values outside
// the buttons' ranges, such as 0, 5, -1, 9, 3 and 7. Each row first shows both panels with
// Harness's good values, so buttons are checked, then shows them again with the bad values set on
// both sides.
TEST(WindowOperations, PanelsWithNoSideOrAnUnknownFormationSelectNothing) {
    const struct {
        int possession, offFormation, defFormation, coverage;
    } cases[] = {{0, 3, 2, 1}, {1, 0, 0, 0}, {1, 5, 5, 3}, {2, -1, 9, 7}};
    for (const auto& c : cases) {
        // The trace tells the rows apart: possession 2 with formation -1 reads 1999.
        SCOPED_TRACE(c.possession * 1000 + c.offFormation);
        Harness h;
        ::ShowOffensePanel(h.g()); // an earlier selection is cleared
        ::ShowDefensePanel(h.g());
        h.g().state.Possession = c.possession;
        for (int side : {1, 2}) {
            h.g().team[side].OffFormation = c.offFormation;
            h.g().team[side].DefFormation = c.defFormation;
            h.g().side[side].Coverage = c.coverage;
        }
        ShowOffensePanel(h.g());
        ShowDefensePanel(h.g());
        EXPECT_TRUE(h.shown("fraOffense1"));
        EXPECT_TRUE(h.shown("fraDefense3"));
        EXPECT_EQ(h.checkedOf("optReceivers", 4), 0);
        EXPECT_EQ(h.checkedOf("optFormation", 4), 0);
        EXPECT_EQ(h.checkedOf("optZone", 2), 0);
    }
}

TEST(WindowOperations, ControlsTheEngineSetsDirectly) {
    Harness h;
    // The odds are shown with up to three decimals, no leading zero and no trailing zeros: 0.6254
    // as .625, 0.03 as .03.
    h.window->SetOddsLabels(0.6254f, 0.03f, 0.1f);
    h.window->SetColumnLabel(17.5f);
    EXPECT_EQ(static_cast<QLabel*>(h.control("lblComp"))->text(), ".625");
    EXPECT_EQ(static_cast<QLabel*>(h.control("lblInt"))->text(), ".03");
    EXPECT_EQ(static_cast<QLabel*>(h.control("lblColumn"))->text(), "17.5");
    h.window->ClearOddsLabels();
    h.window->ClearColumnLabel();
    // ClearOddsLabels empties lblSack as well.
    EXPECT_EQ(static_cast<QLabel*>(h.control("lblSack"))->text(), "");
    EXPECT_EQ(static_cast<QLabel*>(h.control("lblColumn"))->text(), "");

    h.window->SetHurryUpBox(1);
    EXPECT_TRUE(static_cast<QAbstractButton*>(h.control("chkHurryUp"))->isChecked());
    // A logo file that is not there leaves the label shown at its place with an empty pixmap, and
    // the call returns normally.
    h.window->ShowTeamLogo(TeamSide::Home, "no-such-logo.gif"); // missing: empty, no stop
    EXPECT_TRUE(h.shown("HomeImage"));
    EXPECT_EQ(h.cell("HomeImage"), (Cell{90, 6}));
    EXPECT_TRUE(static_cast<QLabel*>(h.control("HomeImage"))->pixmap().isNull());
    h.window->ShowTeamLogo(TeamSide::Visitors, "");
    EXPECT_EQ(h.cell("VisImage"), (Cell{1, 6}));

    h.window->EnableMenuItem("mnuUpdateStats", false);
    EXPECT_FALSE(h.item("mnuUpdateStats")->isEnabled());
    h.window->EnableMenuItem("mnuNoSuchItem", true); // ignored
    // Every command the game enables is a menu item of the window.
    for (GameCommand command :
         {GameCommand::SaveGame, GameCommand::VisitorsStats, GameCommand::HomeStats,
          GameCommand::UpdateStats, GameCommand::GameOptions, GameCommand::TestSetup,
          GameCommand::Lineups, GameCommand::VisitorsLineup, GameCommand::HomeLineup,
          GameCommand::Options}) {
        // ASSERT ends the test here, because the next lines dereference the item.
        ASSERT_NE(h.item(MenuItemName(command)), nullptr) << GameCommandName(command);
        // Both values are set in turn, so each state comes from EnableCommand and not from how the
        // item started.
        for (bool enabled : {false, true}) {
            h.window->EnableCommand(command, enabled);
            EXPECT_EQ(h.item(MenuItemName(command))->isEnabled(), enabled)
                << GameCommandName(command);
        }
    }

    // All twelve are shown first, so the hiding can be seen.
    for (int i = 1; i <= 12; ++i) h.control("lblHomeButton", i)->show();
    h.window->HidePlayerLabels();
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(h.shown("lblHomeButton", i));

    // The stepped game's pauses, after a snap and after a kickoff return, over the window.
    for (const char* text : {"Click on OK to Continue", "Click on Ok to Continue"}) {
        // The OK is queued before each Pause, since the box is shown during the call; both
        // spellings of the prompt are passed through as given.
        h.dialogs.AnswerMessage(platform::Answer::Ok);
        h.window->Pause(text);
        EXPECT_EQ(h.dialogs.shown().back().text, text);
        EXPECT_EQ(h.dialogs.shown().back().caption, "Computer playing both teams");
        EXPECT_EQ(h.dialogs.shown().back().buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(h.dialogs.shown().back().owner, "frmVUDMain");
    }

    // The counter sees beeps only while SoundOn is 1.
    BeepCounter beeps;
    h.g().options.SoundOn = 1;
    Beep(h.g(), 3);
    EXPECT_EQ(beeps.count, 3);
}
