#include "game/engine/game.h"
#include "game/engine/field.h"

#include "game/engine/window_interface.h"

void InitGame(Game& g) {
    g = Game(); // value-initialised: every field 0 or empty
    g.window = &NullWindow();
    // The start-up values; the other options get theirs from New Game.
    g.state.BallPosition = Field::Midfield;
    g.options.SavePlayByPlay = 0;
    g.options.PlayByPlayFile = "play.sav";
    g.options.MaxFG = 40;
    g.options.PenaltyFrequency = 100;
    g.options.InjuryChance = 0.03f;
}
