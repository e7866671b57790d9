#include "coach_fixture.h"
#include "game/engine/computer_play_calling.h"

#include <gtest/gtest.h>

#include <vector>

using namespace coach_fixture;

namespace {

// The snap a case starts from; ball is the visitors' field coordinate, the visitors have it.
struct Snap {
    int quarter, seconds, down, toGo, ball;
    int scoreVisitors = 0, scoreHome = 0;
};
Snap At(int quarter, int seconds, int down, int toGo, int ball, int scoreVisitors = 0,
        int scoreHome = 0) {
    return {quarter, seconds, down, toGo, ball, scoreVisitors, scoreHome};
}

// The call a case expects: a play, a kick of a kind, or a quarterback sneak up the middle.
struct Call {
    int playCode;
    int kickType = 0, sneak = 0;
};
Call Play(int code) {
    return {code};
}
Call KickOf(int type) {
    return {PlayCode::Kick, type};
}
Call Sneak() {
    return {PlayCode::Middle, 0, 1};
}

// The scripted draws: A, B, then the code draw if any.
template <class... Draw> std::vector<float> Draws(Draw... draws) {
    return {float(draws)...};
}

struct CallCase {
    const char* what;
    Snap at;
    std::vector<float> draws;
    Call expect;
    int longOneYard = 0;
    float qbRush = 0;
};

} // namespace

// The visitors have the ball; the team's RunFreq is 0, so RF is 0.35. A case reads: the snap
// (quarter, seconds, down, to go, ball, then the score if any), the draws, the call expected, then
// LongOneYard and the quarterback's RushFreq where a case sets them.
TEST(ChooseOffensivePlay, FirstRuleThatHoldsDecides) {
    using namespace PlayCode;
    const CallCase cases[] = {
        {"1st and 10 runs below RF + 0.07", //
         At(1, 100, 1, 10, 40), Draws(0.9f, 0.41f, RollDraw(3, 8)), Play(LeftGuard)},
        // RF + 0.07 is formed in double precision: 0.42f lies just below 0.35f + 0.07.
        {"1st and 10 runs at B 0.42", //
         At(1, 100, 1, 10, 40), Draws(0.9f, 0.42f, RollDraw(3, 8)), Play(LeftGuard)},
        // A is compared with the double 0.3, which 0.3f exceeds.
        {"trailing hurry-up passes out at A 0.3", //
         At(4, 800, 1, 10, 40, 0, 7), Draws(0.3f, 0.9f, RollDraw(1, 2)), Play(Out1)},
        {"1st and 10 passes at B 0.43", //
         At(1, 100, 1, 10, 40), Draws(0.5f, 0.43f, RollDraw(2, 3)), Play(Out1)},
        {"tied 4th quarter never runs on 1st and 10", //
         At(4, 100, 1, 10, 40, 7, 7), Draws(0.95f, 0.0f), Play(Option), 0, 5},
        {"overtime never runs on 1st and 10", //
         At(5, 100, 1, 10, 40, 7, 7), Draws(0.02f, 0.0f, RollDraw(1, 2)), Play(Streak1)},
        {"1st and 15 short draw A", //
         At(1, 100, 1, 15, 40), Draws(0.1f, 0.9f, RollDraw(21, 21)), Play(Streak2)},
        {"1st and 3 runs with A below RF + 0.15", //
         At(1, 100, 1, 3, 40), Draws(0.49f, 0.9f, RollDraw(8, 8)), Play(Draw)},
        {"2nd and 10 option for a mobile QB", //
         At(1, 100, 2, 10, 40), Draws(0.86f, 0.9f), Play(Option), 0, 4},
        {"2nd and 6 runs below RF - 0.05", //
         At(1, 100, 2, 6, 40), Draws(0.9f, 0.29f, RollDraw(1, 8)), Play(SweepLeft)},
        {"2nd and 4 with A exactly 0.5 passes long", //
         At(1, 100, 2, 4, 40), Draws(0.5f, 0.99f, RollDraw(13, 13)), Play(Streak2)},
        {"2nd and 4 with A below 0.5 passes short", //
         At(1, 100, 2, 4, 40), Draws(0.49f, 0.99f, RollDraw(7, 7)), Play(Out2)},
        {"2nd and 1 sneaks", At(1, 100, 2, 1, 40), Draws(0.21f, 0.99f), Sneak()},
        {"2nd and 1 long yard runs", //
         At(1, 100, 2, 1, 40), Draws(0.21f, 0.5f, RollDraw(5, 8)), Play(RightGuard), 1},
        {"3rd and 1 sneaks", At(1, 100, 3, 1, 40), Draws(0.5f, 0.5f), Sneak()},
        {"3rd and 1 long yard punts out of range", //
         At(1, 100, 3, 1, 40), Draws(0.5f, 0.5f), KickOf(KickType::Punt), 1},
        {"3rd and 1 long yard kicks in range", //
         At(1, 100, 3, 1, 75), Draws(0.5f, 0.5f), KickOf(KickType::FieldGoal), 1},
        {"3rd and 1 in the last minute kicks", //
         At(4, 845, 3, 1, 75), Draws(0.5f, 0.5f), KickOf(KickType::FieldGoal)},
        {"3rd and 5 punts beyond MaxFG", //
         At(1, 100, 3, 5, 69), Draws(0.5f, 0.5f), KickOf(KickType::Punt)},
        {"3rd and 5 kicks at MaxFG", //
         At(1, 100, 3, 5, 70), Draws(0.5f, 0.5f), KickOf(KickType::FieldGoal)},
        {"late 3rd down trailing by 4 passes", //
         At(4, 811, 3, 8, 90, 0, 4), Draws(0.5f, 0.5f, RollDraw(1, 3)), Play(Hook)},
        {"late 3rd down leading kicks within 43", //
         At(4, 811, 3, 8, 67, 4, 0), Draws(0.5f, 0.5f), KickOf(KickType::FieldGoal)},
        {"end of half kicks from 53", //
         At(2, 895, 1, 10, 57), Draws(0.5f, 0.5f), KickOf(KickType::FieldGoal)},
        {"end of half plays on from 20", //
         At(2, 895, 1, 10, 90), Draws(0.9f, 0.0f, RollDraw(4, 8)), Play(Middle)},
        {"last seconds trailing by 3 kicks", //
         At(4, 895, 2, 10, 60, 0, 3), Draws(0.5f, 0.5f), KickOf(KickType::FieldGoal)},
    };
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        f.Situation(c.at.quarter, c.at.seconds, c.at.down, c.at.toGo, c.at.ball);
        g.state.Score[TeamSide::Visitors] = c.at.scoreVisitors;
        g.state.Score[TeamSide::Home] = c.at.scoreHome;
        g.state.LongOneYard = c.longOneYard;
        f.offensePlayer(1).num(PF::RushFreq) = c.qbRush;
        g.call.PlayCode = Post2; // the last snap's call must never stand
        g.call.KickType = KickType::Convert;
        for (float r : c.draws) g.rng.Script({r});
        EXPECT_FALSE(CallOffensivePlay(g)) << c.what;
        EXPECT_EQ(g.call.PlayCode, c.expect.playCode) << c.what;
        if (c.expect.playCode == Kick) {
            EXPECT_EQ(g.call.KickType, c.expect.kickType) << c.what;
        }
        EXPECT_EQ(g.call.QBSneak, c.expect.sneak) << c.what;
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u) << c.what;
        EXPECT_FLOAT_EQ(g.call.RunFreqInUse, 0.35f) << c.what;
    }
}

TEST(ChooseOffensivePlay, PendingKickoffWinsWithoutDrawing) {
    CoachFixture f;
    Game& g = f.g;
    f.Situation(4, 870, 3, 1, 100);
    g.state.KickoffPending = 1;
    ChooseOffensivePlay(g);
    EXPECT_EQ(g.call.PlayCode, PlayCode::Kick);
    EXPECT_EQ(g.call.KickType, KickType::Kickoff);
    EXPECT_EQ(g.state.KickoffPending, 0);
    EXPECT_EQ(g.rng.Draws(), 0u);
}

// A leading offence kneels from 46, 44 and 22 seconds left on downs 1, 2 and 3, not from 100
// yards or more out.
TEST(ChooseOffensivePlay, LeadingOffenseKneelsLate) {
    struct Case {
        int down, seconds, ball;
        bool kneels;
    };
    const Case cases[] = {{1, 854, 40, true},  {1, 853, 40, false}, {2, 856, 40, true},
                          {2, 855, 40, false}, {3, 878, 40, true},  {3, 877, 40, false},
                          {1, 899, 10, false}, {1, 899, 11, true}};
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        f.Situation(4, c.seconds, c.down, 10, c.ball);
        g.state.Score[TeamSide::Visitors] = 1;
        g.rng.Script({0.5f, 0.5f, 0.5f});
        EXPECT_EQ(CallOffensivePlay(g), c.kneels) << c.down << " " << c.seconds;
    }
}

// A sneak called by the computer is carried by the quarterback and clears no other call; any
// other call clears a sneak flag left behind.
TEST(ChooseOffensivePlay, SneakGoesToTheQuarterbackAndDoesNotLinger) {
    CoachFixture f;
    Game& g = f.g;
    f.Situation(1, 100, 3, 1, 40);
    g.offense().Lineup.at(1, 3, Unit::Offense) = 7;
    g.call.SelectedPlayer = 15;
    g.rng.Script({0.5f, 0.5f});
    ChooseOffensivePlay(g);
    EXPECT_EQ(g.call.QBSneak, 1);
    EXPECT_EQ(g.call.SelectedPlayer, 7);

    f.Situation(1, 100, 1, 10, 40);
    g.rng.Script({0.9f, 0.9f, RollDraw(1, 4)});
    ChooseOffensivePlay(g);
    EXPECT_EQ(g.call.PlayCode, PlayCode::Screen1);
    EXPECT_EQ(g.call.QBSneak, 0);
}
