#pragma once
// The new-game form (frmNewGame) serving Game | New Game and Options | Game Options: the two
// team lists, which load a team the moment it is chosen, the options of the game, and Done.

#include <array>
#include <string>
#include <vector>

struct Game;

// What the form shows when it is opened. New Game shows the lists with no entry chosen and no
// logo; Game Options shows the teams of the game in memory (whichever command set it up: New
// Game, Open Game, Auto Season) and their logos.
struct NewGameFormView {
    bool teamListsEnabled = false;
    // comVisitor and comHome: the City of league rows 1..n.
    std::vector<std::string> teams;
    std::array<int, 3> chosen{-1, -1, -1}; // by side: the list entry shown chosen, -1 none
    std::array<std::string, 3> logo{};     // by side: imgVis, imgHome ("" an empty box)
};

// Once, when the form is first created: the play-by-play box values and Game.dat.
struct NewGameFormLoad {
    int savePlayByPlay = 0;     // chkSavePlay
    std::string playByPlayFile; // txtSavePlay
    bool tablesLoaded = false;
    std::string error; // why Game.dat did not load
};
NewGameFormLoad LoadNewGameForm(Game& g, const std::string& gameDataPath = "Game.dat");

// mnuNewGame (after the window's question, when the last game would lose anything): the last
// game, finished or not, is replaced by a game not begun (ClearGame), and a finished one's teams
// must be chosen again (ResetGameData); the options return to their defaults; the odds labels are
// emptied; Update Statistics is disabled until this game ends.
NewGameFormView StartNewGame(Game& g);
// mnuGameOptions: the same form for the game under way, team lists disabled.
NewGameFormView OpenGameOptions(Game& g);

// comVisitor / comHome Click: loads the chosen team (list position 0 is league row 1) into
// the side. False, with the loader's message, when its team file did not read; the side is
// then not loaded and must be chosen again. told gets what was finished of a change a stopped
// program left in the team file before it was read.
bool ChooseTeam(Game& g, int side, int listIndex, std::string* error = nullptr,
                std::string* told = nullptr);

// The option buttons and boxes of the form, stored the moment they are clicked.
void ChooseComputerRole(Game& g, int index);        // optComputerRole(1..5); 5 is 4 stepped
void ChooseInjuryMode(Game& g, int index);          // Injury(0..2)
void ChooseKickoffYardLine(Game& g, int index);     // KOYdLine(0) 35, KOYdLine(1) 45
void ChooseOvertimeRule(Game& g, int index);        // optOvertime(1..2)
void ChooseQuotaRule(Game& g, int side, int value); // chkVQuotaRule, chkHQuotaRule
void ChooseSound(Game& g, int value);               // chkSound
void ChooseSavePlayByPlay(Game& g, int value);      // chkSavePlay
void ChoosePlayByPlayFile(Game& g, const std::string& text); // txtSavePlay, every keystroke
// cmdChangeVisLogo / cmdChangeHomeLogo: the picture chosen stands for the side's logo until the
// team is chosen again; no file is written.
void ChooseLogo(Game& g, int side, const std::string& path);

enum class DoneOutcome {
    StayOpen,         // the form stays: a side has no team, or its team is not loaded
    ReadyForCoinToss, // New Game: the main window shows the coin and the prompt
    Returned,         // Game Options: back to the game as it stands
    PlayedByComputer, // Game Options handed the game to the computer, which played it out
};
struct DoneResult {
    DoneOutcome outcome = DoneOutcome::StayOpen;
    std::string message; // for a message box when the form stays open for a reason to tell
};
// PlayGameButton: the window hides the form and shows the main window unless StayOpen.
DoneResult PressDone(Game& g);
// Whether Done would keep the form open (a side with no team, a side or Game.dat not loaded, a
// side with an empty place its formations need), with the message it would show ("" when it
// says nothing). Done changes nothing then.
bool DoneStaysOpen(const Game& g, std::string* message = nullptr);
