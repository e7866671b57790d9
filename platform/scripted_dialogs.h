#pragma once
// Dialogs for tests: answers are queued before the action, every dialog shown is recorded, and
// a dialog with no queued answer of its kind is reported as unexpected (the handler then gets No,
// Cancel where it is offered, the last of named buttons, an empty text or a cancel).
// tests/qt_test_support.h turns the reports into test failures.

#include "platform/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class DialogKind { MessageBox, Choice, Prompt, OpenFile, Print };

// One dialog as it was shown.
struct ShownDialog {
    DialogKind kind = DialogKind::MessageBox;
    std::string text;    // message or prompt text
    std::string caption; // caption, prompt title, file-dialog title or the printed document's name
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    std::string filter;               // the open-file filter
    bool keepLastName = true;         // the open-file request's flag
    std::string owner;                // objectName of the window it opened over; empty: none named
    std::vector<std::string> choices; // the buttons of a box of named buttons, left to right
};

class ScriptedDialogs : public Dialogs {
  public:
    // onUnexpected gets a description of each unexpected dialog and of each answer left unused
    // when the object ends.
    explicit ScriptedDialogs(std::function<void(const std::string&)> onUnexpected);
    ~ScriptedDialogs() override;

    // Queue answers, used in order within each kind.
    void AnswerMessage(Answer answer);
    // A message box answered by the Enter key: what its default button answers (EnterAnswer).
    void PressEnter();
    void ChooseButton(const std::string& button); // in a box of named buttons, by its text
    void AnswerPrompt(const std::string& text);   // "" for cancel
    void ChooseFile(const std::string& path);
    void CancelFile();
    // The print dialog: print to the PDF file at path, or cancel.
    void ChoosePrintFile(const std::string& path);
    void CancelPrint();

    const std::vector<ShownDialog>& shown() const { return shown_; }
    std::size_t pending() const;

    Answer MessageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                      MessageIcon icon) override;
    std::size_t ChoiceBox(const std::string& text, const std::string& caption,
                          const std::vector<std::string>& buttons) override;
    std::string Prompt(const std::string& title, const std::string& text,
                       const std::string& initial) override;
    std::optional<std::string> OpenFile(const OpenFileRequest& request) override;
    bool PrintDialog(QPrinter& printer) override;

  private:
    std::function<void(const std::string&)> onUnexpected_;
    std::vector<ShownDialog> shown_;
    std::deque<std::optional<Answer>> messages_; // nothing: Enter
    std::deque<std::string> choices_;
    std::deque<std::string> prompts_;
    std::deque<std::optional<std::string>> files_;
    std::deque<std::optional<std::string>> prints_;
};

} // namespace platform
