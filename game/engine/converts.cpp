// Converts after a touchdown: kicked or two-point, and the kickoff set up after the try.

#include "game/engine/converts.h"
#include "common/lineup_places.h"
#include "game/engine/ball.h"
#include "game/engine/clock.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/special_teams.h"
#include "game/engine/window_ops.h"

namespace {

// After either kind of try: the ball on the scoring side's kickoff line, the end-of-period
// check of the touchdown play, then the kickoff set up.
void AfterTry(Game& g) {
    GameState& s = g.state;
    g.result.TouchdownFlag = 0;
    s.BallPosition = KickoffSpot(g, s.Possession);
    RefreshScoreboard(g);
    // The end of the half or the game comes first: no kickoff is left to be chained to it. An
    // overtime period starts with a kickoff of its own, and a return touchdown on it leaves its
    // own convert's kickoff pending, which must stay.
    const int kickoffPending = s.KickoffPending;
    s.KickoffPending = 0;
    if (HandleEndOfPeriod(g)) return;
    s.KickoffPending = kickoffPending;
    s.Down = 1;
    s.YardsToGo = 10;
    ComputeYardsToGoal(g);
    if (g.IsComputerSide(s.Possession)) {
        HideDefensePanel(g);
        ShowOptionsFrame(g);
        ShowOkOnly(g);
        ShowOnly(g, std::string(CRLF) + "Click on the OK button below to continue");
        g.screen.PendingChoice = PendingChoice::ComputerKickoffAfterConvert;
        return;
    }
    ShowOnly(g, std::string(CRLF) + "Lined up to kickoff." + CRLF +
                    "Make your choice below and click on the OK button.");
    ShowOptionsFrame(g);
    DisablePlayButtons(g);
    PostChoice(g, PendingChoice::KickoffChoice);
}

} // namespace

void AwaitConvert(Game& g) {
    g.result.TouchdownFlag = 1;
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Convert;
    TryConvert(g, g.state.Possession);
}

void TryConvert(Game& g, int side) {
    if (g.IsComputerSide(side))
        ConvertByComputer(g);
    else
        OfferConvertChoice(g);
}

void ConvertByComputer(Game& g) {
    const GameState& s = g.state;
    const int own = s.Score[s.Possession];
    const int other = s.Score[OtherSide(s.Possession)];
    // Two points to tie in the last minute; a kick otherwise.
    if (own + 2 == other && s.Quarter == 4 && s.QuarterSeconds > 840)
        TwoPointConvert(g);
    else
        KickConvert(g);
}

int ConvertKickerRow(const GameTeam& team) {
    const int entry = team.Lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists,
                                     Unit::SpecialTeams);
    // Any entry that names no roster row, exactly 100 included, means the field-goal kicker.
    if (entry > ConvertKickerOffset && entry <= ConvertKickerOffset + MaxPlayers)
        return entry - ConvertKickerOffset;
    return SpecialistRow(team, Specialist::FieldGoalKicker);
}

void KickConvert(Game& g) {
    GameState& s = g.state;
    const int scoring = s.Possession;
    GameTeam& team = g.team[scoring];
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Convert;
    if (g.IsComputerSide(scoring)) s.KickoffPending = 1;
    g.kick.Kicker = ConvertKickerRow(team);
    const float r = g.rng.R();
    g.result.ChartRoll = r;
    g.result.ChartColumn = RosterPlayer(team, g.kick.Kicker).num(PF::ConvertRate);
    std::string message;
    AddStat(team, g.kick.Kicker, SC::ConvertAttempts, 1);
    if (g.result.ChartColumn > r) {
        message = "Convert is good!";
        AddStat(team, g.kick.Kicker, SC::ConvertsGood, 1);
        s.Score[scoring] += 1;
        RefreshScoreboard(g);
        AddScoringLogRow(g, ScoringType::Convert, scoring, 0, LastName(team, g.kick.Kicker));
    } else {
        message = "Convert missed!";
    }
    Announce(g, message);
    AfterTry(g);
}

void TwoPointConvert(Game& g) {
    GameState& s = g.state;
    const int scoring = s.Possession;
    std::string message;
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
    AfterTry(g);
}
