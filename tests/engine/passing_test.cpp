/*
 * Tests the pass engine of the game: the completion and interception odds, the outcome draw
 * against those odds, the quarterback's deep-pass grade, the receiver's gain, and whole passing
 * plays from the snap to the score, turnover or restart. Every test builds a fresh Fixture, sets
 * the call, the players and the field, and then queues the random draws with g.rng.Script in the
 * exact order the engine takes them. A number of tests also check ScriptedLeft() == 0, so the
 * count of draws is pinned as tightly as the values. After the run, each test reads back the game
 * state, the stat sheet, the scoring log, the narration and the window calls.
 */
#include "game/engine/ball.h"
#include "game/engine/pass_gain.h"
#include "game/engine/passing.h"

#include "common/numbers.h"
#include "passing_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using passing_fixture::Fixture;
using passing_fixture::Occurrences;

namespace {

// The visiting side. In the fixture it has the ball at the 40, moves toward higher ball positions,
// and scores past 110.
constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

// ---- The odds ----

struct OddsCase {
    // The label that SCOPED_TRACE shows when an expectation in this case fails.
    const char* name;
    int playCode;
    // Defaults to a human offence. The two streak cases differ only in this field, and the
    // computer's version comes out .22 where the human's comes out .32.
    int role = ComputerRole::HumanBothOffenses;
    // Copied into g.call.DeepPassClass, which ClassifyQuarterback otherwise fills from yards per
    // completion.
    int deepClass = 0;
    // The quarterback's two rates. The fixture's own values give the baseline of .6 to complete
    // and .04 to intercept (0.64 - 0.6).
    float completionRate = 0.6f, interceptionCutoff = 0.64f;
    float receiverRating = 5;
    // Written to g.result.Matchup before the odds are worked out. The cases use -70 to sink the
    // pass and +60 to lift it.
    int matchup = 0;
    // The defence's call, its blitzer count and its formation. Alignment 2 stands for six backs,
    // as the case names show.
    int call = DefensiveCall::Kick, blitz = 0, alignment = 1;
    // The coverage scheme and the home team's DBTotal. DBTotal is read only together with zone
    // coverage in these cases.
    int coverage = 0, dbTotal = 0;
    // The Position1 text of row 13, the covering defender. An empty string leaves out any position
    // effect.
    const char* position = "";
    float coverRating = 5, interceptionRating = 0;
    // The expected chances as FormatPicture prints them with ".###", so ".5" and ".500" count as
    // different strings.
    const char* completion;
    const char* interception;
};

// Each case changes a few inputs from the fixture's baseline and checks the two chances that
// ResolvePassOutcome leaves in g.result.
TEST(PassOdds, QuarterbackReceiverAndCoverage) {
    const OddsCase cases[] = {
        {.name = "hook against a pass call and a man-covering CB",
         .playCode = PlayCode::Hook,
         .call = DefensiveCall::Pass,
         .coverage = Coverage::Man,
         .position = "CB",
         .interceptionRating = 6.5f,
         .completion = ".48",
         .interception = ".049"},
        {.name = "computer's class-1 streak against a run call and a weak zone",
         .playCode = PlayCode::Streak1,
         .role = ComputerRole::ComputerBoth,
         .deepClass = 1,
         .receiverRating = 3,
         .call = DefensiveCall::Run,
         .coverage = Coverage::Zone,
         .dbTotal = 12,
         .completion = ".22",
         .interception = ".037"},
        {.name = "the same streak by a human offence",
         .playCode = PlayCode::Streak1,
         .deepClass = 1,
         .receiverRating = 3,
         .call = DefensiveCall::Run,
         .coverage = Coverage::Zone,
         .dbTotal = 12,
         .completion = ".32",
         .interception = ".037"},
        {.name = "no quarterback and a bad match-up",
         .playCode = PlayCode::Streak1,
         .completionRate = 0,
         .interceptionCutoff = 0,
         .matchup = -70,
         .completion = ".05",
         .interception = ".01"},
        {.name = "everything for the offence",
         .playCode = PlayCode::Screen1,
         .completionRate = 0.9f,
         .interceptionCutoff = 1.05f,
         .matchup = 60,
         .completion = ".8",
         .interception = ".1"},
        {.name = "hook against four blitzers",
         .playCode = PlayCode::Hook,
         .call = DefensiveCall::Pass,
         .blitz = 4,
         .completion = ".45",
         .interception = ".053"},
        {.name = "screen against four blitzers and six backs",
         .playCode = PlayCode::Screen1,
         .call = DefensiveCall::Pass,
         .blitz = 4,
         .alignment = 2,
         .completion = ".69",
         .interception = ".033"},
        {.name = "hook against a good zone",
         .playCode = PlayCode::Hook,
         .coverage = Coverage::Zone,
         .dbTotal = 13,
         .completion = ".56",
         .interception = ".04"},
        {.name = "screen against a good zone",
         .playCode = PlayCode::Screen1,
         .coverage = Coverage::Zone,
         .dbTotal = 13,
         .completion = ".7",
         .interception = ".04"},
        {.name = "hook against six backs in a 16 zone",
         .playCode = PlayCode::Hook,
         .alignment = 2,
         .coverage = Coverage::Zone,
         .dbTotal = 15,
         .completion = ".61",
         .interception = ".045"},
        {.name = "post against prevent and a man-covering S rated 1",
         .playCode = PlayCode::Post1,
         .receiverRating = 1,
         .call = DefensiveCall::Prevent,
         .coverage = Coverage::Man,
         .position = "S",
         .coverRating = 1,
         .completion = ".43",
         .interception = ".06"},
        {.name = "man coverage by a linebacker",
         .playCode = PlayCode::Out1,
         .coverage = Coverage::Man,
         .position = "OLB",
         .completion = ".6",
         .interception = ".04"},
        {.name = "option",
         .playCode = PlayCode::Option,
         .receiverRating = 2,
         .matchup = 10,
         .completion = ".65",
         .interception = ".04"},
    };
    // A new Fixture for each case keeps one case's settings from leaking into the next.
    for (const OddsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Game& g = f.g;
        g.options.ComputerRole = c.role;
        g.call.PlayCode = c.playCode;
        g.call.DeepPassClass = c.deepClass;
        g.call.DefensiveCall = c.call;
        g.call.Blitz = c.blitz;
        g.result.Matchup = c.matchup;
        // Row 13 is the defender whom the fixture's pass-defender chart always picks. Setting it
        // here lets ResolvePassOutcome run on its own, without the earlier draws of a full play.
        g.result.CoveringDefender = 13;
        PlayerRecord& qb = g.team[V].Players[1];
        qb.num(PF::CompletionRate) = c.completionRate;
        qb.num(PF::InterceptionCutoff) = c.interceptionCutoff;
        g.team[V].Players[5].num(PF::Rating1) = c.receiverRating;
        GameTeam& d = g.team[H];
        d.DefFormation = c.alignment;
        g.side[H].Coverage = c.coverage;
        d.DBTotal = c.dbTotal;
        d.Players[13].text(PT::Position1) = c.position;
        d.Players[13].num(PF::Rating1) = c.coverRating;
        d.Players[13].num(PF::InterceptionRating) = c.interceptionRating;
        // 0.99 is above completion plus interception in every case, so the outcome is always
        // Incomplete and only the chances are under test.
        g.rng.Script({0.99f});
        ResolvePassOutcome(g);
        // The worst case reaches .05 and .01, and the best reaches .8 and .1. These suggest the
        // chances are clamped, but the cases check only the printed values.
        EXPECT_EQ(FormatPicture(g.result.CompletionChance, ".###"), c.completion);
        EXPECT_EQ(FormatPicture(g.result.InterceptionChance, ".###"), c.interception);
        EXPECT_EQ(g.result.PassOutcome, PassOutcome::Incomplete);
    }
}

// Pins the exact boundaries of the outcome draw. A draw strictly below the completion chance
// completes. A draw from the completion chance up to completion plus interception, both ends
// included, is intercepted. Anything above that falls incomplete.
TEST(PassOdds, TheDrawAgainstBothChances) {
    // A fresh fixture for each probe. The first ResolvePassOutcome call only computes the chances
    // for this setup, so the second call can draw at an exact boundary.
    auto outcome = [](auto drawOf) {
        Fixture f;
        f.g.result.CoveringDefender = 13;
        f.g.rng.Script({0.99f});
        ResolvePassOutcome(f.g); // to read the chances
        const float cc = f.g.result.CompletionChance;
        const float ic = f.g.result.InterceptionChance;
        // The second resolve works out the same chances again, because nothing in the setup has
        // changed. The scripted draw therefore lands exactly where the lambda placed it.
        f.g.rng.Script({drawOf(cc, ic)});
        ResolvePassOutcome(f.g);
        return f.g.result.PassOutcome;
    };
    // The nearest float below cc is the largest draw that still completes.
    EXPECT_EQ(outcome([](float cc, float) { return std::nextafter(cc, 0.0f); }),
              PassOutcome::Complete);
    // A draw equal to the completion chance is no completion.
    EXPECT_EQ(outcome([](float cc, float) { return cc; }), PassOutcome::Intercepted);
    // cc + ic is the top edge of the interception band and is still inside it. With the baseline
    // that is 0.6 + 0.04.
    EXPECT_EQ(outcome([](float cc, float ic) { return cc + ic; }), PassOutcome::Intercepted);
    EXPECT_EQ(outcome([](float cc, float ic) { return std::nextafter(cc + ic, 1.0f); }),
              PassOutcome::Incomplete);
}

// The grade comes from passing yards divided by completions. For example, 1300/100 = 13.0 gives 2,
// 1299/100 gives 1, 1350/100 = 13.5 gives 3, and 1450/100 = 14.5 gives 4.
TEST(ClassifyQuarterback, YardsPerCompletion) {
    struct Case {
        float completions, yards;
        int grade;
    };
    // {0, 5000} shows that a quarterback with no completions gets grade 1 instead of a division by
    // zero. {200, 3000} shows that the ratio is what matters, not the totals, since 15.0 gives 4.
    const Case cases[] = {{100, 1300, 2}, {100, 1350, 3}, {100, 1450, 4},
                          {100, 1299, 1}, {0, 5000, 1},   {200, 3000, 4}};
    for (const Case& c : cases) {
        Fixture f;
        f.g.team[V].Players[1].num(PF::PassCompletions) = c.completions;
        f.g.team[V].Players[1].num(PF::PassingYards) = c.yards;
        ClassifyQuarterback(f.g);
        EXPECT_EQ(f.g.call.DeepPassClass, c.grade) << c.yards << "/" << c.completions;
    }
}

// ---- The gain ----

TEST(ComputePassGain, ChartMinimumsBlitzZoneAndCaps) {
    // One gain case. The column is written to all seven pass-type columns, so whichever play code
    // is chosen reads the same column. draws must match what ComputePassGain takes, no more and no
    // fewer.
    struct Case {
        const char* name;
        int playCode;
        int column;
        std::initializer_list<float> draws;
        int gain;
        int blitz = 0, coverage = 0, matchup = 0;
        // The receiver's ReceptionLong. The fixture's 99 is effectively no cap.
        float longest = 99;
        // The line of scrimmage. 98 and 20 put the goal line at 12 and 90 yards away respectively,
        // with the goal at 110.
        int ball = 40;
    };
    using namespace PlayCode;
    // Traced with chart yards = column - 10. A hook at column 13 charts 3 and is raised to 8, and
    // an out at column 12 charts 2 and is raised to 6. A post or flag at column 22 charts 12 and
    // becomes 22 with the draw for roll 2, or 21 with roll 1, which takes a fourth draw. A blitz
    // adds its roll and a bonus on the streak and the screen but not on the dump. With zone
    // coverage, a draw of 0.94 adds 15 and 0.93 adds nothing. A match-up of 10 with a draw of 0.51
    // gives 12 + 3.
    const Case cases[] = {
        {"hook below 8", Hook, 13, {0.5f, 0.5f, 0.5f}, 8},
        {"out below 6", Out2, 12, {0.5f, 0.5f, 0.5f}, 6},
        {"post below 20", Post1, 22, {0.5f, RollDraw(2, 2), 0.5f, 0.5f}, 22},
        {"flag below 20", Flag2, 22, {0.5f, RollDraw(1, 2), 0.5f, 0.5f}, 21},
        {"streak keeps the chart", Streak1, 15, {0.5f, 0.5f, 0.5f}, 5},
        {"screen loss", Screen1, 7, {0.5f, 0.5f, 0.5f}, -3},
        {"streak, two blitzers", Streak1, 15, {0.5f, RollDraw(6, 10), 0.5f, 0.5f}, 5 + 6 + 4, 2},
        {"screen against a blitz", Screen2, 15, {0.5f, RollDraw(2, 10), 0.5f, 0.5f}, 5 + 2 + 3, 1},
        {"dump against a blitz", Dump1, 15, {0.5f, 0.5f, 0.5f}, 5, 2},
        {"zone bonus", Hook, 22, {0.5f, 0.94f, 0.5f, 0.5f}, 27, 0, Coverage::Zone},
        {"no zone bonus", Hook, 22, {0.5f, 0.93f, 0.5f, 0.5f}, 12, 0, Coverage::Zone},
        {"match-up", Hook, 22, {0.5f, 0.51f, 0.5f}, 15, 0, 0, 10},
        {"longest caps", Streak1, 50, {0.5f, 0.5f, 0.5f}, 18, 0, 0, 0, 18},
        {"breaks away for his longest", Dump1, 12, {0.5f, 0.5f, 0.99f}, 18, 0, 0, 0, 18},
        {"one yard into the end zone", Streak1, 50, {0.5f, 0.5f, 0.5f}, 13, 0, 0, 0, 99, 98},
        {"column beyond the chart", Hook, 300, {0.5f, 0.5f, 0.5f}, 74, 0, 0, 0, 99, 0 + 20},
    };
    // Each case also checks that every scripted draw was used and that the column label shows the
    // receiver's column for the play. The label check also applies to the out-of-chart column 300.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Game& g = f.g;
        // SetBall comes before the gain because the gain is limited by the distance to the goal
        // line, as the "one yard into the end zone" case shows. From 98 the streak's 40 chart
        // yards become 13.
        f.SetBall(c.ball);
        g.call.PlayCode = c.playCode;
        g.call.Blitz = c.blitz;
        g.side[H].Coverage = c.coverage;
        g.result.Matchup = c.matchup;
        PlayerRecord& receiver = g.team[V].Players[5];
        for (int field : {PF::HookColumn, PF::OutColumn, PF::DumpColumn, PF::ScreenColumn,
                          PF::PostColumn, PF::FlagColumn, PF::StreakColumn})
            receiver.num(field) = static_cast<float>(c.column);
        receiver.num(PF::ReceptionLong) = c.longest;
        g.rng.Script(c.draws);
        ComputePassGain(g);
        EXPECT_EQ(g.result.Gain, c.gain);
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
        EXPECT_TRUE(f.window.Called("SetColumnLabel(" + PlainNumber(float(c.column)) + ")"));
    }
}

// ---- Whole passing plays ----

TEST(PassPlay, Completion) {
    Fixture f;
    Game& g = f.g;
    g.state.YardsToGo = 15;
    f.ScriptPass(0.1f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::Complete);
    EXPECT_EQ(g.screen.DisplayText, "Vis1 fires it over the middle to V5 Vis5 who picks up a "
                                    "gain of 12...brought down by H13 Home13.");
    // The odds labels show completion, interception and sack chance, each cut to its leading
    // digits. Here they come from the fixture's quarterback rates.
    EXPECT_TRUE(f.window.Called("SetOddsLabels(.6,.04,.01)"));
    EXPECT_EQ(g.state.BallPosition, 52);
    EXPECT_EQ(g.state.Down, 2);
    EXPECT_EQ(g.state.YardsToGo, 3);
    EXPECT_EQ(g.state.YardsToGoal, 58);
    // The clock checked after the play.
    EXPECT_EQ(g.state.QuarterSeconds, 126); // 22 + roll 4 of a completion
    EXPECT_EQ(f.Stat(V, 1, SC::PassAttempts), 1);
    EXPECT_EQ(f.Stat(V, 1, SC::PassCompletions), 1);
    EXPECT_EQ(f.Stat(V, 1, SC::PassingYards), 12);
    EXPECT_EQ(f.Stat(V, 5, SC::Catches), 1);
    EXPECT_EQ(f.Stat(V, 5, SC::ReceivingYards), 12);
    EXPECT_EQ(f.Stat(V, 5, SC::ReceptionLong), 12);
    EXPECT_EQ(f.Stat(H, 13, SC::Tackles), 1);
    EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
}

// A screen at column 7 charts -3. Passing and receiving yards both take the loss, while
// ReceptionLong, set earlier to 9, must not drop to -3.
TEST(PassPlay, CompletionForALossLeavesTheLongestAlone) {
    Fixture f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::Screen1;
    g.side[V].GameStats[5][SC::ReceptionLong] = 9;
    g.team[V].Players[5].num(PF::ScreenColumn) = 7;
    // Only the last draw differs from the completion test. It chooses the "covered by" wording,
    // where the others produce "brought down by" or "tackled by".
    f.ScriptPass(0.1f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f});
    PassPlay(g);
    EXPECT_EQ(g.screen.DisplayText,
              "A little screen pass to V5 Vis5...for a gain of -3..covered by H13 Home13.");
    EXPECT_EQ(g.state.BallPosition, 37);
    EXPECT_EQ(g.state.YardsToGo, 13);
    EXPECT_EQ(f.Stat(V, 1, SC::PassingYards), -3);
    EXPECT_EQ(f.Stat(V, 5, SC::ReceivingYards), -3);
    EXPECT_EQ(f.Stat(V, 5, SC::ReceptionLong), 9);
}

// From the second down with 10 to go, the 12-yard hook passes the line. The down resets to 1 and
// 10, and the visitors' passing first-down tally rises. The final draw of 0.9 gives the "tackled
// by" wording.
TEST(PassPlay, FirstDown) {
    Fixture f;
    Game& g = f.g;
    g.state.Down = 2;
    f.ScriptPass(0.1f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::FirstDown);
    EXPECT_EQ(g.screen.DisplayText, "Vis1 fires it over the middle to V5 Vis5 who picks up a "
                                    "gain of 12...tackled by H13 Home13.\r\nFirstdown on the "
                                    "play.");
    EXPECT_EQ(g.state.BallPosition, 52);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(g.state.YardsToGo, 10);
    EXPECT_EQ(g.tally[V].FirstDownsPassing, 1);
}

// On third down the play is narrated as a completion first, and then the short gain turns the ball
// over on downs at the spot. Home takes it first and 10 at the 52.
TEST(PassPlay, ThirdDownCompletionShortIsToldThenTurnedOver) {
    Fixture f;
    Game& g = f.g;
    g.state.Down = 3;
    g.state.YardsToGo = 15;
    f.ScriptPass(0.1f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    PassPlay(g);
    // rfind with a start of 0 checks only that the narration begins with the pass text.
    EXPECT_EQ(g.screen.DisplayText.rfind("Vis1 fires", 0), 0u);
    EXPECT_EQ(g.state.Possession, H);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(g.state.YardsToGo, 10);
    EXPECT_EQ(g.state.BallPosition, 52);
}

// From the 100 the hook's 12 chart yards are cut to 11, one yard past the goal line. Only six
// draws follow the outcome here, one fewer than a completion in the field, because a scoring catch
// takes no fumble check.
TEST(PassPlay, TouchdownPass) {
    Fixture f;
    Game& g = f.g;
    f.SetBall(100);
    g.state.Quarter = 2;
    // At 890 seconds the play runs past 900. The half ends only after the convert, so the
    // narration must not show Half Over yet.
    g.state.QuarterSeconds = 890; // no end of the half before the convert
    f.ScriptPass(0.1f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::Touchdown);
    EXPECT_EQ(g.result.Gain, 11);
    EXPECT_EQ(g.state.Score[V], 6);
    EXPECT_EQ(g.state.ScoringPlays, 1);
    // Scoring-log row 1 holds, in order, the score type, the scoring team, the quarter, the
    // second, the yards, the scorer and the passer. "2" is the type the pass touchdowns in these
    // tests record.
    EXPECT_EQ(f.Log(1, 1), "2");
    EXPECT_EQ(f.Log(1, 2), "Visitors City");
    // The pass ran the half out: it scored in the second quarter, at its end.
    EXPECT_EQ(f.Log(1, 3), "2");
    EXPECT_EQ(f.Log(1, 4), "900");
    EXPECT_EQ(f.Log(1, 5), "11");
    EXPECT_EQ(f.Log(1, 6), "Vis5");
    EXPECT_EQ(f.Log(1, 7), "Vis1");
    EXPECT_EQ(f.Stat(V, 1, SC::PassTouchdowns), 1);
    EXPECT_EQ(f.Stat(V, 5, SC::ReceivingTouchdowns), 1);
    EXPECT_EQ(f.Stat(H, 13, SC::Tackles), 0); // nobody tackles a touchdown
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConvertChoice);
    EXPECT_EQ(Occurrences(g.screen.DisplayText, "\r\nTouchdown!"), 1);
    EXPECT_EQ(Occurrences(g.screen.DisplayText, "Half Over"), 0);
}

// The computer's touchdown pass on the last play of the half: its convert ends the half, and the
// end of the snap does not end it a second time.
TEST(PassPlay, ComputerTouchdownOnTheLastPlayOfTheHalfEndsItOnce) {
    // With the computer on both sides, the convert is attempted within PassPlay. It uses the two
    // draws beyond the human version's six and clears the pending touchdown.
    Fixture f;
    Game& g = f.g;
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    f.SetBall(100);
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 895;
    f.ScriptPass(0.1f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::Touchdown);
    // At least 6 rather than exactly 6, because the scripted convert may add points.
    EXPECT_GE(g.state.Score[V], 6);
    EXPECT_EQ(g.result.TouchdownFlag, 0); // the computer's try is made
    EXPECT_EQ(Occurrences(g.screen.DisplayText, "Half Over"), 1);
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::HalfOver);
}

// A draw of 0.95 is above 0.6 + 0.04, so the pass falls incomplete. Two more draws follow, and the
// ball stays at the 40 on second and 10. The pass still counts as an attempt, and the covering
// defender is credited with no tackle.
TEST(PassPlay, Incompletion) {
    Fixture f;
    Game& g = f.g;
    f.ScriptPass(0.95f, {0.5f, 0.5f});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::Incomplete);
    EXPECT_EQ(g.screen.DisplayText, "Vis1 looks over the middle to V5 Vis5....just out of his "
                                    "reach.  Good coverage on the play by H13 Home13.");
    EXPECT_EQ(g.state.BallPosition, 40);
    EXPECT_EQ(g.state.Down, 2);
    EXPECT_EQ(g.state.YardsToGo, 10);
    EXPECT_EQ(f.Stat(V, 1, SC::PassAttempts), 1);
    EXPECT_EQ(f.Stat(V, 1, SC::PassCompletions), 0);
    EXPECT_EQ(f.Stat(H, 13, SC::Tackles), 0);
    EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
}

// A draw of 0.62 lies between .6 and .64, so the pass is intercepted. The hook's 12 yards put the
// catch at the 52. Column 25 returns it 15 yards toward the visitors' goal, which leaves the home
// team first and 10 at the 43.
TEST(PassPlay, InterceptionReturned) {
    Fixture f;
    Game& g = f.g;
    f.ScriptPass(0.62f, {0.5f, 0.5f, RollDraw(8, 15), 0.5f});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::Interception);
    EXPECT_EQ(g.screen.DisplayText, "Vis1 looks over the middle to V5 Vis5 H13 Home13 steps in "
                                    "front of him for an interception at the 52....returns the "
                                    "ball 15 yards");
    EXPECT_EQ(g.state.Possession, H);
    EXPECT_EQ(g.state.BallPosition, 43);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(g.state.YardsToGo, 10);
    EXPECT_EQ(f.Stat(V, 1, SC::PassAttempts), 1);
    EXPECT_EQ(f.Stat(V, 1, SC::InterceptionsThrown), 1);
    EXPECT_EQ(f.Stat(H, 13, SC::Interceptions), 1);
    EXPECT_EQ(f.Stat(H, 13, SC::InterceptionReturnYards), 15);
    EXPECT_EQ(f.Stat(H, 13, SC::InterceptionReturnLong), 15);
}

TEST(PassPlay, InterceptionReturnedForATouchdown) {
    Fixture f;
    Game& g = f.g;
    // Column 84 charts 74 yards, which is more than the distance to the goal, so the return is cut
    // to one yard past the goal line.
    g.team[H].Players[13].num(PF::InterceptionReturnColumn) = 84;
    f.ScriptPass(0.62f, {0.5f, 0.5f, RollDraw(8, 15), 0.5f});
    PassPlay(g);
    EXPECT_EQ(g.result.ReturnYards, 59); // one yard past the goal line from the 58
    EXPECT_EQ(g.state.Score[H], 6);
    // Interception-return touchdowns are logged with type "10", while passing touchdowns use "2".
    EXPECT_EQ(f.Log(1, 1), "10");
    EXPECT_EQ(f.Log(1, 2), "Home City");
    EXPECT_EQ(f.Log(1, 5), "59");
    EXPECT_EQ(f.Log(1, 6), "Home13");
    EXPECT_EQ(f.Stat(H, 13, SC::InterceptionReturnYards), 59);
    EXPECT_EQ(f.Stat(H, 13, SC::InterceptionReturnTouchdowns), 1);
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConvertChoice);
    EXPECT_NE(g.screen.DisplayText.find("yards...he runs it back for a touchdown!"),
              std::string::npos);
}

// A streak from the 80 charts 35 yards to 115, so the catch is made inside the home team's end
// zone, narrated as the -10. Being tackled there is a touchback, and home starts at its own 25,
// which is ball position 85.
TEST(PassPlay, InterceptionInTheEndZone) {
    Fixture f;
    Game& g = f.g;
    f.SetBall(80);
    g.call.PlayCode = PlayCode::Streak1;
    g.result.ReturnYards = 23; // an earlier play's return must not count for this one
    // The longest return of 5 must survive an interception returned for 0 yards.
    g.side[H].GameStats[13][SC::InterceptionReturnLong] = 5;
    f.ScriptPass(0.29f, {0.5f, 0.5f, RollDraw(10, 20)});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::Interception);
    EXPECT_EQ(g.screen.DisplayText,
              "Vis1 rears back and throws deep to a streaking V5 Vis5 and it is intercepted by "
              "the defense....H13 Home13 comes up with the ball at the -10....Tackled in the "
              "end zone");
    EXPECT_EQ(g.state.Possession, H);
    EXPECT_EQ(g.state.BallPosition, 85); // first and 10 on the own 25
    EXPECT_EQ(g.state.YardsToGoal, 85);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(g.state.YardsToGo, 10);
    EXPECT_EQ(f.Stat(H, 13, SC::Interceptions), 1);
    EXPECT_EQ(f.Stat(H, 13, SC::InterceptionReturnYards), 0);
    EXPECT_EQ(f.Stat(H, 13, SC::InterceptionReturnLong), 5);
}

// The draws of a sacked pass: no fumbled snap, rusher in slot 1, sack, defender, incomplete.
void ScriptSack(Fixture& f, float penaltyDraw = 0.5f) {
    // The third draw of 0.0 brings the sack, and 0.95 after the defender roll is the incomplete
    // outcome still drawn behind it. penaltyDraw lets a caller call a flag. The last two draws are
    // left for whatever follows.
    f.g.rng.Script({0.9f, 0.05f, 0.0f, 0.5f, 0.95f, penaltyDraw, 0.5f, 0.5f});
}

// SackLossColumn 17 charts a loss of 7 from the 40, so the ball moves to the 33 with 77 to the
// goal. Second and 17 follows. The sack credits the pass rusher at row 13 and counts no pass
// attempt for the quarterback.
TEST(PassPlay, Sack) {
    Fixture f;
    Game& g = f.g;
    ScriptSack(f);
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::Sack);
    EXPECT_EQ(g.result.PassOutcome, PassOutcome::Sacked);
    EXPECT_EQ(g.screen.DisplayText, "V1 Vis1 is sacked by Home13 for a loss of 7");
    EXPECT_EQ(g.state.BallPosition, 33);
    EXPECT_EQ(g.state.YardsToGoal, 77);
    EXPECT_EQ(g.state.Down, 2);
    EXPECT_EQ(g.state.YardsToGo, 17);
    EXPECT_EQ(f.Stat(H, 13, SC::Sacks), 1);
    EXPECT_EQ(f.Stat(V, 1, SC::PassAttempts), 0);
}

TEST(PassPlay, SackOnAPassDrawnForATouchdownScoresNothingAndEndsTheHalf) {
    Fixture f;
    Game& g = f.g;
    f.SetBall(100);
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 890;
    // The sack comes first; the pass drawn behind it would have been a touchdown catch.
    g.rng.Script({0.9f, 0.05f, 0.0f, 0.5f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::Sack);
    EXPECT_EQ(g.result.TouchdownFlag, 0);
    EXPECT_EQ(g.result.FirstDownFlag, 0);
    EXPECT_EQ(g.state.Score[V], 0);
    EXPECT_NE(g.state.PendingChoice, PendingChoice::ConvertChoice);
    // The play ran the half out: with no touchdown waiting, the half ends on it.
    EXPECT_EQ(Occurrences(g.screen.DisplayText, "Half Over"), 1);
}

// With the penalty draw at 0.0, a flag would be called. The sack discards it, so the narration
// shows no penalty and PenaltyOnPlay stays 0.
TEST(PassPlay, SackBeatsAPenaltyThatThenHoldsNothing) {
    Fixture f;
    Game& g = f.g;
    g.state.Quarter = 1;
    g.state.QuarterSeconds = 890;
    ScriptSack(f, 0.0f); // the penalty draw calls a flag on the visitors
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::Sack);
    EXPECT_EQ(g.screen.DisplayText.find("Penalty"), std::string::npos);
    EXPECT_EQ(g.penalty.PenaltyOnPlay, 0);
    // The period ends on the sack: no flag is left to hold the clock at 14:59.
    EXPECT_EQ(g.state.Quarter, 2);
    EXPECT_EQ(g.state.QuarterSeconds, 0);
}

// A 7-yard sack from the 5 takes the visitors behind their own goal line at 0. From the 105 it
// takes home past 110. Either way the defence scores 2 and the log records type "8". The two
// messages differ by a space after the line break, and each case checks for its own form.
TEST(PassPlay, SackForASafetyInBothDirections) {
    struct Case {
        int side, ball, down;
        const char* message;
    };
    const Case cases[] = {{V, 5, 3, "\r\n Safety touch"}, {H, 105, 2, "\r\nSafety touch"}};
    for (const Case& c : cases) {
        // The side is printed as a number in the trace, since this case has no name field.
        SCOPED_TRACE(c.side);
        Fixture f;
        Game& g = f.g;
        f.Possess(c.side, c.ball);
        g.state.Down = c.down;
        ScriptSack(f);
        PassPlay(g);
        const int scoring = OtherSide(c.side);
        EXPECT_EQ(g.state.Score[scoring], 2);
        EXPECT_EQ(f.Log(1, 1), "8");
        EXPECT_EQ(f.Log(1, 2), g.team[scoring].Name);
        EXPECT_EQ(f.Stat(scoring, 13, SC::Sacks), 1);
        EXPECT_EQ(g.result.PassOutcome, PassOutcome::Sacked);
        EXPECT_EQ(g.state.PendingChoice, PendingChoice::SafetyChoice);
        // Not handed over on downs: the restart choice decides.
        EXPECT_EQ(g.state.Possession, c.side);
        EXPECT_EQ(g.state.Down, c.down);
        EXPECT_NE(g.screen.DisplayText.find(c.message), std::string::npos);
    }
}

// With the computer on both sides, the safety does not wait for a choice. Home kicks off at once,
// and kicker row 20 at column 70 kicks 60 yards.
TEST(PassPlay, SafetyWithTheComputerOnBothSidesIsRestartedAtOnce) {
    Fixture f;
    Game& g = f.g;
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    f.Possess(V, 5);
    // The home team kicks off: kicker row 20 (60 yards), visitors' returners rows 21, 22.
    g.team[H].Lineup.at(Specialist::KickoffKicker, SpecialFormation::Specialists,
                        Unit::SpecialTeams) = 20;
    g.team[H].Players[20].num(PF::KickoffColumn) = 70;
    // Both returner slots point to row 21, so whichever slot is drawn, the same returner and his
    // column 30 are used.
    for (int slot : {Specialist::KickoffReturner1, Specialist::KickoffReturner2})
        g.team[V].Lineup.at(slot, SpecialFormation::Specialists, Unit::SpecialTeams) = 21;
    g.team[V].Players[21].num(PF::KickoffReturnColumn) = 30;
    g.team[V].Players[21].num(PF::KickoffReturnLong) = 99;
    ScriptSack(f);
    PassPlay(g);
    EXPECT_EQ(g.state.Score[H], 2);
    EXPECT_NE(g.state.PendingChoice, PendingChoice::SafetyComputerReceives);
    EXPECT_NE(g.screen.DisplayText.find("KO is 60 yards..."), std::string::npos);
    // The visitors, scored against, received; play goes on in the field.
    EXPECT_EQ(g.state.Possession, V);
    // Only a range is checked, because the return depends on draws this test does not script
    // beyond ScriptSack.
    EXPECT_GE(g.state.BallPosition, 1);
    EXPECT_LE(g.state.BallPosition, 109);
    EXPECT_EQ(g.state.Down, 1);
    EXPECT_EQ(f.Stat(H, 20, SC::Kickoffs), 1);
}

// A completed screen at column 6 loses 4 yards. For the visitors at the 2 that ends at -2, and for
// home at the 108 it ends at 112, so both sides' own end zones are exercised. The completion still
// stands, with its -4 yards.
TEST(PassPlay, CatchForALossBehindTheOwnGoalLineIsASafety) {
    struct Case {
        int side, ball;
    };
    for (const Case& c : {Case{V, 2}, Case{H, 108}}) {
        SCOPED_TRACE(c.side);
        Fixture f;
        Game& g = f.g;
        f.Possess(c.side, c.ball);
        g.call.PlayCode = PlayCode::Screen1;
        // offense() is used because the side with the ball changes from case to case.
        g.offense().Players[5].num(PF::ScreenColumn) = 6; // a loss of 4
        f.ScriptPass(0.1f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        PassPlay(g);
        EXPECT_EQ(g.result.PassCase, PassCase::Complete);
        EXPECT_EQ(g.state.Score[OtherSide(c.side)], 2);
        EXPECT_EQ(f.Log(1, 1), "8");
        EXPECT_EQ(g.state.PendingChoice, PendingChoice::SafetyChoice);
        EXPECT_EQ(g.state.Down, 1); // no down is spent: the restart decides
        EXPECT_EQ(f.Stat(c.side, 1, SC::PassingYards), -4);
        EXPECT_NE(g.screen.DisplayText.find("gain of -4"), std::string::npos);
    }
}

// The sack uses part of the 30 seconds left, and the computer's kickoff uses the rest. The half
// must be declared over exactly once across the two plays, not once by each.
TEST(PassPlay, SafetyRestartKickoffEndsThePeriodOnlyOnce) {
    Fixture f;
    Game& g = f.g;
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 870; // the sack leaves a few seconds; the kickoff runs them out
    f.Possess(V, 5);
    ScriptSack(f);
    // Queued after ScriptSack's eight draws, so these are taken by the kickoff that follows the
    // safety.
    g.rng.Script({RollDraw(1, 5), 0.5f, 0.5f}); // the kickoff: 11 seconds run the half out
    PassPlay(g);
    EXPECT_EQ(g.state.Score[H], 2);
    EXPECT_EQ(g.state.Quarter, 3);
    EXPECT_EQ(Occurrences(g.screen.DisplayText, "Half Over"), 1);
}

TEST(PassPlay, FumbledSnap) {
    Fixture f;
    Game& g = f.g;
    // A first draw of 0.001 fumbles the snap before any pass draw. The next draws pick the
    // recovering side and row 16, with home recovering. No odds are shown and no pass attempt is
    // counted.
    g.rng.Script({0.001f, 0.5f, RollDraw(4, 7), 0.5f});
    PassPlay(g);
    EXPECT_EQ(g.screen.DisplayText, "There is a fumble on the snap.  Recovered by the defense.  "
                                    "H16 Home16 comes up with the ball.");
    EXPECT_EQ(g.state.Possession, H);
    EXPECT_FALSE(f.window.Called("SetOddsLabels(.6,.04,.01)"));
    EXPECT_EQ(f.Stat(V, 1, SC::PassAttempts), 0);
}

TEST(PassPlay, FumbleAfterTheCatchRecoveredByTheOffense) {
    Fixture f;
    Game& g = f.g;
    g.state.YardsToGo = 15;
    g.team[V].Players[5].num(PF::FumbleRate) = 1;
    // FumbleRate 1 makes the fumble certain. The 0.9 draw gives the recovery to the offence, and
    // RollDraw(11, 12) picks row 11. The catch keeps its 12 yards, so it is second and 3 at the
    // 52, and the completion is counted.
    f.ScriptPass(0.1f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, RollDraw(11, 12)});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::CompleteFumble);
    EXPECT_EQ(g.screen.DisplayText, "Vis1 fires it over the middle to V5 Vis5 who picks up a "
                                    "gain of 12...brought down by H13 Home13.\r\nFumble!\r\n"
                                    "Fumble recovered for offense by V11 Vis11");
    EXPECT_EQ(g.state.Possession, V);
    EXPECT_EQ(g.state.BallPosition, 52);
    EXPECT_EQ(g.state.Down, 2);
    EXPECT_EQ(g.state.YardsToGo, 3);
    EXPECT_EQ(f.Stat(V, 1, SC::PassCompletions), 1);
    EXPECT_EQ(f.Stat(V, 1, SC::PassingYards), 12);
    EXPECT_EQ(f.Stat(V, 5, SC::Fumbles), 1);
    EXPECT_EQ(f.Stat(V, 11, SC::FumbleReturns), 1);
}

TEST(PassPlay, FumbleAfterTheCatchRecoveredByTheDefense) {
    Fixture f;
    Game& g = f.g;
    g.state.YardsToGo = 15;
    g.team[V].Players[5].num(PF::FumbleRate) = 1;
    // Here the draw of 0.5 gives the recovery to the defence. RollDraw(6, 12) picks row 18, who
    // returns 5 yards at column 15 from the 52 to the 47.
    f.ScriptPass(0.1f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, RollDraw(6, 12), 0.5f});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::CompleteFumble);
    EXPECT_NE(g.screen.DisplayText.find("\r\nFumble!  Recovered by defence...Home18...return "
                                        "of 5 yards"),
              std::string::npos);
    EXPECT_EQ(g.state.Possession, H);
    EXPECT_EQ(g.state.BallPosition, 47);
    EXPECT_EQ(g.state.Down, 1);
    // A catch fumbled to the defence counts no attempt, catch or yards, only the fumble.
    EXPECT_EQ(f.Stat(V, 1, SC::PassAttempts), 0); // a lost fumble counts no pass
    EXPECT_EQ(f.Stat(V, 5, SC::Catches), 0);
    EXPECT_EQ(f.Stat(V, 5, SC::Fumbles), 1);
    EXPECT_EQ(f.Stat(H, 18, SC::FumbleReturnYards), 5);
}

TEST(PassPlay, OptionThrown) {
    Fixture f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::Option;
    g.state.YardsToGo = 15;
    // The third draw is the option's roll, which here does not force a run, and RollDraw(3, 12) is
    // the draw after the no-sack draw. The rest follow the usual path of a completed pass. An
    // option reaches a different completion chance, .66, and a different tackler, row 15.
    g.rng.Script({0.9f, 0.05f, RollDraw(5, 5), 0.99f, RollDraw(3, 12), 0.1f, 0.5f, 0.5f, 0.5f, 0.5f,
                  0.5f, 0.5f, 0.5f});
    PassPlay(g);
    EXPECT_EQ(g.result.QBForcedRun, 0);
    EXPECT_EQ(g.result.PassCase, PassCase::Complete);
    EXPECT_EQ(g.screen.DisplayText,
              "Vis1 rolls out and finds V5 Vis5 open for a gain of 5...brought down by H15 "
              "Home15.");
    EXPECT_TRUE(f.window.Called("SetOddsLabels(.66,.04,.01)"));
    EXPECT_EQ(f.Stat(H, 15, SC::Tackles), 1);
}

TEST(PassPlay, OptionForcedRunChecksTheEndOfPeriodOnce) {
    Fixture f;
    Game& g = f.g;
    g.call.PlayCode = PlayCode::Option;
    // Mobility 5 together with the roll of 4 forces the run, as the comment below traces.
    g.team[V].Players[1].num(PF::QBMobility) = 5;
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 890;
    // A leftover sack chance from an earlier pass. It shows up as .06 in the first odds labels
    // because no sack is drawn on a forced run.
    g.result.SackChance = 0.06f;
    // Forced (5 + 4), the Middle run; then the run's own snap: no fumbled snap.
    g.rng.Script({0.9f, 0.05f, RollDraw(4, 5), RollDraw(4, 7), 0.5f, 0.5f, 0.9f});
    PassPlay(g);
    EXPECT_EQ(g.result.PassCase, PassCase::ForcedRun);
    EXPECT_EQ(g.call.PlayCode, PlayCode::Middle);
    // The forced run becomes a Middle run by the quarterback, row 1.
    EXPECT_EQ(g.call.SelectedPlayer, 1);
    EXPECT_EQ(g.result.QBForcedRun, 0); // the flag lasts for its snap
    EXPECT_EQ(g.screen.DisplayText.rfind("V1 Vis1 forced to run.V1 Vis1 ", 0), 0u);
    EXPECT_EQ(f.Stat(V, 1, SC::Carries), 1);
    EXPECT_EQ(f.Stat(V, 1, SC::PassAttempts), 0);
    // The odds of the pass are shown, then cleared by the run (the sack chance of the last
    // pass is left as it was: none was drawn).
    std::vector<std::string> odds;
    // Collects every odds-label call in order, so the test can check that the pass odds were shown
    // and then blanked.
    for (const std::string& call : f.window.calls)
        if (call.rfind("SetOddsLabels", 0) == 0) odds.push_back(call);
    EXPECT_EQ(odds, (std::vector<std::string>{"SetOddsLabels(.62,.04,.06)", "SetOddsLabels(,,)"}));
    EXPECT_EQ(g.state.Quarter, 3);
    EXPECT_EQ(Occurrences(g.screen.DisplayText, "Half Over"), 1);
}

TEST(PassPlay, ForcedRunStillDrawsThePassItDiscards) {
    // Between the forced run and the run's own snap the pass is drawn as if thrown: its outcome,
    // a completion's gain and fumble check, and the penalty. The run's snap check then takes
    // the next draw, which fumbles the snap here; one draw too few or too many would not.
    struct Case {
        const char* name;
        float outcome;
        std::vector<float> discarded; // after the outcome: gain, fumble and penalty draws
        int passOutcome;
        int ball = 40;
    };
    // The count of discarded draws varies with the outcome. An incompletion takes one, a
    // completion in the field takes five, and a completion from the 80 that would score takes
    // four, with no fumble check. If any count were wrong, the run's snap would not meet its 0.001
    // draw.
    const Case cases[] = {
        {"incomplete", 0.99f, {0.99f}, PassOutcome::Incomplete},
        {"complete", 0.1f, {0.5f, 0.5f, 0.5f, 0.5f, 0.99f}, PassOutcome::Complete},
        // A discarded catch that would have scored: no fumble check, no convert to come.
        {"complete into the end zone", 0.1f, {0.5f, 0.5f, 0.5f, 0.99f}, PassOutcome::Complete, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Game& g = f.g;
        f.Possess(V, c.ball);
        g.call.PlayCode = PlayCode::Option;
        g.team[V].Players[1].num(PF::QBMobility) = 5;
        g.rng.Script({0.9f, 0.05f, RollDraw(4, 5), RollDraw(4, 7), c.outcome});
        // Queued one draw at a time, since the cases keep the discarded draws in a vector, not an
        // initializer list.
        for (float draw : c.discarded) g.rng.Script({draw});
        // A lost fumble on the run's snap is the visible sign that every draw landed in place.
        g.rng.Script({0.001f, 0.5f, RollDraw(4, 7), 0.5f}); // the run's fumbled snap, lost
        PassPlay(g);
        EXPECT_EQ(g.result.PassCase, PassCase::ForcedRun);
        EXPECT_EQ(g.result.PassOutcome, c.passOutcome);
        EXPECT_NE(g.screen.DisplayText.find("V1 Vis1 forced to run.There is a fumble on the snap."),
                  std::string::npos);
        EXPECT_EQ(g.state.Possession, H);
        // No draw is left over, which proves the exact count of discarded draws.
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u);
        // The discarded pass leaves no touchdown or first down behind for a window to act on.
        EXPECT_EQ(g.result.TouchdownFlag, 0);
        EXPECT_EQ(g.result.FirstDownFlag, 0);
        EXPECT_EQ(g.state.Score[V], 0);
    }
}

} // namespace

namespace {

// ---- Finishing a pass whose penalty was declined ----

// A pass left as the driver leaves it in its penalty ending: narrated, nothing recorded.
void LeavePass(Fixture& f, int outcome, int gain, int down, int toGo) {
    // The snap's possession is copied from the state, as it would be at the snap.
    Game& g = f.g;
    g.snap.Possession = g.state.Possession;
    g.state.Down = down;
    g.state.YardsToGo = toGo;
    g.result.PassOutcome = outcome;
    g.result.Gain = gain;
    g.result.CoveringDefender = 13;
    // Clears what an earlier play might have left, so only this pass's values are finished.
    g.result.ReturnYards = 0;
    g.result.TouchdownFlag = 0;
    g.result.FirstDownFlag = 0;
    // Sets the touchdown and first-down flags from the gain, so FinishPassAfterDeclinedPenalty
    // finds them as the play would have left them.
    CheckTouchdownOrFirstDown(g);
}

// Each block takes one outcome through FinishPassAfterDeclinedPenalty. Stats, downs, tallies and
// scores are recorded only at this step, never by LeavePass.
TEST(FinishPassAfterDeclinedPenalty, EachOutcome) {
    {
        SCOPED_TRACE("incomplete");
        Fixture f;
        LeavePass(f, PassOutcome::Incomplete, 0, 2, 6);
        FinishPassAfterDeclinedPenalty(f.g);
        EXPECT_EQ(f.g.state.Down, 3);
        EXPECT_EQ(f.g.state.YardsToGo, 6);
        EXPECT_EQ(f.Stat(V, 1, SC::PassAttempts), 1);
    }
    {
        SCOPED_TRACE("third-down completion short of the line");
        Fixture f;
        LeavePass(f, PassOutcome::Complete, 4, 3, 6);
        FinishPassAfterDeclinedPenalty(f.g);
        EXPECT_EQ(f.g.state.Possession, H);
        // On third and 6, the 4-yard catch from the 40 falls short. Home takes over at the 44.
        EXPECT_EQ(f.g.state.BallPosition, 44);
        EXPECT_EQ(f.g.state.Down, 1);
        EXPECT_EQ(f.g.state.YardsToGo, 10);
        EXPECT_EQ(f.Stat(V, 5, SC::ReceivingYards), 4);
        EXPECT_EQ(f.Stat(H, 13, SC::Tackles), 1);
    }
    {
        SCOPED_TRACE("first down");
        Fixture f;
        LeavePass(f, PassOutcome::Complete, 12, 2, 6);
        FinishPassAfterDeclinedPenalty(f.g);
        // Only the first-down line is narrated here, because the pass itself was narrated before
        // the penalty.
        EXPECT_EQ(f.g.screen.DisplayText, "\r\nFirstdown on the play.");
        EXPECT_EQ(f.g.state.BallPosition, 52);
        EXPECT_EQ(f.g.state.Down, 1);
        EXPECT_EQ(f.g.state.YardsToGo, 10);
        EXPECT_EQ(f.g.tally[V].FirstDownsPassing, 1);
    }
    {
        SCOPED_TRACE("touchdown");
        Fixture f;
        f.SetBall(100);
        // From the 100, an 11-yard gain reaches 111, which CheckTouchdownOrFirstDown marks as a
        // touchdown. The touchdown is not also counted as a passing first down.
        LeavePass(f, PassOutcome::Complete, 11, 1, 10);
        FinishPassAfterDeclinedPenalty(f.g);
        EXPECT_EQ(f.g.screen.DisplayText, "\r\nTouchdown!");
        EXPECT_EQ(f.g.state.Score[V], 6);
        EXPECT_EQ(f.Log(1, 1), "2");
        EXPECT_EQ(f.g.tally[V].FirstDownsPassing, 0);
        EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::ConvertChoice);
    }
    {
        SCOPED_TRACE("intercepted");
        Fixture f;
        LeavePass(f, PassOutcome::Intercepted, 0, 1, 10);
        // Set after LeavePass so that the return starts from the catch spot. The single draw is
        // the return, and column 25 takes 15 yards from the 58 to the 43.
        f.SetBall(58); // the narration put the ball where the pass was caught
        f.g.rng.Script({0.5f});
        FinishPassAfterDeclinedPenalty(f.g);
        EXPECT_EQ(f.g.state.Possession, H);
        EXPECT_EQ(f.g.state.BallPosition, 43);
        EXPECT_EQ(f.Stat(V, 1, SC::InterceptionsThrown), 1);
        EXPECT_EQ(f.Stat(V, 1, SC::PassAttempts), 1); // counted once
        EXPECT_EQ(f.Stat(H, 13, SC::InterceptionReturnYards), 15);
    }
}

// ScorePassingTouchdown takes the clock, the gain and the players straight from the state. Home at
// quarter 3, 412 seconds, gives the row as written, with receiver row 5 from the selected player
// and passer row 1.
TEST(ScorePassingTouchdown, LogRowOfTheHomeTeam) {
    Fixture f;
    Game& g = f.g;
    f.Possess(H, 30);
    g.state.Quarter = 3;
    g.state.QuarterSeconds = 412;
    g.result.Gain = 34;
    // The computer plays only the visitors, so the home touchdown waits for a human convert
    // choice.
    g.options.ComputerRole = ComputerRole::ComputerVisitors;
    ScorePassingTouchdown(g);
    const std::string row[] = {"2", "Home City", "3", "412", "34", "Home5", "Home1"};
    for (int col = 1; col <= 7; ++col) EXPECT_EQ(f.Log(1, col), row[col - 1]);
    EXPECT_EQ(g.state.Score[H], 6);
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::ConvertChoice);
}

// Quarter 5 at 0 seconds, with the scores apart, makes the game over before the snap. PassPlay
// must then take no draw and record no attempt.
TEST(PassPlay, NoSnapAtTheStartOfOvertimeOnceTheScoresDiffer) {
    Fixture f;
    Game& g = f.g;
    g.state.Quarter = 5;
    g.state.QuarterSeconds = 0;
    g.state.Score[V] = 3;
    PassPlay(g);
    EXPECT_EQ(g.rng.Draws(), 0u);
    EXPECT_NE(g.screen.DisplayText.find("Game over!"), std::string::npos);
    EXPECT_EQ(f.Stat(V, 1, SC::PassAttempts), 0);
}

} // namespace
