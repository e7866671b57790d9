/*
 * Builds the roster screen from its control table, wires each control to a handler that changes
 * the session's Manager and RosterScreen, and repaints the controls from RosterScreen in
 * ShowModel. Every handler runs inside Guarded. Roster buttons and drop targets send their mouse
 * and drag events through eventFilter. A press goes to PressRosterButton, which opens the player
 * or starts a drag carrying the row number. A drop goes to DropRow, which picks its action by the
 * target's control name. Handlers that reshape the roster call Refresh, which recomputes the model
 * before showing it, while lineup changes only call ShowModel.
 */
#include "manager/forms/roster_form.h"
#include "common/palette_codes.h"

#include "manager/core/old_team_format.h"
#include "manager/core/roster_changes.h"
#include "manager/core/roster_screen.h"
#include "manager/core/stat_files.h"
#include "manager/core/team_buffers.h"
#include "manager/forms/form_support.h"
#include "manager/forms/manager_session.h"
#include "manager/forms/roster_form_table.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/form_builder.h"
#include "platform/palette.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace manager_forms {

using platform::FindControl;

namespace {

// eventFilter accepts and drops only drags that carry this format, so text or files dragged in
// from elsewhere are left alone; its data is the row number as decimal text.
constexpr const char* RowMimeType = "application/x-zozuzaziza-roster-row";

// "lblOffense(3)" as its name and index; index -1 without one.
std::pair<std::string, int> SplitName(const QString& objectName) {
    const std::string name = objectName.toStdString();
    const auto open = name.find('(');
    if (open == std::string::npos || name.back() != ')') return {name, -1};
    // Example: "lblOffense(3)" has its '(' at 10, so the name is "lblOffense" and stoi reads "3)"
    // up to the ')' and gives 3; "cmdExit" has no '(' and gives {"cmdExit", -1}.
    return {name.substr(0, open), std::stoi(name.substr(open + 1))};
}

// A roster button's caption shows an '&' as it stands.
QString ButtonText(const std::string& text) {
    // Qt takes a single '&' as an access-key marker, so "A & B" becomes "A && B", which shows one
    // ampersand and gives the button no access key.
    return QString::fromStdString(text).replace("&", "&&");
}

void ShowLabel(QWidget* form, const char* name, int index, const std::string& text) {
    platform::SetLabelText(FindControl<QLabel>(form, name, index), text);
}

// A blank answer typed and confirmed is treated like Cancel, so RowFromAnswer sees no answer in
// either case.
std::optional<std::string> AnswerOf(const std::string& text) {
    if (text.empty()) return std::nullopt; // Cancel gives the empty text
    return text;
}

} // namespace

// BuildForm must run before any FindControl below, because the controls are created from the table
// there.
RosterForm::RosterForm(ManagerSession& w) : w_(w) {
    setObjectName("frmLineups");
    setWindowTitle(RosterFormCaption);
    ApplyFormFont(this);
    platform::BuildForm(this, RosterFormControls());
    resize(platform::TwipsToPixels(RosterFormWidth), platform::TwipsToPixels(RosterFormHeight));
    ShowFrameCaption(FindControl<QFrame>(this, "fraReceivers"), "Receivers");
    ShowFrameCaption(FindControl<QFrame>(this, "fraAlignment"), "Alignment");
    // Only the generic captions (Label1, Label2, ...) wrap, so the two-line Special Teams captions
    // break inside their 480-twip height.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith("Label")) l->setWordWrap(true);
    for (const char* name : {"lblOffensePos", "lblOffenseRating", "lblOffense", "lblDefensePos",
                             "lblDefenseRating", "lblDefense"})
        for (int i = 1; i <= 12; ++i) {
            // Each of the twelve rows in the six lineup columns gets a boxed frame, with a
            // one-pixel indent so the text clears the box edge.
            auto* label = FindControl<QLabel>(this, name, i);
            label->setFrameShape(QFrame::Box);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setIndent(1);
        }
    // Position codes of three letters fill their narrow places.
    for (const char* name : {"lblOffensePos", "lblDefensePos"})
        for (int i = 1; i <= 12; ++i) {
            auto* label = FindControl<QLabel>(this, name, i);
            QFont font = label->font();
            font.setStretch(QFont::SemiCondensed);
            label->setFont(font);
        }
    for (const char* name : {"lblOffenseTotal", "lblDefenseTotal"})
        FindControl<QLabel>(this, name)->setFrameShape(QFrame::Box);
    // The average is only shown, never typed; ShowModel fills it from the model's txtPenAverage.
    auto* average = FindControl<QLineEdit>(this, "txtPenAverage");
    average->setReadOnly(true);
    platform::SetBackColor(average, platform::PaletteColor(PaletteCode::White));
    // The 72 roster buttons are skipped, so only the command buttons get their captions fitted.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (!b->objectName().startsWith("cmdNames")) FitButtonCaption(b);

    // Drop targets: the lineup places, the roster buttons, Delete and Transfer.
    auto acceptDrops = [this](QWidget* target) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    };
    // 48 lineup and unit places, then the 8 specialist places, then Delete and Transfer; the
    // roster buttons follow in the loop below.
    for (int i = 1; i <= 12; ++i)
        for (const char* name : {"lblOffense", "lblDefense", "lblST2", "lblST3"})
            acceptDrops(FindControl(this, name, i));
    for (int i = 1; i <= 8; ++i) acceptDrops(FindControl(this, "lblST1", i));
    acceptDrops(FindControl(this, "cmdDeletePlayer"));
    acceptDrops(FindControl(this, "cmdTransferPlayer"));
    // Roster buttons stay hidden until ShowModel finds their row visible. Because eventFilter
    // consumes mouse presses on them, the clicked signal connected below comes only from the
    // keyboard.
    for (int row = 1; row <= MaxPlayers; ++row) {
        auto* button = FindControl<QPushButton>(this, "cmdNames", row);
        button->hide();
        // Uncoloured places beyond the dressed ones still look like buttons.
        button->setFlat(false);
        acceptDrops(button);
        // The keyboard's press of a focused button opens the player as a plain press does.
        connect(button, &QPushButton::clicked, this,
                [this, row] { Guarded(this, [&] { OpenPlayer(row); }); });
    }

    // Option k (1 to 4) changes the formation in the model; ShowModel then redraws the lineups and
    // selects the option from SelectedOffense or SelectedDefense.
    for (int k = 1; k <= 4; ++k) {
        connect(FindControl<QRadioButton>(this, "optOffense", k), &QRadioButton::clicked, this,
                [this, k] {
                    Guarded(this, [&] {
                        ClickOffenseOption(w_.manager(), w_.rosterScreen(), k);
                        ShowModel();
                    });
                });
        connect(FindControl<QRadioButton>(this, "optDefense", k), &QRadioButton::clicked, this,
                [this, k] {
                    Guarded(this, [&] {
                        ClickDefenseOption(w_.manager(), w_.rosterScreen(), k);
                        ShowModel();
                    });
                });
    }
    // ChangePenTotal returns false for a refused text; the box is then given the model's
    // txtPenTotal and the screen is redrawn either way.
    auto* penalties = FindControl<QLineEdit>(this, "txtPenTotal");
    connect(penalties, &QLineEdit::textChanged, this, [this, penalties](const QString& text) {
        Guarded(this, [&] {
            // A total beyond 16 bits is refused as it is typed, as the player form refuses.
            if (!ChangePenTotal(w_.manager(), w_.rosterScreen(), text.toStdString())) {
                platform::Beep();
                platform::RefuseEntry(penalties, w_.rosterScreen().txtPenTotal);
            }
            ShowModel();
        });
    });
    // Why no average was formed is told once, when the value is taken: a message box on every
    // keystroke would take the focus from the box and the next key with it.
    connect(penalties, &QLineEdit::editingFinished, this, [this] {
        Guarded(this, [&] {
            // An empty problem text means an average could be formed, and nothing is shown.
            if (const std::string problem = PenTotalProblem(w_.manager(), w_.rosterScreen());
                !problem.empty())
                ShowFailure(this, problem);
        });
    });
    // No ShowModel follows here, so the rushing box keeps the text as typed and nothing else on
    // the screen is redrawn.
    connect(FindControl<QLineEdit>(this, "txtRushingPercent"), &QLineEdit::textChanged, this,
            [this](const QString& text) {
                Guarded(this, [&] {
                    ChangeRushingPercent(w_.manager(), w_.rosterScreen(), text.toStdString());
                });
            });

    // A handler's own result (whether it saved or left) is for the close box; a button drops it.
    auto button = [this](const char* name, auto handler) {
        // The handler is a member-function pointer captured by value; any bool it returns
        // (SaveTeamClick, ExitClick) is discarded here.
        connect(FindControl<QPushButton>(this, name), &QPushButton::clicked, this,
                [this, handler] { Guarded(this, [&] { (this->*handler)(); }); });
    };
    button("cmdAddPlayer", &RosterForm::AddPlayerClick);
    button("cmdDeletePlayer", &RosterForm::DeletePlayerClick);
    button("cmdTransferPlayer", &RosterForm::TransferPlayerClick);
    button("cmdSwapPlayers", &RosterForm::SwapPlayersClick);
    button("cmdCopyLineups", &RosterForm::CopyLineupsClick);
    button("cmdStatFile", &RosterForm::StatFileClick);
    button("cmdSaveTeam", &RosterForm::SaveTeamClick);
    button("cmdConvertDos", &RosterForm::ConvertDosClick);
    button("cmdExit", &RosterForm::ExitClick);
}

// Used after changes to the roster itself (delete, swap), where the derived lineup model must be
// rebuilt before it is shown.
void RosterForm::Refresh() {
    RefreshLineupScreen(w_.manager(), w_.rosterScreen());
    ShowModel();
}

void RosterForm::ShowModel() {
    const RosterScreen& s = w_.rosterScreen();
    // A selection of 0 or less leaves the option buttons as they are.
    if (s.SelectedOffense >= 1)
        platform::SelectOption(FindControl<QRadioButton>(this, "optOffense", s.SelectedOffense));
    if (s.SelectedDefense >= 1)
        platform::SelectOption(FindControl<QRadioButton>(this, "optDefense", s.SelectedDefense));

    for (int row = 1; row <= MaxPlayers; ++row) {
        auto* button = FindControl<QPushButton>(this, "cmdNames", row);
        // Rows are numbered from 1, matching the cmdNames indices in the table.
        button->setHidden(!s.NameVisible[row]);
        const QString caption = ButtonText(s.NameCaption[row]);
        // The text is compared first, so an unchanged caption is not set again.
        if (button->text() != caption) button->setText(caption);
        // A style sheet is set only when the colour changes: 72 of them on every refresh
        // would slow the screen down.
        const int color = static_cast<int>(s.NameColor[row]);
        // The palette code last applied is kept on the button itself. It is invalid on the first
        // refresh, so every button gets its colour once and is skipped after that until its colour
        // changes.
        const QVariant shown = button->property("paletteCode");
        if (shown.isValid() && shown.toInt() == color) continue;
        button->setProperty("paletteCode", color);
        // Standard clears the style sheet, returning the button to its platform look instead of a
        // coloured one.
        if (s.NameColor[row] == ButtonColor::Standard)
            button->setStyleSheet("");
        else
            platform::SetButtonColors(button, platform::PaletteColor(color), Qt::black);
        // A second style sheet puts the application's font back on the button; the caption
        // keeps the form's font.
        button->setFont(font());
    }

    for (int i = 1; i <= 12; ++i) {
        ShowLabel(this, "lblOffensePos", i, s.OffensePos[i]);
        ShowLabel(this, "lblOffenseRating", i, s.OffenseRating[i]);
        ShowLabel(this, "lblOffense", i, s.Offense[i]);
        ShowLabel(this, "lblDefensePos", i, s.DefensePos[i]);
        ShowLabel(this, "lblDefenseRating", i, s.DefenseRating[i]);
        ShowLabel(this, "lblDefense", i, s.Defense[i]);
        ShowLabel(this, "lblST2", i, s.ST2[i]);
        ShowLabel(this, "lblST3", i, s.ST3[i]);
    }
    for (int i = 1; i <= 8; ++i) ShowLabel(this, "lblST1", i, s.ST1[i]);
    // Index -1 finds the single control named without an index.
    ShowLabel(this, "lblOffenseTotal", -1, s.OffenseTotal);
    ShowLabel(this, "lblDefenseTotal", -1, s.DefenseTotal);
    MirrorText(FindControl<QLineEdit>(this, "txtPenTotal"), s.txtPenTotal);
    MirrorText(FindControl<QLineEdit>(this, "txtPenAverage"), s.txtPenAverage);
    MirrorText(FindControl<QLineEdit>(this, "txtRushingPercent"), s.txtRushingPercent);
}

// Drops on lineup places fall through to ShowModel. Drops on roster buttons, Delete or Transfer
// return after their own redraw or screen change. Any other target does nothing. Example: row 5
// dropped on lblST2(3) calls DropOnSpecialTeams with PuntFieldGoalTeam, place 3 and row 5.
void RosterForm::DropRow(QWidget* target, int row) {
    if (!target) return;
    Manager& m = w_.manager();
    RosterScreen& s = w_.rosterScreen();
    const auto [name, index] = SplitName(target->objectName());
    if (name == "lblOffense")
        DropOnOffense(m, s, index, row);
    else if (name == "lblDefense")
        DropOnDefense(m, s, index, row);
    else if (name == "lblST1")
        DropOnSpecialTeams(m, s, SpecialFormation::Specialists, index, row);
    else if (name == "lblST2")
        DropOnSpecialTeams(m, s, SpecialFormation::PuntFieldGoalTeam, index, row);
    else if (name == "lblST3")
        DropOnSpecialTeams(m, s, SpecialFormation::KickoffTeam, index, row);
    else if (name == "cmdNames") {
        // The roster is redrawn only when SwapPlayers reports a swap.
        if (SwapPlayers(m.CurrentTeam, row, index)) Refresh();
        return;
    } else if (name == "cmdDeletePlayer") {
        DeleteRow(row);
        return;
    } else if (name == "cmdTransferPlayer") {
        // The dragged row is checked against NumPlayers in the same way a typed answer is, before
        // it becomes PlayerToMove.
        if (!RowFromAnswer(std::to_string(row), m.CurrentTeam.NumPlayers)) return;
        m.PlayerToMove = row;
        w_.OpenTransferScreen();
        return;
    } else {
        return; // no drop rule: nothing happens
    }
    ShowModel();
}

void RosterForm::PressRosterButton(int row, Qt::KeyboardModifiers keys) {
    // Only Shift, Ctrl and Alt count, so a keypad or Meta flag does not block a plain press.
    // Example: Ctrl+Shift equals neither case and does nothing.
    keys &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (keys == Qt::ControlModifier)
        StartDrag(row);
    else if (keys == Qt::NoModifier)
        OpenPlayer(row);
}

// The drag belongs to the button and its data is the row number. The pixmap is an image of the
// button.
void RosterForm::StartDrag(int row) {
    auto* button = FindControl<QPushButton>(this, "cmdNames", row);
    auto* drag = new QDrag(button);
    auto* data = new QMimeData;
    data->setData(RowMimeType, QByteArray::number(row));
    data->setText(button->text());
    drag->setMimeData(data);
    drag->setPixmap(button->grab());
    // exec runs until the drop or cancel, and the drop reaches DropRow through eventFilter while
    // it runs.
    drag->exec(Qt::MoveAction);
}

bool RosterForm::eventFilter(QObject* watched, QEvent* event) {
    // widget is null when the watched object is not a widget; DropRow returns at once on null.
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto [name, index] = SplitName(watched->objectName());
        // Presses on the other filtered controls (places, Delete, Transfer) go on to the control
        // as usual.
        if (name != "cmdNames") return false;
        const auto keys = static_cast<QMouseEvent*>(event)->modifiers();
        Guarded(this, [&] { PressRosterButton(index, keys); });
        // Returning true also keeps the button from going down and emitting clicked for a mouse
        // press.
        return true; // the press is the whole action
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // Both enter and move must be accepted, or Qt shows the no-drop cursor; drags of other
        // data go on to default handling.
        if (!drag->mimeData()->hasFormat(RowMimeType)) return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasFormat(RowMimeType)) return false;
        // The row is read back from its decimal text; data that does not parse gives 0.
        const int row = drop->mimeData()->data(RowMimeType).toInt();
        drop->acceptProposedAction();
        Guarded(this, [&] { DropRow(widget, row); });
        return true;
    }
    default:
        return false;
    }
}

void RosterForm::closeEvent(QCloseEvent* event) {
    // The close box does what Exit does: back to the league screen, unless the keeper stays to
    // keep changes not saved.
    CloseAs(this, event, [this] { return ExitClick(); });
}

void RosterForm::OpenPlayer(int row) {
    // The global-namespace free function is called, not this member, which would otherwise call
    // itself; the player form opens only when it succeeds.
    if (!::OpenPlayer(w_.manager(), row)) return;
    w_.OpenPlayerForm();
}

void RosterForm::DeleteRow(int row) {
    Manager& m = w_.manager();
    // A row from a drop reaches here unchecked, so it is checked against NumPlayers here;
    // PlayerToMove is set before the player is deleted.
    if (!RowFromAnswer(std::to_string(row), m.CurrentTeam.NumPlayers)) return;
    m.PlayerToMove = row;
    DeletePlayer(m.CurrentTeam, row);
    Refresh();
}

void RosterForm::AddPlayerClick() {
    // An empty message means the player was added; the player form then opens on him.
    if (const std::string message = AddPlayer(w_.manager()); !message.empty()) {
        ShowFailure(this, message);
        return;
    }
    w_.OpenPlayerForm();
}

void RosterForm::DeletePlayerClick() {
    platform::Dialogs& dialogs = platform::DialogsOver(this);
    // A cancelled, blank or rejected answer gives no row, and nothing is deleted.
    const auto row =
        RowFromAnswer(AnswerOf(dialogs.Prompt(ManagerTitle, "Number of player to delete")),
                      w_.manager().CurrentTeam.NumPlayers);
    if (row) DeleteRow(*row);
}

void RosterForm::TransferPlayerClick() {
    Manager& m = w_.manager();
    const auto row = RowFromAnswer(
        AnswerOf(platform::DialogsOver(this).Prompt(ManagerTitle, "Number of player to transfer")),
        m.CurrentTeam.NumPlayers);
    if (!row) return;
    m.PlayerToMove = *row;
    w_.OpenTransferScreen();
}

void RosterForm::SwapPlayersClick() {
    platform::Dialogs& dialogs = platform::DialogsOver(this);
    Manager& m = w_.manager();
    // The second number is asked only after the first gives a row; Cancel on either leaves the
    // roster as it was.
    const auto a =
        RowFromAnswer(AnswerOf(dialogs.Prompt(ManagerTitle, "Number of the first player")),
                      m.CurrentTeam.NumPlayers);
    if (!a) return;
    const auto b =
        RowFromAnswer(AnswerOf(dialogs.Prompt(ManagerTitle, "Number of the second player")),
                      m.CurrentTeam.NumPlayers);
    if (!b) return;
    // Unlike a drop, the screen is refreshed here whatever SwapPlayers returns.
    SwapPlayers(m.CurrentTeam, *a, *b);
    Refresh();
}

void RosterForm::CopyLineupsClick() {
    // Only lineups change, so the model is shown without RefreshLineupScreen.
    CopyLineups(w_.manager(), w_.rosterScreen());
    ShowModel();
}

void RosterForm::StatFileClick() {
    // AskerOver lets the core put its questions to the keeper in dialogs over this form.
    const StatFileResult result = ClickCreateStatFile(w_.manager(), AskerOver(this));
    switch (result.Outcome) {
    // Declined may carry an empty message, and then nothing is shown.
    case StatFileOutcome::Declined:
        // What was finished is told all the same when no question told it.
        if (!result.Message.empty()) ShowFailure(this, result.Message);
        return;
    case StatFileOutcome::Failed:
        ShowFailure(this, result.Message);
        return;
    case StatFileOutcome::Written:
        ShowNotice(this, result.Message);
        return;
    }
}

bool RosterForm::SaveTeamClick() {
    std::string error, told;
    // error and told are filled by the save, and TellSave reports them with the notice.
    const bool saved = SaveTeamAsked(w_.manager(), AskerOver(this), &error, &told);
    // A team being built is saved; what the game still lacks in it is said at once, after what
    // the save finished first.
    return TellSave(this, saved, saved ? SavedTeamNotice(w_.manager(), told) : "", error, told);
}

void RosterForm::ConvertDosClick() {
    const auto answer = AnswerOf(platform::DialogsOver(this).Prompt(
        ManagerTitle, "File name to save the DOS version of the team under?"));
    std::string message;
    // Failure with an empty message shows nothing.
    if (ClickConvertToDos(w_.manager(), answer, AskerOver(this), &message))
        ShowNotice(this, message);
    else if (!message.empty())
        ShowFailure(this, message);
}

bool RosterForm::ExitClick() {
    const Manager& m = w_.manager();
    // MayLeave asks "Save changes...?" only when the team changed, and uses SaveTeamClick's result
    // when the keeper chooses to save; false keeps this screen and goes back to the close box's
    // CloseAs.
    if (!MayLeave(this, TeamChanged(m), SaveChangesQuestion(TeamTitle(m)),
                  [this] { return SaveTeamClick(); }))
        return false;
    w_.ReturnToLeagueScreen();
    return true;
}

} // namespace manager_forms
