/*
 * Runs the computer's offensive play calling from fixed game situations and checks the call it
 * leaves in g.call. Each case gets a fresh CoachFixture, sets the snap, the score and a few flags,
 * then queues the exact random draws the chosen rule should use. CallOffensivePlay returns true in
 * the kneel cases below and false in every row of the table. ChooseOffensivePlay is checked for a
 * pending kickoff, which takes no draws, and for how a sneak sets and clears QBSneak and
 * SelectedPlayer.
 */
#include "coach_fixture.h"
#include "game/engine/play_calling.h"

#include <gtest/gtest.h>

#include <vector>

using namespace coach_fixture;

namespace {

// One situation and the call expected from it. The rows are fed to the same loop, so a new row
// only needs its fields filled in.
struct CallCase {
    // Streamed with every failed expectation so a failure names its row.
    const char* what;
    int quarter, seconds, down, toGo, ball; // ball: the visitors' field coordinate
    int scoreVisitors, scoreHome;
    // Copied into g.state.LongOneYard; set to 1, it turns 2nd and 1 into a run and 3rd and 1 into
    // a punt or field goal instead of a sneak.
    int longOneYard;
    // RushFreq of the player in offensive slot 1; the rows that set 4 or 5 get the Option call.
    float qbRush;
    std::vector<float> draws; // A, B, then the code draw if any
    // A playCode of 0 marks a kick, and only then is kickType compared; sneak is the QBSneak value
    // expected.
    int playCode, kickType, sneak;
};

} // namespace

// The visitors have the ball; the team's RunFreq is 0, so RF is 0.35.
TEST(ChooseOffensivePlay, FirstRuleThatHoldsDecides) {
    // Each row's draws are exactly the ones its deciding rule consumes. A row with two draws shows
    // a call made without a code draw. For example, 2nd and 6 runs because B = 0.29 is below RF -
    // 0.05 = 0.30.
    const CallCase cases[] = {
        {"1st and 10 runs below RF + 0.07",
         1,
         100,
         1,
         10,
         40,
         0,
         0,
         0,
         0,
         {0.9f, 0.41f, RollDraw(3, 8)},
         3,
         0,
         0},
        // RF + 0.07 is formed in double precision: 0.42f lies just below 0.35f + 0.07.
        {"1st and 10 runs at B 0.42",
         1,
         100,
         1,
         10,
         40,
         0,
         0,
         0,
         0,
         {0.9f, 0.42f, RollDraw(3, 8)},
         3,
         0,
         0},
        // A is compared with the double 0.3, which 0.3f exceeds.
        {"trailing hurry-up passes out at A 0.3",
         4,
         800,
         1,
         10,
         40,
         0,
         7,
         0,
         0,
         {0.3f, 0.9f, RollDraw(1, 2)},
         14,
         0,
         0},
        {"1st and 10 passes at B 0.43",
         1,
         100,
         1,
         10,
         40,
         0,
         0,
         0,
         0,
         {0.5f, 0.43f, RollDraw(2, 3)},
         14,
         0,
         0},
        {"tied 4th quarter never runs on 1st and 10",
         4,
         100,
         1,
         10,
         40,
         7,
         7,
         0,
         5,
         {0.95f, 0.0f},
         PlayCode::Option,
         0,
         0},
        {"overtime never runs on 1st and 10",
         5,
         100,
         1,
         10,
         40,
         7,
         7,
         0,
         0,
         {0.02f, 0.0f, RollDraw(1, 2)},
         20,
         0,
         0},
        {"1st and 15 short draw A",
         1,
         100,
         1,
         15,
         40,
         0,
         0,
         0,
         0,
         {0.1f, 0.9f, RollDraw(21, 21)},
         21,
         0,
         0},
        {"1st and 3 runs with A below RF + 0.15",
         1,
         100,
         1,
         3,
         40,
         0,
         0,
         0,
         0,
         {0.49f, 0.9f, RollDraw(8, 8)},
         8,
         0,
         0},
        {"2nd and 10 option for a mobile QB",
         1,
         100,
         2,
         10,
         40,
         0,
         0,
         0,
         4,
         {0.86f, 0.9f},
         PlayCode::Option,
         0,
         0},
        {"2nd and 6 runs below RF - 0.05",
         1,
         100,
         2,
         6,
         40,
         0,
         0,
         0,
         0,
         {0.9f, 0.29f, RollDraw(1, 8)},
         1,
         0,
         0},
        {"2nd and 4 with A exactly 0.5 passes long",
         1,
         100,
         2,
         4,
         40,
         0,
         0,
         0,
         0,
         {0.5f, 0.99f, RollDraw(13, 13)},
         21,
         0,
         0},
        {"2nd and 4 with A below 0.5 passes short",
         1,
         100,
         2,
         4,
         40,
         0,
         0,
         0,
         0,
         {0.49f, 0.99f, RollDraw(7, 7)},
         15,
         0,
         0},
        {"2nd and 1 sneaks", 1, 100, 2, 1, 40, 0, 0, 0, 0, {0.21f, 0.99f}, PlayCode::Middle, 0, 1},
        {"2nd and 1 long yard runs",
         1,
         100,
         2,
         1,
         40,
         0,
         0,
         1,
         0,
         {0.21f, 0.5f, RollDraw(5, 8)},
         5,
         0,
         0},
        {"3rd and 1 sneaks", 1, 100, 3, 1, 40, 0, 0, 0, 0, {0.5f, 0.5f}, PlayCode::Middle, 0, 1},
        {"3rd and 1 long yard punts out of range",
         1,
         100,
         3,
         1,
         40,
         0,
         0,
         1,
         0,
         {0.5f, 0.5f},
         0,
         KickType::Punt,
         0},
        {"3rd and 1 long yard kicks in range",
         1,
         100,
         3,
         1,
         75,
         0,
         0,
         1,
         0,
         {0.5f, 0.5f},
         0,
         KickType::FieldGoal,
         0},
        {"3rd and 1 in the last minute kicks",
         4,
         845,
         3,
         1,
         75,
         0,
         0,
         0,
         0,
         {0.5f, 0.5f},
         0,
         KickType::FieldGoal,
         0},
        {"3rd and 5 punts beyond MaxFG",
         1,
         100,
         3,
         5,
         69,
         0,
         0,
         0,
         0,
         {0.5f, 0.5f},
         0,
         KickType::Punt,
         0},
        {"3rd and 5 kicks at MaxFG",
         1,
         100,
         3,
         5,
         70,
         0,
         0,
         0,
         0,
         {0.5f, 0.5f},
         0,
         KickType::FieldGoal,
         0},
        {"late 3rd down trailing by 4 passes",
         4,
         811,
         3,
         8,
         90,
         0,
         4,
         0,
         0,
         {0.5f, 0.5f, RollDraw(1, 3)},
         13,
         0,
         0},
        {"late 3rd down leading kicks within 43",
         4,
         811,
         3,
         8,
         67,
         4,
         0,
         0,
         0,
         {0.5f, 0.5f},
         0,
         KickType::FieldGoal,
         0},
        {"end of half kicks from 53",
         2,
         895,
         1,
         10,
         57,
         0,
         0,
         0,
         0,
         {0.5f, 0.5f},
         0,
         KickType::FieldGoal,
         0},
        {"end of half plays on from 20",
         2,
         895,
         1,
         10,
         90,
         0,
         0,
         0,
         0,
         {0.9f, 0.0f, RollDraw(4, 8)},
         4,
         0,
         0},
        {"last seconds trailing by 3 kicks",
         4,
         895,
         2,
         10,
         60,
         0,
         3,
         0,
         0,
         {0.5f, 0.5f},
         0,
         KickType::FieldGoal,
         0},
    };
    // A new fixture per row keeps one row's state from reaching the next.
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        f.Situation(c.quarter, c.seconds, c.down, c.toGo, c.ball);
        g.state.Score[TeamSide::Visitors] = c.scoreVisitors;
        g.state.Score[TeamSide::Home] = c.scoreHome;
        g.state.LongOneYard = c.longOneYard;
        f.offensePlayer(1).num(PF::RushFreq) = c.qbRush;
        g.call.PlayCode = 17; // the last snap's call must never stand
        // A stale kick type, so a kick row passes only if the call writes its own KickType.
        g.call.KickType = KickType::Convert;
        // Draws are queued one by one, in the order the call consumes them.
        for (float r : c.draws) g.rng.Script({r});
        // No row in the table is a kneel, so the call must return false for all of them.
        EXPECT_FALSE(CallOffensivePlay(g)) << c.what;
        EXPECT_EQ(g.call.PlayCode, c.playCode) << c.what;
        if (c.playCode == 0) {
            EXPECT_EQ(g.call.KickType, c.kickType) << c.what;
        }
        EXPECT_EQ(g.call.QBSneak, c.sneak) << c.what;
        // No draw may be left over, which proves sneaks and kicks skip the code draw.
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u) << c.what;
        // Checked on kick and sneak rows too, so the rate is recorded before any rule decides.
        EXPECT_FLOAT_EQ(g.call.RunFreqInUse, 0.35f) << c.what;
    }
}

// The pending kickoff beats a 3rd and 1 late in the 4th quarter, where a sneak or kick rule would
// otherwise hold; the flag is cleared and no draw is taken.
TEST(ChooseOffensivePlay, PendingKickoffWinsWithoutDrawing) {
    CoachFixture f;
    Game& g = f.g;
    f.Situation(4, 870, 3, 1, 100);
    g.state.KickoffPending = 1;
    ChooseOffensivePlay(g);
    EXPECT_EQ(g.call.PlayCode, 0);
    EXPECT_EQ(g.call.KickType, KickType::Kickoff);
    EXPECT_EQ(g.state.KickoffPending, 0);
    EXPECT_EQ(g.rng.Draws(), 0u);
}

// A leading offence kneels from 46, 44 and 22 seconds left on downs 1, 2 and 3, not from 100
// yards or more out.
TEST(ChooseOffensivePlay, LeadingOffenceKneelsLate) {
    // kneels is the expected return value of CallOffensivePlay.
    struct Case {
        int down, seconds, ball;
        bool kneels;
    };
    // Each pair straddles one threshold by a single step. Going by the comment above, 854 seconds
    // is 900 - 854 = 46 seconds left on 1st down. The last pair differs only in the ball, 10
    // against 11.
    const Case cases[] = {{1, 854, 40, true},  {1, 853, 40, false}, {2, 856, 40, true},
                          {2, 855, 40, false}, {3, 878, 40, true},  {3, 877, 40, false},
                          {1, 899, 10, false}, {1, 899, 11, true}};
    for (const auto& c : cases) {
        CoachFixture f;
        Game& g = f.g;
        f.Situation(4, c.seconds, c.down, 10, c.ball);
        // The visitors lead 1-0, which makes them the leading offence.
        g.state.Score[TeamSide::Visitors] = 1;
        // Enough draws for a non-kneel call; leftovers are not checked, so a kneel need not use
        // them.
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
    // Roster row 7 in slot 1 of formation 3; getting 7 back shows the quarterback comes from the
    // lineup and not from the stale pick 15.
    g.offense().Lineup.at(1, 3, Unit::Offense) = 7;
    g.call.SelectedPlayer = 15;
    // 3rd and 1 with these draws sneaks, as in the table.
    g.rng.Script({0.5f, 0.5f});
    ChooseOffensivePlay(g);
    EXPECT_EQ(g.call.QBSneak, 1);
    EXPECT_EQ(g.call.SelectedPlayer, 7);

    // The same fixture is reused, so QBSneak still holds the 1 from the first call.
    f.Situation(1, 100, 1, 10, 40);
    g.rng.Script({0.9f, 0.9f, RollDraw(1, 4)});
    ChooseOffensivePlay(g);
    // A passing code rather than a kick, so the cleared QBSneak shows that any call resets it.
    EXPECT_EQ(g.call.PlayCode, 9);
    EXPECT_EQ(g.call.QBSneak, 0);
}
