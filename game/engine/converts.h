#pragma once
// Converts. The scoring side is in possession.

struct Game;
struct GameTeam;

void ConvertByComputer(Game& g);
// A touchdown of the side in possession awaits its convert: a computer side tries it at once,
// a human side is offered the choice. The convert makes the end-of-period check.
void AwaitConvert(Game& g);
// The side that scored a touchdown tries its convert: the computer's side at once, a human's is
// offered the choice.
void TryConvert(Game& g, int side);
void KickConvert(Game& g);
void TwoPointConvert(Game& g);
// Roster row of the side's convert kicker: the named specialist, else the field-goal kicker.
int ConvertKickerRow(const GameTeam& team);
