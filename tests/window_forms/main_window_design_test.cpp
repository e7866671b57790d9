// The main window and the splash form as designed: every name the engine and the menus use, the
// look at design, and the keys.
#include "game/engine/window_ops.h"
#include "game/window/core/start_up.h"
#include "game/window/forms/main_window_table.h"
#include "game/window/forms/splash_form.h"
#include "main_window_fixture.h"
#include "platform/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

using namespace game_forms;

TEST_F(MainWindowTest, EveryNameTheEngineAndTheMenusUseExists) {
    EXPECT_EQ(window->objectName(), "frmVUDMain");
    EXPECT_EQ(window->windowTitle(), "VIZ Evuzezav uro Durizad");
    for (const auto& name : ControlsTheEngineSets())
        EXPECT_NE(platform::FindControl(window->form(), name), nullptr) << name;
    for (const auto& name : MenuItemsTheEngineSets()) item(name.c_str());
    for (const auto& name : MenusOffAtStartUp()) item(name.c_str());
    // The menu bar in its order and captions.
    QStringList bar;
    for (QAction* a : window->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, QStringList({"&Game", "&Lineups", "&Statistics", "&Options"}));
    QStringList game;
    for (QAction* a : window->findChild<QMenu*>("mnuGame")->actions())
        game << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(game, QStringList({"S&elect Season", "&New Game", "&Open Game", "&Save Game", "-",
                                 "&Auto Season", "-", "E&xit"}));
    EXPECT_EQ(item("mnuCummStats")->text(), "Team &Cumulative Statistics");
    EXPECT_EQ(item("mnuPrint")->text(), "Print Game Stats / Summary");
}

TEST_F(MainWindowTest, DesignLook) {
    // Hidden at design; the offence panel's play buttons disabled.
    for (const char* name : {"Image1", "VisImage", "HomeImage", "fraOffense1", "fraOptions",
                             "fraDefense2", "fraDefense3", "cmdDefense"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("fraDefense1"));
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(enabled("cmdOPlay", i));
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(shown("lblVisButton", i));
    for (int i = 0; i <= 13; ++i) EXPECT_FALSE(shown("PassPlayButton", i));
    // Colours and captions.
    EXPECT_EQ(window->form()->palette().color(QPalette::Window), QColor(192, 255, 192));
    EXPECT_EQ(control("Frame1")->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(control("lblPlayResult")->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(control("lblVisButton", 3)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(control("lblHomeButton", 3)->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(static_cast<platform::Canvas*>(control("Field"))->backColor(), QColor(0, 192, 0));
    EXPECT_NE(control("RushingPlayButton", 1)->styleSheet().indexOf("#ffc0ff"), -1);
    EXPECT_EQ(static_cast<QAbstractButton*>(control("PassPlayButton", 13))->text(), "Option");
    EXPECT_EQ(static_cast<QAbstractButton*>(control("optDPlay", 7))->text(), "Prevent");
    EXPECT_EQ(static_cast<QLabel*>(control("lblVisitorName"))->text(), "Visiing Teamr Name");
    // Fonts: Arial 8.25 bold buttons, 14.25 clock, 6.75 for the first two pass buttons.
    EXPECT_EQ(control("cmdOK")->font().pixelSize(), 11);
    EXPECT_TRUE(control("cmdOK")->font().bold());
    EXPECT_EQ(control("TimeValLabel")->font().pixelSize(), 19);
    EXPECT_EQ(control("PassPlayButton", 1)->font().pixelSize(), 9);
    EXPECT_EQ(control("PassPlayButton", 2)->font().pixelSize(), 11);
    EXPECT_FALSE(control("lblComp")->font().bold());
    // Design places in pixels: twips / 15.
    EXPECT_EQ(control("fraOffense1")->geometry(), QRect(64, 168, 368, 72));
    // The result label scrolls inside its designed place.
    EXPECT_EQ(control("lblPlayResultScroll")->geometry(), QRect(192, 8, 449, 76));
    EXPECT_EQ(control("lblPlayResult")->parentWidget()->parentWidget(),
              control("lblPlayResultScroll"));
}

// The longest texts a snap gives (a long pass, a declined penalty, the touchdown, the two-point
// try, the kickoff prompt and the onside kick that follows it) are shown as they grow: after
// every piece the newest line is whole inside the result's designed place, measured with the
// label's font; the first lines are a scroll away.
TEST_F(MainWindowTest, PlayResultKeepsItsNewestLineInView) {
    const char* const pieces[] = {
        "Voringer airs it out deep looking for Flint Istam ...complete! for a gain of 29 "
        "yards...brought down by Emmet Dalerly.",
        "\r\n Penalty to Quillmoor for Facemasking  15 yard penalty.   ",
        "\r\nPenalty Declined.  Click on OK to continue.",
        "\r\nTouchdown!",
        "\r\nTwo point convert is good!",
        "\r\nLined up to kickoff.",
        "\r\nMake your choice below and click on the OK button.",
        "\r\nOnside Kick failed!  Ball recovered at the 46",
    };
    window->show();
    QWidget* bar = control("Frame1");
    auto* label = static_cast<QLabel*>(control("lblPlayResult"));
    const QRect place(192, 8, 449, 76); // in Frame1, its border included
    std::string text;
    for (const char* piece : pieces) {
        text += piece;
        window->ShowPlayResult(text);
        QCoreApplication::processEvents(); // the scroll area lays itself out as shown
        QString shown = QString::fromStdString(text);
        shown.replace("\r\n", "\n");
        ASSERT_EQ(label->text(), shown);
        const int indent = std::max(label->indent(), 0); // the text's inset from left and top
        const QRect inside = label->contentsRect().adjusted(indent, indent, 0, 0);
        const QFontMetrics metrics(label->font());
        const QRect block =
            metrics.boundingRect(QRect(0, 0, inside.width(), 1 << 20),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown);
        const int lastBottom = inside.top() + block.height();
        const int lastTop = lastBottom - metrics.height();
        EXPECT_LE(lastBottom, inside.bottom() + 1) << "cut by the label: " << piece;
        const QPoint top = label->mapTo(bar, QPoint(inside.left(), lastTop));
        const QPoint bottom = label->mapTo(bar, QPoint(inside.left() + block.width(), lastBottom));
        EXPECT_GE(top.y(), place.top() + 1) << piece;
        EXPECT_LE(bottom.y(), place.bottom()) << "cut by the place: " << piece;
        EXPECT_GE(top.x(), place.left() + 1);
        EXPECT_LE(bottom.x(), place.right()) << piece;
    }
    // The first line is a scroll away.
    QScrollBar* scroll =
        static_cast<QScrollArea*>(control("lblPlayResultScroll"))->verticalScrollBar();
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());
    scroll->setValue(0);
    EXPECT_EQ(label->mapTo(bar, QPoint(0, 0)).y(), place.top() + 1);
    // A short text again fills no more than the place and needs no scrolling.
    window->ShowPlayResult("Click on the name of the rusher");
    QCoreApplication::processEvents();
    EXPECT_EQ(scroll->maximum(), 0);
    EXPECT_EQ(label->mapTo(bar, QPoint(0, 0)).y(), place.top() + 1);
    window->hide();
}

namespace {
// Lets the event loop run until done() (at most a few seconds): a click by a button's access
// key shows the button pressed for a tenth of a second first.
template <typename Done> void SettleUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}
} // namespace

// The keyboard reaches every button the window shows: the defence's OK by Enter and by its own
// letter (Alt+K; Alt+O stays the Options menu's), the OK of a frame that asks for OK alone by
// Enter and by Space.
TEST_F(MainWindowTest, KeysPressTheDefenseOkAndTheOkOnlyFrame) {
    auto* ok = static_cast<QPushButton*>(control("cmdDefense"));
    EXPECT_EQ(ok->text(), "O&K");
    EXPECT_EQ(ok->shortcut(), QKeySequence(Qt::ALT | Qt::Key_K));
    EXPECT_EQ(item("mnuOptions")->text(), "&Options");
    // No other control of the window shares a letter with it, but the offence panel's Kick,
    // which is never shown with the defence (one side or the other attacks; the person plays
    // whole games with both in tests/window_forms/game_window_fixture.h), or with a menu.
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button == ok) continue;
        if (button != control("cmdOPlay", 4)) {
            EXPECT_NE(button->shortcut(), ok->shortcut()) << button->objectName().toStdString();
        }
        EXPECT_NE(button->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O))
            << button->objectName().toStdString();
    }

    int defense = 0, frame = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++defense; });
    window->onOk = [&] { ++frame; };
    window->show();
    QApplication::setActiveWindow(window.get());
    const auto press = [&](QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, key == Qt::Key_Space ? " " : "");
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, key == Qt::Key_Space ? " " : "");
        QApplication::sendEvent(to, &down);
        QApplication::sendEvent(to, &up);
    };
    press(window.get(), Qt::Key_Return); // hidden at design
    EXPECT_EQ(defense, 0);
    ::ShowDefensePanel(g());
    press(window.get(), Qt::Key_Return);
    EXPECT_EQ(defense, 1);
    press(window.get(), Qt::Key_K, Qt::AltModifier);
    SettleUntil([&] { return defense == 2; });
    EXPECT_EQ(defense, 2);
    EXPECT_EQ(frame, 0);
    ::HideDefensePanel(g());

    // A frame of OK alone: Enter presses it, and so does Space, as it has the keyboard.
    ::ShowOptionsFrame(g());
    ::ShowOkOnly(g());
    auto* frameOk = static_cast<QPushButton*>(control("cmdOK"));
    press(window.get(), Qt::Key_Return);
    EXPECT_EQ(frame, 1);
    ASSERT_EQ(QApplication::focusWidget(), frameOk);
    press(QApplication::focusWidget(), Qt::Key_Space);
    SettleUntil([&] { return frame == 2; });
    EXPECT_EQ(frame, 2);
    // A frame of options: OK is pressed only once an option is chosen.
    ::ShowOptionsFrame(g());
    press(window.get(), Qt::Key_Return);
    EXPECT_EQ(frame, 2);
    EXPECT_EQ(defense, 2);
    window->hide();
}
