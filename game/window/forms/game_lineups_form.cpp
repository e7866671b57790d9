/*
 * The lineups window of the game. It is built from the control table, and every user action
 * (choosing a formation option, dropping a player, Save, Exit) runs an engine function inside
 * main_.EnterEngine against screen_. Mirror then copies screen_ into the widgets. Roster buttons
 * and the unit labels are drag-and-drop places: this form filters their mouse, drag and drop
 * events, which carry "row\ncaption" under a private MIME format. A press on a roster button
 * either starts a drag or hides this form and opens the players form, which calls Redisplay when
 * it is done.
 */
#include "game/window/forms/game_lineups_form.h"

#include "game/engine/game.h"
#include "game/window/core/lineup_editing.h"
#include "game/window/core/start_up.h"
#include "game/window/forms/game_lineups_form_table.h"
#include "game/window/forms/game_players_form.h"
#include "game/window/forms/main_window_services.h"
#include "platform/dialogs.h"
#include "platform/form_builder.h"
#include "platform/palette.h"
#include "platform/widgets.h"

#include <QCloseEvent>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace game_forms {

using platform::FindControl;

namespace {

// Only data under this format is accepted by the drag filter, so drags from elsewhere are refused.
constexpr const char* RosterMime = "application/x-vud-roster-button";

// What a drop on a control of the form means.
struct DropPlace {
    DropTarget target;
    int index;
};

// Payload example "7\nQB" gives row 7 and caption "QB"; everything after the first newline is the
// caption. A payload without a newline, or whose row part is not a whole number, gives false.
bool ReadDragData(const QMimeData& data, int& row, std::string& caption) {
    if (!data.hasFormat(RosterMime)) return false;
    const QString payload = QString::fromUtf8(data.data(RosterMime));
    const qsizetype newline = payload.indexOf('\n');
    if (newline < 0) return false;
    bool ok = false;
    row = payload.left(newline).toInt(&ok);
    caption = payload.mid(newline + 1).toStdString();
    return ok;
}

// A button's caption shows '&' as it stands.
QString ButtonText(const std::string& caption) {
    // Qt reads a single '&' as a mnemonic marker, so "A & B" becomes "A && B" to show one
    // ampersand.
    return QString::fromStdString(caption).replace("&", "&&");
}

void CentreOnScreen(QWidget* form) {
    // Uses the whole geometry of the primary screen; with no screen the form keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        form->move(area.x() + (area.width() - form->width()) / 2,
                   area.y() + (area.height() - form->height()) / 2);
    }
}

// Object names have the form "array(index)". For example, "lblOffense(3)" gives Offense, 3: atoi
// reads "3)" as 3. A name without '(' or a closing ')', or with an array not listed, such as
// "lblOffensePos(3)", is no drop place.
std::optional<DropPlace> DropPlaceOf(const QObject* control) {
    static const std::pair<const char*, DropTarget> names[] = {
        {"cmdNames", DropTarget::RosterButton},    {"lblOffense", DropTarget::Offense},
        {"lblDefense", DropTarget::Defense},       {"lblST1", DropTarget::Specialists},
        {"lblST2", DropTarget::PuntFieldGoalTeam}, {"lblST3", DropTarget::KickoffTeam}};
    const std::string name = control->objectName().toStdString();
    const auto open = name.find('(');
    if (open == std::string::npos || name.back() != ')') return std::nullopt;
    const std::string array = name.substr(0, open);
    const int index = std::atoi(name.substr(open + 1).c_str());
    for (const auto& [prefix, target] : names)
        if (array == prefix) return DropPlace{target, index};
    return std::nullopt;
}

} // namespace

// QDrag::setMimeData takes ownership of the returned object. The plain-text copy of the caption
// lets other drop targets read the player's caption.
QMimeData* RosterDragData(int row, const std::string& caption) {
    auto* data = new QMimeData;
    data->setData(RosterMime,
                  QString("%1\n%2").arg(row).arg(QString::fromStdString(caption)).toUtf8());
    data->setText(QString::fromStdString(caption));
    return data;
}

LineupsForm::LineupsForm(MainWindowServices& main)
    : QWidget(&main.widget(), Qt::Window), main_(main) {
    setObjectName("frmLineups");
    setWindowTitle(LineupsFormCaption);
    setFixedSize(platform::TwipsToPixels(LineupsFormWidth),
                 platform::TwipsToPixels(LineupsFormHeight));
    // The controls must exist before the FindControl calls below and before the players form is
    // made.
    platform::BuildForm(this, LineupsFormControls());
    ApplyLineupsFormDesign(this);
    hide();
    // The players form calls Redisplay when it returns, so changes made there show here.
    players_ = new PlayersForm(main_, *this, [this] { Redisplay(); });

    for (const auto& spec : LineupsFormControls()) {
        QWidget* control = FindControl(this, spec.name, spec.index);
        // Only the drop-place arrays accept drops and are filtered. The roster buttons are among
        // them, which is how their presses reach eventFilter.
        if (DropPlaceOf(control)) {
            control->setAcceptDrops(true);
            control->installEventFilter(this);
        }
    }
    for (int i = 1; i <= 4; ++i) {
        connect(FindControl<QRadioButton>(this, "optOffense", i), &QRadioButton::clicked, this,
                [this, i] {
                    // The engine sets the choice in screen_; Mirror then shows the result,
                    // including an option the engine did not take.
                    main_.EnterEngine([&] { ChooseLineupReceivers(main_.game(), screen_, i); });
                    Mirror();
                });
        connect(FindControl<QRadioButton>(this, "optDefense", i), &QRadioButton::clicked, this,
                [this, i] {
                    main_.EnterEngine([&] { ChooseLineupAlignment(main_.game(), screen_, i); });
                    Mirror();
                });
    }
    auto* exit = FindControl<QPushButton>(this, "cmdExit");
    connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
    platform::InstallDefaultButton(this, exit);
    connect(FindControl<QPushButton>(this, "cmdSaveNew"), &QPushButton::clicked, this,
            [this] { SaveTeam(); });
    // Presses reach Drag through this member; PressRosterButton calls it only while it is set.
    startDrag = [this](int row) { Drag(row); };
}

LineupsForm::~LineupsForm() = default;

void LineupsForm::Open() {
    CentreOnScreen(this);
    show();
    raise();
    Redisplay();
}

// The engine rebuilds screen_ from the game; Mirror then shows it.
void LineupsForm::Redisplay() {
    main_.EnterEngine([this] { ShowLineup(main_.game(), screen_); });
    Mirror();
}

void LineupsForm::Exit() {
    LineupExit outcome = LineupExit::BackToWindow;
    main_.EnterEngine([&] { outcome = LeaveLineupForm(main_.game()); });
    // StayOnForm keeps the form open and tells why. Any other outcome hides it and brings the main
    // window back.
    if (outcome == LineupExit::StayOnForm) {
        platform::DialogsOver(this).MessageBox(TooManyImportsText, TooManyImportsCaption,
                                               platform::MessageButtons::Ok,
                                               platform::MessageIcon::Exclamation);
        return;
    }
    hide();
    main_.widget().show();
}

void LineupsForm::SaveTeam() {
    std::optional<std::string> failure;
    // A file changed since the side was read is replaced only after a Yes; Enter answers No.
    const auto ask = [this](const std::string& question) {
        return platform::DialogsOver(this).MessageBox(
                   question, ProgramCaption, platform::MessageButtons::YesNoDefaultNo,
                   platform::MessageIcon::Exclamation) == platform::Answer::Yes;
    };
    // The engine asks through ask, so questions come up over this form while the save runs.
    main_.EnterEngine([&] { failure = SaveLineupTeam(main_.game(), ask); });
    if (failure)
        platform::DialogsOver(this).MessageBox(*failure, ProgramCaption,
                                               platform::MessageButtons::Ok,
                                               platform::MessageIcon::Exclamation);
}

void LineupsForm::PressRosterButton(int index, Qt::KeyboardModifiers keys) {
    // Indexes outside 1..RosterButtons are ignored.
    if (index < 1 || index > RosterButtons) return;
    switch (RosterMouseDown(keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier),
                            keys.testFlag(Qt::AltModifier))) {
    case RosterPress::OpenPlayerForm:
        // The row is recorded before the form hides so the engine knows which roster row the
        // players form works on.
        screen_.workingRow = index;
        hide();
        players_->Open(LineupSide(main_.game()), index);
        break;
    case RosterPress::StartDrag:
        if (startDrag) startDrag(index);
        break;
    case RosterPress::Nothing:
        break;
    }
}

bool LineupsForm::DropOn(QObject* target, const QMimeData& data) {
    const auto place = DropPlaceOf(target);
    int row = 0;
    std::string caption;
    // Returns before entering the engine when the target is no drop place or the data cannot be
    // read.
    if (!place || !ReadDragData(data, row, caption)) return false;
    bool dropped = false;
    main_.EnterEngine([&] {
        dropped = DropPlayer(main_.game(), screen_, place->target, place->index, row, caption);
    });
    // Mirror runs even when the drop was refused, so whatever the engine left in screen_ is shown.
    Mirror();
    return dropped;
}

void LineupsForm::Drag(int row) {
    auto* button = FindControl<QPushButton>(this, "cmdNames", row);
    auto* drag = new QDrag(button);
    drag->setMimeData(RosterDragData(row, screen_.names[row].caption));
    // exec runs until the drop ends; Move is the default action.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

bool LineupsForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto place = DropPlaceOf(watched);
        // A press on any other control is left to that control. A roster button's press is
        // consumed, so the button's own click does not fire.
        if (!place || place->target != DropTarget::RosterButton) return false;
        PressRosterButton(place->index, static_cast<QMouseEvent*>(event)->modifiers());
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() && drag->mimeData()->hasFormat(RosterMime)) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    // The drop is always consumed so the control does not handle it too; it is accepted only when
    // the engine took the player.
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData() && DropOn(watched, *drop->mimeData())) drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

void LineupsForm::closeEvent(QCloseEvent* event) {
    // The close is always refused; Exit decides whether the form hides or stays with its message.
    event->ignore();
    if (isVisible()) Exit();
}

void LineupsForm::Mirror() {
    using platform::SetLabelText;
    const QColor defaultBack = palette().color(QPalette::Button);
    for (int i = 1; i <= RosterButtons; ++i) {
        const RosterButtonView& view = screen_.names[i];
        auto* button = FindControl<QPushButton>(this, "cmdNames", i);
        button->setText(ButtonText(view.caption));
        // colored_ tells a button never coloured apart from one whose view has no colour, so the
        // first Mirror colours every button. After that, a button is repainted only when its
        // colour changes. A button with no colour gets the form's Button colour.
        if (!colored_[i] || colorShown_[i] != view.color) {
            platform::SetButtonColors(
                button, view.color ? platform::PaletteColor(*view.color) : defaultBack, Qt::black);
            colored_[i] = true;
            colorShown_[i] = view.color;
        }
        button->setVisible(view.visible);
    }
    // A selection outside 1..4 clears all four options.
    auto tick = [this](const char* name, int selected) {
        if (selected >= 1 && selected <= 4) {
            platform::SelectOption(FindControl<QRadioButton>(this, name, selected));
            return;
        }
        platform::ClearOptions(
            {FindControl<QRadioButton>(this, name, 1), FindControl<QRadioButton>(this, name, 2),
             FindControl<QRadioButton>(this, name, 3), FindControl<QRadioButton>(this, name, 4)});
    };
    tick("optOffense", screen_.offFormation);
    tick("optDefense", screen_.defFormation);
    auto label = [this](const char* name, int index) {
        return FindControl<QLabel>(this, name, index);
    };
    for (int i = 1; i <= UnitPlaces; ++i) {
        SetLabelText(label("lblOffensePos", i), screen_.offense[i].position);
        SetLabelText(label("lblOffenseRating", i), screen_.offense[i].rating);
        SetLabelText(label("lblOffense", i), screen_.offense[i].name);
        SetLabelText(label("lblDefensePos", i), screen_.defense[i].position);
        SetLabelText(label("lblDefenseRating", i), screen_.defense[i].rating);
        SetLabelText(label("lblDefense", i), screen_.defense[i].name);
        SetLabelText(label("lblST2", i), screen_.puntFieldGoalTeam[i]);
        SetLabelText(label("lblST3", i), screen_.kickoffTeam[i]);
    }
    for (int i = 1; i <= SpecialistPlaces; ++i)
        SetLabelText(label("lblST1", i), screen_.specialists[i]);
    SetLabelText(FindControl<QLabel>(this, "lblOffenseTotal"), screen_.offenseTotal);
    SetLabelText(FindControl<QLabel>(this, "lblDBTotal"), screen_.dbTotal);
    SetLabelText(FindControl<QLabel>(this, "lblDefenseTotal"), screen_.defenseTotal);
}

LineupsForm& AttachLineupsForm(MainWindowServices& main) {
    auto* form = new LineupsForm(main);
    // The form is a child of the main window's widget and is opened through openLineups.
    main.openLineups = [form] { form->Open(); };
    return *form;
}

} // namespace game_forms
