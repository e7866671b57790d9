/*
 * Routes every modal dialog through one replaceable Dialogs object. CurrentDialogs and DialogsOver
 * hand out the object Current() points at, after setting its owner, and ScopedDialogs swaps that
 * object for its lifetime. QtDialogs builds each box with Qt and gives it a parent through
 * ParentOf, so it sits over the asking form's window while that window is shown. QtFileFilters
 * turns the bar-separated filter into Qt name filters. EnterAnswer and HasCancel choose the
 * default and escape buttons that MessageBox sets.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
// The pointer is a function-local static, set up on first use; it starts at a QtDialogs that lives
// until the program ends.
Dialogs*& Current() {
    static QtDialogs qtDialogs;
    static Dialogs* current = &qtDialogs;
    return current;
}

// The parent of a dialog: the window of its owner while that is shown (a dialog over a hidden
// window would stand alone in the middle of the screen), else the active window.
QWidget* ParentOf(const Dialogs& dialogs) {
    // owner() is a QPointer, so an owner that has been destroyed reads as null and the dialog
    // falls back to the active window.
    if (QWidget* owner = dialogs.owner()) {
        QWidget* window = owner->window();
        if (window->isVisible()) return window;
    }
    return QApplication::activeWindow();
}

// Splits at every '|' and keeps empty parts: "a||b" gives "a", "", "b", and an empty text gives
// one empty part.
std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}
} // namespace

Dialogs& CurrentDialogs() {
    Dialogs& dialogs = *Current();
    // Clears the owner, because an earlier DialogsOver call may have left a form's window in it.
    dialogs.setOwner(nullptr);
    return dialogs;
}

Dialogs& DialogsOver(QWidget* owner) {
    Dialogs& dialogs = *Current();
    dialogs.setOwner(owner);
    return dialogs;
}

// Keeps the previous dialogs so the destructor restores them; nested scopes restore correctly only
// when they end in reverse order.
ScopedDialogs::ScopedDialogs(Dialogs& dialogs) : previous_(Current()) {
    Current() = &dialogs;
}
ScopedDialogs::~ScopedDialogs() {
    Current() = previous_;
}

std::vector<std::string> QtFileFilters(const std::string& filter) {
    std::vector<std::string> out;
    const auto parts = SplitBars(filter);
    // Parts are taken in (description, patterns) pairs, and a trailing description with no
    // patterns is dropped: "A|*.a|B" gives one entry.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        std::string pattern;
        auto add = [&](const std::string& p) {
            if (p.empty()) return;
            if (!patterns.empty()) patterns += ' ';
            patterns += p;
        };
        auto addWithUpper = [&](const std::string& p) {
            add(p);
            std::string upper = p;
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            if (upper != p) add(upper);
        };
        // Patterns may be split by ';' or spaces, and add skips the empty pieces that doubled
        // separators leave. For example, "*.vud;*.txt" gives "*.vud *.VUD *.txt *.TXT".
        for (char c : parts[i + 1]) {
            if (c == ';' || c == ' ') {
                addWithUpper(pattern);
                pattern.clear();
            } else {
                pattern += c;
            }
        }
        addWithUpper(pattern);
        out.push_back(parts[i] + " (" + patterns + ")");
    }
    return out;
}

Answer EnterAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return Answer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return Answer::Yes;
    case MessageButtons::YesNoDefaultNo:
    case MessageButtons::YesNoCancelDefaultNo:
        return Answer::No;
    }
    // Reached only for a value outside the enum.
    return Answer::No;
}

bool HasCancel(MessageButtons buttons) {
    return buttons == MessageButtons::YesNoCancel ||
           buttons == MessageButtons::YesNoCancelDefaultNo;
}

Answer QtDialogs::MessageBox(const std::string& text, const std::string& caption,
                             MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(ParentOf(*this));
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    // An Ok box returns Ok however it is closed.
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    }
    const bool cancel = HasCancel(buttons);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No |
                           (cancel ? QMessageBox::Cancel : QMessageBox::NoButton));
    // Enter takes the default from EnterAnswer; Esc takes Cancel when the box has it, else No.
    box.setDefaultButton(EnterAnswer(buttons) == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(cancel ? QMessageBox::Cancel : QMessageBox::No);
    const int pressed = box.exec();
    // Closing the box without Yes or No, for example through the title bar, counts as Cancel when
    // the box has one, else as No.
    return pressed == QMessageBox::Yes  ? Answer::Yes
           : pressed == QMessageBox::No ? Answer::No
           : cancel                     ? Answer::Cancel
                                        : Answer::No;
}

std::size_t QtDialogs::ChoiceBox(const std::string& text, const std::string& caption,
                                 const std::vector<std::string>& buttons) {
    // With no buttons no box is shown, and 0 is returned.
    if (buttons.empty()) return 0;
    QMessageBox box(ParentOf(*this));
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    std::vector<QPushButton*> pushed;
    for (const std::string& button : buttons)
        pushed.push_back(box.addButton(QString::fromStdString(button), QMessageBox::ActionRole));
    box.setDefaultButton(pushed.back());
    box.setEscapeButton(pushed.back());
    box.exec();
    const auto clicked = std::find(pushed.begin(), pushed.end(), box.clickedButton());
    // A close that clicked none of the added buttons answers the last index, the same as Esc.
    return clicked == pushed.end() ? pushed.size() - 1
                                   : static_cast<std::size_t>(clicked - pushed.begin());
}

std::string QtDialogs::Prompt(const std::string& title, const std::string& text,
                              const std::string& initial) {
    bool ok = false;
    const QString answer = QInputDialog::getText(ParentOf(*this), QString::fromStdString(title),
                                                 QString::fromStdString(text), QLineEdit::Normal,
                                                 QString::fromStdString(initial), &ok);
    // Cancel and an accepted empty entry both give the empty text, so a caller cannot tell them
    // apart.
    return ok ? answer.toStdString() : std::string();
}

std::optional<std::string> QtDialogs::OpenFile(const OpenFileRequest& request) {
    QStringList filters;
    for (const auto& f : QtFileFilters(request.filter)) filters << QString::fromStdString(f);
    QFileDialog dialog(ParentOf(*this), QString::fromStdString(request.title));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    dialog.setDirectory(QDir::currentPath());
    if (request.keepLastName && !lastName_.empty())
        dialog.selectFile(QString::fromStdString(lastName_));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Only an accepted choice updates lastName_, the full path offered again next time; a cancel
    // keeps the earlier name.
    lastName_ = dialog.selectedFiles().front().toStdString();
    return lastName_;
}

// Qt's print dialog always offers its PDF output beside the installed printers.
bool QtDialogs::PrintDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer, ParentOf(*this));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
