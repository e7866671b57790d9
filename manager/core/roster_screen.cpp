/*
 * Fills the roster screen's captions from the current team: name buttons and their colours, each
 * lineup place's player, position label and rating, and the unit totals. Drops, formation choices
 * and Copy Lineups first write into the team's lineup, then redraw through ShowLineupPlaces or
 * RefreshLineupScreen so every label matches the stored lineup. The penalty and rushing boxes keep
 * their text on the screen and their values on the team.
 */
#include "manager/core/roster_screen.h"
#include "common/formations.h"
#include "common/lineup_places.h"

#include "common/numbers.h"
#include "manager/core/slot_ratings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

void ShowOffensePlace(Manager& m, RosterScreen& s, int slot) {
    ManagerTeam& t = m.CurrentTeam;
    const int row = t.Lineup.at(slot, t.OffFormation, Unit::Offense);
    s.Offense[slot] = RowLastName(t, row);
    s.OffensePos[slot] = m.Tables.Label(slot, t.OffFormation, Unit::Offense);
    s.OffenseRating[slot] = PlainNumber(RateOffenseSlot(t, m.Tables, row, slot));
}

void ShowDefensePlace(Manager& m, RosterScreen& s, int slot) {
    ManagerTeam& t = m.CurrentTeam;
    const int row = t.Lineup.at(slot, t.DefFormation, Unit::Defense);
    s.Defense[slot] = RowLastName(t, row);
    s.DefensePos[slot] = m.Tables.Label(slot, t.DefFormation, Unit::Defense);
    s.DefenseRating[slot] = PlainNumber(RateDefenseSlot(t, m.Tables, row, slot));
}

void ShowTotals(Manager& m, RosterScreen& s) {
    s.OffenseTotal = PlainNumber(SumOffenseRatings(m.CurrentTeam, m.Tables));
    s.DefenseTotal = PlainNumber(SumDefenseRatings(m.CurrentTeam, m.Tables));
}

// The convert kicker's place holds his row + 100; a value of 100 or less means the field-goal
// kicker kicks the converts too.
int ConvertKickerRow(const Team& t) {
    if (const int row = RowInPlace(t.Lineup, {Specialist::ConvertKicker,
                                              SpecialFormation::Specialists, Unit::SpecialTeams}))
        return row;
    return t.Lineup.at(Specialist::FieldGoalKicker, SpecialFormation::Specialists,
                       Unit::SpecialTeams);
}

bool IsPlace(int slot) {
    return slot >= 1 && slot <= LineupSlots;
}

// Every lineup place with its name, position and rating, the Converts place (the field-goal
// kicker unless a convert kicker is set) and the totals: what a refresh, a drop and Copy
// Lineups all redraw, so that no label keeps what a place held before.
void ShowLineupPlaces(Manager& m, RosterScreen& s) {
    const ManagerTeam& t = m.CurrentTeam;
    // A formation outside the known set leaves that unit's labels as they were.
    if (IsFormation(t.OffFormation))
        for (int slot = 1; slot <= LineupSlots; ++slot) ShowOffensePlace(m, s, slot);
    if (IsFormation(t.DefFormation))
        for (int slot = 1; slot <= LineupSlots; ++slot) ShowDefensePlace(m, s, slot);

    // Specialist places 1 to 7 hold plain rows. The Converts label goes through ConvertKickerRow
    // because its stored value carries the offset.
    for (int slot = 1; slot <= 7; ++slot)
        s.ST1[slot] =
            RowLastName(t, t.Lineup.at(slot, SpecialFormation::Specialists, Unit::SpecialTeams));
    s.ST1[Specialist::ConvertKicker] = RowLastName(t, ConvertKickerRow(t));
    for (int slot = 1; slot <= LineupSlots; ++slot) {
        s.ST2[slot] = RowLastName(
            t, t.Lineup.at(slot, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams));
        s.ST3[slot] =
            RowLastName(t, t.Lineup.at(slot, SpecialFormation::KickoffTeam, Unit::SpecialTeams));
    }
    ShowTotals(m, s);
}

} // namespace

void RefreshLineupScreen(Manager& m, RosterScreen& s) {
    ManagerTeam& t = m.CurrentTeam;
    // A formation outside the known set selects option 0.
    s.SelectedOffense = IsFormation(t.OffFormation) ? t.OffFormation : 0;
    s.SelectedDefense = IsFormation(t.DefFormation) ? t.DefFormation : 0;

    if (m.RosterMode == RosterMode::RosterShown) {
        const int count = std::clamp(t.NumPlayers, 0, MaxPlayers);
        for (int row = 1; row <= MaxPlayers; ++row) {
            s.NameVisible[row] = row <= count;
            if (row <= count) s.NameCaption[row] = t.Players[row].text(PT::LastName);
        }
        // Places beyond the dressed ones lose the colour of a larger MaxDressed.
        const int dressed = std::clamp(m.League.MaxDressed, 0, MaxPlayers);
        // Rows beyond the dressed limit are Standard. Otherwise a row is LightCyan when its
        // ImportStatus is 1, and BrightWhite if not. For example, with MaxDressed 45, rows 46 and
        // above are Standard.
        for (int row = 1; row <= MaxPlayers; ++row)
            s.NameColor[row] = row > dressed ? ButtonColor::Standard
                               : t.Players[row].num(PF::ImportStatus) == 1
                                   ? ButtonColor::LightCyan
                                   : ButtonColor::BrightWhite;
    } else {
        s.NameVisible.fill(false);
    }

    ShowLineupPlaces(m, s);

    s.txtPenAverage = PlainNumber(t.PenaltyAverage);
    // The rushing box stores what it shows, as typing into it would.
    ChangeRushingPercent(m, s, PlainNumber(t.RunFreq));
}

void ShowOpenedTeam(Manager& m, RosterScreen& s) {
    // The penalty total is cleared both in the box and on the team before the redraw. The team is
    // then marked saved after the redraw.
    s.txtPenTotal.clear();
    m.CurrentTeam.PenaltyTotal = 0;
    RefreshLineupScreen(m, s);
    MarkTeamSaved(m);
}

void DropOnOffense(Manager& m, RosterScreen& s, int slot, int row) {
    ManagerTeam& t = m.CurrentTeam;
    // A drop naming a bad place, a bad row or an unknown formation changes nothing.
    if (!IsPlace(slot) || !IsRosterRow(row) || !IsFormation(t.OffFormation)) return;
    t.Lineup.at(slot, t.OffFormation, Unit::Offense) = row;
    ShowLineupPlaces(m, s);
}

void DropOnDefense(Manager& m, RosterScreen& s, int slot, int row) {
    ManagerTeam& t = m.CurrentTeam;
    if (!IsPlace(slot) || !IsRosterRow(row) || !IsFormation(t.DefFormation)) return;
    t.Lineup.at(slot, t.DefFormation, Unit::Defense) = row;
    ShowLineupPlaces(m, s);
}

void DropOnSpecialTeams(Manager& m, RosterScreen& s, int formation, int slot, int row) {
    ManagerTeam& t = m.CurrentTeam;
    if (!IsRosterRow(row)) return;
    switch (formation) {
    case SpecialFormation::Specialists:
        if (slot < 1 || slot > Specialist::ConvertKicker) return;
        // The convert kicker's place stores the row plus ConvertKickerOffset; every other
        // specialist place stores the row itself.
        t.Lineup.at(slot, formation, Unit::SpecialTeams) =
            slot == Specialist::ConvertKicker ? row + ConvertKickerOffset : row;
        break;
    case SpecialFormation::PuntFieldGoalTeam:
    case SpecialFormation::KickoffTeam:
        if (!IsPlace(slot)) return;
        t.Lineup.at(slot, formation, Unit::SpecialTeams) = row;
        break;
    default:
        return;
    }
    // A new field-goal kicker is the Converts place's too, unless a convert kicker is set.
    ShowLineupPlaces(m, s);
}

void ClickOffenseOption(Manager& m, RosterScreen& s, int k) {
    if (!IsFormation(k)) return;
    m.CurrentTeam.OffFormation = k;
    RefreshLineupScreen(m, s);
}

void ClickDefenseOption(Manager& m, RosterScreen& s, int k) {
    if (!IsFormation(k)) return;
    m.CurrentTeam.DefFormation = k;
    RefreshLineupScreen(m, s);
}

bool ChangePenTotal(Manager& m, RosterScreen& s, const std::string& text) {
    ManagerTeam& t = m.CurrentTeam;
    const auto total = WholeNumberOfText(text);
    // Text that is not a whole number is refused, and both the box and the team keep what they
    // held.
    if (!total) return false;
    s.txtPenTotal = text;
    t.PenaltyTotal = *total;
    // With 0 games the total is stored but the average is kept. Otherwise, for example, 30
    // penalties over 15 games give an average of 2.
    if (t.Games == 0) return true; // no average: told when the value is taken
    t.PenaltyAverage = static_cast<float>(static_cast<double>(t.PenaltyTotal) / t.Games);
    s.txtPenAverage = PlainNumber(t.PenaltyAverage);
    return true;
}

std::string PenTotalProblem(const Manager& m, const RosterScreen& s) {
    // A problem is reported only when the team has 0 games and the total box holds text.
    if (m.CurrentTeam.Games != 0 || s.txtPenTotal.empty()) return {};
    return "The team's games are 0, so its penalties per game cannot be formed from the "
           "penalties total. Enter its games on the league screen.";
}

void ChangeRushingPercent(Manager& m, RosterScreen& s, const std::string& text) {
    // Unchanged text returns at once, so it is not stored again.
    if (s.txtRushingPercent == text) return;
    s.txtRushingPercent = text;
    const double value = LeadingNumber(text);
    // A number beyond the single range has no value to store.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return;
    m.CurrentTeam.RunFreq = static_cast<float>(value);
}

void CopyLineups(Manager& m, RosterScreen& s) {
    ManagerTeam& t = m.CurrentTeam;
    FillDefaultUnits(t);
    for (int slot = 1; slot <= LineupSlots; ++slot) {
        // These labels are set directly from rows 1..LineupSlots for the offence and the next
        // LineupSlots rows for the defence.
        s.Offense[slot] = RowLastName(t, slot);
        s.Defense[slot] = RowLastName(t, slot + LineupSlots);
    }
    // The punt and field-goal unit's line takes the offence's line.
    for (int slot = 8; slot <= LineupSlots; ++slot)
        t.Lineup.at(slot, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams) =
            t.Lineup.at(slot, OffenseSet::ThreeReceivers, Unit::Offense);
    ShowLineupPlaces(m, s);
}
