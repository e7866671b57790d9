// The test and setup form: conversion of the boxes, refusals, the Team box's panels and Exit.
#include "lineups_fixture.h"

#include "game/engine/lineup_strength.h"
#include "game/window/core/scoreboard_view.h"
#include "game/window/core/test_setup.h"

#include <gtest/gtest.h>

using namespace lineups_fixture;

namespace {
constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;
} // namespace

TEST(TestSetup, ConversionOfABoxsText) {
    struct Case {
        const char* text;
        double whole;
        float real;
    };
    // Each case gives the whole and the real reading of one text. Trailing letters are ignored
    // ("12abc" gives 12) and empty text reads as 0. The whole reading rounds halves to the even
    // neighbour, so "2.5" gives 2, "3.5" gives 4 and ".5" gives 0.
    for (const Case c : {Case{"", 0, 0}, Case{"12abc", 12, 12}, Case{"2.5", 2, 2.5f},
                         Case{"3.5", 4, 3.5f}, Case{".5", 0, 0.5f}, Case{"0.05", 0, 0.05f}}) {
        EXPECT_EQ(TestWholeNumber(c.text), c.whole) << c.text;
        EXPECT_EQ(TestRealNumber(c.text), c.real) << c.text;
        // A fresh game for each case, so each stored value comes from this text alone and not from
        // the case before.
        LineupsGame w;
        // Even the empty text is stored, as 0, in a whole-number box, a game-options box and a
        // team box alike.
        ASSERT_EQ(EditTestBox(w.g, TestBox::YardsToGo, c.text), TestEdit::Stored);
        EXPECT_EQ(w.g.state.YardsToGo, c.whole);
        ASSERT_EQ(EditTestBox(w.g, TestBox::InjuryChance, c.text), TestEdit::Stored);
        EXPECT_EQ(w.g.options.InjuryChance, c.real);
        ASSERT_EQ(EditTestBox(w.g, TestBox::HomeRunFreq, c.text), TestEdit::Stored);
        EXPECT_EQ(w.team(H).RunFreq, c.real);
    }
}

TEST(TestSetup, ValuesOutsideTheirRangeAreRefusedAndTheOldOneKept) {
    struct Case {
        TestBox box;
        const char* text;
    };
    // The cases mark the bounds: Team 1 to 2, Down 1 to 3, YardLine 1 to 109, Time 0 to 899 and
    // colours 0 to 15. Whole boxes take -32768 to 32767, and "1e39" is past what a float holds.
    const Case refused[] = {
        {TestBox::Team, ""},
        {TestBox::Team, "-"},
        {TestBox::Team, "0"},
        {TestBox::Team, "3"},
        {TestBox::Down, "4"},
        {TestBox::Down, "0"},
        {TestBox::YardLine, "0"},
        {TestBox::YardLine, "110"},
        {TestBox::YardLine, "200"},
        {TestBox::Time, "900"},
        {TestBox::Time, "-1"},
        {TestBox::Quarter, "0"},
        {TestBox::Quarter, "40000"},
        {TestBox::VisitorColor1, "16"},
        {TestBox::HomeColor2, "-1"},
        {TestBox::YardsToGo, "32768"},
        {TestBox::HomePoints, "-32769"},
        {TestBox::MaxFG, "1e9"},
        {TestBox::PenaltyFrequency, "99999"},
        {TestBox::InjuryChance, "1e39"},
    };
    for (const Case& c : refused) {
        LineupsGame w;
        // A cleared state with known Possession, Down, BallPosition and Quarter, so every refused
        // edit can be checked against these exact values.
        w.g.state = GameState{};
        w.g.state.Possession = V;
        w.g.state.Down = 2;
        w.g.state.BallPosition = 40;
        w.g.state.Quarter = 2;
        const GameState before = w.g.state;
        const GameTeam home = w.team(H);
        const GameOptions options = w.g.options;
        // Emptied so that any window call made while refusing shows up in the check below.
        w.recording.Clear();
        EXPECT_EQ(EditTestBox(w.g, c.box, c.text), TestEdit::Refused) << c.text;
        // The Down box's text still reads the stored 2, whatever box was refused.
        EXPECT_EQ(TestBoxText(w.g, TestBox::Down), "2");
        EXPECT_EQ(w.g.state.Possession, before.Possession);
        EXPECT_EQ(w.g.state.BallPosition, before.BallPosition);
        EXPECT_EQ(w.g.state.Quarter, before.Quarter);
        EXPECT_EQ(w.g.state.QuarterSeconds, before.QuarterSeconds);
        EXPECT_EQ(w.g.state.YardsToGo, before.YardsToGo);
        EXPECT_EQ(w.g.state.Score[H], before.Score[H]);
        EXPECT_EQ(w.team(H).Color2, home.Color2);
        EXPECT_EQ(w.g.options.MaxFG, options.MaxFG);
        EXPECT_EQ(w.g.options.InjuryChance, options.InjuryChance);
        // A refused Team never reaches the panels.
        EXPECT_TRUE(w.recording.calls.empty()) << c.text;
    }
    // The ends of the ranges are taken.
    LineupsGame w;
    // Each bound accepted here sits one step inside a refused case above, for example Time 899
    // against 900 and YardLine 109 against 110.
    for (const Case c :
         {Case{TestBox::Time, "0"}, Case{TestBox::Time, "899"}, Case{TestBox::YardLine, "109"},
          Case{TestBox::YardLine, "1"}, Case{TestBox::VisitorColor2, "15"},
          Case{TestBox::Down, "3"}, Case{TestBox::HomePoints, "-32768"}})
        EXPECT_EQ(EditTestBox(w.g, c.box, c.text), TestEdit::Stored) << c.text;
}

TEST(TestSetup, TheTeamBoxRedoesThePanelsAndBothItAndTheYardLineTheYardsToGoal) {
    LineupsGame w;
    w.g.state.Quarter = 1;
    w.g.state.Possession = V;
    // With the visitors holding the ball on the 30, their yards to goal are 110 - 30 = 80. The
    // home side's equal the yard line, 30.
    w.g.state.BallPosition = 30;
    w.g.state.YardsToGoal = 80;
    // The computer plays home, so the human sees the defence panel when home has the ball and the
    // offence panel when the visitors do.
    w.g.options.ComputerRole = H;
    ASSERT_EQ(EditTestBox(w.g, TestBox::Team, "2"), TestEdit::Stored);
    EXPECT_EQ(w.g.state.Possession, H);
    // The yards to the goal are those of the side now given the ball.
    EXPECT_EQ(w.g.state.YardsToGoal, 30);
    EXPECT_TRUE(w.panels.defenseVisible);
    EXPECT_FALSE(w.panels.offenseVisible);
    // The options frame is made visible and usable first, to show that giving the ball to the
    // visitors leaves it shown but disables it.
    w.panels.optionsVisible = w.panels.optionsEnabled = true;
    ASSERT_EQ(EditTestBox(w.g, TestBox::Team, "1"), TestEdit::Stored);
    EXPECT_EQ(w.g.state.YardsToGoal, 80);
    EXPECT_TRUE(w.panels.offenseVisible);
    EXPECT_TRUE(w.panels.playTypeButtonsEnabled);
    EXPECT_FALSE(w.panels.defenseVisible);
    EXPECT_TRUE(w.panels.optionsVisible);
    EXPECT_FALSE(w.panels.optionsEnabled);

    // Every keystroke of the yard line recomputes the yards to the goal of the side with the
    // ball.
    for (const char* typed : {"3", "30"}) {
        ASSERT_EQ(EditTestBox(w.g, TestBox::YardLine, typed), TestEdit::Stored);
        EXPECT_EQ(w.g.state.YardsToGoal, 110 - std::atoi(typed));
    }
}

// The scoreboard's unit ratings follow the ball the Team box gives: the new offence and
// defence show their totals at once, as the next snap would compute them, never 0.
TEST(TestSetup, TheTeamBoxRatesTheUnitsNowOnTheField) {
    LineupsGame w;
    w.g.state.Quarter = 2;
    w.g.state.Possession = V;
    w.g.options.ComputerRole = H;
    // Ratings exist before the first edit, so a stale value would show if the Team box did not
    // recompute them.
    ComputeLineupStrength(w.g); // the visitors' offence against the home defence
    // Switching to home, back to visitors and to home again checks both directions and a repeat.
    for (const char* side : {"2", "1", "2"}) {
        ASSERT_EQ(EditTestBox(w.g, TestBox::Team, side), TestEdit::Stored);
        // The scoreboard is read only after leaving the form, as a person would see it.
        LeaveTestForm(w.g);
        const ScoreboardView shown = MakeScoreboardView(w.g);
        SCOPED_TRACE(side);
        EXPECT_NE(shown.visitorRating.text, "0");
        EXPECT_NE(shown.homeRating.text, "0");
        ComputeLineupStrength(w.g); // what the next snap would find
        const ScoreboardView atTheSnap = MakeScoreboardView(w.g);
        EXPECT_EQ(shown.visitorRating.text, atTheSnap.visitorRating.text);
        EXPECT_EQ(shown.homeRating.text, atTheSnap.homeRating.text);
    }
}

// The Team box stores the side but shows no panel where no play may follow: before the toss,
// after the end of the game, or with a side whose team is not loaded.
TEST(TestSetup, TheTeamBoxShowsNoPanelOutsideAGameInPlay) {
    struct Case {
        const char* name;
        int quarter, gameOver;
        bool homeLoaded;
    };
    // Quarter 0 means before the toss, and GameOverState 1 with quarter 4 means after the end. The
    // third case unloads only the home team yet still expects no panel for either side.
    for (const Case& c : {Case{"before the toss", 0, 0, true}, Case{"after the end", 4, 1, true},
                          Case{"a side not loaded", 2, 0, false}}) {
        SCOPED_TRACE(c.name);
        LineupsGame w;
        w.g.state.Quarter = c.quarter;
        w.g.state.GameOverState = c.gameOver;
        w.team(H).Loaded = c.homeLoaded;
        w.g.options.ComputerRole = H;
        ASSERT_EQ(EditTestBox(w.g, TestBox::Team, "1"), TestEdit::Stored);
        EXPECT_EQ(w.g.state.Possession, V);
        EXPECT_FALSE(w.panels.offenseVisible);
        EXPECT_FALSE(w.panels.playTypeButtonsEnabled);
        ASSERT_EQ(EditTestBox(w.g, TestBox::Team, "2"), TestEdit::Stored);
        EXPECT_FALSE(w.panels.defenseVisible);
    }
}

// Exit turns the stored seconds into minutes and seconds: 125 gives 2 and 5.
TEST(TestSetup, ExitSetsTheClockAndOffersAHiddenDecisionAgain) {
    LineupsGame w;
    w.g.state.Quarter = 2;
    w.g.state.Possession = V;
    w.g.options.ComputerRole = H;
    // A kick choice is open before the edits, so Exit must show it again with its options.
    w.g.state.PendingChoice = PendingChoice::KickChoice;
    ASSERT_EQ(EditTestBox(w.g, TestBox::Time, "125"), TestEdit::Stored);
    ASSERT_EQ(EditTestBox(w.g, TestBox::Team, "1"), TestEdit::Stored); // frame made unusable
    EXPECT_FALSE(w.panels.optionsEnabled);
    LeaveTestForm(w.g);
    EXPECT_EQ(w.g.state.ClockMinutes, 2);
    EXPECT_EQ(w.g.state.ClockSeconds, 5);
    EXPECT_TRUE(w.recording.Called("RefreshScoreboard"));
    EXPECT_TRUE(w.recording.Called("DrawFormation"));
    EXPECT_EQ(w.g.state.PendingChoice, PendingChoice::KickChoice);
    EXPECT_TRUE(w.panels.optionsVisible);
    EXPECT_TRUE(w.panels.optionsEnabled);
    // After Exit the frame's first option again reads Punt, as the kick choice shows it.
    EXPECT_EQ(w.panels.optionCaption[1], "Punt");

    // Empty Time is stored as 0 seconds, and Exit then shows 0:00.
    ASSERT_EQ(EditTestBox(w.g, TestBox::Time, ""), TestEdit::Stored);
    EXPECT_EQ(w.g.state.QuarterSeconds, 0);
    LeaveTestForm(w.g);
    EXPECT_EQ(w.g.state.ClockMinutes, 0);
    EXPECT_EQ(w.g.state.ClockSeconds, 0);
}

TEST(TestSetup, BoxTextsAndFillOrder) {
    LineupsGame w;
    // 0.03f must come back as "0.03", without the float's extra digits.
    w.g.options.InjuryChance = 0.03f;
    w.g.options.MaxFG = 40;
    w.team(V).RunFreq = 0.5f;
    w.g.state.Score[H] = 17;
    EXPECT_EQ(TestBoxText(w.g, TestBox::InjuryChance), "0.03");
    EXPECT_EQ(TestBoxText(w.g, TestBox::MaxFG), "40");
    EXPECT_EQ(TestBoxText(w.g, TestBox::VisitorRunFreq), "0.5");
    EXPECT_EQ(TestBoxText(w.g, TestBox::HomePoints), "17");
    // The fill order starts with Down and HomePoints and ends with PenaltyFrequency.
    const auto& order = TestBoxFillOrder();
    EXPECT_EQ(order.front(), TestBox::Down);
    EXPECT_EQ(order[1], TestBox::HomePoints);
    EXPECT_EQ(order.back(), TestBox::PenaltyFrequency);
}
