#pragma once
// The kicking game: kickoffs, punts, returns, singles, converts and field goals.

struct Game;

void Kickoff(Game& g);
void KickoffByComputer(Game& g);
void OnsideKick(Game& g);
void Punt(Game& g);
void PuntByComputer(Game& g);
void ReturnPunt(Game& g);
void ConcedeSingle(Game& g);
void KickConvert(Game& g);
void TwoPointConvert(Game& g);
void ConvertByComputer(Game& g);
void FieldGoal(Game& g);
