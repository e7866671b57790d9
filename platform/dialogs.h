#pragma once
// The modal dialogs of the programs behind one small interface: the message box, the box of
// named buttons, the text prompt, the open-file dialog and the print dialog. The programs use the
// Qt dialogs; tests install scripted answers (scripted_dialogs.h), so that no test ever waits for a
// person.

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

namespace platform {

// YesNoDefaultNo and YesNoCancelDefaultNo are questions whose Yes destroys or replaces
// something: Enter answers No, so a reflex key press loses nothing.
enum class MessageButtons { Ok, YesNo, YesNoCancel, YesNoDefaultNo, YesNoCancelDefaultNo };
enum class MessageIcon { None, Exclamation };
enum class Answer { Ok, Yes, No, Cancel };

// What Enter answers in a message box of these buttons (its default button).
Answer EnterAnswer(MessageButtons buttons);
// Whether the box has a Cancel button, which Esc then answers.
bool HasCancel(MessageButtons buttons);

// An open-file request. filter lists "Description|pattern" pairs joined by '|', as
// "VUD Seasons|*.vud|All Files|*.*"; a pattern also matches its upper-case form (*.VUD).
struct OpenFileRequest {
    std::string title;
    std::string filter;
    bool keepLastName = true; // the name chosen last time is offered again
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A modal message box with an OK button, Yes and No (Esc answers No), or Yes, No and Cancel
    // (Esc answers Cancel); Enter answers EnterAnswer(buttons).
    virtual Answer MessageBox(const std::string& text, const std::string& caption,
                              MessageButtons buttons = MessageButtons::Ok,
                              MessageIcon icon = MessageIcon::None) = 0;
    // A modal box whose buttons, left to right, say what they do ("Go On", "From Game 1", "No"):
    // the index of the one pressed. The last answers Enter and Esc, so that it is the one whose
    // answer loses nothing.
    virtual std::size_t ChoiceBox(const std::string& text, const std::string& caption,
                                  const std::vector<std::string>& buttons) = 0;
    // A modal text prompt; cancel gives the empty text.
    virtual std::string Prompt(const std::string& title, const std::string& text,
                               const std::string& initial = "") = 0;
    // The open-file dialog: the chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> OpenFile(const OpenFileRequest& request) = 0;
    // The print dialog: sets printer up for the printer or PDF file chosen; false when the user
    // cancelled.
    virtual bool PrintDialog(QPrinter& printer) = 0;

    // The window the dialogs open over, centred on it and owned by it: the window of the form
    // that asks (DialogsOver). None: the active window.
    QWidget* owner() const { return owner_; }
    void setOwner(QWidget* owner) { owner_ = owner; }

  private:
    QPointer<QWidget> owner_;
};

// The dialogs in use: the Qt ones unless a test installed others. They open over the active
// window; a form asks through DialogsOver.
Dialogs& CurrentDialogs();
// The dialogs in use, opening over the window of owner, the form that asks: a form need not be
// the active window (one shown by a handler was never clicked), and a box owned by a hidden
// window would leave the form that asked behind it.
Dialogs& DialogsOver(QWidget* owner);

// While alive, CurrentDialogs() is the given one.
class ScopedDialogs {
  public:
    explicit ScopedDialogs(Dialogs& dialogs);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

  private:
    Dialogs* previous_;
};

// The Qt dialogs, over their owner's window while it is shown, else over the active window.
class QtDialogs : public Dialogs {
  public:
    Answer MessageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                      MessageIcon icon) override;
    std::size_t ChoiceBox(const std::string& text, const std::string& caption,
                          const std::vector<std::string>& buttons) override;
    std::string Prompt(const std::string& title, const std::string& text,
                       const std::string& initial) override;
    std::optional<std::string> OpenFile(const OpenFileRequest& request) override;
    bool PrintDialog(QPrinter& printer) override;

  private:
    std::string lastName_;
};

// The filter in Qt's form, one entry per pair: "VUD Seasons (*.vud *.VUD)". A pattern whose
// upper-case form differs gets it added, so file names of either case match.
std::vector<std::string> QtFileFilters(const std::string& filter);

} // namespace platform
