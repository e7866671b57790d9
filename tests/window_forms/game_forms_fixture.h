#pragma once
// The main window over a game of the fixture league (MaxDressed 40, MaxImports 3): the
// 46-player team as the visitors, the 50-player team at home, Game.dat's position labels; and
// the lineup, player and test forms the window owns.

#include "common/league_file.h"
#include "game/engine/setup.h"
#include "game/window/forms/game_lineups_form.h"
#include "game/window/forms/game_players_form.h"
#include "game/window/forms/test_form.h"
#include "main_window_fixture.h"
#include "test_files.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

using game_forms::LineupsForm;
using game_forms::PlayersForm;
using game_forms::RosterDragData;
using game_forms::TestForm;

class GameFormsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameTables(g(), &error, std::string(VUD_DATA) + "/Game.dat")) << error;
        ASSERT_TRUE(
            ReadLeagueFile(FixturePath("window/lineups", "lineups.vud"), g().league, &error))
            << error;
        for (int row = 1; row <= g().league.NumTeams; ++row)
            g().league.Teams[row].TeamFile =
                FixturePath("window/lineups", g().league.Teams[row].TeamFile);
        g().team[TeamSide::Visitors].TeamIndex = 1;
        g().team[TeamSide::Home].TeamIndex = 2;
        ASSERT_TRUE(LoadVisitorTeam(g(), &error)) << error;
        ASSERT_TRUE(LoadHomeTeam(g(), &error)) << error;
        window->show();
    }

    LineupsForm& lineups() { return *window->findChild<LineupsForm*>("frmLineups"); }
    PlayersForm& players() { return *window->findChild<PlayersForm*>("frmPlayers"); }
    TestForm& testForm() { return *window->findChild<TestForm*>("frmVUDTest"); }

    template <typename T = QWidget> T* on(QWidget* form, const char* name, int index = -1) {
        T* w = platform::FindControl<T>(form, name, index);
        EXPECT_NE(w, nullptr) << name << "(" << index << ")";
        return w;
    }
    std::string text(QWidget* form, const char* name, int index = -1) {
        QWidget* w = on(form, name, index);
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
        if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().toStdString();
        return "";
    }
    // Opens the lineup form of a side through its menu item.
    void OpenLineups(int side) {
        item(side == TeamSide::Visitors ? "VisLineup" : "HomeLineup")->trigger();
        ASSERT_TRUE(lineups().isVisible());
    }
    // A roster button of the side's lineup form dragged onto a control of the form and dropped
    // there, as Qt delivers it: the drag enters (a control that takes it becomes the drop's
    // target), then the drop.
    void DropOn(const char* name, int index, int row, const std::string& caption) {
        std::unique_ptr<QMimeData> data(RosterDragData(row, caption));
        QWidget* target = on(&lineups(), name, index);
        QDragEnterEvent enter(QPoint(4, 4), Qt::MoveAction, data.get(), Qt::LeftButton,
                              Qt::ControlModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(4, 4), Qt::MoveAction, data.get(), Qt::LeftButton,
                        Qt::ControlModifier);
        QCoreApplication::sendEvent(target, &drop);
    }
    void Press(int index, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
        QWidget* target = on(&lineups(), "cmdNames", index);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4),
                          target->mapToGlobal(QPointF(4, 4)), button, button, keys);
        QCoreApplication::sendEvent(target, &press);
    }
    PlayerRecord& player(int side, int row) { return g().team[side].Players[row]; }
    int& gamesInjured(int side, int row) { return g().side[side].GamesInjured[row]; }
};
