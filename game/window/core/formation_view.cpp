/*
 * Turns the game state into the formation diagram's label states. MakeFormationView colours the
 * twelve labels of each side. When a side has the ball, it places that side's offence from fixed
 * columns and per-receivers-set back tables, and the other side's defence from per-alignment
 * tables. Each placed label is captioned with the last name its lineup holds. OffensePlace,
 * DefensePlace and LineupLastName return empty for a slot, formation or roster row out of range,
 * and Place then leaves that label unplaced. The tables start at index 1, with row or element 0
 * left empty.
 */
#include "game/window/core/formation_view.h"
#include "common/formations.h"

#include "game/engine/game.h"

namespace {

using Places = std::array<CellPlace, 13>; // by slot 1..12

// Offence slots 1 and 6..12 stand alike in every receivers set: the line in one column, the
// quarterback twelve columns behind it.
constexpr CellPlace FixedOffense(int side, int slot) {
    // Any side other than Visitors is drawn as home. The visitors' line stands in column 30 with
    // the quarterback in 18; the home line stands in 55 with him in 67. Example:
    // FixedOffense(Visitors, 7) gives {31, 30}.
    const bool visitors = side == TeamSide::Visitors;
    const int line = visitors ? 30 : 55;
    switch (slot) {
    case 1:
        return {23, visitors ? 18 : 67};
    case 6:
        return {15, line};
    case 7:
        return {31, line};
    case 8:
        return {23, line};
    case 9:
        return {21, line};
    case 10:
        return {25, line};
    case 11:
        return {19, line};
    // Reached for slot 12 and for any slot outside 1 and 6..11; OffensePlace calls it only for 1
    // and 6..12.
    default:
        return {27, line}; // 12
    }
}

// Slots 2..5 by receivers set 1..4: [set][slot - 2].
constexpr CellPlace VisitorsBacks[5][4] = {
    {},
    {{23, 4}, {25, 14}, {21, 14}, {29, 18}},
    {{21, 14}, {25, 14}, {17, 18}, {29, 18}},
    {{23, 4}, {27, 18}, {17, 18}, {29, 18}},
    {{19, 18}, {27, 18}, {17, 18}, {29, 18}},
};
constexpr CellPlace HomeBacks[5][4] = {
    {},
    {{23, 82}, {25, 71}, {21, 71}, {29, 67}},
    {{21, 71}, {25, 71}, {17, 67}, {29, 67}},
    {{23, 82}, {27, 67}, {17, 67}, {29, 67}},
    {{17, 67}, {27, 67}, {15, 67}, {29, 67}},
};

// Defence by alignment 1..4 and slot 1..12. The home defence faces the visitors' offence.
constexpr CellPlace HomeDefense[5][13] = {
    {},
    {{},
     {27, 55},
     {25, 55},
     {21, 55},
     {19, 55},
     {26, 65},
     {23, 60},
     {20, 65},
     {31, 70},
     {29, 75},
     {17, 75},
     {15, 70},
     {23, 80}},
    {{},
     {27, 55},
     {25, 55},
     {21, 55},
     {19, 55},
     {26, 65},
     {22, 65},
     {31, 70},
     {29, 75},
     {17, 75},
     {15, 70},
     {21, 80},
     {25, 80}},
    {{},
     {27, 55},
     {23, 55},
     {19, 55},
     {28, 65},
     {25, 65},
     {21, 65},
     {18, 65},
     {31, 70},
     {29, 75},
     {17, 75},
     {15, 70},
     {23, 80}},
    {{},
     {27, 55},
     {23, 55},
     {19, 55},
     {26, 65},
     {23, 70},
     {20, 65},
     {31, 70},
     {29, 75},
     {17, 75},
     {15, 70},
     {22, 80},
     {24, 80}},
};
// The visitors' defence lines up at column 30, on the same half as their offence, with deeper
// players at smaller columns. Element 0 of each alignment row is unused, so table[formation][slot]
// needs no shift.
constexpr CellPlace VisitorsDefense[5][13] = {
    {},
    {{},
     {19, 30},
     {21, 30},
     {25, 30},
     {27, 30},
     {20, 20},
     {23, 20},
     {26, 20},
     {15, 25},
     {17, 20},
     {29, 20},
     {31, 25},
     {23, 5}},
    {{},
     {19, 30},
     {21, 30},
     {25, 30},
     {27, 30},
     {22, 20},
     {24, 20},
     {15, 25},
     {17, 20},
     {29, 20},
     {31, 25},
     {21, 5},
     {25, 5}},
    {{},
     {19, 30},
     {23, 30},
     {27, 30},
     {20, 20},
     {22, 20},
     {24, 20},
     {26, 20},
     {15, 25},
     {17, 20},
     {29, 20},
     {31, 25},
     {23, 5}},
    {{},
     {19, 30},
     {23, 30},
     {27, 30},
     {20, 20},
     {23, 15},
     {26, 20},
     {15, 25},
     {17, 20},
     {29, 20},
     {31, 25},
     {21, 5},
     {25, 5}},
};

void Place(PlayerLabelView& label, std::optional<CellPlace> place, std::string caption) {
    if (!place) return; // left as it was
    label.place = place;
    label.caption = std::move(caption);
}

} // namespace

// Slots 1 and 6..12 come from FixedOffense whatever the receivers set, even an unknown one; only
// slots 2..5 need a valid set. Example: OffensePlace(Home, 2, 4) reads HomeBacks[2][2], which is
// {17, 67}.
std::optional<CellPlace> OffensePlace(int side, int offFormation, int slot) {
    if (slot < 1 || slot > 12) return std::nullopt;
    if (slot < 2 || slot > 5) return FixedOffense(side, slot);
    if (!IsFormation(offFormation)) return std::nullopt;
    const auto& table = side == TeamSide::Visitors ? VisitorsBacks : HomeBacks;
    return table[offFormation][slot - 2];
}

// Unlike the offence, every defence slot depends on the alignment, so an unknown alignment empties
// all twelve. Example: DefensePlace(Visitors, 3, 1) gives {19, 30}.
std::optional<CellPlace> DefensePlace(int side, int defFormation, int slot) {
    if (slot < 1 || slot > 12 || !IsFormation(defFormation)) return std::nullopt;
    const auto& table = side == TeamSide::Visitors ? VisitorsDefense : HomeDefense;
    return table[defFormation][slot];
}

std::string LineupLastName(const Game& g, int side, int slot, int formation, int unit) {
    if (slot < 1 || slot > 12 || !IsFormation(formation)) return {};
    const GameTeam& team = g.team[side];
    const int row = team.Lineup.at(slot, formation, unit);
    // A lineup is taken as read from its file: a row outside the roster names nobody.
    if (row < 1 || row > team.NumPlayers || row > MaxPlayers) return {};
    return team.Players[row].text(PT::LastName);
}

FormationView MakeFormationView(const Game& g) {
    FormationView v;
    const GameState& s = g.state;
    // An automatic season returns the default view, with drawn false and every label hidden.
    if (g.screen.AutoSeason == 1) return v;
    // Before the kickoff of the first or third quarter the diagram stays as it was.
    if ((s.Quarter == 1 || s.Quarter == 3) && s.QuarterSeconds == 0) return v;
    v.drawn = true;

    const GameTeam& visitors = g.team[TeamSide::Visitors];
    const GameTeam& home = g.team[TeamSide::Home];
    // Both sides' labels are shown and coloured before the possession check; the home team's
    // colour pair is swapped between foreground and background.
    for (int i = 1; i <= 12; ++i) {
        v.visitors[i].visible = true;
        v.visitors[i].foreColor = visitors.Color1;
        v.visitors[i].backColor = visitors.Color2;
        v.home[i].visible = true;
        v.home[i].foreColor = home.Color2;
        v.home[i].backColor = home.Color1;
    }
    // With no side holding the ball, the labels stay visible and coloured but have no place or
    // caption.
    if (s.Possession != TeamSide::Visitors && s.Possession != TeamSide::Home) return v;

    const int offense = s.Possession;
    const int defense = OtherSide(offense);
    auto& offenseLabels = offense == TeamSide::Visitors ? v.visitors : v.home;
    auto& defenseLabels = offense == TeamSide::Visitors ? v.home : v.visitors;
    const int offFormation = g.team[offense].OffFormation;
    const int defFormation = g.team[defense].DefFormation;
    // A slot that gets a place always gets a caption too, which is empty when the lineup names
    // nobody; a slot with no place gets neither. With an unknown receivers set, offence slots 2..5
    // stay unplaced while the other offence slots are still placed.
    for (int slot = 1; slot <= 12; ++slot) {
        Place(offenseLabels[slot], OffensePlace(offense, offFormation, slot),
              LineupLastName(g, offense, slot, offFormation, Unit::Offense));
        Place(defenseLabels[slot], DefensePlace(defense, defFormation, slot),
              LineupLastName(g, defense, slot, defFormation, Unit::Defense));
    }
    return v;
}
