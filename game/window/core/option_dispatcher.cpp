#include "game/window/core/option_dispatcher.h"

#include "game/engine/ball.h"
#include "game/engine/converts.h"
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

namespace {

void HideFrame(Game& g) {
    HideOptionsFrame(g);
}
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
void FinishDeclinedPlay(Game& g) {
    if (g.call.PlayCode <= PlayCode::Draw)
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
        HideFrame(g);
        ApplyPanelRule(g);
    }
}

bool Offers(const Game& g, int option) {
    if (IsOkOnly(g.state.PendingChoice)) return true;
    if (option < 1 || option > 3) return false;
    return !OfferedOptions(g)[option].empty();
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
            FinishDeclinedPlay(g);
        }
        break;
    case PendingChoice::PassPenaltyDeclined:
        FinishPassAfterDeclinedPenalty(g);
        AfterComputerDeclined(g);
        break;
    case PendingChoice::PenaltyAccepted:
        RefreshScoreboard(g);
        ClearResultLabel(g);
        ApplyPanelRule(g);
        break;
    case PendingChoice::RunPenaltyDeclined:
        FinishRunAfterDeclinedPenalty(g);
        AfterComputerDeclined(g);
        break;
    case PendingChoice::SafetyChoice:
        if (option == 1) {
            PlainKickoff(g);
        } else if (option == 2) {
            ChangePossession(g);
            ComputerKickoff(g);
        } else {
            // Taking the ball shows the scoreboard and a usable offence like any other restart.
            TakeAtOwn35(g);
            RefreshScoreboard(g);
            ApplyPanelRule(g);
        }
        break;
    case PendingChoice::SafetyComputerReceives:
        ChangePossession(g);
        PlainKickoff(g);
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

} // namespace

bool IsOkOnly(PendingChoice pendingChoice) {
    switch (pendingChoice) {
    case PendingChoice::ComputerKicksOff:
    case PendingChoice::ComputerReceives:
    case PendingChoice::ComputerKickoffAfterConvert:
    case PendingChoice::PassPenaltyDeclined:
    case PendingChoice::PenaltyAccepted:
    case PendingChoice::RunPenaltyDeclined:
    case PendingChoice::SafetyComputerReceives:
    case PendingChoice::ComputerReceivesAfterFieldGoal:
    case PendingChoice::ComputerTakesBallAfterFieldGoal:
    case PendingChoice::AutomaticPenalty:
    case PendingChoice::HalfOver:
    case PendingChoice::InjuryLineup:
        return true;
    default:
        return false;
    }
}

std::array<std::string, 4> OfferedOptions(const Game& g) {
    const auto captions = OfferedCaptions(g.state.PendingChoice, SituationOf(g.state));
    return {"", std::string(captions[0]), std::string(captions[1]), std::string(captions[2])};
}

bool ClickOption(Game& g, int index) {
    MainPanels& panels = g.panels;
    if (index < 1 || index > 3) return false;
    if (!panels.mainWindowVisible || !panels.optionsVisible || !panels.optionsEnabled ||
        !panels.optionVisible[index])
        return false;
    g.screen.ChosenOption = index;
    panels.selectedOption = index;
    EnableOkButton(g);
    return true;
}

OkOutcome PressOk(Game& g) {
    const MainPanels& panels = g.panels;
    if (!panels.mainWindowVisible || !panels.OkUsable()) return OkOutcome::NothingToDo;
    return CarryOutChoice(g, g.screen.ChosenOption);
}

OkOutcome CarryOutChoice(Game& g, int option) {
    const PendingChoice choice = g.state.PendingChoice;
    const int number = PendingChoiceNumber(choice);
    if (number < 1 || number > PendingChoiceCount || !Offers(g, option))
        return OkOutcome::NothingToDo;
    // Cleared first: whatever the action posts is the next decision, and an injury that
    // waited for this one sees it carried out.
    g.state.PendingChoice = PendingChoice::None;
    HideFrame(g);
    Dispatch(g, choice, option);
    OfferWaitingInjury(g);
    return choice == PendingChoice::InjuryLineup ? OkOutcome::OpenInjuredLineup
                                                 : OkOutcome::CarriedOut;
}

bool OfferHiddenDecision(Game& g) {
    const PendingChoice choice = g.state.PendingChoice;
    const int number = PendingChoiceNumber(choice);
    if (number < 1 || number > PendingChoiceCount) return false;
    if (g.state.GameOverState == GameOverState::GameOver) return false;
    HideDefensePanel(g);
    if (choice == PendingChoice::ConvertChoice) {
        // The convert is offered beside the offence panel, which stays shown but unusable.
        ShowOffensePanel(g);
        OfferConvertChoice(g);
        return true;
    }
    HideOffensePanel(g);
    DisablePlayButtons(g);
    ShowOptionsFrame(g);
    PostChoice(g, choice);
    if (IsOkOnly(choice)) ShowOkOnly(g);
    return true;
}

void ReturnFromLineup(Game& g) {
    GameState& s = g.state;
    HideFrame(g);
    // Before the coin toss and after the game there is no play to call: the panels stay hidden.
    const bool underWay = g.UnderWay() && IsTeamSide(s.Possession);
    bool convertOffered = false;
    if (underWay) {
        if (g.ComputerPlaysAlone(s.Possession)) {
            HideOffensePanel(g);
            ShowDefensePanel(g);
        } else if (g.result.TouchdownFlag == 1 &&
                   (g.state.PendingChoice == PendingChoice::None ||
                    g.state.PendingChoice == PendingChoice::ConvertChoice)) {
            // The touchdown's convert is offered again. Another decision of the touchdown play
            // (a penalty declined on it) is offered as it stands below, never replaced.
            HideDefensePanel(g);
            ShowOffensePanel(g);
            OfferConvertChoice(g);
            convertOffered = true;
        } else {
            HideDefensePanel(g);
            ShowOffensePanel(g);
            EnablePlayButtons(g);
            HideFrame(g);
        }
    }
    DrawFormation(g);
    if (!convertOffered && g.state.PendingChoice != PendingChoice::None) OfferHiddenDecision(g);
}

void AnswerAsComputer(Game& g) {
    // The injured side is the computer's now: it brings on its own substitute.
    if (g.injury.InjuryWaiting == 1) {
        g.injury.InjuryWaiting = 0;
        if (g.IsComputerSide(g.injury.InjuredTeam)) HandleInjuryReplacement(g);
    }
    const PendingChoice choice = g.state.PendingChoice;
    const auto withdraw = [&g] {
        g.state.PendingChoice = PendingChoice::None;
        HideFrame(g);
    };
    switch (choice) {
    case PendingChoice::None:
        return;
    case PendingChoice::KickoffChoice:
        withdraw();
        ComputerKickoff(g);
        return;
    case PendingChoice::KickChoice:
        withdraw(); // the computer calls its own snap
        return;
    case PendingChoice::ConvertChoice:
        withdraw();
        if (g.result.TouchdownFlag == 1) FinishKick(g, ConvertByComputer(g));
        return;
    case PendingChoice::ConcedeOrReturn:
        DecideConcedeSingle(g);
        CarryOutChoice(g, g.kick.ConcedeSingle == 1 ? 1 : 2);
        return;
    case PendingChoice::AcceptOrDecline:
        DecidePenaltyAcceptance(g);
        CarryOutChoice(g, g.penalty.PenaltyOnPlay == 1 ? 1 : 2);
        return;
    case PendingChoice::SafetyChoice:
        // A computer side scored upon elects to receive.
        withdraw();
        ChangePossession(g);
        ComputerKickoff(g);
        return;
    case PendingChoice::AfterFieldGoalChoice:
        withdraw();
        ComputerChoiceAfterFieldGoal(g);
        return;
    case PendingChoice::InjuryLineup:
        withdraw();
        if (g.IsComputerSide(g.injury.InjuredTeam)) HandleInjuryReplacement(g);
        return;
    default:
        if (IsOkOnly(choice)) CarryOutChoice(g, 1);
        return;
    }
}
