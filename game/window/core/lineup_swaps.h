#pragma once
// Exchanging two roster places of one side: the lineup form's drag onto another roster button,
// and the roster exchanges of an automatic season.

struct Game;

// Exchange roster rows ScreenState.SwapA and ScreenState.SwapB of the visitors (of the home
// team): every number and every text of the two players, and what each did in the current game
// (his statistics columns and the games an injury keeps him out). The lineups are not touched, so
// every place that held one of the rows now holds the player who moved into it. A row with itself
// changes nothing. False, and nothing changed, when either row is not a roster row 1..72.
bool SwapVisitorPlayers(Game& g);
bool SwapHomePlayers(Game& g);
