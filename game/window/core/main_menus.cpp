#include "game/window/core/main_menus.h"

#include "game/engine/ball.h"
#include "game/engine/coin_toss.h"
#include "game/engine/game.h"
#include "game/engine/window_ops.h"

void CoinPictureClick(Game& g) {
    if (g.state.Quarter == 0) {
        CoinToss(g);
        return;
    }
    RefreshScoreboard(g);
    DrawFormation(g);
    HideOffensePanel(g);
    HideDefensePanel(g);
    g.window->HideOptionsFrame();
    ApplyPanelRule(g);
}
