#include "game/window/forms/game_menu.h"

#include "game/engine/game.h"
#include "game/window/core/auto_season.h"
#include "game/window/core/saved_game.h"
#include "game/window/core/start_up.h"
#include "game/window/forms/main_window_services.h"
#include "game/window/forms/new_game_form.h"
#include "game/window/forms/play_panels.h"
#include "platform/dialogs.h"
#include "platform/form_builder.h"

#include <QAction>

#include <iterator>

namespace game_forms {

namespace {
constexpr const char* AutoSeasonFilter = "Auto Seasons|*.as";

void Tell(QWidget* owner, const std::string& text) {
    platform::DialogsOver(owner).MessageBox(text, ProgramCaption);
}
} // namespace

GameMenu::GameMenu(MainWindowServices& window, PlayPanels& play)
    : window_(window), play_(play), g_(window.game()) {
    const auto on = [this](const char* item, void (GameMenu::*handler)()) {
        QObject::connect(platform::FindAction(&window_.widget(), item), &QAction::triggered,
                         &window_.widget(), [this, handler] { (this->*handler)(); });
    };
    on("mnuNewGame", &GameMenu::NewGame);
    on("mnuGameOptions", &GameMenu::GameOptions);
    on("mnuSaveGame", &GameMenu::SaveGame);
    on("mnuOpenGame", &GameMenu::OpenGame);
    on("mnuAutoSeason", &GameMenu::AutoSeason);
}

NewGameForm& GameMenu::newGameForm() {
    if (!form_) form_ = new NewGameForm(window_, play_);
    return *form_;
}

void GameMenu::NewGame() {
    // Nothing of the last game is cleared before its question.
    if (!window_.MayEndGame("New Game")) return;
    window_.EnterEngine([this] { newGameForm().OpenForNewGame(); });
}

void GameMenu::GameOptions() {
    window_.EnterEngine([this] { newGameForm().OpenForGameOptions(); });
}

void GameMenu::SaveGame() {
    std::string error;
    if (!::SaveGame(g_, &error)) Tell(&window_.widget(), error);
}

void GameMenu::OpenGame() {
    OpenGameResult result;
    // Asked once the saved game is known to be whole and of this season.
    const auto mayReplace = [this] { return window_.MayEndGame("Open Game"); };
    window_.EnterEngine([&] { result = ::OpenGame(g_, SaveGameFileName, "Game.dat", mayReplace); });
    if (!result.ok) {
        if (!result.error.empty()) Tell(&window_.widget(), result.error);
        return;
    }
    play_.HidePlayButtons(); // the game resumes before its next play is called
}

void GameMenu::AutoSeason() {
    platform::Dialogs& dialogs = platform::DialogsOver(&window_.widget());
    const auto path = dialogs.OpenFile({"Open", AutoSeasonFilter, false});
    window_.widget().show();
    window_.widget().raise();
    // The run replaces the game in memory: only after a Yes, as Select Season does.
    if (path && !window_.MayEndGame("Auto Season")) return;
    AutoSeasonResult result;
    // Going on after the last game a run cut short added, or playing from game 1 over a record
    // not believed, is asked in a box: a Yes/No box for one way, a box of three buttons saying
    // what they do for both. Either way may add games twice: Enter and Esc play none.
    const AutoSeasonAsk ask = [&dialogs](const AutoSeasonQuestion& question) {
        if (question.offer == AutoSeasonOffer::Both) {
            constexpr AutoSeasonAnswer answers[] = {
                AutoSeasonAnswer::GoOn, AutoSeasonAnswer::FromGameOne, AutoSeasonAnswer::PlayNone};
            const std::size_t pressed =
                dialogs.ChoiceBox(question.text, ProgramCaption, {"Go On", "From Game 1", "No"});
            return pressed < std::size(answers) ? answers[pressed] : AutoSeasonAnswer::PlayNone;
        }
        return dialogs.MessageBox(question.text, ProgramCaption,
                                  platform::MessageButtons::YesNoDefaultNo,
                                  platform::MessageIcon::None) == platform::Answer::Yes
                   ? YesTo(question)
                   : AutoSeasonAnswer::PlayNone;
    };
    window_.EnterEngine(
        [&] { result = RunAutoSeason(g_, path ? *path : std::string(), "Game.dat", ask); });
    if (!result.message.empty()) Tell(&window_.widget(), result.message);
}

} // namespace game_forms
