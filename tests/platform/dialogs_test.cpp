// The dialogs: the Qt ones answer Esc and cancel as designed; the scripted ones answer from their
// queue, record what was asked, and report any dialog nobody expected.
#include "platform/dialogs.h"
#include "platform/scripted_dialogs.h"

#include "qt_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

TEST(FileFilters, PairsBecomeQtFiltersWithUpperCasePatterns) {
    const struct {
        const char* filter;
        std::vector<std::string> expected;
    } cases[] = {
        {"VUD Seasons|*.vud", {"VUD Seasons (*.vud *.VUD)"}},
        {"Auto Season|*.as|All Files|*.*", {"Auto Season (*.as *.AS)", "All Files (*.*)"}},
        {"Pictures|*.gif;*.jpg", {"Pictures (*.gif *.GIF *.jpg *.JPG)"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(QtFileFilters(c.filter), c.expected) << c.filter;
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasAsked) {
    std::vector<std::string> unexpected;
    {
        ScriptedDialogs dialogs([&](const std::string& s) { unexpected.push_back(s); });
        ScopedDialogs scope(dialogs);
        dialogs.AnswerMessage(Answer::No);
        dialogs.AnswerMessage(Answer::Yes);
        dialogs.ChooseFile("a.vud");
        dialogs.CancelFile();
        dialogs.AnswerPrompt("Hawks");

        Dialogs& d = CurrentDialogs();
        EXPECT_EQ(d.MessageBox("Quit?", "Cap", MessageButtons::YesNo, MessageIcon::Exclamation),
                  Answer::No);
        EXPECT_EQ(d.MessageBox("Sure?", "Cap", MessageButtons::YesNo), Answer::Yes);
        EXPECT_EQ(d.OpenFile({"Open", "VUD Seasons|*.vud", false}), "a.vud");
        EXPECT_EQ(d.OpenFile({"Open", "VUD Seasons|*.vud", true}), std::nullopt);
        EXPECT_EQ(d.Prompt("Name", "Team name?", ""), "Hawks");

        ASSERT_EQ(dialogs.shown().size(), 5u);
        EXPECT_EQ(dialogs.shown()[0].text, "Quit?");
        EXPECT_EQ(dialogs.shown()[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(dialogs.shown()[2].filter, "VUD Seasons|*.vud");
        EXPECT_FALSE(dialogs.shown()[2].keepLastName);
        EXPECT_EQ(dialogs.shown()[4].caption, "Name");
        EXPECT_TRUE(unexpected.empty());
    }
    EXPECT_TRUE(unexpected.empty());
}

// Enter, scripted, answers what the Qt box's default button answers.
TEST(ScriptedDialogs, EnterAnswersTheDefaultButton) {
    ScriptedDialogs dialogs([](const std::string& s) { ADD_FAILURE() << s; });
    const struct {
        MessageButtons buttons;
        Answer answer;
    } cases[] = {{MessageButtons::Ok, Answer::Ok},
                 {MessageButtons::YesNo, Answer::Yes},
                 {MessageButtons::YesNoCancel, Answer::Yes},
                 {MessageButtons::YesNoDefaultNo, Answer::No},
                 {MessageButtons::YesNoCancelDefaultNo, Answer::No}};
    for (const auto& c : cases) {
        dialogs.PressEnter();
        EXPECT_EQ(dialogs.MessageBox("Sure?", "Cap", c.buttons, MessageIcon::None), c.answer);
    }
}

TEST(ScriptedDialogs, UnexpectedDialogsAndUnusedAnswersAreReported) {
    std::vector<std::string> unexpected;
    {
        ScriptedDialogs dialogs([&](const std::string& s) { unexpected.push_back(s); });
        dialogs.AnswerPrompt("never asked");
        // No answer queued: the safe answers come back and each dialog is reported.
        EXPECT_EQ(dialogs.MessageBox("Quit?", "Cap", MessageButtons::YesNo, MessageIcon::None),
                  Answer::No);
        EXPECT_EQ(dialogs.OpenFile({}), std::nullopt);
        EXPECT_EQ(
            dialogs.MessageBox("Save?", "Cap", MessageButtons::YesNoCancel, MessageIcon::None),
            Answer::Cancel);
        EXPECT_EQ(unexpected.size(), 3u);
    }
    ASSERT_EQ(unexpected.size(), 4u); // and the prompt answer nobody asked for
    EXPECT_NE(unexpected[3].find("never asked for"), std::string::npos);
}

// A box of named buttons is answered by a button's text; a box nobody expected, or a button it
// does not have, is reported and answered with its last button, the one that loses nothing.
TEST(ScriptedDialogs, ABoxOfNamedButtonsIsAnsweredByItsText) {
    std::vector<std::string> unexpected;
    const std::vector<std::string> buttons{"Go On", "From Game 1", "No"};
    {
        ScriptedDialogs dialogs([&](const std::string& s) { unexpected.push_back(s); });
        dialogs.ChooseButton("From Game 1");
        dialogs.ChooseButton("Yes");
        EXPECT_EQ(dialogs.ChoiceBox("Which?", "Cap", buttons), 1u);
        EXPECT_EQ(dialogs.ChoiceBox("Which?", "Cap", buttons), 2u);
        EXPECT_EQ(dialogs.ChoiceBox("Which?", "Cap", buttons), 2u);
        ASSERT_EQ(dialogs.shown().size(), 3u);
        EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Choice);
        EXPECT_EQ(dialogs.shown()[0].choices, buttons);
        EXPECT_EQ(dialogs.shown()[0].text, "Which?");
    }
    ASSERT_EQ(unexpected.size(), 2u);
    EXPECT_NE(unexpected[0].find("has no button \"Yes\""), std::string::npos) << unexpected[0];
    EXPECT_NE(unexpected[1].find("unexpected box"), std::string::npos) << unexpected[1];
}

namespace {
// Sends a key to the modal dialog as soon as it is open. Should the dialog still be open a few
// seconds later, the test fails and the dialog is closed: a test never waits for a person.
void PressOnNextDialog(Qt::Key key) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, key] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            if (++*tries > 500) poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(dialog, &press);
        QPointer<QWidget> guarded(dialog);
        QTimer::singleShot(3000, [guarded] {
            if (!guarded || !guarded->isVisible()) return;
            ADD_FAILURE() << "the dialog did not close";
            if (auto* d = qobject_cast<QDialog*>(guarded.data())) d->reject();
        });
    });
    poll->start();
}
} // namespace

TEST(QtDialogs, EscapeAndEnterAnswerAsDesigned) {
    QtDialogs dialogs;
    PressOnNextDialog(Qt::Key_Escape);
    EXPECT_EQ(dialogs.MessageBox("Do you really want to exit the program?", "Caption",
                                 MessageButtons::YesNo, MessageIcon::Exclamation),
              Answer::No);
    PressOnNextDialog(Qt::Key_Escape);
    EXPECT_EQ(dialogs.MessageBox("Save changes?", "Caption", MessageButtons::YesNoCancel,
                                 MessageIcon::Exclamation),
              Answer::Cancel);
    PressOnNextDialog(Qt::Key_Return);
    EXPECT_EQ(dialogs.MessageBox("Save changes?", "Caption", MessageButtons::YesNoCancel,
                                 MessageIcon::Exclamation),
              Answer::Yes);
    // A question whose Yes destroys something answers No to Enter and to Esc; with Cancel, Esc
    // cancels.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        PressOnNextDialog(key);
        EXPECT_EQ(dialogs.MessageBox("Zero them all?", "Caption", MessageButtons::YesNoDefaultNo,
                                     MessageIcon::Exclamation),
                  Answer::No);
        PressOnNextDialog(key);
        EXPECT_EQ(dialogs.MessageBox("Save changes over last season?", "Caption",
                                     MessageButtons::YesNoCancelDefaultNo,
                                     MessageIcon::Exclamation),
                  key == Qt::Key_Return ? Answer::No : Answer::Cancel);
    }
    PressOnNextDialog(Qt::Key_Return);
    EXPECT_EQ(dialogs.MessageBox("Exit?", "Caption", MessageButtons::YesNo, MessageIcon::None),
              Answer::Yes);
    // A box of named buttons presses its last one for Enter and for Esc.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        PressOnNextDialog(key);
        EXPECT_EQ(dialogs.ChoiceBox("Which?", "Caption", {"Go On", "From Game 1", "No"}), 2u);
    }
    PressOnNextDialog(Qt::Key_Escape);
    EXPECT_EQ(dialogs.Prompt("Title", "Text", "typed"), "");
    PressOnNextDialog(Qt::Key_Return);
    EXPECT_EQ(dialogs.Prompt("Title", "Text", "typed"), "typed");
}

// A click on a button of a box of named buttons gives that button's place.
TEST(QtDialogs, ABoxOfNamedButtonsGivesTheButtonClicked) {
    QtDialogs dialogs;
    std::size_t pressed = 99;
    const QtDialogsRun run = RunWithQtDialogs(
        [&] {
            pressed = dialogs.ChoiceBox("Which?", "Caption", {"Go On", "From Game 1", "No"});
        },
        [](QDialog& box) {
            for (QPushButton* button : box.findChildren<QPushButton*>())
                if (button->text() == "From Game 1") button->click();
        });
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_EQ(pressed, 1u);
}

namespace {
// Notes the parent and place of the next modal dialog, then closes it with Esc.
struct DialogSeen {
    QWidget* parent = nullptr;
    QPoint centre;
};
void NoteAndEscapeNextDialog(DialogSeen& seen) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &seen] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        seen.parent = dialog->parentWidget();
        seen.centre = dialog->geometry().center();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &press);
    });
    poll->start();
}
} // namespace

// A dialog asked over a form opens over that form's window, centred on it, whichever window is
// active; one asked over a hidden window opens over the active window instead.
TEST(QtDialogs, OpenOverTheWindowOfTheFormThatAsks) {
    QWidget form;
    form.setObjectName("frmAsking");
    form.setGeometry(40, 60, 300, 200);
    auto* button = new QWidget(&form);
    form.show();
    QtDialogs qt;
    ScopedDialogs scope(qt);

    DialogSeen seen;
    NoteAndEscapeNextDialog(seen);
    EXPECT_EQ(
        DialogsOver(button).MessageBox("Sure?", "Cap", MessageButtons::YesNo, MessageIcon::None),
        Answer::No);
    EXPECT_EQ(seen.parent, &form);
    EXPECT_LE((seen.centre - form.geometry().center()).manhattanLength(), 2);

    seen = {};
    NoteAndEscapeNextDialog(seen);
    EXPECT_EQ(DialogsOver(&form).Prompt("Title", "Text", ""), "");
    EXPECT_EQ(seen.parent, &form);

    QWidget hidden;
    seen = {};
    NoteAndEscapeNextDialog(seen);
    DialogsOver(&hidden).MessageBox("Sure?", "Cap", MessageButtons::YesNo, MessageIcon::None);
    EXPECT_NE(seen.parent, &hidden);
    form.hide();
}

// The scripted dialogs record the window each dialog was asked over.
TEST(ScriptedDialogs, RecordTheWindowAskedOver) {
    TestDialogs dialogs;
    QWidget form;
    form.setObjectName("frmAsking");
    auto* box = new QWidget(&form);
    dialogs.AnswerMessage(Answer::Ok);
    dialogs.CancelFile();
    dialogs.AnswerPrompt("");
    dialogs.AnswerMessage(Answer::Ok);
    DialogsOver(box).MessageBox("One", "Cap");
    DialogsOver(&form).OpenFile({});
    DialogsOver(&form).Prompt("Title", "Text", "");
    CurrentDialogs().MessageBox("Two", "Cap");
    ASSERT_EQ(dialogs.shown().size(), 4u);
    EXPECT_EQ(dialogs.shown()[0].owner, "frmAsking");
    EXPECT_EQ(dialogs.shown()[1].owner, "frmAsking");
    EXPECT_EQ(dialogs.shown()[2].owner, "frmAsking");
    EXPECT_EQ(dialogs.shown()[3].owner, ""); // asked over no form
}
