// The test and setup form on screen: opened from Options | Test / Setup, filled without storing,
// each box storing its converted value or refusing it, Exit redrawing the window.
#include "game_forms_fixture.h"

#include "game/window/core/test_setup.h"

#include <QRadioButton>
#include <QWindow>

#include <cmath>
#include <cstring>

using namespace game_forms;

namespace {
constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;
} // namespace

class TestFormTest : public GameFormsTest {
  protected:
    void SetUp() override {
        GameFormsTest::SetUp();
        g().state.Quarter = 2;
        g().state.QuarterSeconds = 300;
        g().state.Possession = V;
        g().state.Down = 2;
        g().state.BallPosition = 40;
        g().options.ComputerRole = H;
        g().team[V].RunFreq = 0.123456789f; // needs nine digits to read back
    }
    QLineEdit* box(TestBox b) { return on<QLineEdit>(&testForm(), TestBoxName(b)); }
    void Type(TestBox b, const char* text) { box(b)->setText(text); }
};

TEST_F(TestFormTest, OpensWithTheValuesAndStoresNothing) {
    const float runFreq = g().team[V].RunFreq;
    item("mnuTest")->trigger();
    ASSERT_TRUE(testForm().isVisible());
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(testForm().windowTitle(), "VIZ Evuzezav uro Durizad");
    // The main window stays usable beside it, and a click on it does not bury the form: a
    // dialog with the main window as its transient parent, which X11 window managers keep above.
    EXPECT_EQ(testForm().windowType(), Qt::Dialog);
    ASSERT_NE(testForm().windowHandle(), nullptr);
    EXPECT_EQ(testForm().windowHandle()->transientParent(), window->windowHandle());
    EXPECT_EQ(box(TestBox::Down)->text(), "2");
    EXPECT_EQ(box(TestBox::YardLine)->text(), "40");
    EXPECT_EQ(box(TestBox::Team)->text(), "1");
    EXPECT_EQ(box(TestBox::Time)->text(), "300");
    EXPECT_EQ(box(TestBox::Down)->toolTip(), "Enter 1-3 for the down");
    EXPECT_EQ(std::memcmp(&runFreq, &g().team[V].RunFreq, sizeof runFreq), 0);
    // The Team box was shown, not typed: the panels stay as they were.
    EXPECT_FALSE(shown("fraOffense1"));
    EXPECT_FALSE(on(&testForm(), "txtStatFColor")->isEnabled());
    EXPECT_EQ(on<QLineEdit>(&testForm(), "txtSample1")->text(), "Sample");
}

TEST_F(TestFormTest, BoxesConvertTheirTextOrRefuseIt) {
    item("mnuTest")->trigger();
    struct Case {
        const char* text;
        int whole;
        float real;
    };
    for (const Case c : {Case{"", 0, 0}, Case{"12abc", 12, 12}, Case{"2.5", 2, 2.5f},
                         Case{"3.5", 4, 3.5f}, Case{".5", 0, 0.5f}, Case{"0.05", 0, 0.05f}}) {
        Type(TestBox::YardsToGo, c.text);
        EXPECT_EQ(g().state.YardsToGo, c.whole) << c.text;
        Type(TestBox::MaxFG, c.text);
        EXPECT_EQ(g().options.MaxFG, c.whole) << c.text;
        Type(TestBox::InjuryChance, c.text);
        EXPECT_EQ(g().options.InjuryChance, c.real) << c.text;
        Type(TestBox::HomeRunFreq, c.text);
        EXPECT_EQ(g().team[H].RunFreq, c.real) << c.text;
    }
    // Refused: the old value stays.
    Type(TestBox::Down, "4");
    EXPECT_EQ(g().state.Down, 2);
    Type(TestBox::YardLine, "200");
    EXPECT_EQ(g().state.BallPosition, 40);
    Type(TestBox::Time, "900");
    EXPECT_EQ(g().state.QuarterSeconds, 300);
    Type(TestBox::Quarter, "0");
    EXPECT_EQ(g().state.Quarter, 2);
    Type(TestBox::VisitorColor1, "16");
    EXPECT_NE(g().team[V].Color1, 16);
    Type(TestBox::HomePoints, "40000");
    EXPECT_EQ(g().state.Score[H], 0);
    // An empty or half-typed Team box never reaches the panels.
    for (const char* typed : {"", "-", "0", "3"}) {
        Type(TestBox::Team, typed);
        EXPECT_EQ(g().state.Possession, V) << typed;
        EXPECT_FALSE(shown("fraOffense1"));
        EXPECT_FALSE(shown("fraDefense2"));
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(TestFormTest, TeamBoxRedoesThePanelsAndExitRedrawsAndOffersTheDecisionAgain) {
    g().state.PendingChoice = PendingChoice::KickChoice;
    item("mnuTest")->trigger();
    Type(TestBox::Team, "2"); // the computer's side: the defence panels
    EXPECT_EQ(g().state.Possession, H);
    EXPECT_TRUE(shown("fraDefense2"));
    Type(TestBox::Team, "1");
    EXPECT_TRUE(shown("fraOffense1"));
    EXPECT_TRUE(enabled("cmdOPlay", 1));
    Type(TestBox::Time, "125");
    Type(TestBox::YardLine, "30");
    EXPECT_EQ(g().state.YardsToGoal, 80);
    testForm().close(); // the close box is Exit
    EXPECT_FALSE(testForm().isVisible());
    EXPECT_EQ(g().state.ClockMinutes, 2);
    EXPECT_EQ(g().state.ClockSeconds, 5);
    EXPECT_EQ(static_cast<QLabel*>(control("TimeValLabel"))->text().trimmed(), "2:05");
    // The kick choice is in front of the human again.
    EXPECT_EQ(g().state.PendingChoice, PendingChoice::KickChoice);
    EXPECT_TRUE(shown("fraOptions"));
    EXPECT_TRUE(control("fraOptions")->isEnabled());
    EXPECT_EQ(static_cast<QRadioButton*>(control("optOffense", 1))->text(), "Punt");
    EXPECT_FALSE(shown("fraOffense1"));
}

// After the Team box gives the ball to the other side, Exit shows the ratings of the units now
// on the field, not 0 until the next snap.
TEST_F(TestFormTest, TeamBoxRatingsShowTheUnitsOnTheFieldAtExit) {
    item("mnuTest")->trigger();
    for (const char* side : {"2", "1"}) {
        Type(TestBox::Team, side);
        on<QPushButton>(&testForm(), "ExitTestButton")->click();
        const int attack = g().state.Possession;
        const int defend = OtherSide(attack);
        SCOPED_TRACE(side);
        EXPECT_GT(g().team[attack].OffenseTotal, 0);
        EXPECT_GT(g().team[defend].DefenseTotal, 0);
        const auto rating = [this](int s) {
            return static_cast<QLabel*>(control(s == V ? "lblVisRating" : "lblHomeRating"))
                ->text()
                .toStdString();
        };
        EXPECT_EQ(rating(attack), std::to_string(g().team[attack].OffenseTotal));
        EXPECT_EQ(rating(defend), std::to_string(g().team[defend].DefenseTotal));
        item("mnuTest")->trigger();
    }
}
