#pragma once
// What the player form (frmPlayers) shows of one player of the side on the lineup form: his
// texts and numbers in boxes, and eight averages for the eye only. Every edit of a box is
// written at once into his record; showing him writes nothing, so a player opened and left
// keeps his record bit for bit (a single that needs more than seven digits among them).

#include <array>
#include <string>

struct Game;

inline constexpr int PlayerNameBoxes = 10;    // txtNames(1..10): text fields 1..10
inline constexpr int PlayerRecordBoxes = 108; // txtRecords(1..108): numeric fields 1..108

struct PlayerScreen {
    int side = 0; // the side and roster row shown
    int row = 0;
    std::array<std::string, PlayerNameBoxes + 1> names{};     // 0 unused
    std::array<std::string, PlayerRecordBoxes + 1> records{}; // 0 unused
    // Yards per try; empty when there was no try.
    std::string rushAvg, recAvg, fumAvg, koReturnAvg, puntRetAvg, intAvg, puntAvg, koAvg;
};

// Fills the screen from roster row `row` (1..72) of the side. False, nothing shown, for a row
// that does not exist.
bool ShowPlayer(const Game& g, PlayerScreen& screen, int side, int row);

// txtNames(k) Change: text field k becomes the box's text.
bool EditPlayerName(Game& g, PlayerScreen& screen, int k, const std::string& text);
// txtRecords(k) Change: numeric field k becomes the leading number of the text (0 when it does
// not start with one), in single precision. A number the field cannot hold (beyond 16 bits for a
// whole-number figure, beyond the single range for a rate) is not taken: false, and the field
// and the screen's text keep what they held.
bool EditPlayerRecord(Game& g, PlayerScreen& screen, int k, const std::string& text);
