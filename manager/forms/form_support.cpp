/*
 * Helpers that the manager's forms call around their handlers and messages. Guarded turns any
 * exception from a handler into a message box and a false result, and CloseAs runs a leave
 * function through it, so a failed close keeps the window open. MayLeave asks the Yes/No/Cancel
 * question through AskSaveChanges and maps the answer onto the save callback. TellSave,
 * ShowFailure and ShowNotice show results under the program's title. The rest adjust widgets: the
 * form font, a frame's caption label, a box's text set with its signals blocked, and a button
 * caption wrapped at its middle blank.
 */
#include "manager/forms/form_support.h"

#include "manager/core/manager.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/widgets.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <exception>

namespace manager_forms {

// std::exception is caught first so that its what() text goes into the message, and the catch-all
// covers anything else thrown; either way the failure ends in a message box.
bool Guarded(QWidget* owner, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        ShowFailure(owner, std::string("The action stopped: ") + e.what());
    } catch (...) {
        ShowFailure(owner, "The action stopped on an unknown error.");
    }
    return false;
}

void ShowFailure(QWidget* owner, const std::string& text) {
    platform::DialogsOver(owner).MessageBox(text, ManagerTitle, platform::MessageButtons::Ok,
                                            platform::MessageIcon::Exclamation);
}

void ShowNotice(QWidget* owner, const std::string& text) {
    platform::DialogsOver(owner).MessageBox(text, ManagerTitle, platform::MessageButtons::Ok,
                                            platform::MessageIcon::None);
}

bool TellSave(QWidget* owner, bool saved, const std::string& notice, const std::string& error,
              const std::string& told) {
    // The check on saved comes first, so a good save shows notice even when error is set. An
    // unsaved result shows error, and falls back to told only when error is empty: saved false,
    // error empty and told "x" shows "x".
    const std::string& text = saved ? notice : !error.empty() ? error : told;
    // Every text here, the notice of a good save included, goes out with the exclamation icon of
    // ShowFailure.
    if (!text.empty()) ShowFailure(owner, text);
    return saved;
}

namespace {

// What leaving a screen does with changes not saved.
enum class UnsavedChoice { Save, Drop, Stay };

// "Save changes to ...?" with Yes, No and Cancel; Enter answers No when defaultNo.
UnsavedChoice AskSaveChanges(QWidget* owner, const std::string& question, bool defaultNo) {
    switch (platform::DialogsOver(owner).MessageBox(
        question, ManagerTitle,
        defaultNo ? platform::MessageButtons::YesNoCancelDefaultNo
                  : platform::MessageButtons::YesNoCancel,
        platform::MessageIcon::Exclamation)) {
    case platform::Answer::Yes:
        return UnsavedChoice::Save;
    case platform::Answer::No:
        return UnsavedChoice::Drop;
    // Any answer other than Yes or No maps to Stay, so nothing is saved or dropped.
    default:
        return UnsavedChoice::Stay;
    }
}

} // namespace

bool MayLeave(QWidget* owner, bool changed, const std::string& question,
              const std::function<bool()>& save, bool defaultNo) {
    if (!changed) return true;
    switch (AskSaveChanges(owner, question, defaultNo)) {
    case UnsavedChoice::Stay:
        return false;
    case UnsavedChoice::Save:
        // A failed save returns false, so the screen stays with its changes.
        return save();
    case UnsavedChoice::Drop:
        return true;
    }
    // Never reached for the three choices; a value outside them counts as not leaving.
    return false;
}

void CloseAs(QWidget* owner, QCloseEvent* event, const std::function<bool()>& leave) {
    // left stays false when leave throws, so an exception keeps the window open after Guarded has
    // shown it.
    bool left = false;
    Guarded(owner, [&] { left = leave(); });
    if (left)
        event->accept();
    else
        event->ignore();
}

bool AskYesOver(QWidget* owner, const std::string& question) {
    return platform::DialogsOver(owner).MessageBox(
               question, ManagerTitle, platform::MessageButtons::YesNoDefaultNo,
               platform::MessageIcon::Exclamation) == platform::Answer::Yes;
}

std::function<bool(const std::string&)> AskerOver(QWidget* owner) {
    return [owner](const std::string& question) { return AskYesOver(owner, question); };
}

void ApplyFormFont(QWidget* form) {
    form->setFont(platform::DesignFont("MS Sans Serif", 8.25));
}

void ShowFrameCaption(QFrame* frame, const std::string& caption) {
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    // The border is drawn even for an empty caption; only the label is skipped.
    if (caption.empty()) return;
    auto* label = new QLabel(frame);
    label->setObjectName(frame->objectName() + "Caption");
    platform::SetLabelText(label, caption);
    // The label fills its own background, so the frame's top border does not show through its
    // text.
    label->setAutoFillBackground(true);
    label->adjustSize();
    label->move(6, 0);
    label->lower();
    label->raise();
}

void MirrorText(QLineEdit* box, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    // Returning when the text already matches keeps the cursor of a box the user is typing in;
    // only a different text is replaced.
    if (box->text() == shown) return;
    // With signals blocked textChanged does not fire, so a handler that shows the model does not
    // set off itself again.
    const QSignalBlocker block(box);
    box->setText(shown);
    box->setCursorPosition(0); // the start of a long text shows, as typed texts do
}

void FitButtonCaption(QAbstractButton* button) {
    QString text = button->text();
    const QFontMetrics metrics(button->font());
    // Ampersands are removed before measuring, and the caption must fit within the button's width
    // less 8 pixels.
    if (metrics.horizontalAdvance(QString(text).remove('&')) <= button->width() - 8) return;
    const int middle = static_cast<int>(text.size() / 2);
    int best = -1;
    // The blank nearest the middle index wins, and a tie keeps the earlier blank because only a
    // strictly smaller distance replaces best. For "Zero Stats Files" (16 characters, middle 8),
    // the blanks at 4 and 10 are 4 and 2 away, so the break goes at 10.
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == ' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    // A caption with no blank is left as it is, even when it is too wide.
    if (best < 0) return;
    text[best] = '\n';
    button->setText(text);
}

std::string ButtonCaption(const QAbstractButton* button) {
    // Turning each line break back into a blank undoes FitButtonCaption, which only ever replaces
    // a blank.
    return button->text().replace('\n', ' ').toStdString();
}

} // namespace manager_forms
