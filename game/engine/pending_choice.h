#pragma once
// The decisions the engine posts for an answer, and the options each one offers.

#include <array>
#include <ostream>
#include <string_view>

// The decision the OK button of the "Choose Option" frame carries out next.
// The saved game holds it as its number (PendingChoiceNumber, PendingChoiceFromNumber).
enum class PendingChoice : int {
    None = 0,
    ComputerKicksOff = 1,
    ComputerReceives = 2,
    KickoffChoice = 3,
    KickChoice = 4,
    ConvertChoice = 5,
    ConcedeOrReturn = 6,
    ComputerKickoffAfterConvert = 7,
    AcceptOrDecline = 8,
    PassPenaltyDeclined = 9,
    PenaltyAccepted = 10,
    RunPenaltyDeclined = 11,
    SafetyChoice = 12,
    SafetyComputerReceives = 13,
    AfterFieldGoalChoice = 14,
    ComputerReceivesAfterFieldGoal = 15,
    ComputerTakesBallAfterFieldGoal = 16,
    AutomaticPenalty = 17,
    HalfOver = 18,
    InjuryLineup = 19
};
inline constexpr int PendingChoiceCount = 19; // the numbers of the decisions are 0..19
inline constexpr int PendingChoiceNumber(PendingChoice c) {
    return static_cast<int>(c);
}
// Tests and messages show a decision as its number.
inline std::ostream& operator<<(std::ostream& out, PendingChoice c) {
    return out << PendingChoiceNumber(c);
}
// The decision of a number 0..19 (the caller has checked the range).
inline constexpr PendingChoice PendingChoiceFromNumber(int n) {
    return static_cast<PendingChoice>(n);
}

// A decision answered by the OK button alone, with no option to choose.
bool IsOkOnly(PendingChoice pendingChoice);

// A field goal is offered only when the ball is closer than this to the goal line.
inline constexpr int FieldGoalRange = 56;

// When an option of a decision is offered.
enum class OfferedWhen {
    Always,
    AtOpeningToss,   // "Receive" is offered after the opening toss only, not after a convert
    InFieldGoalRange // YardsToGoal below FieldGoalRange
};
struct ChoiceOption {
    std::string_view caption; // empty: no option in this place
    OfferedWhen when = OfferedWhen::Always;
};
struct ChoiceOptions {
    PendingChoice choice;
    std::array<ChoiceOption, 3> options; // option buttons 1..3
};

// The decisions that offer options; every other one is answered by the OK button alone.
inline constexpr ChoiceOptions ChoiceOptionTable[] = {
    {PendingChoice::KickoffChoice,
     {{{"Kickoff"}, {"Onside KO"}, {"Receive", OfferedWhen::AtOpeningToss}}}},
    {PendingChoice::KickChoice,
     {{{"Punt"}, {"Punt Angled"}, {"Field Goal", OfferedWhen::InFieldGoalRange}}}},
    {PendingChoice::ConvertChoice, {{{"Convert"}, {"2 Pt Convert"}, {}}}},
    {PendingChoice::ConcedeOrReturn, {{{"Concede"}, {"Return"}, {}}}},
    {PendingChoice::AcceptOrDecline, {{{"Accept"}, {"Decline"}, {}}}},
    {PendingChoice::SafetyChoice, {{{"Kickoff"}, {"Opponent KO"}, {"Take at 35"}}}},
    {PendingChoice::AfterFieldGoalChoice, {{{"Receive KO"}, {"Take at 35"}, {}}}},
};

// What the conditional options are decided on.
struct ChoiceSituation {
    bool openingToss = false;
    int yardsToGoal = 0;
};
// The captions of option buttons 1..3 (at 0..2) in the situation; empty where the option is not
// offered, all empty for a decision answered by OK alone.
std::array<std::string_view, 3> OfferedCaptions(PendingChoice choice,
                                                const ChoiceSituation& situation);
