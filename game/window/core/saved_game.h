#pragma once
// The one saved game, "VUDSave.dat": Save Game writes the game in memory to it, Open Game reads
// it back. The file is read by position only (one value a line: 28000 lines of the game, then
// the values a pending decision is answered with), so Open Game reads it whole into scratch
// records and checks it before anything of the game in memory changes.
// Both first remove the temporary files a Save Game killed before its rename left beside it
// (RemoveLeftoverTemporaryFiles).

#include <array>
#include <functional>
#include <string>

struct Game;
enum class PendingChoice : int;

inline constexpr const char* SaveGameFileName = "VUDSave.dat";
// The game, read by position: a file of these lines alone is one an older version saved.
inline constexpr int SaveGameLines = 28000;
// After the game: this marker, then the working values a decision's answer reads (the last
// play's call, result, snap, penalty and kick, the injury) and the games each player is out
// injured, one value a line.
inline constexpr const char* SavedDecisionMarker = "Decision values";
inline constexpr int SavedDecisionLines = 187;
// Then this marker, whether the computer's loop played the game, and the result label's text
// (escaped, on one line). A file that ends before them is an older version's.
inline constexpr const char* SavedShownMarker = "Shown values";
inline constexpr int SavedShownLines = 3;

// Writes the game to the saved-game file through the safe writer: a failed write keeps the
// previous file. Refuses (and writes nothing) when a side holds no team read from its team file,
// when a text would not read back as one item (it holds a comma or a line break), and when Open
// Game would refuse the file: its text is read back by Open Game's own reader and checks (such
// as a game the test form has put where the engine never stands), and the error gives the
// reader's words, naming the value and its line, and for a value a box of the test form sets,
// that box as the form captions it, to put right (or, where the box cannot take the value
// needed, the decision to answer).
bool SaveGame(const Game& g, std::string* error = nullptr,
              const std::string& path = SaveGameFileName);
// The file's text, as SaveGame writes it; empty with error set when it refuses.
std::string SaveGameText(const Game& g, std::string* error = nullptr);
// Whether the saved-game file holds the game in memory: as SaveGame would write it now (the game
// was saved or opened, and nothing the file holds of it has changed since), or, for a file that
// SaveGame writes otherwise (an older version's, which holds less), as the file Open Game read,
// unchanged, with the game as Open Game left it. Ending the game then loses nothing. False when
// the file is missing or cannot be read, or Save Game would refuse the game.
bool SavedGameHolds(const Game& g, const std::string& path = SaveGameFileName);

// Where the resumed game stands, for the window to show.
enum class ResumePoint {
    CoinToss,          // saved before the coin toss: the coin and the pregame prompt
    Decision,          // a decision of the "Choose Option" frame is offered again
    OffensePanel,      // the side with the ball is the human's
    DefensePanel,      // the computer's side has the ball
    ComputerTakesOver, // the computer plays both sides: the offence panel, nothing played, until
                       // Game Options' Done hands it the game (and the decision posted)
    GameOver,          // the game had ended: no panel
};

struct OpenGameResult {
    bool ok = false;
    std::string error; // why nothing was changed, naming the file
    ResumePoint resume = ResumePoint::OffensePanel;
    PendingChoice pendingChoice{};
};

// Reads the saved game, checks every value (ranges; values that together would make a game the
// engine never holds, such as a snap the answer of the pending decision leads to made off the
// field or on a down or a distance no snap has, a gain past the goal line with no touchdown, a
// declined penalty's play finished from elsewhere than where it was snapped or gaining what the
// play as decided does not, or a kickoff pending behind a decision that kicks none;
// and that the game belongs to the season now open: its league name, its counts of
// teams, divisions and players dressed, and the cities of its two teams) and the game tables
// (Game.dat at tablesPath), and only then puts it into g. Then, through the window operations, it
// shows the logos the season's rows name for the two teams (the file holds none), redraws the
// scoreboard, the field and the formation, enables the menu items of a game under way (Game Options
// among them) and goes on where the game stood: the coin with the pregame prompt, the decision that
// was pending, the play panel of the side with the ball, or, with the computer on both sides, the
// offence panel with nothing played: a decision posted waits for Game Options' Done. The result
// label shows the text the file holds, what it showed at the save (a decision offered again, the
// text it was posted with), so that the game opened is its file: Save Game writes the same bytes
// back, and ending it loses nothing (SavedGameHolds). A pending decision is answered with the
// values the file holds; a file of an older version holds none, and what the answer reads is then
// taken from the game (CompleteDecisionValues), the values of the game that was in memory never. On
// any failure g is unchanged. The text the last game left in the result label and its odds go
// (a file of an older version holds no text: the label is emptied).
// mayReplace, when given, is asked once the file has been read and checked, before anything of
// the game in memory changes: false leaves g as it was (no error).
OpenGameResult OpenGame(Game& g, const std::string& path = SaveGameFileName,
                        const std::string& tablesPath = "Game.dat",
                        const std::function<bool()>& mayReplace = {});
