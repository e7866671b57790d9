// ZOZUzaziza, the league manager: it opens on its league screen.

#include "manager/forms/manager_windows.h"
#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    manager_forms::ManagerWindows windows;
    windows.StartUp();
    return app.exec();
}
