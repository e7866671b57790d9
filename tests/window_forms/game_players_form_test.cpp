// The player form on screen: opened from a roster button, it shows the player, stores what is
// typed, leaves a record it only showed bit for bit as it was, and goes back to the lineup.
#include "game_forms_fixture.h"

#include "game/window/forms/game_players_form_table.h"

#include <cmath>
#include <cstring>

using namespace game_forms;

namespace {
constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

QLineEdit* Box(QWidget* form, const char* name, int index = -1) {
    return platform::FindControl<QLineEdit>(form, name, index);
}
} // namespace

TEST_F(GameFormsTest, PlayerFormShowsAveragesAndStoresWhatIsTyped) {
    player(V, 6).num(PF::Carries) = 30;
    player(V, 6).num(PF::RushingYards) = 100;
    player(V, 7).num(PF::Carries) = 0;
    player(V, 7).num(PF::RushingYards) = 12;
    OpenLineups(V);
    Press(6, Qt::LeftButton, Qt::NoModifier);
    ASSERT_TRUE(players().isVisible());
    EXPECT_EQ(players().windowTitle(), "Enter Players");
    EXPECT_EQ(text(&players(), "txtRushAvg"), "3.333333");
    EXPECT_EQ(text(&players(), "txtRecords", PF::Carries), "30");
    players().Return();
    // No carries: the average box is empty, whatever the last player showed.
    Press(7, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(text(&players(), "txtRushAvg"), "");

    Box(&players(), "txtRecords", PF::Games)->setText("12abc");
    EXPECT_EQ(player(V, 7).num(PF::Games), 12);
    Box(&players(), "txtRecords", PF::Games)->setText("");
    EXPECT_EQ(player(V, 7).num(PF::Games), 0);
    EXPECT_EQ(player(H, 7).num(PF::Games), g().team[H].Players[7].num(PF::Games));
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(lineups().isVisible());
}

// A text the field cannot hold is refused as it is typed: a beep, and the box shows again what
// the record holds, so that box and record never disagree.
TEST_F(GameFormsTest, PlayerFormRefusesWhatItsFieldCannotHold) {
    player(V, 6).num(PF::PassingYards) = 4704;
    player(V, 6).num(PF::CompletionRate) = 0.5f;
    OpenLineups(V);
    Press(6, Qt::LeftButton, Qt::NoModifier);
    ASSERT_TRUE(players().isVisible());
    BeepCounter beeps;
    struct Case {
        int field;
        const char* typed;
        const char* shown;
        float stored;
    };
    for (const Case c :
         {Case{PF::PassingYards, "1e3", "1e3", 1000}, Case{PF::PassingYards, "1e39", "1e3", 1000},
          Case{PF::PassingYards, "40000", "1e3", 1000},
          Case{PF::PassingYards, "-32768", "-32768", -32768},
          Case{PF::CompletionRate, "1E+30", "1E+30", 1e30f},
          Case{PF::CompletionRate, "1e39", "1E+30", 1e30f}}) {
        const int before = beeps.count;
        Box(&players(), "txtRecords", c.field)->setText(c.typed);
        EXPECT_EQ(text(&players(), "txtRecords", c.field), c.shown) << c.typed;
        EXPECT_EQ(player(V, 6).num(c.field), c.stored) << c.typed;
        EXPECT_EQ(beeps.count - before, std::string(c.typed) == c.shown ? 0 : 1) << c.typed;
    }
}

TEST_F(GameFormsTest, PlayerFormLeavesARecordItOnlyShowedBitForBit) {
    PlayerRecord& p = player(V, 4);
    p.num(PF::Rating3) = std::nextafter(0.1f, 1.0f); // needs nine digits to read back
    p.num(PF::CompletionRate) = 0.123456789f;
    p.num(PF::RushFreq) = 1.0e-9f;
    const PlayerRecord before = p;
    OpenLineups(V);
    Press(4, Qt::LeftButton, Qt::NoModifier);
    players().close(); // the close box returns too
    EXPECT_FALSE(players().isVisible());
    EXPECT_TRUE(lineups().isVisible());
    EXPECT_EQ(std::memcmp(before.Num.data(), p.Num.data(), sizeof(float) * p.Num.size()), 0);
    EXPECT_EQ(before.Text, p.Text);
}

TEST_F(GameFormsTest, ALastNameChangedShowsOnTheRosterButtonAndInTheLineup) {
    GameTeam& t = g().team[V];
    const int row = t.Lineup.at(2, t.OffFormation, Unit::Offense);
    ASSERT_GT(row, 0);
    OpenLineups(V);
    Press(row, Qt::LeftButton, Qt::NoModifier);
    Box(&players(), "txtNames", PT::LastName)->setText("Renamed & Co");
    Box(&players(), "txtRecords", PF::ImportStatus)->setText("1");
    static_cast<QPushButton*>(on(&players(), "cmdReturn"))->click();
    EXPECT_EQ(text(&lineups(), "cmdNames", row), "Renamed && Co");
    EXPECT_EQ(text(&lineups(), "lblOffense", 2), "Renamed & Co");
    EXPECT_EQ(t.Players[row].text(PT::LastName), "Renamed & Co");
}

// The route boxes: each caption stands over its own route's column.
TEST_F(GameFormsTest, RouteCaptionsStandOverTheirOwnColumns) {
    player(V, 3).num(PF::PostColumn) = 41;
    player(V, 3).num(PF::FlagColumn) = 44;
    OpenLineups(V);
    Press(3, Qt::LeftButton, Qt::NoModifier);
    for (const auto& [caption, field] :
         {std::pair{"Flag", PF::FlagColumn}, std::pair{"Post", PF::PostColumn}}) {
        QLineEdit* box = Box(&players(), "txtRecords", field);
        QLabel* over = nullptr;
        for (QLabel* label : players().findChildren<QLabel*>())
            if (label->text() == caption &&
                label->geometry().left() <= box->geometry().center().x() &&
                label->geometry().right() >= box->geometry().center().x() &&
                label->geometry().bottom() <= box->geometry().top() + 1 &&
                label->geometry().bottom() >= box->geometry().top() - 20)
                over = label;
        EXPECT_NE(over, nullptr) << caption;
    }
    EXPECT_EQ(text(&players(), "txtRecords", PF::FlagColumn), "44");
}

// Every caption of the game's forms fits its label in the forms' own fonts (the design places
// were made for narrower fonts): no cut captions.
TEST_F(GameFormsTest, EveryCaptionFitsItsLabel) {
    OpenLineups(TeamSide::Visitors);
    item("mnuTest")->trigger();
    QList<QWidget*> forms = window->findChildren<QWidget*>();
    forms.push_back(window.get());
    int labels = 0;
    for (QWidget* form : forms) {
        if (!form->isWindow()) continue;
        for (QLabel* label : form->findChildren<QLabel*>()) {
            const QString text = label->text();
            if (label->window() != form || text.isEmpty() || label->wordWrap()) continue;
            ++labels;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width())
                << form->objectName().toStdString() << " " << label->objectName().toStdString()
                << " \"" << text.toStdString() << "\"";
        }
    }
    EXPECT_GT(labels, 100);
}
