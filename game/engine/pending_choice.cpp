/*
 * Decides how the options panel shows a pending decision: whether OK alone answers it, and which
 * option captions appear. OfferedCaptions finds the decision's row in ChoiceOptionTable and keeps
 * each of its three options only if the situation's opening-toss flag or distance to goal allows
 * it.
 */
#include "game/engine/pending_choice.h"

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

std::array<std::string_view, 3> OfferedCaptions(PendingChoice choice,
                                                const ChoiceSituation& situation) {
    std::array<std::string_view, 3> captions{};
    // A decision with no row in the table, such as any OK-only one, leaves all three captions
    // empty.
    for (const ChoiceOptions& row : ChoiceOptionTable) {
        if (row.choice != choice) continue;
        for (int i = 0; i < 3; ++i) {
            const ChoiceOption& option = row.options[i];
            bool offered = true;
            switch (option.when) {
            case OfferedWhen::Always:
                break;
            case OfferedWhen::AtOpeningToss:
                offered = situation.openingToss;
                break;
            case OfferedWhen::InFieldGoalRange:
                // The test is strictly below: at yardsToGoal 55 "Field Goal" is offered, and at 56
                // it is not.
                offered = situation.yardsToGoal < FieldGoalRange;
                break;
            }
            // An empty caption copied here leaves that button blank, the same as an option that is
            // not offered.
            if (offered) captions[i] = option.caption;
        }
    }
    return captions;
}
