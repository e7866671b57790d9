#include "game/window/forms/main_window.h"

#include "common/league_file.h"
#include "game/engine/game.h"
#include "game/window/core/field_view.h"
#include "game/window/core/formation_view.h"
#include "game/window/core/main_menus.h"
#include "game/window/core/scoreboard_view.h"
#include "game/window/core/season_reading.h"
#include "game/window/core/start_up.h"
#include "game/window/forms/board_labels.h"
#include "game/window/forms/field_painter.h"
#include "game/window/forms/game_lineups_form.h"
#include "game/window/forms/game_menu.h"
#include "game/window/forms/main_window_table.h"
#include "game/window/forms/play_panels.h"
#include "game/window/forms/stats_menu.h"
#include "game/window/forms/test_form.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/form_builder.h"
#include "platform/pictures.h"
#include "platform/widgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <utility>

namespace game_forms {

using platform::FindAction;
using platform::FindControl;

namespace {
// The box of each pause while the computer plays both teams step by step.
constexpr const char* SteppedPauseCaption = "Computer playing both teams";

// "\r\n" line breaks of the game's texts as the label shows them.
QString ShownText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    return shown;
}

// The coin and the logos are loaded again at every toss and every team read (Auto Season reads
// both teams for each of its games): a box that already shows the file keeps its picture.
void ShowPicture(QLabel* box, const std::string& file) {
    const QString name = QString::fromStdString(file);
    if (box->property("pictureFile").toString() == name && !box->pixmap().isNull()) return;
    platform::LoadPicture(box, file);
    box->setProperty("pictureFile", name);
}

} // namespace

// The designed controls are looked up by name once: the engine's operations name them at
// every play, Auto Season included.
template <typename T> T* MainWindow::Control(const char* name, int index) const {
    const std::string key = platform::ControlName(name, index);
    QWidget* widget = nullptr;
    if (const auto found = controls_.find(key); found != controls_.end()) {
        widget = found->second;
    } else {
        widget = FindControl<QWidget>(form_, name, index);
        if (widget) controls_.emplace(key, widget);
    }
    T* control = dynamic_cast<T*>(widget);
    Q_ASSERT(control);
    return control;
}

MainWindow::MainWindow(Game& g, QWidget* parent) : QMainWindow(parent), g_(g) {
    setObjectName("frmVUDMain");
    setWindowTitle(ProgramCaption);
    form_ = new QWidget(this);
    form_->setObjectName("frmVUDMainForm");
    setCentralWidget(form_);
    platform::BuildForm(form_, MainWindowControls());
    ApplyMainWindowDesign(form_);
    platform::BuildMenus(menuBar(), MainWindowMenus());
    resize(platform::TwipsToPixels(MainWindowDesignWidth),
           platform::TwipsToPixels(MainWindowDesignHeight));
    quit = [] { QApplication::quit(); };
    // The program ends only through Exit or this window's close box, after their question. Qt
    // would otherwise end it when a box closes while this window is hidden behind a form (the
    // forms are its own windows and do not count), closing that form on the way.
    QApplication::setQuitOnLastWindowClosed(false);

    // Enter presses the defence's OK, or else the OK of the "Choose Option" frame when it can
    // carry its decision out. The defence's OK has its own letter, Alt+K: Alt+O belongs to the
    // Options menu.
    platform::InstallDefaultButton(
        this, {Control<QPushButton>("cmdDefense"), Control<QPushButton>("cmdOK")});

    connect(FindAction(this, "mnuSelectSeason"), &QAction::triggered, this,
            [this] { SelectSeason(); });
    connect(FindAction(this, "mnuExit"), &QAction::triggered, this, [this] { AskExit(); });
    connect(FindAction(this, "VisLineup"), &QAction::triggered, this,
            [this] { LineupClick(TeamSide::Visitors); });
    connect(FindAction(this, "HomeLineup"), &QAction::triggered, this,
            [this] { LineupClick(TeamSide::Home); });
    connect(FindAction(this, "mnuUpdateStats"), &QAction::triggered, this,
            [this] { UpdateStatisticsClick(); });
    InstallStatisticsMenu(*this);
    platform::OnClick(Control("Image1"), [this] { CoinClick(); });
    connect(Control<QPushButton>("cmdOK"), &QPushButton::clicked, this, [this] {
        if (onOk) EnterEngine(onOk);
    });
    // The lineup form (with its player form) behind openLineups; Options | Test / Setup.
    AttachLineupsForm(*this);
    AttachTestForm(*this);

    board_ = std::make_unique<BoardLabels>(form_);
    play_ = std::make_unique<PlayPanels>(*this, form_, static_cast<WindowOps&>(*this));
    onOk = [this] { play_->OkPressed(); };
    gameMenu_ = std::make_unique<GameMenu>(*this, *play_);
}

MainWindow::~MainWindow() = default;

// ---- Start-up and the season ----

void MainWindow::StartUp() {
    g_.rng.Seed(SecondsSinceMidnight());
    showMaximized();
    for (const auto& item : MenusOffAtStartUp()) EnableMenuItem(item, false);
    ::HideOffensePanel(g_);
    ::HideDefensePanel(g_);
    SetStartUpValues(g_);
    ::DrawField(g_);
    if (!ChooseSeason(true)) return;
    g_.screen.DisplayText.clear();
    g_.screen.Message = StartUpHints();
    g_.screen.DisplayText += g_.screen.Message; // the hints are not written to the log
    ::ShowPlayResult(g_);
    for (const auto& item : MenusOnWithSeason()) EnableMenuItem(item, true);
}

void MainWindow::SelectSeason() {
    if (!ChooseSeason(false)) return;
    g_.screen.DisplayText = SelectSeasonHints();
    ::ShowPlayResult(g_);
    for (const auto& item : MenusOnWithSeason()) EnableMenuItem(item, true);
}

bool MainWindow::ChooseSeason(bool atStartUp) {
    platform::Dialogs& dialogs = platform::DialogsOver(this);
    const auto path = dialogs.OpenFile({"Open", SeasonFilter, true});
    if (!path) return false; // cancelled: nothing changes
    auto scratch = std::make_unique<League>(g_.league);
    // A change of the season's files that a killed program left half made is finished or undone
    // before any of them is read; what was done is told.
    const SeasonReading reading = ReadSeason(*path, *scratch);
    if (!reading.read) {
        dialogs.MessageBox(reading.why, ProgramCaption, platform::MessageButtons::Ok,
                           atStartUp ? platform::MessageIcon::Exclamation
                                     : platform::MessageIcon::None);
        return false;
    }
    // Where the season's files are taken from comes first: the repairs name them.
    if (!reading.folders.empty())
        dialogs.MessageBox(reading.folders, ProgramCaption, platform::MessageButtons::Ok,
                           platform::MessageIcon::Exclamation);
    if (!reading.repairs.empty())
        dialogs.MessageBox(reading.repairs, ProgramCaption, platform::MessageButtons::Ok,
                           platform::MessageIcon::Exclamation);
    // A game under way, or an ended one's statistics not yet added, ends only after a Yes.
    // Whatever game is in memory ends with its season: its TeamIndex values would point at the
    // new season's rows.
    if (!MayEndGame("Choosing this season")) return false;
    if (TeamsChosen(g_)) {
        EndGameWithoutSaving(g_);
        EndGameOnScreen();
    }
    g_.league = *scratch;
    g_.seasonFile = *path;
    return true;
}

bool MainWindow::MayEndGame(const std::string& action) {
    const std::string question = EndGameQuestion(action, WhatEndingLoses(g_));
    return question.empty() ||
           platform::DialogsOver(this).MessageBox(
               question, ProgramCaption, platform::MessageButtons::YesNoDefaultNo,
               platform::MessageIcon::Exclamation) == platform::Answer::Yes;
}

// Nothing of the ended game stays on the window: the scoreboard as the start-up shows it, no
// odds, no panel, label or picture of it.
void MainWindow::EndGameOnScreen() {
    play_->ClearForNewGame();
    HidePlayerLabels();
    board_->ShowAsDesigned();
    ClearOddsLabels();
    ClearColumnLabel();
    for (const char* name : {"Image1", "VisImage", "HomeImage"}) Control(name)->hide();
    for (const char* item : {"mnuSaveGame", "VisLineup", "HomeLineup", "VisStats", "HomeStats",
                             "mnuUpdateStats", "mnuTest", "mnuGameOptions"})
        EnableMenuItem(item, false);
}

// ---- Menus, the coin, leaving ----

bool MainWindow::AskExit() {
    if (platform::DialogsOver(this).MessageBox(
            ExitQuestionText(WhatEndingLoses(g_)), ProgramCaption,
            platform::MessageButtons::YesNoDefaultNo,
            platform::MessageIcon::Exclamation) != platform::Answer::Yes)
        return false;
    ending_ = true;
    if (quit) quit();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (ending_ || AskExit())
        event->accept();
    else
        event->ignore();
}

// The scoreboard bar spans a screen wider than its design.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    QWidget* bar = Control("Frame1");
    bar->resize(std::max(platform::TwipsToPixels(15000), form_->width()), bar->height());
}

void MainWindow::CoinClick() {
    EnterEngine([this] { CoinPictureClick(g_); });
    // The redraw during a game hides the frame of a decision: it is offered again.
    play_->OfferIfHidden();
}

void MainWindow::LineupClick(int side) {
    // Without a lineup form to show, the window stays: the program never shows no window.
    if (!openLineups) return;
    g_.screen.LineupTeam = side;
    hide();
    EnterEngine(openLineups);
}

void MainWindow::UpdateStatisticsClick() {
    if (g_.screen.AutoSeason != 1 &&
        platform::DialogsOver(this).MessageBox(UpdateStatsQuestion, UpdateStatsCaption,
                                               platform::MessageButtons::YesNo,
                                               platform::MessageIcon::None) == platform::Answer::No)
        return;
    if (updateStatistics) EnterEngine(updateStatistics);
}

bool MainWindow::EnterEngine(const std::function<void()>& action) {
    try {
        action();
        TellLogFailure();
        return true;
    } catch (const std::exception& e) {
        StopPlay(e.what());
    } catch (...) {
        StopPlay("an unknown error");
    }
    return false;
}

// A play-by-play file that could not be written turned saving off; the game went on. Told once.
void MainWindow::TellLogFailure() {
    if (g_.logFailure.empty()) return;
    const std::string text = std::exchange(g_.logFailure, std::string());
    platform::DialogsOver(this).MessageBox(text, ProgramCaption, platform::MessageButtons::Ok,
                                           platform::MessageIcon::Exclamation);
}

void MainWindow::StopPlay(const std::string& why) {
    play_->ClearForNewGame();
    platform::DialogsOver(this).MessageBox(
        "The game has stopped: " + why + "\r\nStart a new game to play on.", ProgramCaption);
}

// ---- The window operations ----

void MainWindow::DrawPanels(const MainPanels& panels, PanelOperation operation) {
    play_->DrawPanels(panels, ShownAfresh(operation));
}

void MainWindow::ShowPregamePrompt() {
    Control("Image1")->show();
    EnableMenuItem("VisLineup", true);
    EnableMenuItem("HomeLineup", true);
}

void MainWindow::ShowPlayResult(const std::string& displayText) {
    // The newest lines stay in view; the player scrolls back to the earlier ones.
    platform::SetTextShowingEnd(Control<QLabel>("lblPlayResult"), ShownText(displayText));
}

void MainWindow::RefreshScoreboard() {
    board_->ShowScoreboard(MakeScoreboardView(g_));
}

void MainWindow::DrawField() {
    PaintField(Control<platform::Canvas>("Field"), DrawFieldPrimitives(g_));
}

void MainWindow::DrawFormation() {
    board_->ShowFormation(MakeFormationView(g_));
}

void MainWindow::SetOddsLabels(float comp, float intercept, float sack) {
    platform::SetLabelText(Control<QLabel>("lblComp"), OddsLabelText(comp));
    platform::SetLabelText(Control<QLabel>("lblInt"), OddsLabelText(intercept));
    platform::SetLabelText(Control<QLabel>("lblSack"), OddsLabelText(sack));
}

void MainWindow::ClearOddsLabels() {
    for (const char* name : {"lblComp", "lblInt", "lblSack"})
        platform::SetLabelText(Control<QLabel>(name), "");
}

void MainWindow::SetColumnLabel(float column) {
    platform::SetLabelText(Control<QLabel>("lblColumn"), ColumnLabelText(column));
}

void MainWindow::ClearColumnLabel() {
    platform::SetLabelText(Control<QLabel>("lblColumn"), "");
}

void MainWindow::SetHurryUpBox(int value) {
    Control<QCheckBox>("chkHurryUp")->setChecked(value == 1);
}

void MainWindow::ShowCoinPicture(CoinFace face) {
    auto* coin = Control<QLabel>("Image1");
    ShowPicture(coin, CoinPictureFile(face));
    coin->show();
}

void MainWindow::ShowTeamLogo(int side, const std::string& file) {
    const bool visitors = side == TeamSide::Visitors;
    auto* logo = Control<QLabel>(visitors ? "VisImage" : "HomeImage");
    ShowPicture(logo, file);
    platform::PlaceAtCell(logo, visitors ? 1 : 90, 6);
    logo->show();
}

void MainWindow::EnableCommand(GameCommand command, bool enabled) {
    EnableMenuItem(MenuItemName(command), enabled);
}

void MainWindow::EnableMenuItem(const std::string& name, bool enabled) {
    if (QAction* item = FindAction(this, name)) item->setEnabled(enabled);
}

void MainWindow::HidePlayerLabels() {
    for (int i = 1; i <= 12; ++i) {
        Control("lblVisButton", i)->hide();
        Control("lblHomeButton", i)->hide();
    }
}

void MainWindow::Beep() {
    platform::Beep();
}

void MainWindow::Pause(const std::string& text) {
    platform::DialogsOver(this).MessageBox(text, SteppedPauseCaption);
}

} // namespace game_forms
