#pragma once
// Punts and the returns of punts and missed field goals.

struct Game;

void PuntByComputer(Game& g);
void Punt(Game& g);
void ComputePuntDistance(Game& g);
void AnnouncePunt(Game& g);
void RecordPuntStats(Game& g);
void ReturnPunt(Game& g);
void AngledPuntNoReturn(Game& g);
// A kick down in the receiving side's end zone: the computer concedes or returns it, a human
// side is asked.
void SettleKickInEndZone(Game& g);
