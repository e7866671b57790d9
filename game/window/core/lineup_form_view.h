#pragma once
// What the lineup form (frmLineups) shows of one side: the roster buttons, the receivers set and
// the alignment, the offence and defence places with their position labels and ratings, the
// special teams, and the three unit totals. The form mirrors this record after every action.
// The totals are read back from the rating texts shown, so a rating a drop wrote into a place
// counts as shown.

#include "common/lineup_places.h"
#include "common/palette_codes.h"
#include "common/team.h"

#include <array>
#include <optional>
#include <string>

struct Game;

inline constexpr int RosterButtons = 72; // cmdNames(1..72)
inline constexpr int UnitPlaces = 12;    // lblOffense(1..12), lblDefense(1..12), lblST2, lblST3
inline constexpr int SpecialistPlaces = Specialist::ConvertKicker; // lblST1(1..8): every one
inline constexpr int ConvertEntryOffset = ConvertKickerOffset;     // the Converts place: row + 100

// Palette codes of the roster buttons.
inline constexpr int ImportColor = PaletteCode::LightCyan;
inline constexpr int InjuredColor = PaletteCode::LightYellow;
inline constexpr int DressedColor = PaletteCode::BrightWhite;

struct RosterButtonView {
    bool visible = false;
    std::string caption;
    std::optional<int> color; // palette code; none: the form's own button colour
};

// One offence or defence place: the position it asks for, the rating shown, the last name.
struct PlaceView {
    std::string position;
    std::string rating;
    std::string name;
};

struct LineupFormView {
    int side = 0;                                            // the side shown, 1 visitors or 2 home
    std::array<RosterButtonView, RosterButtons + 1> names{}; // 0 unused
    int offFormation = 0;                                    // the ticked optOffense(1..4), 0 none
    int defFormation = 0;                                    // the ticked optDefense(1..4), 0 none
    std::array<PlaceView, UnitPlaces + 1> offense{};         // 0 unused
    std::array<PlaceView, UnitPlaces + 1> defense{};
    std::array<std::string, SpecialistPlaces + 1> specialists{}; // lblST1
    std::array<std::string, UnitPlaces + 1> puntFieldGoalTeam{}; // lblST2
    std::array<std::string, UnitPlaces + 1> kickoffTeam{};       // lblST3
    std::string offenseTotal, defenseTotal, dbTotal;             // the total labels
    // The roster row the form handles last (a drop, or the player form's player). The form's
    // own: the play being called keeps its ball carrier in PlayCall.SelectedPlayer.
    int workingRow = 0;
};

// The side the lineup form works on: the visitors for ScreenState.LineupTeam 1, else the home
// team.
int LineupSide(const Game& g);

// A lineup entry as a roster row: 0 (an empty place) for anything outside 1..72.
int RosterRowOf(int entry);
// The row the Converts place names: entry - 100 above 100, else the field-goal kicker's.
int ConvertKickerRowOf(const Game& g, int side);

// A rating as its label shows it: the shortest plain form, at most seven significant digits.
std::string RatingText(float rating);

// Fills the screen from the visitors' (home team's) tables, then computes the totals.
void ShowVisitorLineup(Game& g, LineupFormView& screen);
void ShowHomeLineup(Game& g, LineupFormView& screen);
// The display of LineupSide(g).
void ShowLineup(Game& g, LineupFormView& screen);

// The totals of LineupSide(g) from the rating texts shown, in place order, each addition taken
// to the nearest whole number (ties to even); stored in GameTeam and shown.
void TotalLineupOffense(Game& g, LineupFormView& screen);
// DefenseTotal, then DBTotal: places 8..12 for the alignments 435 and 345, 7..12 for 426 and
// 336, 0 for any other.
void TotalLineupDefense(Game& g, LineupFormView& screen);
