// VUD, the game: the splash form, whose OK button starts up the main window.

#include "game/engine/game.h"
#include "game/engine/null_window.h"
#include "game/window/forms/main_window.h"
#include "game/window/forms/splash_form.h"
#include "platform/fonts.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    QApplication::setFont(platform::DesignFont("MS Sans Serif", 8.25));
    auto game = std::make_unique<Game>();
    InitGame(*game);
    game_forms::MainWindow main(*game);
    game->window = &main.operations();
    game_forms::SplashForm splash(main);
    splash.show();
    const int status = app.exec();
    game->window = &NullWindow();
    return status;
}
