#pragma once
// The formation diagram: the twelve player labels of each side (lblVisButton(1..12),
// lblHomeButton(1..12)), label N standing for lineup slot N of its unit. The offence stands in
// the places of its receivers set, the defence in those of its alignment; the places depend
// only on the side with the ball and the two formations.

#include <array>
#include <optional>
#include <string>

struct Game;

inline constexpr int CellWidthTwips = 120;
inline constexpr int CellHeightTwips = 240;
inline constexpr int PlayerLabelCells = 10; // a label is 10 cells wide and 1 high

// A place on the main window in character cells.
struct CellPlace {
    int top = 0;
    int left = 0;
    int topTwips() const { return top * CellHeightTwips; }
    int leftTwips() const { return left * CellWidthTwips; }
    bool operator==(const CellPlace&) const = default;
};

struct PlayerLabelView {
    bool visible = false;
    int foreColor = 0;
    int backColor = 0;
    // Set when the drawing places the label; a label not placed keeps its place and caption.
    std::optional<CellPlace> place;
    std::string caption;
};

struct FormationView {
    // False when the drawing changes nothing at all (an automatic season, or the opening of
    // the first or third quarter before its kickoff).
    bool drawn = false;
    std::array<PlayerLabelView, 13> visitors{}; // index 1..12; 0 unused
    std::array<PlayerLabelView, 13> home{};
};

// Places of the offence's slot (1..12) for the side with the ball, receivers set 1..4; empty
// for slots 2..5 of an unknown set.
std::optional<CellPlace> OffensePlace(int side, int offFormation, int slot);
// Places of the defence's slot (1..12) for the defending side, alignment 1..4; empty for an
// unknown alignment.
std::optional<CellPlace> DefensePlace(int side, int defFormation, int slot);

// The last name of the player a side's lineup holds at (slot, formation, unit); empty for an
// empty place, a place naming no roster row, or a formation outside 1..4.
std::string LineupLastName(const Game& g, int side, int slot, int formation, int unit);

FormationView MakeFormationView(const Game& g);
