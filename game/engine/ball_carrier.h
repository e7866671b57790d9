#pragma once
// The computer's pick of the ball carrier of a run and the target of a pass.

struct Game;
struct PlayerRecord;

void ChooseBallCarrier(Game& g);
void ChoosePassTarget(Game& g);

// The ball carrier: PlayCall.SelectedPlayer in the table of the side with the ball.
PlayerRecord& BallCarrier(Game& g);

// Draws the ball carrier picks may make before they take the best candidate instead.
inline constexpr int MaxPickDraws = 1000;
