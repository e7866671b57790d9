#pragma once
// The play-calling controls of the main window: the offence panel (receivers set, shotgun,
// hurry-up, Run / Pass / Kneel / Kick), the player labels of the formation diagram, the run
// and pass buttons, and the defence panels with their OK. Each handler stores the human's
// choice in PlayCall or GameTeam and at most starts one engine entry, which runs the whole
// play. A play is started only for a side the human plays, from a panel that is shown and
// enabled, and never while a decision waits in the "Choose Option" frame.

#include "game/window/core/formation_view.h"

#include <string>

struct Game;

inline constexpr int RunButtons = 8;   // RushingPlayButton(1..8): the index is the play code
inline constexpr int PassButtons = 14; // PassPlayButton(0..13): the index + 9 is the play code

const std::string& RunButtonCaption(int index);
const std::string& PassButtonCaption(int index);
// Where the buttons stand around the diagram of the side's offence (it faces the defence).
CellPlace RunButtonPlace(int offenseSide, int index);
CellPlace PassButtonPlace(int offenseSide, int index);

// The human may start a play now: the game is under way, the side with the ball is his, his
// offence panel is shown and enabled, and no decision is pending.
bool HumanMayCallPlay(const Game& g);

// Offence panel settings; they go to the side with the ball.
void ClickHurryUp(Game& g, int value);
void ClickShotgun(Game& g, int value);
void ClickReceivers(Game& g, int formation); // redraws the diagram
// Defence panel settings; they go to the side without the ball.
void ClickAlignment(Game& g, int formation); // redraws the diagram
void ClickCoverage(Game& g, int coverage);
void ClickDefensiveCall(Game& g, int index); // optDPlay(1..8)
// cmdDefense: the computer's offence runs its snap against the stored defence. Only while the
// defence panel is shown for a computer offence and nothing is pending; false otherwise.
bool ClickDefenseOk(Game& g);

// cmdOPlay(playType): Run and Pass ask for the player, Kneel runs the kneel-down, Kick posts
// the kick choice. A kick choice still open is withdrawn by another play type. False when
// the click does nothing.
bool ClickPlayType(Game& g, int playType);
// lblVisButton(index) / lblHomeButton(index): picks the ball carrier or receiver of the side
// with the ball (places 1..7) and shows the run or pass buttons.
bool ClickPlayerLabel(Game& g, int side, int index);
// RushingPlayButton(index) and PassPlayButton(index): start the run or the pass.
bool ClickRunButton(Game& g, int index);
bool ClickPassButton(Game& g, int index);
