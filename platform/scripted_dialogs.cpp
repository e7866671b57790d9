/*
 * Answers each dialog call from queues filled beforehand, one queue per kind, after first
 * recording the call in shown_ along with the name of the window it opened over. Each call pops
 * only its own kind's queue, front first, so answers of different kinds can be queued in any order
 * relative to each other. When that queue is empty the call is reported through onUnexpected_ and
 * a fallback is returned. Answers still queued when the object is destroyed are reported too. The
 * print dialog never opens a printer: a queued path only turns the printer's output into that PDF
 * file.
 */
#include "platform/scripted_dialogs.h"

#include <QPrinter>

#include <algorithm>

namespace platform {

namespace {
// The name is taken from the owner's top-level window, so a dialog opened over a child widget
// records its form's name; no owner gives an empty string.
std::string OwnerName(const Dialogs& dialogs) {
    const QWidget* owner = dialogs.owner();
    return owner ? owner->window()->objectName().toStdString() : std::string();
}
} // namespace

ScriptedDialogs::ScriptedDialogs(std::function<void(const std::string&)> onUnexpected)
    : onUnexpected_(std::move(onUnexpected)) {}

ScriptedDialogs::~ScriptedDialogs() {
    // Leftovers are reported once, as a total over every kind, so a test that queued an answer for
    // a dialog that never appeared still fails; with no handler nothing is reported.
    if (pending() > 0 && onUnexpected_)
        onUnexpected_(std::to_string(pending()) +
                      " scripted dialog answer(s) were never asked for");
}

void ScriptedDialogs::AnswerMessage(Answer answer) {
    messages_.push_back(answer);
}
void ScriptedDialogs::PressEnter() {
    messages_.push_back(std::nullopt);
}
void ScriptedDialogs::ChooseButton(const std::string& button) {
    choices_.push_back(button);
}
void ScriptedDialogs::AnswerPrompt(const std::string& text) {
    prompts_.push_back(text);
}
void ScriptedDialogs::ChooseFile(const std::string& path) {
    files_.push_back(path);
}
void ScriptedDialogs::CancelFile() {
    files_.push_back(std::nullopt);
}
void ScriptedDialogs::ChoosePrintFile(const std::string& path) {
    prints_.push_back(path);
}
void ScriptedDialogs::CancelPrint() {
    prints_.push_back(std::nullopt);
}

std::size_t ScriptedDialogs::pending() const {
    return messages_.size() + choices_.size() + prompts_.size() + files_.size() + prints_.size();
}

Answer ScriptedDialogs::MessageBox(const std::string& text, const std::string& caption,
                                   MessageButtons buttons, MessageIcon icon) {
    shown_.push_back(
        {DialogKind::MessageBox, text, caption, buttons, icon, "", true, OwnerName(*this)});
    // With nothing queued, the box is answered Cancel when HasCancel(buttons) holds, Ok for an
    // Ok-only box, and No otherwise.
    if (messages_.empty()) {
        if (onUnexpected_) onUnexpected_("unexpected message box \"" + caption + "\": " + text);
        if (HasCancel(buttons)) return Answer::Cancel;
        return buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
    }
    const std::optional<Answer> answer = messages_.front();
    messages_.pop_front();
    // A PressEnter entry is stored as nullopt and resolved only here, against this box's buttons,
    // so one PressEnter answers whatever box comes next.
    return answer.value_or(EnterAnswer(buttons));
}

std::size_t ScriptedDialogs::ChoiceBox(const std::string& text, const std::string& caption,
                                       const std::vector<std::string>& buttons) {
    ShownDialog shown{DialogKind::Choice, text, caption, MessageButtons::Ok,
                      MessageIcon::None,  "",   true,    OwnerName(*this)};
    shown.choices = buttons;
    shown_.push_back(std::move(shown));
    // The fallback is the last button's index; with no buttons it is 0, which names no button.
    const std::size_t last = buttons.empty() ? 0 : buttons.size() - 1;
    if (choices_.empty()) {
        if (onUnexpected_) onUnexpected_("unexpected box \"" + caption + "\": " + text);
        return last;
    }
    const std::string chosen = choices_.front();
    choices_.pop_front();
    // Matching is by exact text and the first equal button wins, so duplicate texts choose the
    // leftmost: for buttons {"Yes","No","Later"} and a queued "No" the result is 1.
    const auto button = std::find(buttons.begin(), buttons.end(), chosen);
    // The unmatched text has already been popped, so it does not carry over to the next box.
    if (button == buttons.end()) {
        if (onUnexpected_)
            onUnexpected_("the box \"" + caption + "\" has no button \"" + chosen + "\": " + text);
        return last;
    }
    return static_cast<std::size_t>(button - buttons.begin());
}

std::string ScriptedDialogs::Prompt(const std::string& title, const std::string& text,
                                    const std::string& /*initial*/) {
    shown_.push_back({DialogKind::Prompt, text, title, MessageButtons::Ok, MessageIcon::None, "",
                      true, OwnerName(*this)});
    if (prompts_.empty()) {
        if (onUnexpected_) onUnexpected_("unexpected prompt \"" + title + "\": " + text);
        return {};
    }
    std::string answer = prompts_.front();
    prompts_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDialogs::OpenFile(const OpenFileRequest& request) {
    shown_.push_back({DialogKind::OpenFile, "", request.title, MessageButtons::Ok,
                      MessageIcon::None, request.filter, request.keepLastName, OwnerName(*this)});
    if (files_.empty()) {
        if (onUnexpected_) onUnexpected_("unexpected open-file dialog: " + request.filter);
        return std::nullopt;
    }
    auto answer = files_.front();
    files_.pop_front();
    // A CancelFile entry comes back as nullopt, the same result as an unexpected dialog but with
    // no report.
    return answer;
}

bool ScriptedDialogs::PrintDialog(QPrinter& printer) {
    // The caption recorded is the printer's document name, which the empty-queue report reuses.
    shown_.push_back({DialogKind::Print, "", printer.docName().toStdString(), MessageButtons::Ok,
                      MessageIcon::None, "", true, OwnerName(*this)});
    if (prints_.empty()) {
        if (onUnexpected_) onUnexpected_("unexpected print dialog: " + shown_.back().caption);
        return false;
    }
    const auto answer = prints_.front();
    prints_.pop_front();
    // Cancel leaves the printer as it was; a chosen path switches it to PDF output into that file,
    // so the caller's printing goes to disk.
    if (!answer) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(*answer));
    return true;
}

} // namespace platform
