#include "game/engine/game.h"

#include "game/engine/window_interface.h"

void InitGame(Game& g) {
    g = Game(); // value-initialised: every field 0 or empty but a game's own start values
    g.window = &NullWindow();
    // The start-up values; the other options get theirs from New Game.
    g.options.SavePlayByPlay = 0;
    g.options.PlayByPlayFile = "play.sav";
    g.options.MaxFG = 40;
    g.options.PenaltyFrequency = 100;
    g.options.InjuryChance = 0.03f;
}

void ClearGame(Game& g) {
    // Copied from one game not begun, made once: half the cost of making one for every game.
    static const OneGame notBegun{};
    static_cast<OneGame&>(g) = notBegun;
}
