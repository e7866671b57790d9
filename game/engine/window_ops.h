#pragma once
// The one way the engine reaches the main window. The engine side of each operation (the free
// functions below) applies its effects on the game state, the panels' record (Game::panels)
// and the AutoSeason rules, then asks the window (window_interface.h) to draw.

#include "game/engine/window_interface.h"

#include <string>

struct Game;
enum class PendingChoice : int;
struct ChoiceSituation;

// Engine side of the operations. Those that show a panel or post a decision return at once
// while ScreenState.AutoSeason is 1.
void ShowPregamePrompt(Game& g);
void DisablePlayButtons(Game& g);
void EnablePlayButtons(Game& g);
void ShowOffensePanel(Game& g);
void ShowOptionsFrame(Game& g);
void ShowDefensePanel(Game& g);
void HideOffensePanel(Game& g);
void HideDefensePanel(Game& g);
void OfferConvertChoice(Game& g);
void ShowPlayResult(Game& g);
// The odds labels and the chart column blanked: what the last play showed is not the next one's.
void ClearPlayFigures(Game& g);
void ShowOkOnly(Game& g);
// fraOptions: hidden when a decision has been carried out or a kick starts, or left in sight
// with its options unusable until the next ShowOptionsFrame; cmdOK made usable.
void HideOptionsFrame(Game& g);
void DisableOptionsFrame(Game& g);
void EnableOkButton(Game& g);
void DrawField(Game& g);
void DrawFormation(Game& g);
// The engine side of the scoreboard's refresh, RefreshScoreboard, is scoreboard.h's.

// Posts a decision: the captions of the option buttons it offers in the situation (the others
// hidden, all of them for a decision answered by OK alone) and the choice. Without a situation
// the game as it stands decides.
void PostChoice(Game& g, PendingChoice pendingChoice);
void PostChoice(Game& g, PendingChoice pendingChoice, const ChoiceSituation& situation);

// Sounds the system beep n times when GameOptions.SoundOn is 1.
void Beep(Game& g, int times = 1);
