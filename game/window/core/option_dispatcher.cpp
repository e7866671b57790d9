#include "game/window/core/option_dispatcher.h"

#include "game/engine/ball.h"
#include "game/engine/decisions.h"
#include "game/engine/game.h"
#include "game/engine/window_ops.h"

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
    const PendingChoice done = CarryOutDecision(g, option);
    if (done == PendingChoice::None) return OkOutcome::NothingToDo;
    return done == PendingChoice::InjuryLineup ? OkOutcome::OpenInjuredLineup
                                               : OkOutcome::CarriedOut;
}

bool OfferHiddenDecision(Game& g) {
    const PendingChoice choice = g.state.PendingChoice;
    const int number = PendingChoiceNumber(choice);
    if (number < 1 || number > PendingChoiceCount) return false;
    if (g.state.GameOverState == GameOverState::GameOver) return false;
    // With the computer on both sides no OK answers it: Game Options' Done hands it over.
    if (g.options.ComputerRole == ComputerRole::ComputerBoth) return false;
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
    HideOptionsFrame(g);
    // Before the coin toss and after the game there is no play to call: the panels stay hidden.
    const bool underWay = g.UnderWay() && IsTeamSide(s.Possession);
    bool convertOffered = false;
    if (underWay) {
        if (g.ComputerPlaysAlone(s.Possession)) {
            HideOffensePanel(g);
            ShowDefensePanel(g);
        } else if (g.result.TouchdownFlag == 1 &&
                   g.options.ComputerRole != ComputerRole::ComputerBoth &&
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
            HideOptionsFrame(g);
        }
    }
    DrawFormation(g);
    if (!convertOffered && g.state.PendingChoice != PendingChoice::None) OfferHiddenDecision(g);
}
