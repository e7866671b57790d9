#include "game/engine/pending_choice.h"

std::array<std::string_view, 3> OfferedCaptions(PendingChoice choice,
                                                const ChoiceSituation& situation) {
    std::array<std::string_view, 3> captions{};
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
                offered = situation.yardsToGoal < FieldGoalRange;
                break;
            }
            if (offered) captions[i] = option.caption;
        }
    }
    return captions;
}
