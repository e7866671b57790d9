#include "game/window/forms/new_game_form.h"

#include "game/engine/game.h"
#include "game/window/core/new_game.h"
#include "game/window/core/start_up.h"
#include "game/window/forms/main_window_services.h"
#include "game/window/forms/new_game_form_table.h"
#include "game/window/forms/play_panels.h"
#include "platform/dialogs.h"
#include "platform/pictures.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace game_forms {

using platform::FindControl;

namespace {
constexpr const char* LogoFilter = "GIF Images|*.gif|JPEG Images|*.jpg";

const char* TeamList(int side) {
    return side == TeamSide::Visitors ? "comVisitor" : "comHome";
}
const char* LogoBox(int side) {
    return side == TeamSide::Visitors ? "imgVis" : "imgHome";
}
} // namespace

NewGameForm::NewGameForm(MainWindowServices& main, PlayPanels& play)
    : QWidget(&main.widget(), Qt::Window), main_(main), play_(play), g_(main.game()) {
    setObjectName("frmNewGame");
    setWindowTitle(NewGameFormCaption);
    setFixedSize(platform::TwipsToPixels(NewGameFormWidth),
                 platform::TwipsToPixels(NewGameFormHeight));
    platform::BuildForm(this, NewGameFormControls());
    ApplyNewGameFormDesign(this);

    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        auto* list = FindControl<QComboBox>(this, TeamList(side));
        connect(list, &QComboBox::activated, this,
                [this, side](int index) { TeamChosen(side, index); });
    }
    connect(FindControl<QPushButton>(this, "cmdChangeVisLogo"), &QPushButton::clicked, this,
            [this] { ChangeLogo(TeamSide::Visitors); });
    connect(FindControl<QPushButton>(this, "cmdChangeHomeLogo"), &QPushButton::clicked, this,
            [this] { ChangeLogo(TeamSide::Home); });

    const auto onOption = [this](const char* name, int index, void (*store)(Game&, int)) {
        connect(FindControl<QRadioButton>(this, name, index), &QRadioButton::clicked, this,
                [this, index, store] { store(g_, index); });
    };
    for (int i = 1; i <= 5; ++i) onOption("optComputerRole", i, ChooseComputerRole);
    for (int i = 0; i <= 2; ++i) onOption("Injury", i, ChooseInjuryMode);
    for (int i = 0; i <= 1; ++i) onOption("KOYdLine", i, ChooseKickoffYardLine);
    for (int i = 1; i <= 2; ++i) onOption("optOvertime", i, ChooseOvertimeRule);

    const auto onBox = [this](const char* name, std::function<void(int)> store) {
        connect(FindControl<QCheckBox>(this, name), &QCheckBox::clicked, this,
                [store](bool checked) { store(checked ? 1 : 0); });
    };
    onBox("chkVQuotaRule", [this](int v) { ChooseQuotaRule(g_, TeamSide::Visitors, v); });
    onBox("chkHQuotaRule", [this](int v) { ChooseQuotaRule(g_, TeamSide::Home, v); });
    onBox("chkSound", [this](int v) { ChooseSound(g_, v); });
    onBox("chkSavePlay", [this](int v) { ChooseSavePlayByPlay(g_, v); });
    connect(FindControl<QLineEdit>(this, "txtSavePlay"), &QLineEdit::textEdited, this,
            [this](const QString& text) { ChoosePlayByPlayFile(g_, text.toStdString()); });

    auto* done = FindControl<QPushButton>(this, "PlayGameButton");
    connect(done, &QPushButton::clicked, this, [this] { Done(); });
    platform::InstallDefaultButton(this, done);
}

void NewGameForm::Load() {
    if (loaded_) return;
    loaded_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    const NewGameFormLoad load = LoadNewGameForm(g_);
    FindControl<QCheckBox>(this, "chkSavePlay")->setChecked(load.savePlayByPlay == 1);
    FindControl<QLineEdit>(this, "txtSavePlay")
        ->setText(QString::fromStdString(load.playByPlayFile));
    if (!load.tablesLoaded) platform::DialogsOver(this).MessageBox(load.error, ProgramCaption);
}

void NewGameForm::OpenForNewGame() {
    Show(StartNewGame(g_));
}

void NewGameForm::OpenForGameOptions() {
    Show(OpenGameOptions(g_));
}

void NewGameForm::Show(const NewGameFormView& view) {
    play_.LeaveMainWindow();
    show();
    raise();
    Load();
    ShowOptions();
    // New Game shows no entry chosen and no logo (the sides keep their teams until chosen
    // again); Game Options the teams of the game in memory, however it was set up.
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        auto* list = FindControl<QComboBox>(this, TeamList(side));
        list->setEnabled(view.teamListsEnabled);
        list->clear();
        for (const std::string& city : view.teams) list->addItem(QString::fromStdString(city));
        list->setCurrentIndex(view.chosen[side]);
        auto* logo = FindControl<QLabel>(this, LogoBox(side));
        if (view.logo[side].empty())
            platform::ClearPicture(logo);
        else
            platform::LoadPicture(logo, view.logo[side]);
    }
}

// The controls show the options stored: New Game has returned them to their defaults, and
// Open Game or Auto Season may have changed them since the form was last left.
void NewGameForm::ShowOptions() {
    const GameOptions& o = g_.options;
    const auto select = [this](const char* name, int index) {
        if (auto* button = FindControl<QRadioButton>(this, name, index))
            platform::SelectOption(button);
    };
    const bool stepped = o.ComputerRole == ComputerRole::ComputerBoth && o.SteppedMode == 1;
    select("optComputerRole", stepped ? 5 : o.ComputerRole);
    select("Injury", o.InjuryMode);
    select("KOYdLine", o.KickoffYardLine == 45 ? 1 : 0);
    select("optOvertime", o.OvertimeRule);
    FindControl<QCheckBox>(this, "chkVQuotaRule")
        ->setChecked(o.QuotaEnforced[TeamSide::Visitors] == 1);
    FindControl<QCheckBox>(this, "chkHQuotaRule")->setChecked(o.QuotaEnforced[TeamSide::Home] == 1);
    FindControl<QCheckBox>(this, "chkSound")->setChecked(o.SoundOn == 1);
    FindControl<QCheckBox>(this, "chkSavePlay")->setChecked(o.SavePlayByPlay == 1);
    FindControl<QLineEdit>(this, "txtSavePlay")->setText(QString::fromStdString(o.PlayByPlayFile));
}

void NewGameForm::TeamChosen(int side, int listIndex) {
    std::string error, told;
    bool loaded = false;
    main_.EnterEngine([&] { loaded = ChooseTeam(g_, side, listIndex, &error, &told); });
    auto* box = FindControl<QLabel>(this, LogoBox(side));
    if (!loaded) {
        platform::ClearPicture(box);
        if (!error.empty()) platform::DialogsOver(this).MessageBox(error, ProgramCaption);
        return;
    }
    if (!told.empty()) platform::DialogsOver(this).MessageBox(told, ProgramCaption);
    platform::LoadPicture(box, g_.team[side].LogoFile);
}

void NewGameForm::ChangeLogo(int side) {
    const auto path = platform::DialogsOver(this).OpenFile({"Open", LogoFilter, false});
    if (!path) return; // a cancel changes nothing
    ChooseLogo(g_, side, *path);
    // A file that is no picture leaves the box as it was.
    QLabel probe;
    if (platform::LoadPicture(&probe, *path))
        platform::LoadPicture(FindControl<QLabel>(this, LogoBox(side)), *path);
}

void NewGameForm::Done() {
    if (g_.screen.GameOptionsMode == 1) {
        // Back to the game first: when the computer takes the game over, its pauses show over
        // the main window.
        BackToMainWindow();
        DoneResult result;
        main_.EnterEngine([&] { result = PressDone(g_); });
        if (result.outcome == DoneOutcome::StayOpen) Show(OpenGameOptions(g_));
        return;
    }
    DoneResult result;
    main_.EnterEngine([&] { result = PressDone(g_); });
    if (result.outcome == DoneOutcome::StayOpen) {
        if (!result.message.empty())
            platform::DialogsOver(this).MessageBox(result.message, ProgramCaption);
        return;
    }
    play_.ClearForNewGame();
    BackToMainWindow();
}

void NewGameForm::BackToMainWindow() {
    hide();
    play_.ReturnToMainWindow();
}

// The close box is Done: after New Game the game state is already set for a new game, so only
// the coin may follow. Where Done would keep the form open, it goes back to the main window
// without starting anything (the coin starts no game with a side that is not loaded).
void NewGameForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isHidden()) return;
    if (DoneStaysOpen(g_))
        BackToMainWindow();
    else
        Done();
}

} // namespace game_forms
