/*
 * Reads the special-teams lineup and roster of a GameTeam and turns field spots into yard lines
 * and restart spots for the kicking procedures. Lineup entries pass through SpecialTeamsRow, so
 * later lookups get a row from 0 to MaxPlayers, with 0 for an empty place. The tackler and
 * returner picks draw from g.rng and the chart lookup writes g.result.ChartColumn, so the order of
 * calls settles the draws and what PlayResult holds afterwards.
 */
#include "game/engine/special_teams.h"
#include "game/engine/field.h"

#include "common/numbers.h"
#include "game/engine/ball.h"
#include "game/engine/game.h"
#include "game/engine/window_ops.h"

#include <algorithm>

int SpecialTeamsRow(const GameTeam& team, int formation, int slot) {
    const int row = team.Lineup.at(slot, formation, Unit::SpecialTeams);
    // A team file's lineup is taken as read: an entry that names no roster row is an empty place.
    return row >= 0 && row <= MaxPlayers ? row : 0;
}

int SpecialistRow(const GameTeam& team, int slot) {
    return SpecialTeamsRow(team, SpecialFormation::Specialists, slot);
}

const PlayerRecord& RosterPlayer(const GameTeam& team, int row) {
    return team.Players.at(row);
}

std::string FullName(const GameTeam& team, int row) {
    return FullName(RosterPlayer(team, row));
}

const std::string& LastName(const GameTeam& team, int row) {
    return RosterPlayer(team, row).text(PT::LastName);
}

// Spots short of Midfield read as they stand; from Midfield on, the distance to HomeGoalLine is
// told, so HomeGoalLine - 20 reads 20 and a spot past HomeGoalLine reads negative.
int YardLine(int spot) {
    return spot < Field::Midfield ? spot : Field::HomeGoalLine - spot;
}

int OwnYardLineSpot(int side, int yards) {
    return side == TeamSide::Visitors ? yards : Field::HomeGoalLine - yards;
}

int KickoffSpot(const Game& g, int side) {
    return OwnYardLineSpot(side, g.options.KickoffYardLine);
}

int SingleRestartSpot(const Game& g, int receivingSide, bool missedFieldGoal) {
    if (!missedFieldGoal) return OwnYardLineSpot(receivingSide, 25);
    const int tried = g.snap.BallPosition;
    const int own35 = OwnYardLineSpot(receivingSide, 35);
    // Visitors move toward higher spots, so for them the larger spot is farther from their goal: a
    // try at 42 restarts at 42, one at 30 at their own 35.
    return receivingSide == TeamSide::Visitors ? std::max(tried, own35) : std::min(tried, own35);
}

void MoveBallFor(Game& g, int side, int yards) {
    g.state.BallPosition += side == TeamSide::Visitors ? yards : -yards;
}

int KickChartYards(Game& g, const GameTeam& team, int row, int columnField) {
    // ChartColumn keeps the unrounded figure even for row 0; only the lookup uses the rounded,
    // clamped column and roll, so a roll of 12 reads as 10 and 0 reads as 1.
    g.result.ChartColumn = RosterPlayer(team, row).num(columnField);
    const int column = std::clamp(NearestEven(g.result.ChartColumn), 1, ChartColumns);
    const int roll = std::clamp(NearestEven(g.result.ChartRoll), 1, 10);
    if (row == 0) return 0;
    return g.tables.Yards(column, roll);
}

namespace {

// A team file holds whole counts, so the draw ends at once in practice; a team of fractional
// figures would never end it, so after this many draws the heaviest candidate is taken.
constexpr int MaxTacklerDraws = 100;

float TacklerWeight(const GameTeam& team, int row) {
    const float figure = RosterPlayer(team, row).num(PF::SpecialTeamsTackles);
    // A blank figure counts as 2, so a player with no tackles figure can still be taken on a low
    // roll.
    return figure == 0.0f ? 2.0f : figure;
}

// Draws a roll and a place again and again until the candidate's weight reaches the roll.
template <typename DrawSlot>
int PickTackler(Game& g, int kickingSide, int formation, int rollSides, DrawSlot drawSlot) {
    const GameTeam& team = g.team[kickingSide];
    for (int draw = 0; draw < MaxTacklerDraws; ++draw) {
        const int t = g.rng.Roll(rollSides);
        const int row = SpecialTeamsRow(team, formation, drawSlot());
        if (TacklerWeight(team, row) >= static_cast<float>(t)) return row;
    }
    // The fallback scans places 2 to 12 and keeps the first of equal weights, since only a
    // strictly heavier one replaces it.
    int best = SpecialTeamsRow(team, formation, 2);
    for (int slot = 3; slot <= 12; ++slot) {
        const int row = SpecialTeamsRow(team, formation, slot);
        if (TacklerWeight(team, row) > TacklerWeight(team, best)) best = row;
    }
    return best;
}

} // namespace

int PickKickoffTackler(Game& g, int kickingSide) {
    // For R from 0 up to 1 the place runs from 1.5 to 12.5 before rounding, so places 2 to 12, the
    // span the fallback scans.
    return PickTackler(g, kickingSide, SpecialFormation::KickoffTeam, 3,
                       [&g] { return NearestEven(g.rng.R() * 11.0f + 1.5f); });
}

int PickPuntTackler(Game& g, int kickingSide) {
    // Nine draws in ten look at the places nearest the ball (2..7).
    return PickTackler(g, kickingSide, SpecialFormation::PuntFieldGoalTeam, 4, [&g] {
        const float r = g.rng.R();
        const float place = g.rng.R();
        // The other draw in ten gives 7.5 to 12.5, places 8 to 12.
        return r > 0.9f ? NearestEven(place * 5.0f + 7.5f) : NearestEven(place * 6.0f + 1.5f);
    });
}

int PickReturner(Game& g, const GameTeam& team, int firstSlot, int secondSlot, int returnsField,
                 float minimumWeight) {
    const int first = SpecialistRow(team, firstSlot);
    const int second = SpecialistRow(team, secondSlot);
    const float w1 = std::max(RosterPlayer(team, first).num(returnsField), minimumWeight);
    const float w2 = std::max(RosterPlayer(team, second).num(returnsField), minimumWeight);
    // With weights 3 and 1 the pick spans R*4 + 0.5, and the first returner is taken whenever it
    // rounds to 3 or less, about three times in four.
    const int p = NearestEven(g.rng.R() * (w1 + w2) + 0.5f);
    g.call.SelectedPlayer = static_cast<float>(p) <= w1 ? first : second;
    return g.call.SelectedPlayer;
}

ReturnEnd WhereReturnEnded(int spot, int receivingSide) {
    const bool visitors = receivingSide == TeamSide::Visitors;
    // The comparisons are strict, so a ball on either goal line is in the field of play; the own
    // end zone is tested before a touchdown.
    const bool inOwnEndZone =
        visitors ? spot < Field::VisitorsGoalLine : spot > Field::HomeGoalLine;
    const bool touchdown = visitors ? spot > Field::HomeGoalLine : spot < Field::VisitorsGoalLine;
    if (inOwnEndZone) return ReturnEnd::OwnEndZone;
    return touchdown ? ReturnEnd::Touchdown : ReturnEnd::FieldOfPlay;
}

void FirstAndTenAt(Game& g, int spot) {
    g.state.BallPosition = spot;
    g.state.Down = 1;
    g.state.YardsToGo = 10;
    ComputeYardsToGoal(g);
}

void AskChoice(Game& g, PendingChoice pendingChoice) {
    HideDefensePanel(g);
    HideOffensePanel(g);
    DisablePlayButtons(g);
    ShowOptionsFrame(g);
    PostChoice(g, pendingChoice);
}

void ShowOnly(Game& g, const std::string& text) {
    g.screen.DisplayText += text;
    ShowPlayResult(g);
}

void HideOptions(Game& g) {
    HideOptionsFrame(g);
}
