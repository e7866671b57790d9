#pragma once
// The test and setup form (frmVUDTest): boxes that overwrite the game situation and a few
// tuning values while a game is under way. Every change of a box stores its value at once, or
// refuses it and keeps the old one: a value outside its range (team 1..2, down 1..3, yard line
// 1..109, time 0..899, quarter 1 and up, colours 0..15) or outside the 16-bit range of the
// game's whole numbers. Showing the form stores nothing.

#include <array>
#include <string>

struct Game;

enum class TestBox {
    Down,             // txtChangeDown: GameState.Down
    YardLine,         // txtChangeYdLine: GameState.BallPosition, then the yards to the goal
    Team,             // txtChangeTeam: GameState.Possession, the yards to the goal, the panels
    Time,             // txtChangeTime: GameState.QuarterSeconds
    Quarter,          // txtChangeQuarter: GameState.Quarter
    YardsToGo,        // txtChangeYdsToFD: GameState.YardsToGo
    VisitorPoints,    // txtChangeVPts
    HomePoints,       // txtChangeHPts
    VisitorColor1,    // txtVisColor1
    VisitorColor2,    // txtVisColor2
    HomeColor1,       // txtHomeColor1
    HomeColor2,       // txtHomeColor2
    InjuryChance,     // txtInjuryChance: a real number
    PenaltyFrequency, // txtPenaltyFrequency
    MaxFG,            // txtMaxFG
    VisitorRunFreq,   // txtVrun: a real number
    HomeRunFreq,      // txtHRun: a real number
};
inline constexpr int TestBoxCount = 17;

// The caption of the label the form shows beside the box ("Yard Line", "Yds To FD"; both colour
// boxes of a side share theirs).
const char* TestBoxCaption(TestBox box);

// Whether the box stores any of the whole values lo..hi (a real box: none).
bool TestBoxTakesAnyOf(TestBox box, int lo, int hi);

// The boxes in the order the form fills them.
const std::array<TestBox, TestBoxCount>& TestBoxFillOrder();

// A box's text as a whole number: its leading number (0 for a text that does not start with
// one) to the nearest whole number, ties to even ("2.5" 2, "3.5" 4, "12abc" 12).
double TestWholeNumber(const std::string& text);
// A box's text as a real number: its leading number in single precision (".5" 0.5).
double TestRealNumber(const std::string& text);

// The text a box shows for the value it stands for.
std::string TestBoxText(const Game& g, TestBox box);

enum class TestEdit { Stored, Refused };
// A change of the box's text: the converted value stored (a refused one changes nothing).
TestEdit EditTestBox(Game& g, TestBox box, const std::string& text);

// ExitTestButton: the clock display from QuarterSeconds, the scoreboard and the diagram; a
// decision whose frame the Team box disabled is offered again.
void LeaveTestForm(Game& g);
