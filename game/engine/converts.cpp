// Converts after a touchdown: kicked or two-point, and the kickoff set up after the try.

#include "game/engine/converts.h"
#include "common/lineup_places.h"
#include "game/engine/ball.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/period_clock.h"
#include "game/engine/scoreboard.h"
#include "game/engine/special_teams.h"
#include "game/engine/window_ops.h"

namespace {

// After either kind of try: the ball on the scoring side's kickoff line; the end-of-period check
// of the touchdown play and the kickoff's line-up are left to the caller.
AfterKick AfterTry(Game& g) {
    GameState& s = g.state;
    // The touchdown's try is over: AwaitConvert set this flag to 1 and it stays set through a
    // posted choice until either kind of convert ends here.
    g.result.TouchdownFlag = 0;
    s.BallPosition = KickoffSpot(g, s.Possession);
    RefreshScoreboard(g);
    return AfterKick::LineUpAfterTry;
}

} // namespace

AfterKick AwaitConvert(Game& g) {
    g.result.TouchdownFlag = 1;
    // The call is set to a convert before the choice is posted, so a human's later answer finds
    // the kick already called.
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Convert;
    return TryConvert(g, g.state.Possession);
}

AfterKick TryConvert(Game& g, int side) {
    if (g.IsComputerSide(side)) return ConvertByComputer(g);
    // OfferConvertChoice posts the choice; its answer reaches KickConvert (option 1) or
    // TwoPointConvert through Dispatch, whose FinishKick takes the result returned there.
    OfferConvertChoice(g);
    return AfterKick::Nothing;
}

AfterKick ConvertByComputer(Game& g) {
    const GameState& s = g.state;
    const int own = s.Score[s.Possession];
    const int other = s.Score[OtherSide(s.Possession)];
    // Two points to tie in the last minute; a kick otherwise.
    if (own + 2 == other && s.Quarter == 4 && s.QuarterSeconds > LastMinuteBegins)
        return TwoPointConvert(g);
    return KickConvert(g);
}

int ConvertKickerRow(const GameTeam& team) {
    // Any entry that names no roster row, exactly 100 included, means the field-goal kicker.
    const int row = RowInPlace(team.Lineup, {Specialist::ConvertKicker,
                                             SpecialFormation::Specialists, Unit::SpecialTeams});
    if (IsRosterRow(row)) return row;
    return SpecialistRow(team, Specialist::FieldGoalKicker);
}

AfterKick KickConvert(Game& g) {
    GameState& s = g.state;
    const int scoring = s.Possession;
    GameTeam& team = g.team[scoring];
    SideInGame& teamFigures = g.side[scoring];
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Convert;
    // CallOffensivePlay reads this flag on the computer's next call and kicks off instead of
    // calling a play.
    if (g.IsComputerSide(scoring)) s.KickoffPending = 1;
    g.kick.Kicker = ConvertKickerRow(team);
    const float r = g.rng.R();
    g.result.ChartRoll = r;
    g.result.ChartColumn = RosterPlayer(team, g.kick.Kicker).num(PF::ConvertRate);
    std::string message;
    // The attempt is counted before the roll, so ConvertsGood never exceeds ConvertAttempts.
    AddStat(teamFigures, g.kick.Kicker, SC::ConvertAttempts, 1);
    // The convert is good only when the kicker's rate is above the draw: with a rate of 0.95, a
    // draw of 0.97 misses.
    if (g.result.ChartColumn > r) {
        message = "Convert is good!";
        AddStat(teamFigures, g.kick.Kicker, SC::ConvertsGood, 1);
        s.Score[scoring] += 1;
        RefreshScoreboard(g);
        AddScoringLogRow(g, ScoringType::Convert, scoring, 0, LastName(team, g.kick.Kicker));
    } else {
        message = "Convert missed!";
    }
    Announce(g, message);
    return AfterTry(g);
}

AfterKick TwoPointConvert(Game& g) {
    GameState& s = g.state;
    const int scoring = s.Possession;
    std::string message;
    // A draw of exactly 0.5 counts as good.
    if (g.rng.R() <= 0.5f) {
        message = "Two point convert is good!";
        AddScoringLogRow(g, ScoringType::TwoPointConvert, scoring, 0, "");
        s.Score[scoring] += 2;
        RefreshScoreboard(g);
    } else {
        message = "Two point convert is not good!";
    }
    Announce(g, message);
    if (g.IsComputerSide(scoring)) s.KickoffPending = 1;
    return AfterTry(g);
}

void LineUpKickoffAfterTry(Game& g) {
    GameState& s = g.state;
    // First and 10 with yards to goal recomputed from the kickoff spot that AfterTry placed the
    // ball on.
    s.Down = 1;
    s.YardsToGo = 10;
    ComputeYardsToGoal(g);
    if (g.IsComputerSide(s.Possession)) {
        HideDefensePanel(g);
        ShowOptionsFrame(g);
        ShowOkOnly(g);
        ShowOnly(g, std::string(CRLF) + "Click on the OK button below to continue");
        // The decision is set directly, not posted: its OK alone runs ComputerKickoff in Dispatch.
        g.state.PendingChoice = PendingChoice::ComputerKickoffAfterConvert;
        return;
    }
    ShowOnly(g, std::string(CRLF) + "Lined up to kickoff." + CRLF +
                    "Make your choice below and click on the OK button.");
    ShowOptionsFrame(g);
    DisablePlayButtons(g);
    // The human answers with a plain kickoff (option 1) or an onside kick (option 2).
    PostChoice(g, PendingChoice::KickoffChoice);
}
