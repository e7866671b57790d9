// The play-by-play sentence of a pass: who threw to whom, what came of it and who covered.

#include "game/engine/pass_narration.h"
#include "common/numbers.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/passing_support.h"
#include "game/engine/special_teams.h"

#include <string>

namespace {

// The text a sentence is built from, gathered only once text is wanted; gain is the yards as bare
// digits, and only the Streak openings add the word yards.
struct Names {
    std::string passer;   // last name only
    std::string receiver; // first and last
    std::string defender; // first and last
    std::string gain;
};

// The pass groups the sentences are written for; None covers any other code and gives an empty
// sentence and no interception distance.
enum class Group { Screen, Dump, Hook, Out, Post, Flag, Streak, Option, None };

// Pairs of codes share a group, while Hook and Option each stand alone. Unlike ReceiverColumn in
// pass_gain.cpp, which sends unlisted codes to the streak column, unlisted codes here give None.
Group GroupOf(int code) {
    switch (code) {
    case PlayCode::Screen1:
    case PlayCode::Screen2:
        return Group::Screen;
    case PlayCode::Dump1:
    case PlayCode::Dump2:
        return Group::Dump;
    case PlayCode::Hook:
        return Group::Hook;
    case PlayCode::Out1:
    case PlayCode::Out2:
        return Group::Out;
    case PlayCode::Post1:
    case PlayCode::Post2:
        return Group::Post;
    case PlayCode::Flag1:
    case PlayCode::Flag2:
        return Group::Flag;
    case PlayCode::Streak1:
    case PlayCode::Streak2:
        return Group::Streak;
    case PlayCode::Option:
        return Group::Option;
    default:
        return Group::None;
    }
}

// The first part of a completion sentence; NarratePass appends the tackle wording, the defender's
// name and a full stop. Only Flag and Streak read differently for visitors and home. E.g. Dump
// with passer P, receiver R and gain 7 gives "P dumps it off to R...for a gain of 7".
std::string CompletedOpening(Group group, bool visitors, const Names& n) {
    const std::string& p = n.passer;
    const std::string& r = n.receiver;
    const std::string& y = n.gain;
    switch (group) {
    // The screen opening, like the post opening, names no passer.
    case Group::Screen:
        return "A little screen pass to " + r + "...for a gain of " + y;
    case Group::Dump:
        return p + " dumps it off to " + r + "...for a gain of " + y;
    case Group::Hook:
        return p + " fires it over the middle to " + r + " who picks up a gain of " + y;
    case Group::Out:
        return p + " throws a quick out to " + r + " who grabs it for a gain of " + y;
    case Group::Post:
        return "Post pattern completed to " + r + " who picks up a gain of " + y;
    case Group::Flag:
        return visitors ? p + " " + "finds " + r +
                              " on a deep pattern towards the sidelines for a pickup of " + y
                        : p + " fires it over the middle to " + r +
                              " on a deep pattern towards the sidelines for a pickup of of " + y;
    case Group::Streak:
        return visitors ? p + " is going deep to " + r + " for a big gainer of " + y + " yards"
                        : p + " airs it out deep looking for " + r +
                              " ...complete! for a gain of " + y + " yards";
    case Group::Option:
        return p + " rolls out and finds " + r + " open for a gain of " + y;
    case Group::None:
        break;
    }
    // For None the opening is empty, so the sentence is only the tail and the defender.
    return "";
}

// A whole interception sentence except its spot, which NarratePass adds as " at the " and a yard
// line once the ball has moved. Every group has its own wording for visitors and for home.
std::string InterceptedSentence(Group group, bool visitors, const Names& n) {
    const std::string& p = n.passer;
    const std::string& r = n.receiver;
    const std::string& d = n.defender;
    switch (group) {
    case Group::Screen:
        return visitors ? p + " tosses a little screen to " + r + "...picked off by " + d
                        : p + " tosses a little screen to " + r +
                              "...off his fingertips and intercepted by " + d;
    case Group::Dump:
        return visitors
                   ? p + " drops back quickly and dumps it off to " + r + "...picked off by " + d
                   : p + " dumps it off intended for " + r + "...intercepted by " + d;
    case Group::Hook:
        return visitors
                   ? p + " " + "looks over the middle to " + r + " " + d +
                         " steps in front of him for an interception"
                   : p + " " + "drills it over the middle to " + r + " it is picked of by " + d;
    case Group::Out:
        return visitors ? p + " throws a quick out to " + r + " but " + d +
                              " times it perfectly and steps in front of him to make the "
                              "interception"
                        : p + " " + "throws a quick hitch out to the flat intended for " + r +
                              "...picked off by " + d;
    case Group::Post:
        return visitors
                   ? p + " is going deep downfield to " + r + " and it is intercepted by " + d
                   : p + " is looking for " + r + " and it is picked of by the defense...." + d;
    case Group::Flag:
        return visitors
                   ? p + " throws it deep for " + r + " and he throws it right into the hands of " +
                         d + " for an interception"
                   : p + " fires it over the middle to " + r + " tipped up and intercepted by " + d;
    case Group::Streak:
        return visitors
                   ? p + " rears back and throws deep to a streaking " + r +
                         " and it is intercepted by the defense...." + d + " comes up with the ball"
                   : p + " pumps once and then finds " + r +
                         " deep down the sidelines, but it is intercepted by " + d;
    case Group::Option:
        return visitors ? p + " rolls out looking for " + r + " and it is intercepted by " + d
                        : p + " rolls out and finds " + r + " but it is picked off by " + d;
    case Group::None:
        break;
    }
    // For None the sentence is empty and only the spot is announced.
    return "";
}

// A whole incompletion sentence, to which NarratePass adds nothing. Screen and Dump never name the
// defender; every other group adds a second sentence, after two spaces, naming who covered.
std::string IncompleteSentence(Group group, bool visitors, const Names& n) {
    const std::string& p = n.passer;
    const std::string& r = n.receiver;
    const std::string& d = n.defender;
    switch (group) {
    case Group::Screen:
        return visitors ? p + " tosses a little screen to " + r +
                              "...but he can't hang on and it falls incomplete."
                        : p + " tosses a little screen to " + r + "...but it drops incomplete.";
    case Group::Dump:
        return visitors ? p + " drops back quickly and dumps it off to " + r +
                              "...but it bounces off his fingertips and falls incomplete."
                        : p + " dumps it off intended for " + r +
                              "...but he bobbles it and it falls to the turf incomplete.";
    case Group::Hook:
        return visitors ? p + " " + "looks over the middle to " + r + "....just out of his reach." +
                              "  Good coverage on the play by " + d + "."
                        : p + " " + "drills it over the middle to " + r + " who can't haul it in." +
                              "  Tight coverage on the play by " + d + ".";
    case Group::Out:
        return visitors
                   ? p + " throws a quick out to " + r +
                         " but it sails out of bounds and incomplete." + "  " + d +
                         " was providing the coverage on the play."
                   : p + " " + "throws a quick hitch out to the flat intended for " + r +
                         " just out of his reach." + "  " + d + " had good coverage on the play.";
    case Group::Post:
        return visitors ? p + " is going deep downfield to " + r +
                              " who just can't come up with it on the post pattern...incomplete." +
                              "  He was closely covered on the play by " + d + "."
                        : p + " is looking for " + r +
                              " on the flag pattern but he can't come up with." +
                              "  Good coverage on the play by " + d + ".";
    case Group::Flag:
        return visitors ? p + " sees " + r +
                              " running a flag pattern, but the coverage is too good and the "
                              "ball drops incomplete." +
                              "  " + d + " providing coverage on the play."
                        : p + " fires it over the middle to " + r +
                              " on a deep pattern towards the sidelines, but he can't catch up "
                              "to it." +
                              "  Tight coverage on the play by " + d + ".";
    case Group::Streak:
        return visitors
                   ? p + " rears back and throws deep to a streaking " + r +
                         "...just out of his reach." + "  " + d + " was down there providing cover."
                   : p + " pumps once and then finds " + r +
                         " sreaking down the sidelines....oh he couldn't quite get under it "
                         "and the ball falls incomplete." +
                         "  Close coverage on the play by " + d + ".";
    case Group::Option:
        return visitors ? p + " rolls out looking for " + r + " but the ball drops incomplete." +
                              "  Good coverage on the play by " + d + "."
                        : p + " rolls out and finds " + r + " but he can't squeeze it." +
                              "  Providing coverage on the play was " + d + ".";
    case Group::None:
        break;
    }
    // For None the empty string is still announced.
    return "";
}

// How far the ball travels before the interception, by pass.
int InterceptionDistance(Game& g, Group group) {
    // Deeper patterns carry farther: Screen and Dump 2 plus Roll(5), Hook and Out 10 plus
    // Roll(15), Post and Flag 20 plus Roll(10), Streak 30 plus Roll(20), Option 10 plus Roll(10).
    switch (group) {
    case Group::Screen:
    case Group::Dump:
        return 2 + g.rng.Roll(5);
    case Group::Hook:
    case Group::Out:
        return 10 + g.rng.Roll(15);
    case Group::Post:
    case Group::Flag:
        return 20 + g.rng.Roll(10);
    case Group::Streak:
        return 30 + g.rng.Roll(20);
    case Group::Option:
        return 10 + g.rng.Roll(10);
    case Group::None:
        break;
    }
    // None makes no draw and moves the ball 0 yards.
    return 0;
}

// One R() draw splits the wording 40/30/30: below 0.4 "..covered by ", below 0.7 "...brought down
// by ", otherwise "...tackled by ". The result is a string literal, so NarratePass may hold it
// until the sentence is built.
const char* CompletionTail(Game& g) {
    const float r = g.rng.R();
    if (r < 0.4f) return "..covered by ";
    if (r < 0.7f) return "...brought down by ";
    return "...tackled by ";
}

} // namespace

// Only Complete, Intercepted and Incomplete are narrated; a sack or any other outcome returns at
// once, with no draw and no text.
void NarratePass(Game& g) {
    GameState& s = g.state;
    const int outcome = g.result.PassOutcome;
    if (outcome != PassOutcome::Complete && outcome != PassOutcome::Intercepted &&
        outcome != PassOutcome::Incomplete)
        return;
    // The side chooses both the wording and the direction the intercepted ball travels.
    const bool visitors = s.Possession == TeamSide::Visitors;
    const Group group = GroupOf(g.call.PlayCode);
    // The draws first: they are made whether or not the sentence is wanted.
    const char* tail = "";
    // An incompletion makes no draw, a completion one and an interception one Roll, so turning
    // text off never shifts a later draw.
    if (outcome == PassOutcome::Complete) {
        tail = CompletionTail(g);
    } else if (outcome == PassOutcome::Intercepted) {
        // The ball is carried toward the goal the passer attacks; it may land in an end zone.
        const int distance = InterceptionDistance(g, group);
        // E.g. BallPosition 40 and a distance of 25 give 65 for the visitors and 15 for home.
        s.BallPosition += visitors ? distance : -distance;
    }
    // Without text the narration ends here, but the interception has already moved the ball, so
    // its spot is the same either way.
    if (!TextWanted(g)) return;

    const GameTeam& offense = g.offense();
    const GameTeam& defense = g.defense();
    Names n;
    // The passer comes from the quarterback row, the receiver from the call's selected player and
    // the defender from the result's covering defender.
    n.passer = passing::Quarterback(offense).text(PT::LastName);
    n.receiver = FullName(offense.Players.at(g.call.SelectedPlayer));
    n.defender = FullName(defense.Players.at(g.result.CoveringDefender));
    // Only the completion openings use the gain.
    n.gain = std::to_string(g.result.Gain);

    std::string sentence;
    if (outcome == PassOutcome::Complete) {
        // E.g. Hook, passer P, receiver R, defender D, gain 12 and the "...tackled by " tail give
        // "P fires it over the middle to R who picks up a gain of 12...tackled by D."
        sentence = CompletedOpening(group, visitors, n) + tail + n.defender + ".";
    } else if (outcome == PassOutcome::Intercepted) {
        // YardLine is taken from BallPosition after the move above, so the sentence names the spot
        // the ball was carried to.
        sentence = InterceptedSentence(group, visitors, n) + " at the " +
                   std::to_string(YardLine(s.BallPosition)) + ".";
    } else {
        sentence = IncompleteSentence(group, visitors, n);
    }
    // No leading CR LF: the sentence runs straight on from the snap's earlier text.
    AnnounceNoBreak(g, sentence);
}
