// Kickoffs, onside kicks and kickoff returns.

#include "game/engine/kickoffs.h"
#include "common/numbers.h"
#include "game/engine/ball.h"
#include "game/engine/clock.h"
#include "game/engine/converts.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/passing_support.h"
#include "game/engine/period_clock.h"
#include "game/engine/scoreboard.h"
#include "game/engine/special_teams.h"
#include "game/engine/window_ops.h"

namespace {

// A kickoff left pending by the last play must not be kicked once the half or the game has
// ended: the end of the period comes first. The second-half kickoff itself is kicked by
// SecondHalfKicker, so only a kick by the other side at half time is refused.
bool PeriodEndedBeforeKickoff(Game& g) {
    const GameState& s = g.state;
    if (s.GameOverState == GameOverState::GameOver) return true; // already announced
    if (EndGameIfOvertimeOver(g)) return true;
    return s.HalfOver == 1 && s.Quarter == 3 && s.QuarterSeconds == 0 &&
           s.Possession != s.SecondHalfKicker;
}

// A decision whose answer is (or may be) this kickoff. Once the ball is kicked it is settled,
// however the kick came about: its OK must never kick off a second time.
bool DecidesKickoff(PendingChoice pendingChoice) {
    switch (pendingChoice) {
    case PendingChoice::ComputerKicksOff:
    case PendingChoice::ComputerReceives:
    case PendingChoice::KickoffChoice:
    case PendingChoice::ComputerKickoffAfterConvert:
    case PendingChoice::SafetyChoice:
    case PendingChoice::SafetyComputerReceives:
    case PendingChoice::AfterFieldGoalChoice:
    case PendingChoice::ComputerReceivesAfterFieldGoal:
    case PendingChoice::HalfOver:
        return true;
    default:
        return false;
    }
}

// Both kinds of kickoff start alike: from the kicking side's kickoff line. False when the
// kick is not to be made at all.
bool LineUpForKickoff(Game& g) {
    if (PeriodEndedBeforeKickoff(g)) return false;
    BeginSnap(g);
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Kickoff;
    HideOptions(g);
    if (DecidesKickoff(g.state.PendingChoice)) g.state.PendingChoice = PendingChoice::None;
    g.state.BallPosition = KickoffSpot(g, g.state.Possession);
    return true;
}

// The receiving side's first and 10 at its own 35 after a kickoff single.
void RestartAtOwn35(Game& g) {
    FirstAndTenAt(g, OwnYardLineSpot(g.state.Possession, 35));
}

// The kicking side scores a single on a kickoff: credited to its kickoff kicker.
void ScoreKickoffSingle(Game& g, int kickingSide) {
    g.state.Score[kickingSide] += 1;
    AddStat(g.side[kickingSide], g.kick.Kicker, SC::KickoffSingles, 1);
    AddScoringLogRow(g, ScoringType::KickoffSingle, kickingSide, 0,
                     LastName(g.team[kickingSide], g.kick.Kicker));
}

} // namespace

AfterKick KickoffByComputer(Game& g) {
    GameState& s = g.state;
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Kickoff;
    g.result.TouchdownFlag = 0;
    bool onside = false;
    if (g.IsComputerSide(s.Possession)) {
        // Trailing by a converted touchdown or less in the last minute: try to keep the ball.
        const int own = s.Score[s.Possession];
        const int other = s.Score[OtherSide(s.Possession)];
        onside = s.Quarter == 4 && s.QuarterSeconds > LastMinuteBegins && own < other &&
                 own + 8 >= other;
    }
    if (onside) return OnsideKick(g);
    return Kickoff(g);
}

AfterKick Kickoff(Game& g) {
    GameState& s = g.state;
    if (!LineUpForKickoff(g)) return AfterKick::Nothing;
    RefreshScoreboard(g);
    RunGameClock(g);
    g.screen.DisplayText.clear();
    ShowPlayResult(g);
    s.KickoffPending = 0;

    ComputeKickoffDistance(g);
    AnnounceKickoff(g);
    RecordKickoffStats(g);

    if (s.BallPosition < Field::VisitorsEndLine || s.BallPosition > Field::HomeEndLine) {
        KickoffThroughEndZoneSingle(g);
        return AfterKick::CheckEndOfPeriod;
    }
    ChangePossession(g);
    return ReturnKickoff(g);
}

void ComputeKickoffDistance(Game& g) {
    const GameTeam& kicking = g.team[g.state.Possession];
    g.result.ChartRoll = static_cast<float>(g.rng.Roll(10));
    g.kick.Kicker = SpecialistRow(kicking, Specialist::KickoffKicker);
    int gain = KickChartYards(g, kicking, g.kick.Kicker, PF::KickoffColumn);
    // A boomer: 11 to 35 yards more, one kick in a hundred.
    if (g.rng.R() > 0.99f) gain += 10 + g.rng.Roll(25);
    // An empty kicker's place kicks no yards at all.
    g.result.Gain = g.kick.Kicker == 0 ? 0 : gain;
}

void AnnounceKickoff(Game& g) {
    MoveBallFor(g, g.state.Possession, g.result.Gain);
    if (TextWanted(g)) AnnounceNoBreak(g, "KO is " + std::to_string(g.result.Gain) + " yards...");
}

void RecordKickoffStats(Game& g) {
    GameTeam& kicking = g.team[g.state.Possession];
    SideInGame& kickingFigures = g.side[g.state.Possession];
    g.kick.Kicker = SpecialistRow(kicking, Specialist::KickoffKicker);
    AddStat(kickingFigures, g.kick.Kicker, SC::Kickoffs, 1);
    AddStat(kickingFigures, g.kick.Kicker, SC::KickoffYards, g.result.Gain);
    AddStat(kickingFigures, g.kick.Kicker, SC::KickoffLong, g.result.Gain);
}

void KickoffThroughEndZoneSingle(Game& g) {
    const int kicking = g.state.Possession;
    ScoreKickoffSingle(g, kicking);
    Announce(g, "Ball went through the endzone for a single point - what a boomer!");
    RefreshScoreboard(g);
    ChangePossession(g);
    RestartAtOwn35(g);
    ApplyPanelRule(g);
}

AfterKick ReturnKickoff(Game& g) {
    GameState& s = g.state;
    const int receiving = s.Possession;
    const int kicking = OtherSide(receiving);
    GameTeam& returners = g.team[receiving];
    SideInGame& returnersFigures = g.side[receiving];
    const int fielded = YardLine(s.BallPosition);
    g.result.ChartRoll = static_cast<float>(g.rng.Roll(10));

    const int returner = PickReturner(g, returners, Specialist::KickoffReturner1,
                                      Specialist::KickoffReturner2, PF::KickoffReturns, 12.0f);

    const float longest = RosterPlayer(returners, returner).num(PF::KickoffReturnLong);
    int gain = KickChartYards(g, returners, returner, PF::KickoffReturnColumn);
    if (static_cast<float>(gain) > longest) gain = passing::Whole(longest);
    if (g.rng.R() > 0.98f) gain = passing::Whole(longest);
    g.result.Gain = returner == 0 ? 0 : gain;
    if (TextWanted(g))
        AnnounceNoBreak(g, std::string(CRLF) + "Fielded at the " + std::to_string(fielded) +
                               "...return of " + std::to_string(g.result.Gain));

    MoveBallFor(g, receiving, g.result.Gain);
    AddStat(returnersFigures, returner, SC::KickoffReturns, 1);
    AddStat(returnersFigures, returner, SC::KickoffReturnYards, g.result.Gain);
    AddStat(returnersFigures, returner, SC::KickoffReturnLong, g.result.Gain);

    const ReturnEnd end = WhereReturnEnded(s.BallPosition, receiving);
    const bool inOwnEndZone = end == ReturnEnd::OwnEndZone;
    const bool touchdown = end == ReturnEnd::Touchdown;

    if (inOwnEndZone) {
        Announce(g, "Tackled in the endzone for a single point");
        ScoreKickoffSingle(g, kicking);
        RefreshScoreboard(g);
        RestartAtOwn35(g);
        ApplyPanelRule(g);
        return AfterKick::CheckEndOfPeriod;
    }
    if (touchdown) {
        Announce(g, std::string(CRLF) + "Touchdown!!");
        s.Score[receiving] += TouchdownPoints;
        AddStat(returnersFigures, returner, SC::KickoffReturnTouchdowns, 1);
        AddScoringLogRow(g, ScoringType::KickoffReturnTouchdown, receiving, g.result.Gain,
                         LastName(returners, returner));
        RefreshScoreboard(g);
        return AwaitConvert(g);
    }

    // Tackled in the field of play; a ball on a goal line goes to the 1.
    s.BallPosition = Field::OffTheGoalLine(s.BallPosition);
    if (TextWanted(g)) AnnounceNoBreak(g, " to the " + std::to_string(YardLine(s.BallPosition)));
    const int tackler = PickKickoffTackler(g, kicking);
    if (TextWanted(g)) Announce(g, "Tackled by " + FullName(g.team[kicking], tackler));
    AddStat(g.side[kicking], tackler, SC::SpecialTeamsTackles, 1);
    RefreshScoreboard(g);
    ComputeYardsToGoal(g);
    s.Down = 1;
    SetFirstDownDistance(g);
    if (g.options.SteppedMode == 1) g.window->Pause("Click on Ok to Continue");
    ApplyPanelRule(g);
    return AfterKick::CheckEndOfPeriod;
}

AfterKick OnsideKick(Game& g) {
    GameState& s = g.state;
    if (!LineUpForKickoff(g)) return AfterKick::Nothing;
    const int kicking = s.Possession;
    const bool kept = g.rng.R() <= 0.1f;
    std::string message = kept ? "Onside Kick Good!" : "Onside Kick failed!";
    MoveBallFor(g, kicking, 10 + g.rng.Roll(3));
    message += "  Ball recovered at the " + std::to_string(YardLine(s.BallPosition));
    if (!kept) ChangePossession(g);
    Announce(g, message); // on a line of its own, below the prompt that offered the kick
    s.YardsToGo = 10;
    s.Down = 1;
    ComputeYardsToGoal(g);
    // The onside kick is the kickoff that was pending; the next snap must not kick again.
    s.KickoffPending = 0;
    RunGameClock(g);
    RefreshScoreboard(g);
    ApplyPanelRule(g);
    return AfterKick::CheckEndOfPeriod;
}
