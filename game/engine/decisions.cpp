// The answers to the decisions of the "Choose Option" frame, the player's and the computer's.

#include "game/engine/decisions.h"

#include "common/lineup_places.h"
#include "game/engine/ball.h"
#include "game/engine/converts.h"
#include "game/engine/field.h"
#include "game/engine/field_goals.h"
#include "game/engine/game.h"
#include "game/engine/injuries.h"
#include "game/engine/kickoffs.h"
#include "game/engine/pass_gain.h"
#include "game/engine/penalty_enforcement.h"
#include "game/engine/period_ends.h"
#include "game/engine/punts.h"
#include "game/engine/rushing_stats.h"
#include "game/engine/scoreboard.h"
#include "game/engine/singles.h"
#include "game/engine/window_ops.h"

#include <algorithm>

namespace {

// Empties the result label; the display text stays.
void ClearResultLabel(Game& g) {
    g.window->ShowPlayResult("");
}
// A kickoff by the side in possession: a plain one, or the computer's (which may go onside).
void PlainKickoff(Game& g) {
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Kickoff;
    FinishKick(g, Kickoff(g));
}
void ComputerKickoff(Game& g) {
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Kickoff;
    FinishKick(g, KickoffByComputer(g));
}
// First and 10 on the own 35 of the side in possession.
void TakeAtOwn35(Game& g) {
    g.state.Down = 1;
    g.state.YardsToGo = 10;
    g.state.BallPosition = OwnYardLine(g.state.Possession, 35);
    ComputeYardsToGoal(g);
}
// The play after a declined penalty is finished as it was run.
void FinishDeclinedPlay(Game& g, PendingChoice choice) {
    if (DeclinedPlayFinishedAsRun(choice, g.call.PlayCode))
        FinishRunAfterDeclinedPenalty(g);
    else
        FinishPassAfterDeclinedPenalty(g);
}
// After a declined penalty that the computer settled: a kickoff set up by the play is kicked.
// A decision the finished play posted (a touchdown's convert) stays shown.
void AfterComputerDeclined(Game& g) {
    RefreshScoreboard(g);
    if (g.state.KickoffPending == 1) {
        ComputerKickoff(g);
    } else if (g.state.PendingChoice == PendingChoice::None) {
        HideOptionsFrame(g);
        ApplyPanelRule(g);
    }
}
// The scoring side kicks off after a safety, the side scored upon receiving: the computer's
// kickoff when a human was to answer, as his "Opponent KO" makes it, a plain one when the
// computer's side had elected to receive, as the OK of its election kicks it.
void KickoffAfterSafety(Game& g, PendingChoice choice) {
    ChangePossession(g);
    if (choice == PendingChoice::SafetyChoice)
        ComputerKickoff(g);
    else
        PlainKickoff(g);
}

// The action of the decision; the decision is already cleared.
void Dispatch(Game& g, PendingChoice choice, int option) {
    GameState& s = g.state;
    switch (choice) {
    case PendingChoice::ComputerKicksOff:
        ComputerKickoff(g);
        break;
    case PendingChoice::ComputerReceives:
        PlainKickoff(g);
        break;
    case PendingChoice::KickoffChoice:
        if (option == 1) {
            PlainKickoff(g);
        } else if (option == 2) {
            FinishKick(g, OnsideKick(g));
        } else {
            // The toss winner receives, and kicks off the second half.
            s.SecondHalfKicker = s.Possession;
            ChangePossession(g);
            ComputerKickoff(g);
        }
        break;
    case PendingChoice::KickChoice:
        if (option == 2) g.call.AngledPunt = 1;
        if (option == 3)
            FieldGoal(g);
        else
            Punt(g);
        break;
    case PendingChoice::ConvertChoice:
        if (option == 1)
            FinishKick(g, KickConvert(g));
        else
            FinishKick(g, TwoPointConvert(g));
        break;
    case PendingChoice::ConcedeOrReturn:
        if (option == 1)
            ConcedeSingle(g);
        else
            ReturnPunt(g);
        break;
    case PendingChoice::ComputerKickoffAfterConvert:
        ComputerKickoff(g);
        break;
    case PendingChoice::AcceptOrDecline:
        if (option == 1) {
            ApplyPenalty(g);
            RefreshScoreboard(g);
            HideOffensePanel(g);
            ApplyPanelRule(g);
        } else {
            g.penalty.PenaltyOnPlay = 0;
            RefreshScoreboard(g);
            ApplyPanelRule(g);
            FinishDeclinedPlay(g, choice);
        }
        break;
    case PendingChoice::PassPenaltyDeclined:
        FinishDeclinedPlay(g, choice);
        AfterComputerDeclined(g);
        break;
    case PendingChoice::PenaltyAccepted:
        RefreshScoreboard(g);
        ClearResultLabel(g);
        ApplyPanelRule(g);
        break;
    case PendingChoice::RunPenaltyDeclined:
        FinishDeclinedPlay(g, choice);
        AfterComputerDeclined(g);
        break;
    case PendingChoice::SafetyChoice:
        if (option == 1) {
            PlainKickoff(g);
        } else if (option == 2) {
            KickoffAfterSafety(g, choice);
        } else {
            // Taking the ball shows the scoreboard and a usable offence like any other restart.
            TakeAtOwn35(g);
            RefreshScoreboard(g);
            ApplyPanelRule(g);
        }
        break;
    case PendingChoice::SafetyComputerReceives:
        KickoffAfterSafety(g, choice);
        break;
    case PendingChoice::AfterFieldGoalChoice:
        if (option == 1) {
            ComputerKickoff(g);
        } else {
            ChangePossession(g);
            TakeAtOwn35(g);
            RefreshScoreboard(g);
            ApplyPanelRule(g);
        }
        break;
    case PendingChoice::ComputerReceivesAfterFieldGoal:
        ClearResultLabel(g);
        PlainKickoff(g);
        break;
    case PendingChoice::ComputerTakesBallAfterFieldGoal:
        ChangePossession(g);
        TakeAtOwn35(g);
        RefreshScoreboard(g);
        ApplyPanelRule(g);
        ClearResultLabel(g);
        break;
    case PendingChoice::AutomaticPenalty:
        ApplyPenalty(g);
        RefreshScoreboard(g);
        ClearResultLabel(g);
        ApplyPanelRule(g);
        break;
    case PendingChoice::HalfOver:
        s.Possession = s.SecondHalfKicker;
        if (!g.ComputerPlaysAlone(s.Possession))
            PlainKickoff(g);
        else
            ComputerKickoff(g);
        break;
    default: // InjuryLineup: the window opens the injured side's lineup
        g.screen.LineupTeam = g.injury.InjuredTeam;
        break;
    }
}

// The decision withdrawn: nothing of it is carried out by its OK any more.
void Withdraw(Game& g) {
    g.state.PendingChoice = PendingChoice::None;
    HideOptionsFrame(g);
}

// An injured player of a side the computer plays gets its substitute, when the place he was
// hurt in is known (a game saved by an older version does not know it).
void SubstituteForComputer(Game& g) {
    const InjuryState& inj = g.injury;
    const bool placeKnown = inj.InjuredSlot >= 1 && inj.InjuredSlot <= LineupSlots &&
                            (inj.InjuredUnit == Unit::Offense || inj.InjuredUnit == Unit::Defense);
    if (IsTeamSide(inj.InjuredTeam) && placeKnown && g.IsComputerSide(inj.InjuredTeam))
        HandleInjuryReplacement(g);
}

// A safety's restart is still to be made while the ball lies where the safety left it, behind
// the goal line; a period end that followed the safety has taken the restart over since.
bool SafetyRestartOpen(int ballPosition) {
    return !Field::BetweenGoalLines(ballPosition);
}

// The side the human plays, the one an injury decision names: with the human on both offences
// the side with the ball.
int HumanSide(const Game& g) {
    switch (g.options.ComputerRole) {
    case ComputerRole::ComputerVisitors:
        return TeamSide::Home;
    case ComputerRole::ComputerHome:
        return TeamSide::Visitors;
    default:
        return g.state.Possession;
    }
}

// A penalty decision whose answer enforces the penalty or finishes the play it was called on
// (an accepted penalty has been enforced already: its OK only acknowledges it).
bool AnswerReadsThePlay(PendingChoice choice) {
    switch (choice) {
    case PendingChoice::AcceptOrDecline:
    case PendingChoice::PassPenaltyDeclined:
    case PendingChoice::RunPenaltyDeclined:
    case PendingChoice::AutomaticPenalty:
        return true;
    default:
        return false;
    }
}

// The play a penalty waits on, when nothing of it is known: snapped where the ball lies, by the
// side that has it, and gaining nothing: a run, or an incomplete pass when the computer declined
// a pass's penalty. The penalty is of no kind: enforcing it changes nothing. No play is snapped
// from behind a goal line: a ball that lies there (a pass intercepted in an end zone) was thrown
// from the nearest spot of the field, and the play starts there, on a down of the game.
void PlayOfNoGain(Game& g) {
    GameState& s = g.state;
    if (!Field::BetweenGoalLines(s.BallPosition) || s.BallPosition == Field::VisitorsGoalLine ||
        s.BallPosition == Field::HomeGoalLine) {
        s.BallPosition = std::clamp(s.BallPosition, Field::FirstSpot, Field::LastSpot);
        ComputeYardsToGoal(g);
    }
    s.Down = std::clamp(s.Down, 1, 3);
    s.YardsToGo = std::max(s.YardsToGo, 1);
    g.snap = {s.Possession, s.Down, s.BallPosition, s.YardsToGo, s.YardsToGoal};
    g.result = PlayResult{};
    g.call.SelectedPlayer = 0;
    if (s.PendingChoice == PendingChoice::PassPenaltyDeclined) {
        g.call.PlayCode = PlayCode::Screen1;
        g.result.PassOutcome = PassOutcome::Incomplete;
    } else {
        g.call.PlayCode = PlayCode::Middle;
    }
    g.penalty.PenaltyKind = 0;
    g.penalty.PenalizedTeam = 0;
}

// A kick down in the receivers' end zone, when nothing of it is known: a punt that came down
// where the ball lies, returned if the receivers choose to.
void PuntDownInEndZone(Game& g) {
    const GameState& s = g.state;
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Punt;
    g.call.AngledPunt = 0;
    g.kick.ReceivingTeam = s.Possession;
    g.kick.SingleSource = SingleSource::Punt;
    g.kick.PuntLanding = s.BallPosition;
    g.snap.Possession = OtherSide(s.Possession);
}

bool IsKickPenalty(int kind) {
    return kind == PenaltyKind::RoughingTheKicker || kind == PenaltyKind::NoYards ||
           kind == PenaltyKind::IllegalBlock;
}

} // namespace

bool DecisionTakes(const Game& g, int option) {
    const PendingChoice choice = g.state.PendingChoice;
    const int number = PendingChoiceNumber(choice);
    if (number < 1 || number > PendingChoiceCount) return false;
    if (IsOkOnly(choice)) return true;
    if (option < 1 || option > 3) return false;
    return !OfferedCaptions(choice, SituationOf(g.state))[option - 1].empty();
}

PendingChoice CarryOutDecision(Game& g, int option) {
    const PendingChoice choice = g.state.PendingChoice;
    if (!DecisionTakes(g, option)) return PendingChoice::None;
    // Cleared first: whatever the action posts is the next decision, and an injury that
    // waited for this one sees it carried out.
    Withdraw(g);
    Dispatch(g, choice, option);
    OfferWaitingInjury(g);
    return choice;
}

bool SettledWhenPostedByLoop(PendingChoice choice) {
    switch (choice) {
    case PendingChoice::PassPenaltyDeclined:
    case PendingChoice::PenaltyAccepted:
    case PendingChoice::RunPenaltyDeclined:
    case PendingChoice::AutomaticPenalty:
    case PendingChoice::ComputerTakesBallAfterFieldGoal:
        return true;
    default:
        return false;
    }
}

void ReleaseLoopDecision(Game& g) {
    if (!g.playedByLoop) return;
    g.playedByLoop = false;
    if (SettledWhenPostedByLoop(g.state.PendingChoice)) Withdraw(g);
}

bool AnswerPendingChoice(Game& g, ComputerAnswer when) {
    if (g.options.ComputerRole != ComputerRole::ComputerBoth) return false;
    const bool handover = when == ComputerAnswer::AtHandover;
    bool answered = false;
    // An injury that waited for the decision: its side is the computer's now.
    if (g.injury.InjuryWaiting == 1) {
        g.injury.InjuryWaiting = 0;
        SubstituteForComputer(g);
        answered = true;
    }
    const PendingChoice choice = g.state.PendingChoice;
    switch (choice) {
    case PendingChoice::None:
        return answered;
    case PendingChoice::ConvertChoice:
        // The posted convert stands for its touchdown: the computer tries it.
        Withdraw(g);
        FinishKick(g, ConvertByComputer(g));
        return true;
    case PendingChoice::SafetyChoice:           // a safety against a human side
    case PendingChoice::SafetyComputerReceives: // a safety against a computer side
        if (!SafetyRestartOpen(g.state.BallPosition)) return answered;
        // A computer side scored upon always elects to receive, also one it has just taken
        // over ("Opponent KO" of the human's options).
        if (handover) Withdraw(g);
        KickoffAfterSafety(g, choice);
        return true;
    case PendingChoice::InjuryLineup:
        Withdraw(g);
        SubstituteForComputer(g);
        return true;
    default:
        break;
    }
    // Between its snaps the loop leaves the rest to the engine and to its next snap.
    if (!handover) return answered;
    switch (choice) {
    case PendingChoice::KickoffChoice:
        Withdraw(g);
        ComputerKickoff(g);
        break;
    case PendingChoice::KickChoice:
        Withdraw(g); // the computer calls its own snap
        break;
    case PendingChoice::ConcedeOrReturn:
        DecideConcedeSingle(g);
        CarryOutDecision(g, g.kick.ConcedeSingle == 1 ? 1 : 2);
        break;
    case PendingChoice::AcceptOrDecline:
        DecidePenaltyAcceptance(g);
        CarryOutDecision(g, g.penalty.PenaltyOnPlay == 1 ? 1 : 2);
        break;
    case PendingChoice::AfterFieldGoalChoice:
        Withdraw(g);
        ComputerChoiceAfterFieldGoal(g);
        break;
    default: // answered by OK alone: as its OK carries it out
        CarryOutDecision(g, 1);
        break;
    }
    return true;
}

bool DeclinedPlayFinishedAsRun(PendingChoice choice, int playCode) {
    switch (choice) {
    case PendingChoice::RunPenaltyDeclined:
        return true;
    case PendingChoice::PassPenaltyDeclined:
        return false;
    default:
        return playCode <= PlayCode::Draw;
    }
}

bool KickoffMayBePending(PendingChoice choice) {
    // A computer side's convert lines up its kickoff and leaves it pending (its OK, or the
    // loop's next snap, kicks it); the loop's choice to receive after a field goal does the same.
    // A convert that ends a half or the game leaves none.
    return choice == PendingChoice::ComputerKickoffAfterConvert ||
           choice == PendingChoice::ComputerReceivesAfterFieldGoal;
}

NextSnapFrom NextSnapAfterAnswer(PendingChoice choice, int ballPosition, bool playedByLoop) {
    // Between its snaps the loop answers a convert, a safety's restart and an injury; the rest
    // it settled when it posted them or leaves to its next snap (a kickoff pending).
    if (playedByLoop && !LoopMayAnswer(choice, 0)) return NextSnapFrom::TheGame;
    switch (choice) {
    case PendingChoice::None:
    case PendingChoice::PenaltyAccepted:
    case PendingChoice::InjuryLineup:
        return NextSnapFrom::TheGame;
    case PendingChoice::KickChoice:
        return NextSnapFrom::ASnapFromTheGame;
    case PendingChoice::SafetyChoice:
    case PendingChoice::SafetyComputerReceives:
        // The computer's answer kicks off only while the restart is open.
        return SafetyRestartOpen(ballPosition) ? NextSnapFrom::TheAnswer : NextSnapFrom::TheGame;
    case PendingChoice::AfterFieldGoalChoice:
        return NextSnapFrom::AKickoffOnTheGamesDown;
    default:
        return NextSnapFrom::TheAnswer;
    }
}

void CompleteDecisionValues(Game& g) {
    GameState& s = g.state;
    if (!IsTeamSide(s.Possession)) return; // before the coin toss nothing is open
    const PendingChoice choice = s.PendingChoice;
    if (choice == PendingChoice::ConvertChoice) g.result.TouchdownFlag = 1;
    if (AnswerReadsThePlay(choice) && !IsTeamSide(g.snap.Possession)) PlayOfNoGain(g);
    if (choice == PendingChoice::ConcedeOrReturn && !IsTeamSide(g.kick.ReceivingTeam))
        PuntDownInEndZone(g);
    // A penalty is enforced against a side: one that names none is of no kind.
    PenaltyState& p = g.penalty;
    if (PenaltyKind::IsKind(p.PenaltyKind) &&
        (!IsTeamSide(p.PenalizedTeam) ||
         (IsKickPenalty(p.PenaltyKind) && !IsTeamSide(g.kick.ReceivingTeam)) ||
         (!IsKickPenalty(p.PenaltyKind) && !IsTeamSide(g.snap.Possession))))
        p.PenaltyKind = 0;
    InjuryState& inj = g.injury;
    if (!IsTeamSide(inj.InjuredTeam)) {
        if (choice == PendingChoice::InjuryLineup) inj.InjuredTeam = HumanSide(g);
        inj.InjuryWaiting = 0; // an injury of no known side waits for nothing
    }
}
