/*
 * Builds frmPlayers from its control table and ties each control to the Manager's PlayerForm
 * model. Text boxes write into the model as their text changes, the type options and Calculate
 * change the model and then redraw the whole form through ShowModel, and Return hands the check
 * and save to ClickReturn and then asks the session to go back to the roster screen. The form
 * holds no data of its own: every value lives in manager().Player, and ShowModel pushes it back
 * into the controls.
 */
#include "manager/forms/player_editor_form.h"

#include "manager/core/player_editor.h"
#include "manager/forms/form_support.h"
#include "manager/forms/manager_session.h"
#include "manager/forms/player_editor_form_table.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/form_builder.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cstring>

namespace manager_forms {

using platform::FindControl;

namespace {

// The caption used for Calculate's messages that start with "Check longest"; every other message
// goes out under ManagerTitle.
constexpr const char* InputErrorCaption = "Input Error";

// The display boxes of the model, by the name of their box.
std::string& DisplayText(PlayerForm& f, const std::string& name) {
    // Listed in the same order as PlayerDisplayBoxNames, so the index of a name picks its field;
    // the two lists must change together.
    std::string* const boxes[] = {&f.txtRushAvg,    &f.txtRecAvg,  &f.txtAvgKOReturn,
                                  &f.txtPuntRetAvg, &f.txtIntAvg,  &f.txtFumAvg,
                                  &f.txtKOAvg,      &f.txtPuntAvg, &f.txtAvgMissedFG,
                                  &f.txtHandled,    &f.txtSR};
    const auto& names = PlayerDisplayBoxNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return *boxes[i];
    // A name missing from the list falls back to txtSR.
    return f.txtSR;
}

} // namespace

PlayerEditorForm::PlayerEditorForm(ManagerSession& w) : w_(w) {
    setObjectName("frmPlayers");
    setWindowTitle(PlayerEditorFormCaption);
    ApplyFormFont(this);
    // The controls are created here, before any FindControl below looks them up by name and index.
    platform::BuildForm(this, PlayerEditorFormControls());
    resize(platform::TwipsToPixels(PlayerEditorFormWidth),
           platform::TwipsToPixels(PlayerEditorFormHeight));
    ShowFrameCaption(FindControl<QFrame>(this, "Frame1"), "");
    ApplyPlayerEditorFormDesign(this);
    for (QPushButton* b : findChildren<QPushButton*>()) FitButtonCaption(b);

    // f refers into the Manager, which in this program outlives the form and its connections, so
    // the handlers capture it by reference.
    PlayerForm& f = w_.manager().Player;
    for (int i = 1; i <= NameBoxes; ++i)
        connect(FindControl<QLineEdit>(this, "txtNames", i), &QLineEdit::textChanged, this,
                [this, &f, i](const QString& text) {
                    // Names are stored as they are typed, with no refusal, unlike the record boxes
                    // below.
                    Guarded(this, [&] { f.SetNamesText(i, text.toStdString()); });
                });
    for (int i = 1; i <= RecordBoxes; ++i) {
        auto* box = FindControl<QLineEdit>(this, "txtRecords", i);
        // The box is captured so that a refused entry can put its previous text back.
        connect(box, &QLineEdit::textChanged, this, [this, &f, i, box](const QString& text) {
            Guarded(this, [&] {
                // A number outside the field's range is refused as it is typed: the beep says
                // so, and the box shows again the value the field kept.
                if (f.SetRecordsText(i, text.toStdString())) return;
                platform::Beep();
                platform::RefuseEntry(box, f.txtRecords[i]);
            });
        });
    }
    for (const std::string& name : PlayerDisplayBoxNames())
        connect(FindControl<QLineEdit>(this, name), &QLineEdit::textChanged, this,
                [this, &f, name](const QString& text) {
                    DisplayText(f, name) = text.toStdString(); // stored nowhere else
                });
    for (int k = 0; k <= 9; ++k)
        connect(FindControl<QRadioButton>(this, "optType", k), &QRadioButton::clicked, this,
                [this, &f, k] {
                    Guarded(this, [&] {
                        // A new type may change more of the model than the option itself, so the
                        // whole form is redrawn after the click.
                        f.ClickType(k);
                        ShowModel();
                    });
                });
    // A pointer to member lets one helper bind each check box to its own flag; the model is
    // reached through w_ each time the box toggles.
    auto check = [this](const char* name, bool PlayerForm::*flag) {
        connect(FindControl<QCheckBox>(this, name), &QCheckBox::toggled, this,
                [this, flag](bool on) { w_.manager().Player.*flag = on; });
    };
    check("chkRatings", &PlayerForm::chkRatings);
    check("chkFG", &PlayerForm::chkFG);
    check("chkInjury", &PlayerForm::chkInjury);
    connect(FindControl<QPushButton>(this, "cmdCalculate"), &QPushButton::clicked, this,
            [this] { Guarded(this, [&] { CalculateClick(); }); });
    connect(FindControl<QPushButton>(this, "cmdReturn"), &QPushButton::clicked, this,
            [this] { Guarded(this, [&] { ReturnClick(); }); });
}

void PlayerEditorForm::ShowModel() {
    PlayerForm& f = w_.manager().Player;
    for (int i = 1; i <= NameBoxes; ++i)
        MirrorText(FindControl<QLineEdit>(this, "txtNames", i), f.txtNames[i]);
    for (int i = 1; i <= RecordBoxes; ++i)
        MirrorText(FindControl<QLineEdit>(this, "txtRecords", i), f.txtRecords[i]);
    for (const std::string& name : PlayerDisplayBoxNames())
        MirrorText(FindControl<QLineEdit>(this, name), DisplayText(f, name));
    // An empty Type box or a type outside 0..9 selects no option.
    if (const auto type = ShownTypeOption(f))
        platform::SelectOption(FindControl<QRadioButton>(this, "optType", *type));
    else
        for (int k = 0; k <= 9; ++k)
            platform::ClearOptions({FindControl<QRadioButton>(this, "optType", k)});
    for (const auto& [name, on] :
         {std::pair{"chkRatings", f.chkRatings}, std::pair{"chkFG", f.chkFG},
          std::pair{"chkInjury", f.chkInjury}}) {
        auto* box = FindControl<QCheckBox>(this, name);
        // Without the blocker, setChecked would emit toggled and write the same value straight
        // back into the model.
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
}

void PlayerEditorForm::CalculateClick() {
    PlayerForm& f = w_.manager().Player;
    // FocusBox is cleared first so that a box chosen by an earlier Calculate is not focused again;
    // ClickCalculate may set it to the record box to visit.
    f.FocusBox = 0;
    const std::string message = ClickCalculate(f, w_.manager().Tables);
    // The form is redrawn before any message, so the dialog stands over the values as calculated.
    ShowModel();
    if (!message.empty()) {
        // rfind from position 0 tests whether the message starts with "Check longest": such a
        // message is shown as an input error with no icon, any other with the exclamation icon
        // under ManagerTitle.
        const bool inputError = message.rfind("Check longest", 0) == 0;
        platform::DialogsOver(this).MessageBox(
            message, inputError ? InputErrorCaption : ManagerTitle, platform::MessageButtons::Ok,
            inputError ? platform::MessageIcon::None : platform::MessageIcon::Exclamation);
        return;
    }
    // Only a value in 1..RecordBoxes moves the focus; 0, as set above, leaves it where it is.
    if (f.FocusBox >= 1 && f.FocusBox <= RecordBoxes)
        FindControl<QLineEdit>(this, "txtRecords", f.FocusBox)->setFocus();
}

bool PlayerEditorForm::ReturnClick() {
    // AskerOver lets ClickReturn put its questions to the keeper over this form.
    const ReturnResult result = ClickReturn(w_.manager(), AskerOver(this));
    switch (result.Outcome) {
    case ReturnOutcome::DuplicateId:
        ShowFailure(this, result.Message);
        // txtNames 10 is the box beside the "ID" caption, the value that was found duplicated.
        FindControl<QLineEdit>(this, "txtNames", 10)->setFocus();
        return false;
    case ReturnOutcome::SaveFailed:
        // No stays to put right what the message names; Yes goes back unsaved, so that a file
        // that cannot be written never holds the keeper in this form.
        if (!AskYesOver(this, result.Message + "\n\n" + ReturnUnsavedQuestion)) return false;
        w_.ReturnToRosterScreen();
        return true;
    case ReturnOutcome::Returned:
    case ReturnOutcome::Unsaved:
    case ReturnOutcome::DroppedBlank:
        // What the save finished first, and then that the team is saved.
        if (!result.Message.empty()) ShowFailure(this, result.Message);
        w_.ReturnToRosterScreen();
        return true;
    }
    // Reached only for an outcome outside the listed ones; the form then stays open.
    return false;
}

void PlayerEditorForm::closeEvent(QCloseEvent* event) {
    // The close box does what Return does: the form closes only when the team was saved.
    CloseAs(this, event, [this] { return ReturnClick(); });
}

} // namespace manager_forms
