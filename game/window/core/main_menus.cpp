#include "game/window/core/main_menus.h"

#include "game/engine/ball.h"
#include "game/engine/coin_toss.h"
#include "game/engine/empty_places.h"
#include "game/engine/game.h"
#include "game/engine/scoreboard.h"
#include "game/engine/setup.h"
#include "game/engine/window_ops.h"

void CoinPictureClick(Game& g) {
    if (g.state.Quarter == 0) {
        // A side whose team is not loaded (reset after the last game, its file unread), or
        // that has nobody in a place it needs, is never played: the coin waits for New Game
        // to choose it again (its Done says why).
        if (g.team[TeamSide::Visitors].Loaded && g.team[TeamSide::Home].Loaded &&
            EmptyPlaceProblem(g).empty())
            CoinToss(g);
        return;
    }
    RefreshScoreboard(g);
    // After the end of the game the play area stays as the end left it: no panel and no
    // player label that no play can follow.
    if (g.state.GameOverState == GameOverState::GameOver) return;
    DrawFormation(g);
    HideOffensePanel(g);
    HideDefensePanel(g);
    HideOptionsFrame(g);
    ApplyPanelRule(g);
}

const char* MenuItemName(GameCommand command) {
    switch (command) {
    case GameCommand::SaveGame:
        return "mnuSaveGame";
    case GameCommand::VisitorsStats:
        return "VisStats";
    case GameCommand::HomeStats:
        return "HomeStats";
    case GameCommand::UpdateStats:
        return "mnuUpdateStats";
    case GameCommand::GameOptions:
        return "mnuGameOptions";
    case GameCommand::TestSetup:
        return "mnuTest";
    case GameCommand::Lineups:
        return "Lineups";
    case GameCommand::VisitorsLineup:
        return "VisLineup";
    case GameCommand::HomeLineup:
        return "HomeLineup";
    case GameCommand::Options:
        return "mnuOptions";
    }
    return "";
}

const char* CoinPictureFile(CoinFace face) {
    return face == CoinFace::BeforeToss ? "goldmapleleaf.jpg" : "kivlogo.jpg";
}
