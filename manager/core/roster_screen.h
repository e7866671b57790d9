#pragma once
// The roster screen as a plain model: what each label, box and roster button shows, and the
// operations behind its controls. Every operation acts on CurrentTeam at once; the Qt form only
// mirrors this model after each one.

#include "common/palette_codes.h"
#include "manager/core/manager.h"

#include <array>
#include <string>

// Colours of a roster button: the standard colour until a refresh colours a dressed place.
enum class ButtonColor {
    Standard = -1,
    LightCyan = PaletteCode::LightCyan,
    BrightWhite = PaletteCode::BrightWhite
};

struct RosterScreen {
    int SelectedOffense = 0; // optOffense(k) shown selected, 0 none
    int SelectedDefense = 0; // optDefense(k)

    // Roster buttons cmdNames(1..72).
    std::array<bool, MaxPlayers + 1> NameVisible{};
    std::array<std::string, MaxPlayers + 1> NameCaption{};
    std::array<ButtonColor, MaxPlayers + 1> NameColor{};

    // Lineup places 1..12: position code, slot rating, last name.
    std::array<std::string, 13> OffensePos{}, OffenseRating{}, Offense{};
    std::array<std::string, 13> DefensePos{}, DefenseRating{}, Defense{};
    std::array<std::string, 9> ST1{};         // specialists 1..8
    std::array<std::string, 13> ST2{}, ST3{}; // punt and field-goal unit, kickoff unit
    std::string OffenseTotal, DefenseTotal;

    std::string txtPenTotal, txtPenAverage, txtRushingPercent;

    RosterScreen() { NameColor.fill(ButtonColor::Standard); }
};

// Redraws the whole screen from CurrentTeam. Rating the offensive places renames the position
// codes of the players in them (see RewritePositionCodes). Dressed places 1..MaxDressed are
// coloured by import status, every other place takes the standard colour.
void RefreshLineupScreen(Manager& m, RosterScreen& s);

// The screen for a team just opened from the league screen: the penalties box starts empty (the
// total typed for the team shown before belongs to no file), the screen is drawn, and the team
// as shown counts as unchanged (the codes the drawing renames are not the keeper's edit).
void ShowOpenedTeam(Manager& m, RosterScreen& s);

// A roster row dropped on a lineup place. Every place, the Converts place, the ratings and the
// totals are drawn again.
void DropOnOffense(Manager& m, RosterScreen& s, int slot, int row);
void DropOnDefense(Manager& m, RosterScreen& s, int slot, int row);
// Special teams: formation 1 the specialists (place 8, the convert kicker, stores row + 100),
// 2 the punt and field-goal unit, 3 the kickoff unit.
void DropOnSpecialTeams(Manager& m, RosterScreen& s, int formation, int slot, int row);

// The receivers set k (1..4) or the alignment k chosen: the screen shows that formation.
void ClickOffenseOption(Manager& m, RosterScreen& s, int k);
void ClickDefenseOption(Manager& m, RosterScreen& s, int k);

// The penalties box: the total typed, divided by the team's games, is the penalty average.
// With games of 0 the total is kept and nothing is divided (PenTotalProblem tells why once, when
// the value is taken). A total beyond 16 bits is refused as it is typed: false, and the box
// keeps the text it showed.
bool ChangePenTotal(Manager& m, RosterScreen& s, const std::string& text);
// What to tell when the penalties box's value is taken (the box is left or Return pressed): why
// no average could be formed from it; empty when there is nothing to tell.
std::string PenTotalProblem(const Manager& m, const RosterScreen& s);
// The rushing box: RunFreq is the leading number of its text (a fraction, as typed).
void ChangeRushingPercent(Manager& m, RosterScreen& s, const std::string& text);

// Copy Lineups: rows 1..12 on offence and 13..24 on defence in all four formations, rows 8..12
// as the line of the punt and field-goal unit; a place whose row the roster does not reach is
// left empty. Every place, rating and total is drawn again.
void CopyLineups(Manager& m, RosterScreen& s);
