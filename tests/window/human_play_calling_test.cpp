#include "window_game_fixture.h"

#include "game/engine/ball.h"

#include <gtest/gtest.h>

using namespace window_fixture;

namespace {

// A game under way in the second quarter, the side with the ball on first and 10 at the ball
// spot, its offence panel shown as the panel rule shows it.
std::unique_ptr<WindowGame> Snap(int roleButton, int possession, int ball = 50) {
    auto w = std::make_unique<WindowGame>();
    w->ReadSeason();
    w->NewGame(0, 1, roleButton, 77);
    Game& g = w->g;
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 100;
    g.state.Possession = possession;
    g.state.BallPosition = ball;
    g.state.Down = 1;
    g.state.YardsToGo = 10;
    ComputeYardsToGoal(g);
    g.state.PendingChoice = PendingChoice::None;
    ApplyPanelRule(g);
    return w;
}

} // namespace

// After Run or Pass and a click on a back, the buttons stand around the diagram of the offence,
// facing the defence.
TEST(PlayCalling, PlayButtonPlacesPerSide) {
    const struct {
        int side;
        CellPlace run[9];
    } runs[] = {
        {TeamSide::Home,
         {{}, {29, 48}, {27, 48}, {25, 48}, {23, 48}, {21, 48}, {19, 48}, {17, 48}, {23, 92}}},
        {TeamSide::Visitors,
         {{}, {17, 42}, {19, 42}, {21, 42}, {23, 42}, {25, 42}, {27, 42}, {29, 42}, {23, 0}}},
    };
    for (const auto& c : runs) {
        auto w = Snap(3, c.side);
        ASSERT_TRUE(ClickPlayType(w->g, PlayType::Run));
        EXPECT_EQ(w->g.screen.DisplayText, "Click on the name of the rusher");
        ASSERT_TRUE(ClickPlayerLabel(w->g, c.side, 2));
        EXPECT_EQ(w->g.screen.DisplayText, "");
        for (int i = 1; i <= RunButtons; ++i) {
            const PlayButtonState& b = w->panels.runButtons[i];
            EXPECT_TRUE(b.visible && b.enabled) << i;
            EXPECT_EQ((CellPlace{b.top, b.left}), c.run[i]) << c.side << " run " << i;
        }
        for (const auto& b : w->panels.passButtons) EXPECT_FALSE(b.visible);
    }
    const struct {
        int side;
        CellPlace pass[14];
    } passes[] = {
        {TeamSide::Home,
         {{30, 67},
          {16, 67},
          {29, 57},
          {17, 57},
          {23, 47},
          {31, 47},
          {15, 47},
          {25, 42},
          {21, 42},
          {27, 42},
          {19, 42},
          {31, 38},
          {15, 38},
          {23, 90}}},
        {TeamSide::Visitors,
         {{16, 28},
          {30, 28},
          {17, 38},
          {29, 38},
          {23, 44},
          {15, 44},
          {31, 44},
          {21, 47},
          {25, 47},
          {19, 47},
          {27, 47},
          {15, 60},
          {31, 60},
          {23, 0}}},
    };
    for (const auto& c : passes) {
        auto w = Snap(3, c.side);
        ASSERT_TRUE(ClickPlayType(w->g, PlayType::Pass));
        EXPECT_EQ(w->g.screen.DisplayText, "Click on the name of the receiver");
        ASSERT_TRUE(ClickPlayerLabel(w->g, c.side, 1));
        for (int i = 0; i < PassButtons; ++i) {
            const PlayButtonState& b = w->panels.passButtons[i];
            EXPECT_TRUE(b.visible && b.enabled) << i;
            EXPECT_EQ((CellPlace{b.top, b.left}), c.pass[i]) << c.side << " pass " << i;
        }
        EXPECT_EQ(PassButtonCaption(13), "Option");
        EXPECT_EQ(RunButtonCaption(8), "Draw");
    }
}

// The quarterback runs only the sweeps, the middle and the draw; his middle is a sneak.
TEST(PlayCalling, QuarterbackRunsAndTheSneak) {
    auto w = Snap(3, TeamSide::Visitors);
    Game& g = w->g;
    ASSERT_TRUE(ClickPlayType(g, PlayType::Run));
    ASSERT_TRUE(ClickPlayerLabel(g, TeamSide::Visitors, 1));
    const GameTeam& v = g.team[TeamSide::Visitors];
    EXPECT_EQ(g.call.SelectedPlayer, v.Lineup.at(1, v.OffFormation, Unit::Offense));
    for (int i = 1; i <= RunButtons; ++i)
        EXPECT_EQ(w->panels.runButtons[i].visible, i == 1 || i == 4 || i == 7 || i == 8) << i;
    EXPECT_FALSE(ClickRunButton(g, 2)) << "a hidden button";
    g.call.QBSneak = 0;
    // The sneak itself clears the flag again; the play is started with it set.
    struct SeeSneak : RecordingWindow {
        const Game* g = nullptr;
        int seen = -1;
        void ClearOddsLabels() override {
            if (seen < 0) seen = g->call.QBSneak;
        }
    } probe;
    probe.g = &g;
    g.window = &probe;
    EXPECT_TRUE(ClickRunButton(g, 4));
    EXPECT_EQ(g.call.PlayCode, PlayCode::Middle);
    EXPECT_EQ(probe.seen, 1);
    for (const auto& b : w->panels.runButtons) EXPECT_FALSE(b.visible);
    g.window = &w->recording;
}

// "Field Goal" is offered inside 56 yards of the goal, not from farther out.
TEST(PlayCalling, KickOffersFieldGoalInRangeOnly) {
    const struct {
        int side, ball, toGoal;
        bool fieldGoal;
    } cases[] = {{TeamSide::Visitors, 55, 55, true},
                 {TeamSide::Visitors, 54, 56, false},
                 {TeamSide::Home, 55, 55, true},
                 {TeamSide::Home, 56, 56, false}};
    for (const auto& c : cases) {
        auto w = Snap(3, c.side, c.ball);
        ASSERT_EQ(w->g.state.YardsToGoal, c.toGoal);
        ASSERT_TRUE(ClickPlayType(w->g, PlayType::Kick));
        EXPECT_EQ(w->g.state.PendingChoice, PendingChoice::KickChoice);
        EXPECT_TRUE(w->panels.optionsVisible);
        EXPECT_FALSE(w->panels.okEnabled);
        EXPECT_EQ(w->panels.optionCaption[1], "Punt");
        EXPECT_EQ(w->panels.optionCaption[2], "Punt Angled");
        EXPECT_EQ(w->panels.optionVisible[3], c.fieldGoal) << c.toGoal;
        if (c.fieldGoal) {
            EXPECT_EQ(w->panels.optionCaption[3], "Field Goal");
        }
        EXPECT_EQ(OfferedOptions(w->g)[3], c.fieldGoal ? "Field Goal" : "");
    }
}

// No play for the computer's side, none from a hidden or disabled panel, none while a decision
// is pending; labels of the side without the ball and the linemen do nothing.
TEST(PlayCalling, PlaysStartOnlyForTheHumansShownOffense) {
    // The computer plays the visitors and has the ball: the human defends.
    auto w = Snap(1, TeamSide::Visitors);
    EXPECT_TRUE(w->panels.defenseVisible);
    w->panels.offenseVisible = w->panels.offenseEnabled = true; // even if it were shown
    w->panels.playTypeButtonsEnabled = true;
    EXPECT_FALSE(ClickPlayType(w->g, PlayType::Run));
    EXPECT_FALSE(ClickPlayerLabel(w->g, TeamSide::Visitors, 2));

    w = Snap(1, TeamSide::Home);
    Game& g = w->g;
    MainPanels& p = w->panels;
    ASSERT_TRUE(HumanMayCallPlay(g));
    EXPECT_FALSE(ClickDefenseOk(g)) << "the defence's OK for the human's own offence";
    EXPECT_FALSE(ClickPlayType(g, 0));
    EXPECT_FALSE(ClickPlayType(g, 5));
    ASSERT_TRUE(ClickPlayType(g, PlayType::Run));
    EXPECT_FALSE(ClickPlayerLabel(g, TeamSide::Visitors, 2)) << "the side without the ball";
    EXPECT_FALSE(ClickPlayerLabel(g, TeamSide::Home, 8)) << "a lineman";
    EXPECT_FALSE(ClickPlayerLabel(g, TeamSide::Home, 0));

    // A decision posted: the labels and buttons do nothing until it is carried out.
    ASSERT_TRUE(ClickPlayerLabel(g, TeamSide::Home, 3));
    g.state.PendingChoice = PendingChoice::AcceptOrDecline;
    const auto snaps = g.rng.Draws();
    EXPECT_FALSE(ClickRunButton(g, 3));
    EXPECT_FALSE(ClickPlayType(g, PlayType::Kneel));
    EXPECT_FALSE(ClickPlayerLabel(g, TeamSide::Home, 3));
    EXPECT_EQ(g.rng.Draws(), snaps);
    g.state.PendingChoice = PendingChoice::None;

    // A disabled offence panel (beside the convert choice) or a hidden one takes no click.
    p.Apply(PanelOperation::DisableOffensePanel);
    EXPECT_FALSE(ClickRunButton(g, 3));
    ShowOffensePanel(g);
    HideOffensePanel(g);
    EXPECT_FALSE(ClickRunButton(g, 3));
    ShowOffensePanel(g);
    EXPECT_TRUE(ClickRunButton(g, 3));
    EXPECT_EQ(g.call.PlayCode, 3);
}

// Kick posts the kick choice; another play type withdraws it, so no kick waits behind a play.
TEST(PlayCalling, AnotherPlayTypeWithdrawsTheKickChoice) {
    auto w = Snap(2, TeamSide::Visitors);
    Game& g = w->g;
    const int column = w->panels.offenseColumn;
    ASSERT_TRUE(ClickPlayType(g, PlayType::Kick));
    EXPECT_NE(w->panels.offenseColumn, column); // beside the frame
    // A label click after Kick only names the player.
    ASSERT_TRUE(ClickPlayerLabel(g, TeamSide::Visitors, 4));
    for (const auto& b : w->panels.runButtons) EXPECT_FALSE(b.visible);
    ASSERT_TRUE(ClickPlayType(g, PlayType::Pass));
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::None);
    EXPECT_FALSE(w->panels.optionsVisible);
    // The offence panel is back in its place, usable.
    EXPECT_EQ(w->panels.offenseColumn, column);
    EXPECT_TRUE(w->panels.OffenseUsable());
    EXPECT_TRUE(w->panels.playTypeButtonsEnabled);
    ASSERT_TRUE(ClickPlayerLabel(g, TeamSide::Visitors, 4));
    const auto punts = [&g] {
        int n = 0;
        for (const auto& row : g.side[TeamSide::Visitors].GameStats) n += row[SC::Punts];
        return n;
    };
    const int puntsBefore = punts();
    ASSERT_TRUE(ClickPassButton(g, 4));
    EXPECT_EQ(g.call.PlayCode, PlayCode::Hook);
    EXPECT_EQ(punts(), puntsBefore);
    EXPECT_NE(CarryOutChoice(g, 1), OkOutcome::CarriedOut) << "a punt after the pass";
}

// The defensive calls, and the settings of each panel going to the right side.
TEST(PlayCalling, DefenseAndOffenseSettings) {
    const struct {
        int index, call, blitz;
    } calls[] = {{1, 1, 0}, {2, 2, 0}, {3, 2, 1}, {4, 2, 2},
                 {5, 2, 3}, {6, 2, 4}, {7, 3, 0}, {8, 0, 0}};
    auto w = Snap(1, TeamSide::Visitors);
    Game& g = w->g;
    for (const auto& c : calls) {
        g.call.Blitz = 9;
        ClickDefensiveCall(g, c.index);
        EXPECT_EQ(g.call.DefensiveCall, c.call) << c.index;
        EXPECT_EQ(g.call.Blitz, c.blitz) << c.index;
    }
    w->recording.Clear();
    ClickAlignment(g, 3);
    EXPECT_EQ(g.team[TeamSide::Home].DefFormation, 3);
    EXPECT_TRUE(w->recording.Called("DrawFormation"));
    ClickCoverage(g, 1);
    EXPECT_EQ(g.side[TeamSide::Home].Coverage, 1);
    ClickReceivers(g, 4);
    EXPECT_EQ(g.team[TeamSide::Visitors].OffFormation, 4);
    ClickHurryUp(g, 1);
    ClickShotgun(g, 1);
    EXPECT_EQ(g.side[TeamSide::Visitors].HurryUp, 1);
    EXPECT_EQ(g.side[TeamSide::Visitors].Shotgun, 1);
    EXPECT_EQ(g.side[TeamSide::Home].HurryUp, 0);
    // The defence's OK runs the computer's snap.
    ASSERT_TRUE(w->panels.defenseVisible);
    const int quarterSeconds = g.state.QuarterSeconds;
    EXPECT_TRUE(ClickDefenseOk(g));
    EXPECT_GT(g.state.QuarterSeconds + 900 * (g.state.Quarter - 2), quarterSeconds);
}

// An injury left waiting with nothing to wait for (the period it waited for has ended and the
// overtime kickoff needs no answer) is offered after the next play.
TEST(PlayCalling, WaitingInjuryIsOfferedAfterThePlay) {
    auto w = Snap(2, TeamSide::Visitors);
    Game& g = w->g;
    g.injury.InjuryWaiting = 1;
    g.injury.InjuredTeam = TeamSide::Visitors;
    ASSERT_TRUE(ClickPlayType(g, PlayType::Kneel));
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::InjuryLineup);
    EXPECT_EQ(g.injury.InjuryWaiting, 0);
    EXPECT_TRUE(w->panels.OkUsable());
}
