/*
 * Carries out the lineup form's actions on the side LineupSide(g) chooses. DropPlayer checks the
 * source row, then routes by target. A roster-button drop swaps two rows through the side's swap
 * routine and redraws everything with ShowLineup. Unit and special-teams drops write one lineup
 * entry and patch only that place on the form. Drops and formation choices call
 * ForgetLineupStrength first, even when they then return false. LeaveLineupForm runs the import
 * check before handing back to the main window.
 */
#include "game/window/core/lineup_editing.h"
#include "common/formations.h"

#include "common/position_match.h"
#include "game/engine/game.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/setup.h"
#include "game/engine/window_ops.h"
#include "game/window/core/lineup_swaps.h"
#include "game/window/core/option_dispatcher.h"

#include <algorithm>

namespace {

// An offence or defence place takes the player; its rating follows his matching position.
bool DropIntoUnit(Game& g, LineupFormView& screen, int unit, int index, int row,
                  const std::string& caption) {
    // The entry goes into the formation currently chosen for the unit, so the same place index
    // means a different slot in each receivers set or alignment.
    GameTeam& team = g.team[LineupSide(g)];
    const int formation = unit == Unit::Offense ? team.OffFormation : team.DefFormation;
    if (!IsFormation(formation) || index < 1 || index > UnitPlaces) return false;
    PlaceView& place = (unit == Unit::Offense ? screen.offense : screen.defense)[index];
    place.name = caption;
    team.Lineup.at(index, formation, unit) = row;
    screen.workingRow = row;
    // No matching position: the rating shown stays, and the total counts it.
    const int matched = MatchedPosition(team.Players[row], g.tables.Label(index, formation, unit));
    if (matched > 0) place.rating = RatingText(team.Players[row].num(PositionRating[matched]));
    // The unit total is summed from the rating texts on the form, not from the players. The place
    // just changed therefore counts with whatever rating it now shows.
    if (unit == Unit::Offense)
        TotalLineupOffense(g, screen);
    else
        TotalLineupDefense(g, screen);
    return true;
}

bool DropIntoSpecialTeams(Game& g, LineupFormView& screen, int formation, int index, int row,
                          const std::string& caption) {
    // The specialists row has SpecialistPlaces places; the punt/field-goal and kickoff teams have
    // UnitPlaces each.
    const int places = formation == SpecialFormation::Specialists ? SpecialistPlaces : UnitPlaces;
    if (index < 1 || index > places) return false;
    int entry = row;
    // The convert kicker is stored above ConvertEntryOffset so that ConvertKickerRowOf can tell a
    // set convert kicker from an unset one. With an offset of 100, row 5 is stored as 105.
    if (formation == SpecialFormation::Specialists && index == Specialist::ConvertKicker)
        entry += ConvertEntryOffset;
    g.team[LineupSide(g)].Lineup.at(index, formation, Unit::SpecialTeams) = entry;
    // Any formation other than Specialists or PuntFieldGoalTeam writes to the kickoff labels;
    // DropPlayer passes only these three.
    std::string& label = formation == SpecialFormation::Specialists ? screen.specialists[index]
                         : formation == SpecialFormation::PuntFieldGoalTeam
                             ? screen.puntFieldGoalTeam[index]
                             : screen.kickoffTeam[index];
    label = caption;
    return true;
}

void CheckImportQuota(Game& g, int side) {
    g.screen.QuotaViolated = 0;
    // Rows 1..MaxDressed count, clamped into 0..MaxPlayers so the loop stays inside the roster
    // array; a negative MaxDressed counts nothing.
    const int dressed = std::clamp(g.league.MaxDressed, 0, MaxPlayers);
    double imports = 0;
    // ImportStatus values are added rather than counted, and the sum must exceed MaxImports to
    // violate the quota. With MaxImports 2, three dressed players of status 1 give 3 and set
    // QuotaViolated.
    for (int row = 1; row <= dressed; ++row)
        imports += g.team[side].Players[row].num(PF::ImportStatus);
    if (imports > g.league.MaxImports) g.screen.QuotaViolated = 1;
}

// Sets the side's receivers set or alignment and shows its lineup again.
bool ChooseLineupFormation(Game& g, LineupFormView& screen, int GameTeam::*set, int formation) {
    ForgetLineupStrength(g); // the places or the players behind them may change
    if (!IsFormation(formation)) return false;
    g.team[LineupSide(g)].*set = formation;
    ShowLineup(g, screen);
    return true;
}

} // namespace

RosterPress RosterMouseDown(bool shift, bool ctrl, bool alt) {
    // Only CTRL alone starts a drag; CTRL together with SHIFT, for example, returns Nothing.
    if (!shift && !ctrl && !alt) return RosterPress::OpenPlayerForm;
    if (ctrl && !shift && !alt) return RosterPress::StartDrag;
    return RosterPress::Nothing;
}

bool DropPlayer(Game& g, LineupFormView& screen, DropTarget target, int index, int sourceRow,
                const std::string& caption) {
    ForgetLineupStrength(g); // the places or the players behind them may change
    // RosterRowOf returns 0 for an entry that is not a roster row, so an unknown source row
    // changes nothing.
    if (RosterRowOf(sourceRow) == 0) return false;
    switch (target) {
    case DropTarget::RosterButton: {
        if (RosterRowOf(index) == 0) return false;
        // SwapA and SwapB hand the two rows to the swap routine through the screen state; the
        // whole side is then shown again, which rebuilds the totals.
        g.screen.SwapA = sourceRow;
        g.screen.SwapB = index;
        if (LineupSide(g) == TeamSide::Visitors)
            SwapVisitorPlayers(g);
        else
            SwapHomePlayers(g);
        ShowLineup(g, screen);
        return true;
    }
    case DropTarget::Offense:
        return DropIntoUnit(g, screen, Unit::Offense, index, sourceRow, caption);
    case DropTarget::Defense:
        return DropIntoUnit(g, screen, Unit::Defense, index, sourceRow, caption);
    case DropTarget::Specialists:
        return DropIntoSpecialTeams(g, screen, SpecialFormation::Specialists, index, sourceRow,
                                    caption);
    case DropTarget::PuntFieldGoalTeam:
        return DropIntoSpecialTeams(g, screen, SpecialFormation::PuntFieldGoalTeam, index,
                                    sourceRow, caption);
    case DropTarget::KickoffTeam:
        return DropIntoSpecialTeams(g, screen, SpecialFormation::KickoffTeam, index, sourceRow,
                                    caption);
    }
    return false;
}

bool ChooseLineupReceivers(Game& g, LineupFormView& screen, int formation) {
    return ChooseLineupFormation(g, screen, &GameTeam::OffFormation, formation);
}

bool ChooseLineupAlignment(Game& g, LineupFormView& screen, int formation) {
    return ChooseLineupFormation(g, screen, &GameTeam::DefFormation, formation);
}

void CheckVisitorImportQuota(Game& g) {
    CheckImportQuota(g, TeamSide::Visitors);
}

void CheckHomeImportQuota(Game& g) {
    CheckImportQuota(g, TeamSide::Home);
}

LineupExit LeaveLineupForm(Game& g) {
    if (LineupSide(g) == TeamSide::Visitors)
        CheckVisitorImportQuota(g);
    else
        CheckHomeImportQuota(g);
    // A violation returns before ReturnFromLineup, so the form stays and the main window is not
    // restored.
    if (g.screen.QuotaViolated == 1) return LineupExit::StayOnForm;

    ReturnFromLineup(g);
    return LineupExit::BackToWindow;
}

std::optional<std::string> SaveLineupTeam(Game& g,
                                          const std::function<bool(const std::string&)>& ask) {
    std::string error, repairs;
    // Saved and Declined both report only the repairs text, or nothing when it is empty; only
    // Failed produces the error message.
    switch (SaveTeamFile(g, ask, &error, &repairs)) {
    case SaveTeamOutcome::Saved:
    case SaveTeamOutcome::Declined: // what was finished before the question, if anything
        return repairs.empty() ? std::nullopt : std::optional<std::string>(repairs);
    case SaveTeamOutcome::Failed:
        break;
    }
    return "The team file was not saved.\r\n" + error;
}
