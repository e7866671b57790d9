#include "game/window/forms/play_panels.h"

#include "game/engine/game.h"
#include "game/window/core/option_dispatcher.h"
#include "game/window/core/play_calling.h"
#include "game/window/forms/main_window.h"
#include "platform/form_builder.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using platform::FindControl;

namespace {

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

PlayPanels::PlayPanels(MainWindow& window) : window_(window), g_(window.game()), tracker_(&window) {
    watcher_ = new ReturnWatcher(&window, tracker_.panels, [this] { OfferIfHidden(); });
    Connect();
}

// The watcher goes first: the window hides itself while it is destroyed.
PlayPanels::~PlayPanels() {
    delete watcher_;
}

void PlayPanels::Connect() {
    QWidget* form = window_.form();
    MainPanels& p = tracker_.panels;
    Game& g = g_;
    const auto onClick = [this](QAbstractButton* button, std::function<void()> action) {
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [this, action] { Act(action); });
    };

    // The offence panel.
    for (int i = 1; i <= 4; ++i) {
        onClick(FindControl<QPushButton>(form, "cmdOPlay", i),
                [&g, &p, i] { ClickPlayType(g, p, i); });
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
            platform::OnClick(FindControl(form, name, i), [this, &g, &p, side, i] {
                Act([&g, &p, side, i] { ClickPlayerLabel(g, p, side, i); });
            });
        }
    }
    for (int i = 1; i <= RunButtons; ++i)
        onClick(FindControl<QPushButton>(form, "RushingPlayButton", i),
                [&g, &p, i] { ClickRunButton(g, p, i); });
    for (int i = 0; i < PassButtons; ++i)
        onClick(FindControl<QPushButton>(form, "PassPlayButton", i),
                [&g, &p, i] { ClickPassButton(g, p, i); });

    // The defence panels.
    for (int i = 1; i <= 8; ++i)
        onClick(FindControl<QRadioButton>(form, "optDPlay", i),
                [&g, i] { ClickDefensiveCall(g, i); });
    for (int i = 1; i <= 4; ++i)
        onClick(FindControl<QRadioButton>(form, "optFormation", i),
                [&g, i] { ClickAlignment(g, i); });
    for (int i = 1; i <= 2; ++i)
        onClick(FindControl<QRadioButton>(form, "optZone", i), [&g, i] { ClickCoverage(g, i); });
    onClick(FindControl<QPushButton>(form, "cmdDefense"), [&g, &p] { ClickDefenceOk(g, p); });

    // The "Choose Option" frame.
    for (int i = 1; i <= 3; ++i)
        onClick(FindControl<QRadioButton>(form, "optOffense", i),
                [&g, &p, i] { ClickOption(g, p, i); });
    window_.onOk = [this] { OkPressed(); };
}

void PlayPanels::Act(const std::function<void()>& action) {
    window_.EnterEngine(action);
    SyncPlayButtons();
}

void PlayPanels::OkPressed() {
    const OkOutcome outcome = PressOk(g_, tracker_.panels);
    SyncPlayButtons();
    if (outcome == OkOutcome::OpenInjuredLineup) OpenInjuredLineup();
}

void PlayPanels::OpenInjuredLineup() {
    if (window_.openLineups) {
        LeaveMainWindow();
        window_.openLineups();
        return;
    }
    // No lineup form to show: the game goes on as the form's exit would leave it.
    ReturnFromLineup(g_);
    SyncPlayButtons();
}

void PlayPanels::SyncPlayButtons() {
    QWidget* form = window_.form();
    const MainPanels& p = tracker_.panels;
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

void PlayPanels::HidePlayButtons() {
    tracker_.panels.HideRunButtons();
    tracker_.panels.HidePassButtons();
    SyncPlayButtons();
}

void PlayPanels::ClearForNewGame() {
    HidePlayButtons();
    tracker_.HideOffensePanel();
    tracker_.HideDefensePanel();
    tracker_.HideOptionsFrame();
    tracker_.DisablePlayButtons();
    tracker_.HidePlayerLabels(); // an abandoned game's players
}

void PlayPanels::LeaveMainWindow() {
    tracker_.panels.mainWindowVisible = false;
    window_.hide();
}

void PlayPanels::ReturnToMainWindow() {
    window_.show();
    tracker_.panels.mainWindowVisible = true;
    OfferIfHidden();
}

void PlayPanels::OfferIfHidden() {
    const MainPanels& p = tracker_.panels;
    if (!p.mainWindowVisible || g_.screen.PendingChoice == PendingChoice::None) return;
    if (p.optionsVisible && p.optionsEnabled) return;
    Act([this] { OfferHiddenDecision(g_); });
}
