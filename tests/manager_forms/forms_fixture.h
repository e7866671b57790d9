#pragma once
// The manager's windows under test: the four forms over one Manager whose position labels are
// "P<slot>" on offence and "D<slot>" on defence, scripted dialogs, a counted quit, and helpers
// that reach the controls by their names.

#include "common/league_file.h"
#include "common/team_file.h"
#include "manager/forms/leagues_form.h"
#include "manager/forms/manager_windows.h"
#include "manager/forms/player_editor_form.h"
#include "manager/forms/roster_form.h"
#include "manager/forms/transfer_form.h"
#include "manager/manager_fixture.h"
#include "platform/form_builder.h"
#include "platform/widgets.h"
#include "qt_test_support.h"
#include "test_files.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The tests speak of the manager's forms by their own names.
using namespace manager_forms;

class FormsTest : public ::testing::Test {
  protected:
    FormsTest() : w(std::make_unique<ManagerWindows>()) {
        w->quit = [this] { ++quits; };
        Manager& mm = m();
        for (int slot = 1; slot <= 12; ++slot)
            for (int f = 1; f <= 4; ++f) {
                mm.Tables.PositionLabel[slot][f][Unit::Offense] = "P" + std::to_string(slot);
                mm.Tables.PositionLabel[slot][f][Unit::Defense] = "D" + std::to_string(slot);
            }
        for (int i = 1; i <= ManagerColumns; ++i)
            mm.Tables.ColumnThresholds[i] = i <= 62 ? i * 1.0f : 62.0f + (i - 62) * 0.04f;
        mm.Tables.Loaded = true;
    }

    // A scratch folder's name of this test alone (the tests run in parallel).
    static std::string ScratchName(const std::string& area) {
        return area + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // A league of one team, Ashby (five players), written to dir and saved, with Ashby on the
    // roster screen as read: the league file's path, empty when it could not be written.
    std::string ShowOneTeamLeague(const TempDir& dir) {
        const std::string league = dir.path("league.vud");
        m().League.FileName = league;
        m().League.LeagueName = "L";
        m().League.NumTeams = 1;
        m().League.NumDivisions = 1;
        m().League.TeamsInDivision[1] = 1;
        m().League.MaxDressed = 40;
        SetRow(m(), 1, 1, "Ashby", dir.path("ashby.tm"), dir.path("ashby.sts"));
        if (!WriteTeamFile(dir.path("ashby.tm"), *MakeTeam(5), nullptr) ||
            !WriteLeagueFile(league, m().League, LeagueRows::ByDivision, nullptr))
            return {};
        MarkLeagueSaved(m());
        static_cast<Team&>(m().CurrentTeam) = *MakeTeam(5);
        m().CurrentTeam.Loaded = true;
        m().CurrentDivision = 1;
        m().CurrentTeamRow = 1;
        m().RosterMode = RosterMode::RosterShown;
        w->OpenRosterScreen();
        return league;
    }

    Manager& m() { return w->manager(); }
    QWidget* leagues() { return &w->leagues(); }
    QWidget* roster() { return &w->roster(); }
    QWidget* playerEditor() { return &w->playerEditor(); }
    QWidget* transfer() { return &w->transfer(); }

    static QLineEdit* Box(QWidget* form, const std::string& name, int index = -1) {
        auto* box = platform::FindControl<QLineEdit>(form, name, index);
        EXPECT_NE(box, nullptr) << name << "(" << index << ")";
        return box;
    }
    static std::string Text(QWidget* form, const std::string& name, int index = -1) {
        return Box(form, name, index)->text().toStdString();
    }
    // Types a whole text into a box (one change).
    static void Type(QWidget* form, const std::string& name, int index, const std::string& text) {
        Box(form, name, index)->setText(QString::fromStdString(text));
    }
    // Types a text key by key, as a person does: a change per keystroke.
    static void TypeKeys(QWidget* form, const std::string& name, int index,
                         const std::string& text) {
        QLineEdit* box = Box(form, name, index);
        box->clear();
        for (char c : text) box->insert(QString(QChar(c)));
    }
    static std::string Label(QWidget* form, const std::string& name, int index = -1) {
        auto* label = platform::FindControl<QLabel>(form, name, index);
        EXPECT_NE(label, nullptr) << name << "(" << index << ")";
        return label ? platform::LabelText(label) : "";
    }
    static void Click(QWidget* form, const std::string& name, int index = -1) {
        auto* button = platform::FindControl<QAbstractButton>(form, name, index);
        ASSERT_NE(button, nullptr) << name << "(" << index << ")";
        button->click();
    }

    std::unique_ptr<ManagerWindows> w;
    int quits = 0;
};
