/*
 * Checks the captions OfferedCaptions gives for each pending decision, and how SituationOf derives
 * the situation those captions depend on. The first test walks a table of decision, situation and
 * the three expected captions, with empty slots where no option is offered. The second test starts
 * from an opening-toss state and changes one field at a time.
 */
#include "game/engine/game.h"
#include "game/engine/pending_choice.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

using Captions = std::array<std::string_view, 3>;

// The options a decision offers, and the two that depend on the situation.
TEST(OfferedCaptions, EachDecisionInItsSituation) {
    // One row holds the decision, the situation passed with it, and the three captions expected in
    // order.
    struct Case {
        PendingChoice choice;
        ChoiceSituation situation;
        Captions captions;
    };
    // Only the KickoffChoice and KickChoice rows change with the situation. Receive appears only
    // on the opening toss. Field Goal appears only below FieldGoalRange, so FieldGoalRange itself
    // drops it.
    const Case cases[] = {
        {PendingChoice::KickoffChoice, {true, 50}, {"Kickoff", "Onside KO", "Receive"}},
        {PendingChoice::KickoffChoice, {false, 50}, {"Kickoff", "Onside KO", ""}},
        {PendingChoice::KickChoice,
         {false, FieldGoalRange - 1},
         {"Punt", "Punt Angled", "Field Goal"}},
        {PendingChoice::KickChoice, {false, FieldGoalRange}, {"Punt", "Punt Angled", ""}},
        {PendingChoice::ConvertChoice, {}, {"Convert", "2 Pt Convert", ""}},
        {PendingChoice::ConcedeOrReturn, {}, {"Concede", "Return", ""}},
        {PendingChoice::AcceptOrDecline, {}, {"Accept", "Decline", ""}},
        {PendingChoice::SafetyChoice, {}, {"Kickoff", "Opponent KO", "Take at 35"}},
        {PendingChoice::AfterFieldGoalChoice, {}, {"Receive KO", "Take at 35", ""}},
        // Answered by OK alone.
        {PendingChoice::None, {true, 10}, {}},
        {PendingChoice::ComputerKicksOff, {true, 10}, {}},
        {PendingChoice::HalfOver, {true, 10}, {}},
        {PendingChoice::InjuryLineup, {true, 10}, {}},
    };
    for (const Case& c : cases) {
        // The streamed values name the failing row, since the whole table runs inside one test.
        EXPECT_EQ(OfferedCaptions(c.choice, c.situation), c.captions)
            << c.choice << " toss " << c.situation.openingToss << " to goal "
            << c.situation.yardsToGoal;
    }
}

// The opening toss: the first period at 0 seconds with no score logged.
TEST(OfferedCaptions, SituationOfTheGame) {
    GameState s;
    s.Quarter = 1;
    s.YardsToGoal = 40;
    EXPECT_TRUE(SituationOf(s).openingToss);
    EXPECT_EQ(SituationOf(s).yardsToGoal, 40);
    // Each unary plus turns a captureless lambda into a plain function pointer, so the braced list
    // has one element type. Each change alone must clear openingToss.
    for (auto change :
         {+[](GameState& t) { t.Quarter = 2; }, +[](GameState& t) { t.QuarterSeconds = 1; },
          +[](GameState& t) { t.ScoringPlays = 1; }}) {
        GameState t = s;
        change(t);
        EXPECT_FALSE(SituationOf(t).openingToss);
    }
}

} // namespace
