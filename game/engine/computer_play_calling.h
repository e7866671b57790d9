#pragma once
// The computer's offensive play call.

struct Game;

// The offensive play call; runs the kneel itself. CallOffensivePlay is the same call and
// tells whether it ran a kneel, which is then the whole snap.
void ChooseOffensivePlay(Game& g);
bool CallOffensivePlay(Game& g);
