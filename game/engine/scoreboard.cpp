// The engine side of the scoreboard refresh.

#include "game/engine/scoreboard.h"
#include "game/engine/game.h"
#include "game/engine/window_ops.h"

void RefreshScoreboard(Game& g) {
    GameState& s = g.state;
    s.LongOneYard = 0;
    // Redrawn at every refresh while one yard is to go.
    if (s.YardsToGo == 1 && g.rng.R() > 0.5f) s.LongOneYard = 1;
    g.window->RefreshScoreboard();
    DrawField(g);
}
