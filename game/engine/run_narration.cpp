// The play-by-play line of a run: carrier, direction, blocker, yards and tackler.
#include "game/engine/run_narration.h"
#include "game/engine/ball_carrier.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/scoring_log.h"

#include <stdexcept>
#include <string>

namespace {

// One way of telling a run: carrier, lead, [blocker, trail,] noun, yards, suffix.
struct RunText {
    const char* lead;
    int blockerSlot; // offensive place of the blocker named; 0 names none
    const char* trail;
    const char* noun;
    const char* suffix;
};

constexpr const char* Gain = "gain of ";
constexpr const char* Pickup = "pickup of ";

// By side, run play 1..8 and variant. The off-tackle and middle runs have two variants, chosen
// by a draw; the others tell one text (both variants alike, no draw). The home team names the
// mirror place of the hole blocker.
constexpr RunText kTexts[2][9][2] = {
    {
        {},
        {{" sweeps around the left end for a ", 0, "", Gain, ""}, {}},
        {{" goes off tackle for a ", 0, "", Pickup, ""}, {" follows ", 11, " for a ", Pickup, ""}},
        {{" follows ", 9, " for a ", Pickup, " yards"}, {}},
        {{" goes right up the middle for a ", 0, "", Gain, ""},
         {" follows behind ", 8, " for a ", Gain, ""}},
        {{" follows ", 10, " for a ", Pickup, " yards"}, {}},
        {{" goes off tackle for a ", 0, "", Pickup, ""}, {" follows ", 12, " for a ", Pickup, ""}},
        {{" sweeps around the right end for a ", 0, "", Gain, ""}, {}},
        {{" on a draw for a ", 0, "", Gain, ""}, {}},
    },
    {
        {},
        {{" goes around the left end for a ", 0, "", Gain, ""}, {}},
        {{" goes off tackle for a ", 0, "", Gain, ""},
         {" follows a block by ", 12, " for a ", Gain, ""}},
        {{" follows ", 10, " for a ", Gain, ""}, {}},
        {{" drives up the middle for a ", 0, "", Gain, ""},
         {" follows behind ", 8, " for a ", Gain, ""}},
        {{" follows ", 9, " for a ", Gain, ""}, {}},
        {{" goes off tackle for a ", 0, "", Gain, ""},
         {" follows a block by ", 11, " for ", Gain, ""}},
        {{" goes around the right end for a ", 0, "", Gain, ""}, {}},
        {{" takes the draw and runs for a ", 0, "", Gain, ""}, {}},
    },
};

// The player in an offensive place, named; an empty place names roster row 0 (" ").
std::string Blocker(Game& g, int slot) {
    GameTeam& o = g.offense();
    return FullName(o.Players.at(o.Lineup.at(slot, o.OffFormation, Unit::Offense)));
}

const RunText& ChooseText(Game& g) {
    const int code = g.call.PlayCode;
    if (code < PlayCode::SweepLeft || code > PlayCode::Draw) throw std::out_of_range("not a run");
    const auto& variants = kTexts[g.state.Possession == TeamSide::Visitors ? 0 : 1][code];
    if (variants[1].lead == nullptr) return variants[0];
    // The middle run takes its first text below one half, the off-tackle runs up to one half.
    const float r = g.rng.R();
    const bool first = code == PlayCode::Middle ? r < 0.5f : r <= 0.5f;
    return variants[first ? 0 : 1];
}

void TellRun(Game& g, const RunText& t) {
    std::string text = FullName(BallCarrier(g)) + t.lead;
    if (t.blockerSlot != 0) text += Blocker(g, t.blockerSlot) + t.trail;
    text += t.noun + std::to_string(g.result.Gain) + t.suffix;
    text += "...tackled by " + FullName(g.defense().Players.at(g.result.Tackler));
    AnnounceNoBreak(g, text);
}

} // namespace

void NarrateRun(Game& g) {
    const RunText& t = ChooseText(g); // a draw, made whether or not the text is wanted
    if (TextWanted(g)) TellRun(g, t);

    // A quarterback forced to run on the Option and brought down behind the line is sacked.
    if (g.result.QBForcedRun == 1 && g.result.Gain < 0)
        AddStat(g.defenseInGame(), g.result.Tackler, SC::Sacks, 1);
}
