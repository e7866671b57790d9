/*
 * Checks how a drawn penalty is settled and enforced. HandleRushPenalty and HandlePassPenalty
 * choose the kind, announce it and route the decision to the user, the computer or automatic
 * enforcement. DecidePenaltyAcceptance holds the computer's accept rules, ApplyPenalty moves ball,
 * down and distance and fills the tallies, and CheckReturnPenalty runs the whole cycle on kick
 * returns with no choice. Cases start from the fixture's 2nd down at the 40 with the visitors in
 * possession, and script the draws each path uses.
 */
#include "game/engine/game.h"
#include "game/engine/penalty_enforcement.h"
#include "penalty_fixture.h"

#include <gtest/gtest.h>

using penalty_fixture::Fixture;

namespace {

// True when part occurs anywhere in text. Messages are built by appending, so the tests look for
// fragments.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Draws that make a run penalty of the kind wanted: kind draw only (the yards draw none).
constexpr float OffenseIllegalProcedure = 0.2f; // run or pass, offence
// 0.92 lies in the run offence's roughing band, above 0.9 and up to 0.95.
constexpr float OffenseRoughing = 0.92f;        // run, offence: automatic
// 0.3 is offside for the defence on both a run and a pass, just as 0.2, below 0.3, is illegal
// procedure on both.
constexpr float DefenseOffside = 0.3f;          // run or pass, defence
// 0.99 is above the run defence's 0.98 edge.
constexpr float DefenseFacemask = 0.99f;        // run, defence: automatic

} // namespace

// The side that did not foul decides. If the computer plays that side, it decides and here accepts
// at once; otherwise the user is offered Accept or Decline. With humans on both offences the user
// decides for either side, and with the computer on both the computer does.
TEST(HandleRushPenalty, DeciderForEachComputerRoleAndFoulingSide) {
    struct Case {
        int role;
        int penalized;
        int decider;
        PendingChoice pending;
    };
    const Case cases[] = {
        {ComputerRole::ComputerVisitors, TeamSide::Visitors, PenaltyDecider::User,
         PendingChoice::AcceptOrDecline},
        {ComputerRole::ComputerVisitors, TeamSide::Home, PenaltyDecider::Computer,
         PendingChoice::PenaltyAccepted},
        {ComputerRole::ComputerHome, TeamSide::Visitors, PenaltyDecider::Computer,
         PendingChoice::PenaltyAccepted},
        {ComputerRole::ComputerHome, TeamSide::Home, PenaltyDecider::User,
         PendingChoice::AcceptOrDecline},
        {ComputerRole::HumanBothOffenses, TeamSide::Visitors, PenaltyDecider::User,
         PendingChoice::AcceptOrDecline},
        {ComputerRole::HumanBothOffenses, TeamSide::Home, PenaltyDecider::User,
         PendingChoice::AcceptOrDecline},
        {ComputerRole::ComputerBoth, TeamSide::Visitors, PenaltyDecider::Computer,
         PendingChoice::PenaltyAccepted},
        {ComputerRole::ComputerBoth, TeamSide::Home, PenaltyDecider::Computer,
         PendingChoice::PenaltyAccepted},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.g.options.ComputerRole = c.role;
        f.g.call.PlayCode = 4;
        f.g.result.Gain = 2; // 2nd and 10: the computer accepts either foul
        f.g.penalty.PenaltyOnPlay = 1;
        f.g.penalty.PenalizedTeam = c.penalized;
        const bool offense = c.penalized == TeamSide::Visitors;
        // The visitors have the ball, so a visitors' foul is drawn from the offence bands and a
        // home foul from the defence bands.
        f.g.rng.Script({offense ? OffenseIllegalProcedure : DefenseOffside});
        HandleRushPenalty(f.g);
        SCOPED_TRACE("role " + std::to_string(c.role) + " penalized " +
                     std::to_string(c.penalized));
        EXPECT_EQ(f.g.penalty.PenaltyDecider, c.decider);
        EXPECT_EQ(f.g.state.PendingChoice, c.pending);
        EXPECT_TRUE(f.window.Called("HideDefensePanel"));
        EXPECT_TRUE(f.window.Called("HideOffensePanel"));
        if (c.decider == PenaltyDecider::User) {
            EXPECT_EQ(f.g.panels.OfferedOptions(), (std::vector<std::string>{"Accept", "Decline"}));
            EXPECT_EQ(f.g.state.BallPosition, 40); // nothing enforced before the answer
        } else {
            EXPECT_TRUE(Contains(f.g.screen.DisplayText,
                                 "\r\nPenalty Accepted.  Click on OK to continue."));
            // Illegal procedure moves the visitors back 5 to the 35 and offside moves them up 5 to
            // the 45. Both are taken from the snap spot, ignoring the 2-yard gain.
            EXPECT_EQ(f.g.state.BallPosition, offense ? 35 : 45);
            EXPECT_EQ(f.g.tally[c.penalized].Penalties, 1);
        }
    }
}

// An automatic kind needs no decision, but the OK prompt is still shown. With the computer on both
// sides the facemask is enforced at once: the 3-yard run to the 43 plus 15 gives 58. Otherwise the
// ball waits at the 40.
TEST(HandleRushPenalty, AutomaticPenaltyWaitsForOkUnlessTheComputerPlaysBoth) {
    for (int role : {ComputerRole::HumanBothOffenses, ComputerRole::ComputerBoth}) {
        Fixture f;
        f.g.options.ComputerRole = role;
        f.g.call.PlayCode = 2;
        f.g.result.Gain = 3;
        f.g.penalty.PenaltyOnPlay = 1;
        f.g.penalty.PenalizedTeam = TeamSide::Home;
        // 0.99 against a run defence is facemasking, which is an automatic kind.
        f.g.rng.Script({DefenseFacemask});
        HandleRushPenalty(f.g);
        EXPECT_EQ(f.g.penalty.PenaltyDecider, PenaltyDecider::Automatic);
        EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::AutomaticPenalty);
        EXPECT_TRUE(f.window.Called("ShowOkOnly"));
        // The prompt continues the announcement's line.
        EXPECT_TRUE(Contains(f.g.screen.DisplayText,
                             " Penalty to Halifax for Facemasking  15 yard penalty.  Click on OK "
                             "to continue"));
        EXPECT_EQ(f.g.state.BallPosition, role == ComputerRole::ComputerBoth ? 58 : 40);
    }
}

// On a pass, the OK prompt follows a line break of its own rather than continuing the
// announcement's line as on a run.
TEST(HandlePassPenalty, AutomaticPromptIsALineOfItsOwn) {
    Fixture f;
    f.g.call.PlayCode = 13;
    f.g.result.PassOutcome = PassOutcome::Incomplete;
    f.g.penalty.PenaltyOnPlay = 1;
    f.g.penalty.PenalizedTeam = TeamSide::Home;
    f.g.rng.Script({0.97f}); // roughing the passer
    HandlePassPenalty(f.g);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::AutomaticPenalty);
    EXPECT_EQ(f.g.screen.Message, "\r\nClick on OK to continue");
    EXPECT_TRUE(Contains(f.g.screen.DisplayText, "Roughng the QB  15 yard penalty.  \r\nClick"));
}

TEST(HandlePassPenalty, InterferenceOnACompletedPassLeavesNoPenalty) {
    // The play finishes as the completed pass it was, with the one scoreboard refresh of a
    // completed pass: a 9-yard catch on 2nd and 10 leaves 3rd and 1, where every refresh draws
    // the short-yardage flag.
    struct Case {
        int gain;
        int firstDown;
        int ball;
        int down;
        int toGo;
        unsigned draws; // the kind, and the short-yardage flag at 1 to go
    };
    // A 12-yard catch to the 52 makes a first down and uses only the kind draw. A 9-yard catch to
    // the 49 leaves 3rd and 1 and uses the second scripted value as the short-yardage flag.
    const Case cases[] = {{12, 1, 52, 1, 10, 1u}, {9, 0, 49, 3, 1, 2u}};
    for (const auto& c : cases) {
        Fixture f;
        f.g.call.PlayCode = 16;
        f.g.result.PassOutcome = PassOutcome::Complete;
        f.g.result.Gain = c.gain;
        f.g.result.FirstDownFlag = c.firstDown;
        f.g.penalty.PenaltyOnPlay = 1;
        f.g.penalty.PenalizedTeam = TeamSide::Home;
        // Against the pass defence, 0.7 is the interference band, which a completed pass cancels.
        f.g.rng.Script({0.7f, 0.9f});
        HandlePassPenalty(f.g);
        SCOPED_TRACE(c.gain);
        EXPECT_EQ(f.g.penalty.PenaltyOnPlay, 0);
        EXPECT_FALSE(Contains(f.g.screen.DisplayText, "Penalty"));
        EXPECT_EQ(f.g.state.BallPosition, c.ball);
        EXPECT_EQ(f.g.state.Down, c.down);
        EXPECT_EQ(f.g.state.YardsToGo, c.toGo);
        EXPECT_EQ(f.g.tally[TeamSide::Visitors].FirstDownsPassing, c.firstDown);
        EXPECT_EQ(Contains(f.g.screen.DisplayText, "Firstdown on the play."), c.firstDown == 1);
        EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::None);
        EXPECT_FALSE(f.window.Called("ShowOptionsFrame"));
        EXPECT_EQ(f.g.tally[TeamSide::Home].Penalties, 0);
        EXPECT_EQ(f.g.rng.Draws(), c.draws);
        // Exactly one refresh happens: the cancelled penalty adds none of its own.
        EXPECT_EQ(f.window.TimesCalled("RefreshScoreboard"), 1);
    }
}

// The computer decides for the side that did not foul, here against a 10-yard holding. Against an
// offence foul it declines when possession changed, on an interception, on a 3rd-down play short
// of the line and on a 2nd-down incomplete pass; it accepts the rest. Against a defence foul it
// accepts unless the gain already reached the line; an incomplete pass counts as no gain.
TEST(DecidePenaltyAcceptance, ComputerRules) {
    struct Case {
        const char* what;
        bool offenseFouled;
        int playCode;
        int down;
        int gain;
        int outcome;
        int possessionAfter;
        int accepted;
    };
    const int V = TeamSide::Visitors, H = TeamSide::Home;
    const int Run = PlayCode::LeftGuard, Pass = PlayCode::Hook;
    const Case cases[] = {
        {"offence, 3rd down short", true, Run, 3, 4, 0, V, 0},
        {"offence, 3rd down made", true, Run, 3, 10, 0, V, 1},
        {"offence, ball changed hands", true, Run, 1, 0, 0, H, 0},
        {"offence, pass intercepted", true, Pass, 1, 0, PassOutcome::Intercepted, V, 0},
        {"offence, 2nd down incomplete", true, Pass, 2, 0, PassOutcome::Incomplete, V, 0},
        {"offence, 2nd down complete", true, Pass, 2, 4, PassOutcome::Complete, V, 1},
        // A run leaves PassOutcome as the last pass set it (perhaps the other team's, in
        // another drive): the 2nd-down rule for an incompletion is for passes only.
        {"offence, run after an incompletion", true, Run, 2, 4, PassOutcome::Incomplete, V, 1},
        {"offence, 2nd down run after a completion", true, Run, 2, 4, PassOutcome::Complete, V, 1},
        {"offence, run after an interception", true, Run, 1, 4, PassOutcome::Intercepted, V, 1},
        {"defence, gain short", false, Run, 1, 9, 0, V, 1},
        {"defence, gain reaches the line", false, Run, 1, 10, 0, V, 0},
        {"defence, incomplete pass", false, Pass, 2, 0, PassOutcome::Incomplete, V, 1},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.Snap(V, c.down, 10, 40);
        // Possession after the play is set apart from the snap side, so a change of hands can be
        // modelled.
        f.g.state.Possession = c.possessionAfter;
        f.g.call.PlayCode = c.playCode;
        f.g.result.Gain = c.gain;
        f.g.result.PassOutcome = c.outcome;
        f.Penalty(PenaltyKind::Holding, 10, c.offenseFouled ? V : H, c.offenseFouled ? 1 : 0);
        DecidePenaltyAcceptance(f.g);
        EXPECT_EQ(f.g.penalty.PenaltyOnPlay, c.accepted) << c.what;
    }
}

// A penalty is declined, even an automatic one and whoever would decide, when the side that did
// not foul scored or intercepted on the play. OK then finishes the play, so the ball stays at the
// 40 and no tally is made.
TEST(HandlePenalty, NeverTakesAwayAScoreOfTheSideThatDidNotFoul) {
    struct Case {
        const char* what;
        bool run;
        int role;
        float kindDraw;
        int penalized;
        int touchdown;
        int outcome;
        PendingChoice pending;
    };
    const int V = TeamSide::Visitors, H = TeamSide::Home;
    const Case cases[] = {
        {"human decides, touchdown run", true, ComputerRole::HumanBothOffenses, DefenseOffside, H,
         1, 0, PendingChoice::RunPenaltyDeclined},
        {"automatic facemask on a touchdown run", true, ComputerRole::HumanBothOffenses,
         DefenseFacemask, H, 1, 0, PendingChoice::RunPenaltyDeclined},
        {"roughing the passer on a touchdown pass", false, ComputerRole::ComputerVisitors, 0.97f, H,
         1, PassOutcome::Complete, PendingChoice::PassPenaltyDeclined},
        {"offence holds on an interception", false, ComputerRole::HumanBothOffenses,
         OffenseIllegalProcedure, V, 0, PassOutcome::Intercepted,
         PendingChoice::PassPenaltyDeclined},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.g.options.ComputerRole = c.role;
        f.g.call.PlayCode = c.run ? 4 : 20;
        f.g.result.TouchdownFlag = c.touchdown;
        // From the 40, a 71-yard gain reaches 111, past the 110 the visitors count toward.
        f.g.result.Gain = c.touchdown ? 71 : 0;
        f.g.result.PassOutcome = c.outcome;
        f.g.penalty.PenaltyOnPlay = 1;
        f.g.penalty.PenalizedTeam = c.penalized;
        f.g.rng.Script({c.kindDraw});
        if (c.run)
            HandleRushPenalty(f.g);
        else
            HandlePassPenalty(f.g);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(f.g.penalty.PenaltyOnPlay, 0);
        EXPECT_EQ(f.g.state.PendingChoice, c.pending);
        EXPECT_TRUE(Contains(f.g.screen.DisplayText, " yard penalty.  "));
        EXPECT_EQ(f.g.screen.Message, "\r\nPenalty Declined.  Click on OK to continue.");
        EXPECT_EQ(f.g.state.BallPosition, 40);
        EXPECT_EQ(f.g.tally[c.penalized].Penalties, 0);
    }
}

// On 3rd and 10 a 12-yard run reached the line, so the visitors' computer declines the home
// offside, and the decline waits on OK with the ball at the 40. With the computer on both sides no
// OK is awaited, so the run is completed at once.
TEST(HandlePenalty, ComputerDeclineOfARunPostsItsChoice) {
    Fixture f;
    f.g.options.ComputerRole = ComputerRole::ComputerVisitors;
    f.Snap(TeamSide::Visitors, 3, 10, 40);
    f.g.call.PlayCode = 4;
    f.g.result.Gain = 12; // the defence fouled on a play that made the first down
    f.g.penalty.PenaltyOnPlay = 1;
    f.g.penalty.PenalizedTeam = TeamSide::Home;
    f.g.rng.Script({DefenseOffside});
    HandleRushPenalty(f.g);
    EXPECT_EQ(f.g.penalty.PenaltyDecider, PenaltyDecider::Computer);
    EXPECT_EQ(f.g.penalty.PenaltyOnPlay, 0);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::RunPenaltyDeclined);
    EXPECT_TRUE(f.window.Called("ShowOkOnly"));
    EXPECT_EQ(f.g.state.BallPosition, 40); // OK finishes the run

    Fixture both;
    both.g.options.ComputerRole = ComputerRole::ComputerBoth;
    both.Snap(TeamSide::Visitors, 3, 10, 40);
    both.g.call.PlayCode = 4;
    both.g.result.Gain = 12;
    both.g.result.FirstDownFlag = 1;
    both.g.penalty.PenaltyOnPlay = 1;
    both.g.penalty.PenalizedTeam = TeamSide::Home;
    both.g.rng.Script({DefenseOffside});
    HandleRushPenalty(both.g);
    // Nobody presses OK: the run is finished at once, a first down at the 52.
    EXPECT_EQ(both.g.state.BallPosition, 52);
    EXPECT_EQ(both.g.state.Down, 1);
    // The immediate decline is noted in the running text, two spaces after the announcement,
    // instead of as a separate OK message.
    EXPECT_TRUE(Contains(both.g.screen.DisplayText, "  Penalty declined."));
    EXPECT_EQ(both.g.tally[TeamSide::Home].Penalties, 0);
}

namespace {

// One enforcement case. It holds the snap, the foul as it reaches ApplyPenalty, and the play's
// gain and pass outcome. The expected fields give the resulting spot, down, distance and the
// penalty first downs of the side with the ball.
struct EnforceCase {
    const char* what;
    int possession;
    int down;
    int toGo;
    int snapBall;
    int kind;
    int yards;
    int penalized;
    int onOffense;
    int gain;
    int outcome;
    // expected
    int ball;
    int downAfter;
    int toGoAfter;
    int firstDowns; // FirstDownsPenalty of the side with the ball
};

} // namespace

// Offence fouls go back from the snap, keep the down and add their yards to the distance: 2nd and
// 10 at the 40 less 5 is 2nd and 15 at the 35. Defence fouls go forward and give a first down on
// reaching the line. Facemasking, and roughing the QB on a completion, are added to the end of the
// play: 40 plus 6 plus 15 is 61, a first down against 20 to go but 2nd and 4 against 25.
TEST(ApplyPenalty, EnforcementOfEachScrimmageKind) {
    const int V = TeamSide::Visitors, H = TeamSide::Home;
    // Defensive roughing gives a first down even 18 short of the line. Near the visitors' goal,
    // the distance after a first down is one more than YardsToGoal: 8 at the 103, 7 at the 104,
    // and 2 at the 109, where the spot is held. At the 5, holding for 10 is held at the 1, yet the
    // distance still grows by the full 10 to 20.
    const EnforceCase cases[] = {
        {"illegal procedure", V, 2, 10, 40, PenaltyKind::IllegalProcedure, 5, V, 1, 0, 0, 35, 2, 15,
         0},
        {"home holding", H, 3, 4, 70, PenaltyKind::Holding, 10, H, 1, 0, 0, 80, 3, 14, 0},
        {"clipping", V, 1, 10, 50, PenaltyKind::Clipping, 15, V, 1, 0, 0, 35, 1, 25, 0},
        {"offence roughing", V, 2, 7, 50, PenaltyKind::Roughing, 15, V, 1, 0, 0, 35, 2, 22, 0},
        {"offside short of the line", V, 2, 10, 40, PenaltyKind::Offside, 5, H, 0, 0, 0, 45, 2, 5,
         0},
        {"offside to the line", V, 2, 5, 40, PenaltyKind::Offside, 5, H, 0, 0, 0, 45, 1, 10, 1},
        {"home offside", H, 1, 10, 60, PenaltyKind::Offside, 5, V, 0, 0, 0, 55, 1, 5, 0},
        {"facemask, 2nd and 20", V, 2, 20, 40, PenaltyKind::Facemasking, 15, H, 0, 6, 0, 61, 1, 10,
         1},
        {"facemask, 2nd and 25", V, 2, 25, 40, PenaltyKind::Facemasking, 15, H, 0, 6, 0, 61, 2, 4,
         0},
        {"roughing halved to 7", V, 2, 25, 96, PenaltyKind::Roughing, 7, H, 0, 0, 0, 103, 1, 8, 1},
        {"roughing kept at the 109", V, 1, 10, 100, PenaltyKind::Roughing, 5, H, 0, 9, 0, 109, 1, 2,
         1},
        {"interference", V, 3, 10, 40, PenaltyKind::PassInterference, 18, H, 0, 0,
         PassOutcome::Incomplete, 58, 1, 10, 1},
        {"home interference", H, 2, 10, 60, PenaltyKind::PassInterference, 25, V, 0, 0,
         PassOutcome::Incomplete, 35, 1, 10, 1},
        {"roughing the QB, complete", V, 2, 25, 40, PenaltyKind::RoughingTheQB, 15, H, 0, 4,
         PassOutcome::Complete, 59, 2, 6, 0},
        {"roughing the QB, incomplete", V, 2, 10, 40, PenaltyKind::RoughingTheQB, 15, H, 0, 4,
         PassOutcome::Incomplete, 55, 1, 10, 1},
        {"first down 6 from the goal", V, 1, 10, 94, PenaltyKind::Offside, 10, H, 0, 0, 0, 104, 1,
         7, 1},
        {"kept at the 109", V, 1, 10, 100, PenaltyKind::Offside, 20, H, 0, 0, 0, 109, 1, 2, 1},
        {"kept at the 1", V, 2, 10, 5, PenaltyKind::Holding, 10, V, 1, 0, 0, 1, 2, 20, 0},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.Snap(c.possession, c.down, c.toGo, c.snapBall);
        f.g.state.Possession = OtherSide(c.possession); // the handlers set it back to the snap side
        f.g.result.Gain = c.gain;
        f.g.result.PassOutcome = c.outcome;
        f.Penalty(c.kind, c.yards, c.penalized, c.onOffense);
        ApplyPenalty(f.g);
        SCOPED_TRACE(c.what);
        const GameState& s = f.g.state;
        EXPECT_EQ(s.Possession, c.possession);
        EXPECT_EQ(s.BallPosition, c.ball);
        EXPECT_EQ(s.Down, c.downAfter);
        EXPECT_EQ(s.YardsToGo, c.toGoAfter);
        // YardsToGoal is recomputed from the new spot: 110 minus the spot for the visitors, the
        // spot itself for the home side.
        EXPECT_EQ(s.YardsToGoal, c.possession == V ? 110 - c.ball : c.ball);
        EXPECT_EQ(f.g.tally[c.possession].FirstDownsPenalty, c.firstDowns);
        // Penalties and PenaltyYards go to the fouling side only, with the yards exactly as passed
        // in.
        EXPECT_EQ(f.g.tally[c.penalized].Penalties, 1);
        EXPECT_EQ(f.g.tally[c.penalized].PenaltyYards, c.yards);
        EXPECT_EQ(f.g.tally[OtherSide(c.penalized)].Penalties, 0);
    }
}

TEST(ApplyPenalty, AnAcceptedFoulOnATouchdownLeavesNoConvertToCome) {
    // The offence held on its own touchdown run and the computer accepted: the ball goes back,
    // and no convert waits (the lineup form offers one while the flag is set).
    Fixture f;
    // The home computer decides on a visitors' foul. Because the fouling side made the score, the
    // touchdown does not protect it and the foul is accepted.
    f.g.options.ComputerRole = ComputerRole::ComputerHome;
    f.g.call.PlayCode = 4;
    f.g.result.Gain = 71;
    f.g.result.TouchdownFlag = 1;
    f.g.result.FirstDownFlag = 1;
    f.g.penalty.PenaltyOnPlay = 1;
    f.g.penalty.PenalizedTeam = TeamSide::Visitors;
    f.g.rng.Script({0.6f}); // holding
    HandleRushPenalty(f.g);
    EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::PenaltyAccepted);
    // Holding from the 40 is enforced back to the 30 and the 2nd down is replayed, so the
    // touchdown and its points are gone.
    EXPECT_EQ(f.g.state.BallPosition, 30);
    EXPECT_EQ(f.g.state.Down, 2);
    EXPECT_EQ(f.g.result.TouchdownFlag, 0);
    EXPECT_EQ(f.g.state.Score[TeamSide::Visitors], 0);
}

// Every kicking case ends in 1st and 10. Roughing the kicker gives the kickers the ball 15 past
// the kick spot as a penalty first down. No yards moves the receivers 15 or 5 on from where the
// return ended. An illegal block goes back from the landing: the visitors' landing at the 30 less
// 15 is the 15, and the home landing at the 90 plus 15 is the 105.
TEST(ApplyPenalty, KickingPenalties) {
    struct Case {
        const char* what;
        int kind;
        int receivers;
        int kickSpot;
        int ball;
        int landing;
        int yards;
        int possession;
        int ballAfter;
        int firstDowns; // of the side with the ball afterwards
    };
    const int V = TeamSide::Visitors, H = TeamSide::Home;
    const Case cases[] = {
        {"roughing the kicker", PenaltyKind::RoughingTheKicker, H, 30, 70, 80, 15, V, 45, 1},
        {"home roughed", PenaltyKind::RoughingTheKicker, V, 75, 30, 20, 15, H, 60, 1},
        {"no yards, home receiving at its 30", PenaltyKind::NoYards, H, 30, 80, 90, 15, H, 65, 0},
        {"no yards, visitors receiving", PenaltyKind::NoYards, V, 75, 40, 25, 5, V, 45, 0},
        {"illegal block", PenaltyKind::IllegalBlock, V, 75, 50, 30, 15, V, 15, 0},
        {"home illegal block", PenaltyKind::IllegalBlock, H, 30, 60, 90, 15, H, 105, 0},
        {"block after a landing in the end zone", PenaltyKind::IllegalBlock, V, 75, 30, -5, 0, V, 1,
         0},
    };
    for (const auto& c : cases) {
        Fixture f;
        const int kickers = OtherSide(c.receivers);
        // The kickers snap from kickSpot, then possession and the ball move to the receivers at
        // the end of the return.
        f.Snap(kickers, 2, 6, c.kickSpot);
        f.g.state.Possession = c.receivers;
        f.g.state.BallPosition = c.ball;
        f.g.kick.ReceivingTeam = c.receivers;
        f.g.kick.SingleSource = SingleSource::Punt;
        f.g.kick.PuntLanding = c.landing;
        // No yards is charged to the kickers and the other kinds to the receivers.
        const int penalized = c.kind == PenaltyKind::NoYards ? kickers : c.receivers;
        f.Penalty(c.kind, c.yards, penalized, 0);
        ApplyPenalty(f.g);
        SCOPED_TRACE(c.what);
        const GameState& s = f.g.state;
        EXPECT_EQ(s.Possession, c.possession);
        EXPECT_EQ(s.BallPosition, c.ballAfter);
        EXPECT_EQ(s.Down, 1);
        EXPECT_EQ(s.YardsToGo, 10);
        EXPECT_EQ(f.g.tally[c.possession].FirstDownsPenalty, c.firstDowns);
        EXPECT_EQ(f.g.tally[penalized].Penalties, 1);
        EXPECT_EQ(f.g.tally[penalized].PenaltyYards, c.yards);
        // Only roughing the kicker hides the options frame.
        EXPECT_EQ(f.window.Called("HideOptionsFrame"), c.kind == PenaltyKind::RoughingTheKicker);
    }
}

// Kind 0 matches no enforcement, so ball, down and tallies stay as the fixture set them. The
// default spot of 40 is already inside the bounds.
TEST(ApplyPenalty, UnknownKindChangesNothingButTheSpotBounds) {
    Fixture f;
    f.Penalty(0, 15, TeamSide::Home, 0);
    ApplyPenalty(f.g);
    EXPECT_EQ(f.g.state.BallPosition, 40);
    EXPECT_EQ(f.g.state.Down, 2);
    EXPECT_EQ(f.g.tally[TeamSide::Home].Penalties, 0);
    EXPECT_EQ(f.g.tally[TeamSide::Home].PenaltyYards, 0);
}

// Home returns to its 30, so the ball is at the 80. The punt landed 20 out at the 90, so an
// illegal block gives 15 to the 105. The missed field goal landed 10 out at the 100, which halves
// to 5, also reaching the 105. No yards takes the 80 to the 65; roughing the kicker gives the
// visitors the ball 15 past their kick spot, at the 55 or the 85.
TEST(CheckReturnPenalty, DrawnAnnouncedAndEnforcedWithoutAChoice) {
    struct Case {
        const char* what;
        int source;
        float kindDraw;
        int kind;
        int possession;
        int ballAfter;
    };
    // Home returns a kick from the visitors' 40 (landing on the home 20, spot 90) to its 30
    // (spot 80); a missed field goal from the visitors' 70 came down at 100.
    const Case cases[] = {
        {"punt, illegal block", SingleSource::Punt, 0.1f, PenaltyKind::IllegalBlock, TeamSide::Home,
         105},
        {"punt, no yards", SingleSource::Punt, 0.5f, PenaltyKind::NoYards, TeamSide::Home, 65},
        {"punt, roughing the kicker", SingleSource::Punt, 0.99f, PenaltyKind::RoughingTheKicker,
         TeamSide::Visitors, 55},
        {"missed field goal, illegal block", SingleSource::MissedFieldGoal, 0.1f,
         PenaltyKind::IllegalBlock, TeamSide::Home, 105},
        {"missed field goal, roughing the kicker", SingleSource::MissedFieldGoal, 0.99f,
         PenaltyKind::RoughingTheKicker, TeamSide::Visitors, 85},
    };
    for (const auto& c : cases) {
        Fixture f;
        const bool punt = c.source == SingleSource::Punt;
        f.Snap(TeamSide::Visitors, 2, 8, punt ? 40 : 70);
        f.g.state.Possession = TeamSide::Home;
        f.g.state.BallPosition = 80;
        f.g.state.PendingChoice = PendingChoice::None;
        f.g.kick.ReceivingTeam = TeamSide::Home;
        f.g.kick.SingleSource = c.source;
        f.g.kick.PuntLanding = punt ? 90 : 20;
        f.g.kick.MissedFieldGoalLanding = punt ? 20 : 100;
        // Averages 10 and 10: the chance is 20 in 120. No-yards draws its 15 or 5.
        f.g.rng.Script({0.16f, c.kindDraw, 0.2f});
        CheckReturnPenalty(f.g);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(f.g.penalty.PenaltyKind, c.kind);
        // Return penalties are marked automatic and leave no pending choice; the ball is placed at
        // once.
        EXPECT_EQ(f.g.penalty.AutomaticPenalty, 1);
        EXPECT_EQ(f.g.state.Possession, c.possession);
        EXPECT_EQ(f.g.state.BallPosition, c.ballAfter);
        EXPECT_EQ(f.g.state.Down, 1);
        EXPECT_EQ(f.g.state.PendingChoice, PendingChoice::None);
        EXPECT_TRUE(Contains(f.g.screen.DisplayText, " yard penalty.  "));
    }
}

TEST(CheckReturnPenalty, AveragesAreAddedInSinglePrecision) {
    // 1.1 + 9.9 is exactly 11 in single precision: the chance is 12 in 112 (ties to even), not
    // the 11 in 111 a wider sum gives. A draw of 0.1 falls between the two.
    Fixture f;
    f.g.team[TeamSide::Visitors].PenaltyAverage = 1.1f;
    f.g.team[TeamSide::Home].PenaltyAverage = 9.9f;
    f.g.penalty.PenaltyDecider = PenaltyDecider::User; // left from the last scrimmage penalty
    f.Snap(TeamSide::Visitors, 2, 8, 40);
    f.g.state.Possession = TeamSide::Home;
    f.g.state.BallPosition = 80;
    f.g.kick.ReceivingTeam = TeamSide::Home;
    // 0.5 draws no yards and 0.2 gives it 15 yards, moving the home side from the 80 to the 65.
    f.g.rng.Script({0.1f, 0.5f, 0.2f});
    CheckReturnPenalty(f.g);
    EXPECT_EQ(f.g.penalty.PenaltyOnPlay, 1);
    EXPECT_EQ(f.g.penalty.PenaltyKind, PenaltyKind::NoYards);
    EXPECT_EQ(f.g.state.BallPosition, 65);
    // A return penalty leaves PenaltyDecider untouched.
    EXPECT_EQ(f.g.penalty.PenaltyDecider, PenaltyDecider::User);
}

// Returns ignore PenaltyFrequency, so the chance stays 20 in 120, about 0.1667, and 0.17 just
// misses. A frequency of 1 would have made the chance 20 in 21.
TEST(CheckReturnPenalty, ChanceUsesTheFixedNoPenaltyWeight) {
    Fixture f;
    f.g.options.PenaltyFrequency = 1; // not used on returns
    f.g.state.Possession = TeamSide::Home;
    f.g.state.BallPosition = 80;
    f.g.kick.ReceivingTeam = TeamSide::Home;
    f.g.rng.Script({0.17f});
    CheckReturnPenalty(f.g);
    EXPECT_EQ(f.g.penalty.PenaltyOnPlay, 0);
    // A miss uses only the chance draw and leaves both the spot and the text unchanged.
    EXPECT_EQ(f.g.rng.ScriptedLeft(), 0u);
    EXPECT_EQ(f.g.state.BallPosition, 80);
    EXPECT_EQ(f.g.screen.DisplayText, "");
}
