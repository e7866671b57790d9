#include "game/engine/game.h"

#include "game/engine/null_window.h"

void InitGame(Game& g) {
    g = Game(); // value-initialised: every field 0 or empty but a game's own start values
    g.window = &NullWindow();
    SetStartUpValues(g);
}

// The other options get theirs from New Game.
void SetStartUpValues(Game& g) {
    g.screen.AutoSeason = 0;
    g.options.SavePlayByPlay = 0;
    g.options.PlayByPlayFile = "play.sav";
    g.state.BallPosition = Field::Midfield;
    g.options.MaxFG = 40;
    g.options.PenaltyFrequency = 100;
    g.options.InjuryChance = 0.03f;
}

void ClearGame(Game& g) {
    // Copied from one game not begun, made once: half the cost of making one for every game.
    static const OneGame notBegun{};
    static_cast<OneGame&>(g) = notBegun;
}
