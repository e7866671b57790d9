/*
 * Builds the splash dialog from its control table, styles its labels and OK button, centres it on
 * the primary screen, and hands control to the main window's start-up when OK is pressed or the
 * dialog is closed. Ok hides the dialog before calling StartUp. closeEvent routes a close through
 * Ok only while the dialog is visible, so start-up runs once per showing.
 */
#include "game/window/forms/splash_form.h"

#include "game/window/core/start_up.h"
#include "game/window/forms/main_window.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace game_forms {

using platform::ControlKind;
using platform::FindControl;
using platform::NoIndex;

// A function-local static, so the table is built on the first call and every later call returns
// the same vector; the fourth field names each control's parent, empty for the form itself.
const std::vector<platform::ControlSpec>& SplashControls() {
    using K = ControlKind;
    static const std::vector<platform::ControlSpec> table = {
        {K::Frame, "Frame1", NoIndex, "", {150, 60, 7080, 4050}, ""},
        {K::Image, "imgLogo", NoIndex, "Frame1", {240, 795, 2055, 2385}, ""},
        {K::Label, "lblCompanyProduct", NoIndex, "Frame1", {2400, 1560, 4455, 330}, ProgramCaption},
        {K::Label, "lblVersion", NoIndex, "Frame1", {5130, 2700, 1200, 285}, "Version 1.0"},
        {K::Label, "lblNotice", NoIndex, "Frame1", {5400, 3240, 1575, 255}, "Canadian rules"},
        {K::Button, "OKButton", NoIndex, "Frame1", {3600, 2640, 1215, 495}, "OK"},
    };
    return table;
}

SplashForm::SplashForm(MainWindow& main) : QWidget(nullptr, Qt::Dialog), main_(main) {
    setObjectName("frmVUDSplash");
    setWindowTitle("VUD");
    // A fixed dialog frame with no control box, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A fixed size keeps the user from resizing the dialog away from its designed layout.
    setFixedSize(platform::TwipsToPixels(SplashWidth), platform::TwipsToPixels(SplashHeight));
    setFont(platform::DesignFont("MS Sans Serif", 8.25));
    platform::BuildForm(this, SplashControls());

    // FindControl looks controls up by the names BuildForm gave them, so these lookups must come
    // after BuildForm.
    auto* logo = FindControl<QLabel>(this, "imgLogo");
    platform::LoadPicture(logo, "goldmapleleaf.jpg");
    auto* title = FindControl<QLabel>(this, "lblCompanyProduct");
    title->setFont(platform::DesignFont("Arial", 18, true));
    title->setWordWrap(true);
    // The larger bold font changes the text's extent, so the label is resized to fit after the
    // font and wrapping are set.
    title->adjustSize();
    auto* version = FindControl<QLabel>(this, "lblVersion");
    version->setFont(platform::DesignFont("Arial", 12, true));
    version->setAlignment(Qt::AlignRight | Qt::AlignTop);
    version->adjustSize();
    FindControl(this, "lblNotice")->setFont(platform::DesignFont("Arial", 8.25));
    auto* ok = FindControl<QPushButton>(this, "OKButton");
    // Default and auto-default let Enter press OK, and focus starts on it.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void SplashForm::Ok() {
    // Hiding first also makes isVisible false, so a close event arriving during or after start-up
    // does not run Ok again.
    hide();
    main_.StartUp();
}

void SplashForm::closeEvent(QCloseEvent* event) {
    // The close is always refused so the widget is never closed by the desktop; only a visible
    // dialog treats it as OK.
    event->ignore();
    if (isVisible()) Ok();
}

} // namespace game_forms
