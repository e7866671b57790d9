// Pictures of the league screen, the roster screen and the player form with the sample league,
// written when VUD_SCREENSHOTS names a folder (docs/screenshots); skipped otherwise.

#include "forms_fixture.h"

#include <QApplication>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>

TEST_F(FormsTest, Screenshots) {
    const char* out = std::getenv("VUD_SCREENSHOTS");
    if (!out) GTEST_SKIP() << "VUD_SCREENSHOTS names no folder";
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(VUD_DATA); // the sample league's relative team files
    w->StartUp();
    {
        TestDialogs dialogs;
        dialogs.ChooseFile("sample.vud");
        Click(leagues(), "cmdLoadNew");
    }
    QApplication::processEvents();
    leagues()->grab().save(QString(out) + "/league-screen.png");
    Click(leagues(), "cmdLoadNewTeam", 2);
    roster()->showNormal();
    roster()->resize(platform::TwipsToPixels(11880), platform::TwipsToPixels(8355));
    QApplication::processEvents();
    roster()->grab().save(QString(out) + "/roster-screen.png");
    Click(roster(), "cmdNames", 1);
    QApplication::processEvents();
    playerEditor()->grab().save(QString(out) + "/player-form.png");
    std::filesystem::current_path(previous);
}
