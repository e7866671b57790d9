/*
 * Checks NarratePass against every sentence it can write, for both teams, and against the endings
 * it adds after each outcome. Each test builds a passing_fixture game, sets the play code,
 * outcome, covering defender and gain, and scripts the random draws. It then compares the display
 * text, the message, the ball position, possession and the number of draws used. The Sentences
 * table, Fill, ShortestInterception and RollSides rebuild the expected text and interception spot
 * independently of the engine.
 */
#include "game/engine/pass_narration.h"

#include "passing_fixture.h"

#include <gtest/gtest.h>

#include <string>

using passing_fixture::Fixture;

namespace {

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

// Every sentence by outcome and pass (the first code of a pair; its twin reads the same), as
// the visitors and as the home team throw it. @P passer, @R receiver, @D defender, @G gain.
struct Sentence {
    // Outcome the result must carry for this row to be narrated.
    int outcome;
    // For paired passes, code + 1 must narrate the same text as this code.
    int playCode;
    const char* visitors;
    const char* home;
};
// Eight passes times three outcomes gives 24 rows. The strings are compared exactly, so each must
// match the narration letter for letter, spacing and punctuation included.
const Sentence Sentences[] = {
    {PassOutcome::Complete, 9, "A little screen pass to @R...for a gain of @G",
     "A little screen pass to @R...for a gain of @G"},
    {PassOutcome::Complete, 11, "@P dumps it off to @R...for a gain of @G",
     "@P dumps it off to @R...for a gain of @G"},
    {PassOutcome::Complete, 13, "@P fires it over the middle to @R who picks up a gain of @G",
     "@P fires it over the middle to @R who picks up a gain of @G"},
    {PassOutcome::Complete, 14, "@P throws a quick out to @R who grabs it for a gain of @G",
     "@P throws a quick out to @R who grabs it for a gain of @G"},
    {PassOutcome::Complete, 16, "Post pattern completed to @R who picks up a gain of @G",
     "Post pattern completed to @R who picks up a gain of @G"},
    {PassOutcome::Complete, 18,
     "@P finds @R on a deep pattern towards the sidelines for a pickup of @G",
     "@P fires it over the middle to @R on a deep pattern towards the sidelines for a pickup of of "
     "@G"},
    {PassOutcome::Complete, 20, "@P is going deep to @R for a big gainer of @G yards",
     "@P airs it out deep looking for @R ...complete! for a gain of @G yards"},
    {PassOutcome::Complete, 22, "@P rolls out and finds @R open for a gain of @G",
     "@P rolls out and finds @R open for a gain of @G"},
    {PassOutcome::Intercepted, 9, "@P tosses a little screen to @R...picked off by @D",
     "@P tosses a little screen to @R...off his fingertips and intercepted by @D"},
    {PassOutcome::Intercepted, 11,
     "@P drops back quickly and dumps it off to @R...picked off by @D",
     "@P dumps it off intended for @R...intercepted by @D"},
    {PassOutcome::Intercepted, 13,
     "@P looks over the middle to @R @D steps in front of him for an interception",
     "@P drills it over the middle to @R it is picked of by @D"},
    {PassOutcome::Intercepted, 14,
     "@P throws a quick out to @R but @D times it perfectly and steps in front of him to make the "
     "interception",
     "@P throws a quick hitch out to the flat intended for @R...picked off by @D"},
    {PassOutcome::Intercepted, 16, "@P is going deep downfield to @R and it is intercepted by @D",
     "@P is looking for @R and it is picked of by the defense....@D"},
    {PassOutcome::Intercepted, 18,
     "@P throws it deep for @R and he throws it right into the hands of @D for an interception",
     "@P fires it over the middle to @R tipped up and intercepted by @D"},
    {PassOutcome::Intercepted, 20,
     "@P rears back and throws deep to a streaking @R and it is intercepted by the defense....@D "
     "comes up with the ball",
     "@P pumps once and then finds @R deep down the sidelines, but it is intercepted by @D"},
    {PassOutcome::Intercepted, 22, "@P rolls out looking for @R and it is intercepted by @D",
     "@P rolls out and finds @R but it is picked off by @D"},
    {PassOutcome::Incomplete, 9,
     "@P tosses a little screen to @R...but he can't hang on and it falls incomplete.",
     "@P tosses a little screen to @R...but it drops incomplete."},
    {PassOutcome::Incomplete, 11,
     "@P drops back quickly and dumps it off to @R...but it bounces off his fingertips and falls "
     "incomplete.",
     "@P dumps it off intended for @R...but he bobbles it and it falls to the turf incomplete."},
    {PassOutcome::Incomplete, 13,
     "@P looks over the middle to @R....just out of his reach.  Good coverage on the play by @D.",
     "@P drills it over the middle to @R who can't haul it in.  Tight coverage on the play by @D."},
    {PassOutcome::Incomplete, 14,
     "@P throws a quick out to @R but it sails out of bounds and incomplete.  @D was providing the "
     "coverage on the play.",
     "@P throws a quick hitch out to the flat intended for @R just out of his reach.  @D had good "
     "coverage on the play."},
    {PassOutcome::Incomplete, 16,
     "@P is going deep downfield to @R who just can't come up with it on the post "
     "pattern...incomplete.  He was closely covered on the play by @D.",
     "@P is looking for @R on the flag pattern but he can't come up with.  Good coverage on the "
     "play by @D."},
    {PassOutcome::Incomplete, 18,
     "@P sees @R running a flag pattern, but the coverage is too good and the ball drops "
     "incomplete.  @D providing coverage on the play.",
     "@P fires it over the middle to @R on a deep pattern towards the sidelines, but he can't "
     "catch up to it.  Tight coverage on the play by @D."},
    {PassOutcome::Incomplete, 20,
     "@P rears back and throws deep to a streaking @R...just out of his reach.  @D was down there "
     "providing cover.",
     "@P pumps once and then finds @R sreaking down the sidelines....oh he couldn't quite get "
     "under it and the ball falls incomplete.  Close coverage on the play by @D."},
    {PassOutcome::Incomplete, 22,
     "@P rolls out looking for @R but the ball drops incomplete.  Good coverage on the play by @D.",
     "@P rolls out and finds @R but he can't squeeze it.  Providing coverage on the play was @D."},
};

// The passer appears as a bare name, while the receiver and the defender each appear as two parts
// joined by a space. The defender comes from the side without the ball. For the visitors, "@P
// dumps it off to @R" becomes "Vis1 dumps it off to V5 Vis5".
std::string Fill(std::string text, int side, const std::string& gain) {
    const bool v = side == V;
    const std::pair<std::string, std::string> names[] = {{"@P", v ? "Vis1" : "Home1"},
                                                         {"@R", v ? "V5 Vis5" : "H5 Home5"},
                                                         {"@D", v ? "H13 Home13" : "V13 Vis13"},
                                                         {"@G", gain}};
    // Each search resumes after the inserted name, so a name is never searched again for a mark.
    // Marks are filled in array order.
    for (const auto& [mark, name] : names)
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), name), at += name.size();
    return text;
}

// The least distance an intercepted pass travels, by pass (a roll of 1).
int ShortestInterception(int code) {
    // The distance for any roll is the roll plus the same offset, as SpotOfAnInterception shows: a
    // screen with roll 3 travels 5 yards (40 to 45), and a streak with roll 5 travels 35 (80 to
    // 115).
    if (code <= PlayCode::Dump2) return 3;
    if (code <= PlayCode::Out2) return 11;
    if (code <= PlayCode::Flag2) return 21;
    if (code <= PlayCode::Streak2) return 31;
    return 11;
}

// Sides of the die rolled for the interception distance, grouped by the same code bounds as
// ShortestInterception. A screen therefore travels at most 5 + 2 = 7 yards.
int RollSides(int code) {
    if (code <= PlayCode::Dump2) return 5;
    if (code <= PlayCode::Out2) return 15;
    if (code <= PlayCode::Flag2) return 10;
    if (code <= PlayCode::Streak2) return 20;
    return 10;
}

TEST(NarratePass, EverySentenceOfBothTeams) {
    for (const Sentence& s : Sentences) {
        // Hook and Option have a single code, so only their listed code runs; every other row also
        // runs its twin code.
        const bool pair = s.playCode != PlayCode::Hook && s.playCode != PlayCode::Option;
        for (int code = s.playCode; code <= s.playCode + (pair ? 1 : 0); ++code) {
            for (int side : {V, H}) {
                SCOPED_TRACE(std::to_string(code) + (side == V ? " visitors " : " home ") +
                             std::to_string(s.outcome));
                Fixture f;
                Game& g = f.g;
                // Both starting balls land on the same spot after a short interception: 40 + 3 =
                // 43 for the visitors, and 70 - 3 = 67, shown as 110 - 67 = 43, for the home team.
                const int ball = side == V ? 40 : 70;
                f.Possess(side, ball);
                g.call.PlayCode = code;
                g.result.PassOutcome = s.outcome;
                g.result.CoveringDefender = 13;
                g.result.Gain = 7;
                std::string expected = Fill(side == V ? s.visitors : s.home, side, "7");
                int ballAfter = ball;
                if (s.outcome == PassOutcome::Complete) {
                    // A draw of 0.5 falls in the band from 0.4 to below 0.7, which ends with
                    // "brought down by".
                    g.rng.Script({0.5f});
                    expected += "...brought down by " + Fill("@D", side, "") + ".";
                } else if (s.outcome == PassOutcome::Intercepted) {
                    // The interception draws one roll, here a 1, so the ball travels the shortest
                    // distance, towards the passer's attacking end.
                    g.rng.Script({RollDraw(1, RollSides(code))});
                    ballAfter +=
                        side == V ? ShortestInterception(code) : -ShortestInterception(code);
                    // A ball at or past midfield (55) is shown as the distance from the other goal
                    // line.
                    const int spot = ballAfter < 55 ? ballAfter : 110 - ballAfter;
                    expected += " at the " + std::to_string(spot) + ".";
                }
                NarratePass(g);
                EXPECT_EQ(g.screen.DisplayText, expected);
                // The message must equal the display text, with nothing put in front of the
                // sentence.
                EXPECT_EQ(g.screen.Message, expected); // no line break in front
                EXPECT_EQ(g.state.BallPosition, ballAfter);
                // The narration never hands over the ball, not even on an interception.
                EXPECT_EQ(g.state.Possession, side);
                // An incompletion draws nothing, a completion or interception once.
                EXPECT_EQ(g.rng.Draws(), s.outcome == PassOutcome::Incomplete ? 0u : 1u);
            }
        }
    }
}

TEST(NarratePass, TailOfACompletionByDraw) {
    struct Case {
        float r;
        const char* tail;
    };
    // The bands are below 0.4 ("..covered by", with only two dots), 0.4 up to below 0.7, and 0.7
    // and above ("tackled by"). Each boundary is probed from both sides.
    const Case cases[] = {{0.39f, "..covered by "},
                          {0.4f, "...brought down by "},
                          {0.55f, "...brought down by "},
                          {0.69f, "...brought down by "},
                          {0.7f, "...tackled by "}};
    for (const Case& c : cases) {
        Fixture f;
        f.g.result.PassOutcome = PassOutcome::Complete;
        f.g.result.CoveringDefender = 13;
        f.g.result.Gain = 7;
        f.g.rng.Script({c.r});
        NarratePass(f.g);
        // With the fixture's default call, a visitors' completion narrates as the middle pass. The
        // covering defender, row 13, is named from the home team.
        EXPECT_EQ(f.g.screen.DisplayText, std::string("Vis1 fires it over the middle to V5 Vis5 "
                                                      "who picks up a gain of 7") +
                                              c.tail + "H13 Home13.");
    }
}

TEST(NarratePass, SpotOfAnInterception) {
    struct Case {
        int side, code, ball, roll, newBall, spot;
    };
    // Spots are computed as in EverySentenceOfBothTeams. A home screen from 60 with roll 1 travels
    // 3 yards to 57, shown as 110 - 57 = 53. The ball position itself is not held within the
    // field.
    const Case cases[] = {
        {V, PlayCode::Screen1, 40, 3, 45, 45},
        {V, PlayCode::Screen1, 40, 5, 47, 47},
        {H, PlayCode::Screen1, 60, 1, 57, 53},
        {H, PlayCode::Screen1, 60, 5, 53, 53},
        // Beyond the goal line the spot shows negative; the return treats it as the end zone.
        {V, PlayCode::Streak1, 80, 5, 115, -5},
        {V, PlayCode::Streak1, 80, 20, 130, -20},
        {H, PlayCode::Option, 15, 10, -5, -5},
    };
    for (const Case& c : cases) {
        Fixture f;
        Game& g = f.g;
        f.Possess(c.side, c.ball);
        g.call.PlayCode = c.code;
        g.result.PassOutcome = PassOutcome::Intercepted;
        g.result.CoveringDefender = 13;
        g.rng.Script({RollDraw(c.roll, RollSides(c.code))});
        NarratePass(g);
        EXPECT_EQ(g.state.BallPosition, c.newBall);
        const std::string end = " at the " + std::to_string(c.spot) + ".";
        const std::string& text = g.screen.DisplayText;
        EXPECT_EQ(text.substr(text.size() - end.size()), end);
    }
}

TEST(NarratePass, NothingForASackOrNoOutcome) {
    // Neither outcome writes text, shows a result or moves the fixture's ball from 40.
    for (int outcome : {PassOutcome::None, PassOutcome::Sacked}) {
        Fixture f;
        f.g.result.PassOutcome = outcome;
        NarratePass(f.g);
        EXPECT_EQ(f.g.screen.DisplayText, "");
        EXPECT_FALSE(f.window.Called("ShowPlayResult"));
        EXPECT_EQ(f.g.state.BallPosition, 40);
    }
}

TEST(NarratePass, EmptyPlacesLeaveTheNamesOut) {
    Fixture f;
    Game& g = f.g;
    // The passer's place in the current offensive formation is emptied, along with the receiver
    // selection and the covering defender.
    g.team[V].Lineup.at(1, g.team[V].OffFormation, Unit::Offense) = 0;
    g.call.SelectedPlayer = 0;
    g.result.CoveringDefender = 0;
    g.result.PassOutcome = PassOutcome::Incomplete;
    NarratePass(g);
    // An empty bare name leaves nothing, but each two-part name still leaves its joining space.
    // That is why "to" and "by" are each followed by two spaces.
    EXPECT_EQ(g.screen.DisplayText,
              " looks over the middle to  ....just out of his reach.  Good coverage on the play "
              "by  .");
}

} // namespace
