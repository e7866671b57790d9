/*
 * Shows one player's record in a window of its own and keeps its boxes and a PlayerScreen model in
 * step. The constructor builds the controls from the players table, centres the form on the
 * primary screen and wires each name and record box. Every text change goes at once to
 * EditPlayerName or EditPlayerRecord on the game. A refused record edit beeps and hands the box
 * the model's text through RefuseEntry. Open loads the model with ShowPlayer, and Mirror copies it
 * into the boxes with their signals blocked, so showing writes nothing back. Return and the close
 * box hide the form, show the lineup form and call the redisplay callback.
 */
#include "game/window/forms/game_players_form.h"

#include "game/engine/game.h"
#include "game/window/forms/game_players_form_table.h"
#include "game/window/forms/main_window_services.h"
#include "platform/beep.h"
#include "platform/form_builder.h"
#include "platform/widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <utility>

namespace game_forms {

using platform::FindControl;

namespace {

// The display boxes and the text each shows.
struct DisplayBox {
    const char* name;
    // A pointer to the PlayerScreen member whose text the box shows, read through screen_.*text.
    std::string PlayerScreen::*text;
};
// These eight boxes hold computed averages. They are read-only and have no change handler.
const DisplayBox DisplayBoxes[] = {
    {"txtRushAvg", &PlayerScreen::rushAvg},       {"txtRecAvg", &PlayerScreen::recAvg},
    {"txtFumAvg", &PlayerScreen::fumAvg},         {"txtAvgKOReturn", &PlayerScreen::koReturnAvg},
    {"txtPuntRetAvg", &PlayerScreen::puntRetAvg}, {"txtIntAvg", &PlayerScreen::intAvg},
    {"txtPuntAvg", &PlayerScreen::puntAvg},       {"txtKOAvg", &PlayerScreen::koAvg},
};

} // namespace

PlayersForm::PlayersForm(MainWindowServices& main, QWidget& lineups,
                         std::function<void()> redisplayLineups)
    : QWidget(&main.widget(), Qt::Window), main_(main), lineups_(lineups),
      redisplayLineups_(std::move(redisplayLineups)) {
    setObjectName("frmPlayers");
    setWindowTitle(PlayersFormCaption);
    setFixedSize(platform::TwipsToPixels(PlayersFormWidth),
                 platform::TwipsToPixels(PlayersFormHeight));
    platform::BuildForm(this, PlayersFormControls());
    ApplyPlayersFormDesign(this);
    hide();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    // The same k picks both the box and the field it edits in the model.
    for (int k = 1; k <= PlayerNameBoxes; ++k)
        connect(FindControl<QLineEdit>(this, "txtNames", k), &QLineEdit::textChanged, this,
                [this, k](const QString& text) {
                    EditPlayerName(main_.game(), screen_, k, text.toStdString());
                });
    for (int k = 1; k <= PlayerRecordBoxes; ++k)
        connect(FindControl<QLineEdit>(this, "txtRecords", k), &QLineEdit::textChanged, this,
                [this, k](const QString& text) {
                    // A true result means the model took the text. Otherwise the model's stored
                    // text for field k goes to RefuseEntry with the box.
                    if (EditPlayerRecord(main_.game(), screen_, k, text.toStdString())) return;
                    platform::Beep();
                    platform::RefuseEntry(FindControl<QLineEdit>(this, "txtRecords", k),
                                          screen_.records[k]);
                });
    // The averages are for the eye only.
    for (const DisplayBox& box : DisplayBoxes)
        FindControl<QLineEdit>(this, box.name)->setReadOnly(true);
    for (const char* name : {"txtAvgMissedFG", "txtHandled"})
        FindControl<QLineEdit>(this, name)->setReadOnly(true);
    connect(FindControl<QPushButton>(this, "cmdReturn"), &QPushButton::clicked, this,
            [this] { Return(); });
}

void PlayersForm::Open(int side, int row) {
    // When ShowPlayer refuses, the lineup form is shown again and this form stays hidden with its
    // boxes untouched.
    if (!ShowPlayer(main_.game(), screen_, side, row)) {
        lineups_.show();
        return;
    }
    Mirror();
    show();
    raise();
}

void PlayersForm::Return() {
    hide();
    lineups_.show();
    redisplayLineups_();
}

// The close is ignored, so the window is only ever hidden. The isVisible check keeps a close on a
// hidden form from redisplaying the lineups.
void PlayersForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isVisible()) Return();
}

// Showing is not editing: the boxes are filled with their change handling held back.
void PlayersForm::Mirror() {
    for (int k = 1; k <= PlayerNameBoxes; ++k) {
        auto* box = FindControl<QLineEdit>(this, "txtNames", k);
        // Without the blocker, setText would fire textChanged and write the shown text straight
        // back through EditPlayerName.
        const QSignalBlocker hold(box);
        box->setText(QString::fromStdString(screen_.names[k]));
    }
    for (int k = 1; k <= PlayerRecordBoxes; ++k) {
        auto* box = FindControl<QLineEdit>(this, "txtRecords", k);
        const QSignalBlocker hold(box);
        box->setText(QString::fromStdString(screen_.records[k]));
    }
    // The read-only display boxes have no handlers, so they need no blocker.
    for (const DisplayBox& box : DisplayBoxes)
        FindControl<QLineEdit>(this, box.name)->setText(QString::fromStdString(screen_.*box.text));
    // Moving every cursor to position 0 makes a long text show its start rather than its end.
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->setCursorPosition(0);
}

} // namespace game_forms
