/*
 * Fills a LineupFormView from one side's team: roster buttons with caption, visibility and colour;
 * offence and defence places with name, position label and rating; the special-teams names; and
 * finally the unit totals. Every lineup entry passes through RosterRowOf, so an entry naming no
 * roster row shows the record of row 0. The totals are summed from the rating texts now on the
 * form and written back into the GameTeam. That is why DropIntoUnit can recompute them after
 * patching a single place.
 */
#include "game/window/core/lineup_form_view.h"
#include "common/formations.h"

#include "common/numbers.h"
#include "game/engine/game.h"

#include <algorithm>

namespace {

const PlayerRecord& PlayerOf(const GameTeam& team, int row) {
    return team.Players[RosterRowOf(row)];
}

// The roster row of a unit place; 0 for a place of an unknown formation.
int PlaceRow(const GameTeam& team, int place, int formation, int unit) {
    if (!IsFormation(formation)) return 0;
    return RosterRowOf(team.Lineup.at(place, formation, unit));
}

void ShowPlaces(const Game& g, const GameTeam& team, int formation, int unit,
                std::array<PlaceView, UnitPlaces + 1>& places) {
    for (int i = 1; i <= UnitPlaces; ++i) {
        // Places always show Rating1 here, while a drop shows the rating of the player's matching
        // position, so a freshly shown form and an edited one can differ.
        const PlayerRecord& player = PlayerOf(team, PlaceRow(team, i, formation, unit));
        places[i].name = player.text(PT::LastName);
        // With an unknown formation, the names and ratings of row 0 still show, but the position
        // labels are blank.
        places[i].position = IsFormation(formation) ? g.tables.Label(i, formation, unit) : "";
        places[i].rating = RatingText(player.num(PF::Rating1));
    }
}

// A running total of rating texts: each leading number added, then the nearest whole number.
int SumShown(const std::array<PlaceView, UnitPlaces + 1>& places, int first) {
    int total = 0;
    // Rounding after each addition can drift from rounding the exact sum. Ratings 6.4 and 7.3 give
    // 6, then 13, where the exact 13.7 would give 14.
    for (int i = first; i <= UnitPlaces; ++i)
        total = NearestEven(static_cast<double>(total) + LeadingNumber(places[i].rating));
    return total;
}

void Show(Game& g, LineupFormView& screen, int side) {
    const GameTeam& team = g.team[side];
    screen.side = side;
    // An out-of-range formation becomes 0 on the form, while the team keeps its stored value.
    screen.offFormation = IsFormation(team.OffFormation) ? team.OffFormation : 0;
    screen.defFormation = IsFormation(team.DefFormation) ? team.DefFormation : 0;

    // Only rows 1..72 exist, whatever the season or the record says.
    const int players = std::clamp(team.NumPlayers, 0, RosterButtons);
    const int dressed = std::clamp(g.league.MaxDressed, 0, RosterButtons);
    for (int i = 1; i <= RosterButtons; ++i) {
        RosterButtonView& button = screen.names[i];
        const PlayerRecord& player = team.Players[i];
        button.caption = i <= players ? player.text(PT::LastName) : "";
        // Undressed players stand aside while a quarter is under way.
        button.visible = i <= players && (i <= dressed || g.state.QuarterSeconds <= 0);
        // The colour is cleared first so that a row no longer dressed loses its old colour; an
        // injury overrides the import colour.
        button.color.reset();
        if (i <= dressed) {
            button.color = player.num(PF::ImportStatus) == 1 ? ImportColor : DressedColor;
            if (g.side[side].GamesInjured[i] > 0) button.color = InjuredColor;
        }
    }

    ShowPlaces(g, team, team.OffFormation, Unit::Offense, screen.offense);
    ShowPlaces(g, team, team.DefFormation, Unit::Defense, screen.defense);

    // The last specialist place is left to ConvertKickerRowOf, which decodes the offset entry and
    // falls back to the field-goal kicker.
    for (int i = 1; i < SpecialistPlaces; ++i)
        screen.specialists[i] =
            PlayerOf(team, team.Lineup.at(i, SpecialFormation::Specialists, Unit::SpecialTeams))
                .text(PT::LastName);
    screen.specialists[SpecialistPlaces] =
        PlayerOf(team, ConvertKickerRowOf(g, side)).text(PT::LastName);
    for (int i = 1; i <= UnitPlaces; ++i) {
        screen.puntFieldGoalTeam[i] =
            PlayerOf(team,
                     team.Lineup.at(i, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams))
                .text(PT::LastName);
        screen.kickoffTeam[i] =
            PlayerOf(team, team.Lineup.at(i, SpecialFormation::KickoffTeam, Unit::SpecialTeams))
                .text(PT::LastName);
    }

    TotalLineupOffense(g, screen);
    TotalLineupDefense(g, screen);
}

} // namespace

int LineupSide(const Game& g) {
    // Any LineupTeam value other than Visitors means the home side.
    return g.screen.LineupTeam == TeamSide::Visitors ? TeamSide::Visitors : TeamSide::Home;
}

int RosterRowOf(int entry) {
    return IsRosterRow(entry) ? entry : 0;
}

int ConvertKickerRowOf(const Game& g, int side) {
    const Lineup& lineup = g.team[side].Lineup;
    const int entry =
        lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams);
    // An entry exactly equal to ConvertEntryOffset is not taken as a convert kicker and falls back
    // to the field-goal kicker's row.
    if (entry > ConvertEntryOffset) return RosterRowOf(entry - ConvertEntryOffset);
    return RosterRowOf(
        lineup.at(Specialist::FieldGoalKicker, SpecialFormation::Specialists, Unit::SpecialTeams));
}

std::string RatingText(float rating) {
    return PlainNumber(rating);
}

void ShowVisitorLineup(Game& g, LineupFormView& screen) {
    Show(g, screen, TeamSide::Visitors);
}

void ShowHomeLineup(Game& g, LineupFormView& screen) {
    Show(g, screen, TeamSide::Home);
}

void ShowLineup(Game& g, LineupFormView& screen) {
    if (LineupSide(g) == TeamSide::Visitors)
        ShowVisitorLineup(g, screen);
    else
        ShowHomeLineup(g, screen);
}

void TotalLineupOffense(Game& g, LineupFormView& screen) {
    GameTeam& team =
        g.team[screen.side == TeamSide::Visitors ? TeamSide::Visitors : TeamSide::Home];
    team.OffenseTotal = SumShown(screen.offense, 1);
    screen.offenseTotal = std::to_string(team.OffenseTotal);
}

void TotalLineupDefense(Game& g, LineupFormView& screen) {
    GameTeam& team =
        g.team[screen.side == TeamSide::Visitors ? TeamSide::Visitors : TeamSide::Home];
    team.DefenseTotal = SumShown(screen.defense, 1);
    screen.defenseTotal = std::to_string(team.DefenseTotal);
    // DBTotal sums the places from place 8 for alignments 1 and 3, and from place 7 for alignments
    // 2 and 4, through the last place; an unknown alignment gives 0.
    switch (team.DefFormation) {
    case 1: // 435
    case 3: // 345
        team.DBTotal = SumShown(screen.defense, 8);
        break;
    case 2: // 426
    case 4: // 336
        team.DBTotal = SumShown(screen.defense, 7);
        break;
    default:
        team.DBTotal = 0;
        break;
    }
    screen.dbTotal = std::to_string(team.DBTotal);
}
