#pragma once
// The return of an intercepted pass. The intercepting side has the ball.

struct Game;

void ReturnInterception(Game& g);
// Scores the touchdown of an interception return (TouchdownFlag set) and tries its convert.
void ScoreInterceptionTouchdown(Game& g);
