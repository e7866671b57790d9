#pragma once
// What the scoreboard strip of the main window shows: the texts and palette colours of its
// labels, computed from the game. The engine's RefreshScoreboard draws the short-yardage flag
// first and then asks the window to show this view.

#include <optional>
#include <string>

struct Game;

// One label: its caption and, where the scoreboard sets them, its palette colours (0..15);
// an empty colour leaves the label's colour as it is.
struct LabelView {
    std::string text;
    std::optional<int> foreColor;
    std::optional<int> backColor;
    bool operator==(const LabelView&) const = default;
};

struct ScoreboardView {
    LabelView visitorName;   // lblVisitorName
    LabelView homeName;      // lblHomeName
    LabelView visitorPoints; // VPtsLabel
    LabelView homePoints;    // HPtsLabel
    LabelView visitorRating; // lblVisRating
    LabelView homeRating;    // lblHomeRating
    LabelView down;          // DownValLabel
    LabelView yardsToGo;     // YdsToFDValLabel
    LabelView ballOn;        // BallOnValLabel
    LabelView quarter;       // QuarterValLabel
    LabelView clock;         // TimeValLabel
};

inline constexpr int PaletteYellow = 14;
inline constexpr int PaletteBrightWhite = 15;

// The yard line the Ball On label shows: counted from the nearer goal line, 0 for a ball on a
// goal line or in an end zone.
int BallOnNumber(int ballPosition);
// The game clock as the scoreboard reads: " 5:07", " 12:00" (a blank before the minutes).
std::string ClockText(int minutes, int seconds);

// Reads GameState.LongOneYard as the last refresh drew it; draws nothing itself.
ScoreboardView MakeScoreboardView(const Game& g);
