#pragma once
// Converts. The scoring side is in possession. A convert tried leaves the end-of-period check
// and the next kickoff's line-up to its caller (FinishKick).

#include "game/engine/after_kick.h"

struct Game;
struct GameTeam;

AfterKick ConvertByComputer(Game& g);
// A touchdown of the side in possession awaits its convert: a computer side tries it at once,
// a human side is offered the choice.
AfterKick AwaitConvert(Game& g);
// The side that scored a touchdown tries its convert: the computer's side at once, a human's is
// offered the choice.
AfterKick TryConvert(Game& g, int side);
AfterKick KickConvert(Game& g);
AfterKick TwoPointConvert(Game& g);
// After a try and the end-of-period check that found nothing: first and 10 for the kickoff, at
// once for a computer kicker, else the kicking side's choice posted.
void LineUpKickoffAfterTry(Game& g);
// Roster row of the side's convert kicker: the named specialist, else the field-goal kicker.
int ConvertKickerRow(const GameTeam& team);
