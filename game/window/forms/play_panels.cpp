#include "game/window/forms/play_panels.h"

#include "game/engine/game.h"
#include "game/engine/window_interface.h"
#include "game/window/core/human_play_calling.h"
#include "game/window/core/option_dispatcher.h"
#include "platform/form_builder.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <vector>

namespace game_forms {

using platform::FindControl;

namespace {

// The row (character cells) the panels and the frame stand at, and the places of the defence's
// panels and OK.
constexpr int PanelRow = 10;
constexpr struct {
    const char* name;
    int column, row;
} DefensePlaces[] = {{"fraDefense1", 34, 10},
                     {"fraDefense2", 67, 10},
                     {"fraDefense3", 58, 10},
                     {"cmdDefense", 67, 12}};

// The option button of a 1-based value, or nullptr when the value is outside 1..count.
QRadioButton* OptionOf(const std::vector<QRadioButton*>& buttons, int value) {
    if (value < 1 || value > static_cast<int>(buttons.size())) return nullptr;
    return buttons[value - 1];
}

// A panel shown stands at its column on the panels' row; a hidden one keeps its row until it is
// shown. Column 0: not placed yet, where the form is designed.
void Place(QWidget* panel, bool visible, int column) {
    if (column == 0) return;
    if (visible)
        platform::PlaceAtCell(panel, column, PanelRow);
    else
        platform::PlaceAtColumn(panel, column);
}

// Ticks the button of a value, or clears the group when the value has none. True when ticked.
bool TickOption(const std::vector<QRadioButton*>& buttons, int value) {
    if (QRadioButton* button = OptionOf(buttons, value)) {
        platform::SelectOption(button);
        return true;
    }
    for (QRadioButton* button : buttons) platform::ClearOptions({button});
    return false;
}

// Follows the main window being hidden for another form and shown again. The decision the
// other form hid is offered once the handler that showed the window has finished, so that the
// panels that handler restores do not cover it.
class ReturnWatcher : public QObject {
  public:
    ReturnWatcher(QWidget* window, MainPanels& panels, std::function<void()> offer)
        : QObject(window), panels_(panels), offer_(std::move(offer)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->spontaneous()) return false;
        if (event->type() == QEvent::Hide) {
            panels_.mainWindowVisible = false;
        } else if (event->type() == QEvent::Show) {
            panels_.mainWindowVisible = true;
            QTimer::singleShot(0, this, [this] { offer_(); });
        }
        return false;
    }

  private:
    MainPanels& panels_;
    std::function<void()> offer_;
};

} // namespace

// The panels' controls, looked up once: the engine's operations draw them at every play.
struct PlayPanels::Controls {
    QWidget* offense = nullptr;
    QWidget* options = nullptr;
    QWidget* ok = nullptr;
    std::vector<QWidget*> playTypes;          // cmdOPlay(1..4)
    std::vector<QWidget*> defense;            // as DefencePlaces
    std::vector<QRadioButton*> optionButtons; // optOffense(1..3)
    std::vector<QRadioButton*> receivers;     // optReceivers(1..4)
    std::vector<QRadioButton*> alignments;    // optFormation(1..4)
    std::vector<QRadioButton*> coverages;     // optZone(1..2)
    QCheckBox* shotgun = nullptr;
    QCheckBox* hurryUp = nullptr;

    explicit Controls(QWidget* form)
        : offense(FindControl(form, "fraOffense1")), options(FindControl(form, "fraOptions")),
          ok(FindControl(form, "cmdOK")), shotgun(FindControl<QCheckBox>(form, "chkShotgun")),
          hurryUp(FindControl<QCheckBox>(form, "chkHurryUp")) {
        for (int i = 1; i <= 4; ++i) {
            playTypes.push_back(FindControl(form, "cmdOPlay", i));
            receivers.push_back(FindControl<QRadioButton>(form, "optReceivers", i));
            alignments.push_back(FindControl<QRadioButton>(form, "optFormation", i));
        }
        for (const auto& place : DefensePlaces) defense.push_back(FindControl(form, place.name));
        for (int i = 1; i <= 3; ++i)
            optionButtons.push_back(FindControl<QRadioButton>(form, "optOffense", i));
        for (int i = 1; i <= 2; ++i)
            coverages.push_back(FindControl<QRadioButton>(form, "optZone", i));
    }
};

PlayPanels::PlayPanels(MainWindowServices& main, QWidget* form, WindowOps& drawing)
    : main_(main), window_(main.widget()), form_(form), g_(main.game()), drawing_(drawing),
      controls_(std::make_unique<Controls>(form)) {
    watcher_ = new ReturnWatcher(&window_, g_.panels, [this] { OfferIfHidden(); });
    Connect();
}

MainPanels& PlayPanels::panels() {
    return g_.panels;
}

// The watcher goes first: the window hides itself while it is destroyed.
PlayPanels::~PlayPanels() {
    delete watcher_;
}

void PlayPanels::Connect() {
    QWidget* form = form_;
    Game& g = g_;
    const auto onClick = [this](QAbstractButton* button, std::function<void()> action) {
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [this, action] { Act(action); });
    };

    // The offence panel.
    for (int i = 1; i <= 4; ++i) {
        onClick(FindControl<QPushButton>(form, "cmdOPlay", i), [&g, i] { ClickPlayType(g, i); });
        onClick(FindControl<QRadioButton>(form, "optReceivers", i),
                [&g, i] { ClickReceivers(g, i); });
    }
    onClick(FindControl<QCheckBox>(form, "chkShotgun"), [&g, form] {
        ClickShotgun(g, FindControl<QCheckBox>(form, "chkShotgun")->isChecked() ? 1 : 0);
    });
    onClick(FindControl<QCheckBox>(form, "chkHurryUp"), [&g, form] {
        ClickHurryUp(g, FindControl<QCheckBox>(form, "chkHurryUp")->isChecked() ? 1 : 0);
    });

    // The player labels pick the ball carrier or the receiver; the play buttons start the play.
    for (int i = 1; i <= 12; ++i) {
        for (auto [name, side] : {std::pair{"lblVisButton", int{TeamSide::Visitors}},
                                  std::pair{"lblHomeButton", int{TeamSide::Home}}}) {
            platform::OnClick(FindControl(form, name, i), [this, &g, side, i] {
                Act([&g, side, i] { ClickPlayerLabel(g, side, i); });
            });
        }
    }
    for (int i = 1; i <= RunButtons; ++i)
        onClick(FindControl<QPushButton>(form, "RushingPlayButton", i),
                [&g, i] { ClickRunButton(g, i); });
    for (int i = 0; i < PassButtons; ++i)
        onClick(FindControl<QPushButton>(form, "PassPlayButton", i),
                [&g, i] { ClickPassButton(g, i); });

    // The defence panels.
    for (int i = 1; i <= 8; ++i)
        onClick(FindControl<QRadioButton>(form, "optDPlay", i),
                [&g, i] { ClickDefensiveCall(g, i); });
    for (int i = 1; i <= 4; ++i)
        onClick(FindControl<QRadioButton>(form, "optFormation", i),
                [&g, i] { ClickAlignment(g, i); });
    for (int i = 1; i <= 2; ++i)
        onClick(FindControl<QRadioButton>(form, "optZone", i), [&g, i] { ClickCoverage(g, i); });
    onClick(FindControl<QPushButton>(form, "cmdDefense"), [&g] { ClickDefenseOk(g); });

    // The "Choose Option" frame.
    for (int i = 1; i <= 3; ++i)
        onClick(FindControl<QRadioButton>(form, "optOffense", i), [&g, i] { ClickOption(g, i); });
}

void PlayPanels::Act(const std::function<void()>& action) {
    main_.EnterEngine(action);
    SyncPlayButtons();
}

void PlayPanels::OkPressed() {
    const OkOutcome outcome = PressOk(g_);
    SyncPlayButtons();
    if (outcome == OkOutcome::OpenInjuredLineup) OpenInjuredLineup();
}

void PlayPanels::OpenInjuredLineup() {
    if (main_.openLineups) {
        LeaveMainWindow();
        main_.openLineups();
        return;
    }
    // No lineup form to show: the game goes on as the form's exit would leave it.
    ReturnFromLineup(g_);
    SyncPlayButtons();
}

void PlayPanels::SyncPlayButtons() {
    QWidget* form = form_;
    const MainPanels& p = g_.panels;
    const auto mirror = [form](const char* name, int index, const PlayButtonState& state) {
        QWidget* button = FindControl(form, name, index);
        if (state.visible) {
            platform::PlaceAtCell(button, state.left, state.top);
            button->raise(); // over a player label that shares its place
        }
        button->setEnabled(state.enabled);
        button->setVisible(state.visible);
    };
    for (int i = 1; i <= RunButtons; ++i) mirror("RushingPlayButton", i, p.runButtons[i]);
    for (int i = 0; i < PassButtons; ++i) mirror("PassPlayButton", i, p.passButtons[i]);
}

void PlayPanels::DrawPanels(const MainPanels& p, PanelShown shown) {
    const Controls& c = *controls_;
    for (QWidget* button : c.playTypes) {
        button->setEnabled(p.playTypeButtonsEnabled);
        if (p.playTypeButtonsEnabled) button->show();
    }

    c.offense->setVisible(p.offenseVisible);
    c.offense->setEnabled(p.offenseEnabled);
    Place(c.offense, p.offenseVisible, p.offenseColumn);

    for (std::size_t i = 0; i < c.defense.size(); ++i) {
        QWidget* panel = c.defense[i];
        panel->setVisible(p.defenseVisible);
        if (!p.defenseVisible) continue;
        panel->setEnabled(true);
        platform::PlaceAtCell(panel, DefensePlaces[i].column, DefensePlaces[i].row);
    }

    c.options->setVisible(p.optionsVisible);
    c.options->setEnabled(p.optionsEnabled);
    Place(c.options, p.optionsVisible, p.optionsColumn);
    for (int i = 1; i <= 3; ++i) {
        QRadioButton* option = c.optionButtons[i - 1];
        option->setText(QString::fromStdString(p.optionCaption[i]));
        option->setVisible(p.optionVisible[i]);
    }
    c.ok->setEnabled(p.okEnabled);
    // A frame of OK alone takes the keyboard: Space presses it, as Enter does.
    if (p.OkUsable() && !p.optionVisible[1] && !p.optionVisible[2] && !p.optionVisible[3])
        c.ok->setFocus();

    // A panel shown afresh takes the game's settings, and ticking them redraws the diagram as a
    // click on them does: after a kickoff drawn at 0 seconds the offence's labels appear before
    // its first play is called. None is ticked when no side has the ball or the game's value is
    // not one the panel offers.
    const bool withBall = IsTeamSide(g_.state.Possession);
    switch (shown) {
    case PanelShown::Offense:
        // The boxes show the side's own settings for this game: a new game's are off.
        c.shotgun->setChecked(withBall && g_.offenseInGame().Shotgun == 1);
        c.hurryUp->setChecked(withBall && g_.offenseInGame().HurryUp == 1);
        if (TickOption(c.receivers, withBall ? g_.offense().OffFormation : 0))
            drawing_.DrawFormation();
        break;
    case PanelShown::Defense: {
        const bool ticked = TickOption(c.alignments, withBall ? g_.defense().DefFormation : 0);
        TickOption(c.coverages, withBall ? g_.defenseInGame().Coverage : 0);
        if (ticked) drawing_.DrawFormation();
        break;
    }
    case PanelShown::Options:
        for (QRadioButton* option : c.optionButtons) platform::ClearOptions({option});
        break;
    case PanelShown::Nothing:
        break;
    }
}

void PlayPanels::HidePlayButtons() {
    g_.panels.HideRunButtons();
    g_.panels.HidePassButtons();
    SyncPlayButtons();
}

void PlayPanels::ClearForNewGame() {
    HidePlayButtons();
    for (PanelOperation operation :
         {PanelOperation::HideOffensePanel, PanelOperation::HideDefensePanel,
          PanelOperation::HideOptionsFrame, PanelOperation::DisablePlayButtons})
        g_.panels.Apply(operation);
    DrawPanels(g_.panels, PanelShown::Nothing);
    drawing_.HidePlayerLabels(); // an abandoned game's players
}

void PlayPanels::LeaveMainWindow() {
    g_.panels.mainWindowVisible = false;
    window_.hide();
}

void PlayPanels::ReturnToMainWindow() {
    window_.show();
    g_.panels.mainWindowVisible = true;
    OfferIfHidden();
}

void PlayPanels::OfferIfHidden() {
    const MainPanels& p = g_.panels;
    if (!p.mainWindowVisible || g_.state.PendingChoice == PendingChoice::None) return;
    if (p.optionsVisible && p.optionsEnabled) return;
    Act([this] { OfferHiddenDecision(g_); });
}

} // namespace game_forms
