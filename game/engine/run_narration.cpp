// The play-by-play line of a run: carrier, direction, blocker, yards and tackler.
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/running.h"

#include <string>

namespace {

std::string FullName(const PlayerRecord& p) {
    return p.text(PT::FirstName) + " " + p.text(PT::LastName);
}

// The player in an offensive place, named; an empty place names roster row 0 (" ").
std::string Blocker(Game& g, int slot) {
    GameTeam& o = g.offense();
    return FullName(o.Players.at(o.Lineup.at(slot, o.OffFormation, Unit::Offense)));
}

// The text of the run up to its yards. The visitors and the home team tell runs differently;
// the home team names the mirror place of the hole blocker.
std::string RunText(Game& g) {
    const std::string carrier = FullName(BallCarrier(g));
    const std::string gain = std::to_string(g.result.Gain);
    const bool visitors = g.state.Possession == TeamSide::Visitors;
    switch (g.call.PlayCode) {
    case PlayCode::SweepLeft:
        return carrier +
               (visitors ? " sweeps around the left end for a "
                         : " goes around the left end for a ") +
               "gain of " + gain;
    case PlayCode::LeftTackle:
        if (visitors) {
            if (g.rng.R() <= 0.5f) return carrier + " goes off tackle for a " + "pickup of " + gain;
            return carrier + " follows " + Blocker(g, 11) + " for a " + "pickup of " + gain;
        }
        if (g.rng.R() <= 0.5f) return carrier + " goes off tackle for a " + "gain of " + gain;
        return carrier + " follows a block by " + Blocker(g, 12) + " for a" + " " + "gain of " +
               gain;
    case PlayCode::LeftGuard:
        if (visitors)
            return carrier + " follows " + Blocker(g, 9) + " for a " + "pickup of " + gain +
                   " yards";
        return carrier + " follows " + Blocker(g, 10) + " for a " + "gain of " + gain;
    case PlayCode::Middle:
        if (g.rng.R() < 0.5f) {
            return carrier +
                   (visitors ? " goes right up the middle for a "
                             : " drives up the middle for a ") +
                   "gain of " + gain;
        }
        return carrier + " follows behind " + Blocker(g, 8) + " for a " + "gain of " + gain;
    case PlayCode::RightGuard:
        if (visitors)
            return carrier + " follows " + Blocker(g, 10) + " for a " + "pickup of " + gain +
                   " yards";
        return carrier + " follows " + Blocker(g, 9) + " for a " + "gain of " + gain;
    case PlayCode::RightTackle:
        if (visitors) {
            if (g.rng.R() <= 0.5f) return carrier + " goes off tackle for a " + "pickup of " + gain;
            return carrier + " follows " + Blocker(g, 12) + " for a" + " " + "pickup of " + gain;
        }
        if (g.rng.R() <= 0.5f) return carrier + " goes off tackle for a " + "gain of " + gain;
        return carrier + " follows a block by " + Blocker(g, 11) + " for " + "gain of " + gain;
    case PlayCode::SweepRight:
        return carrier +
               (visitors ? " sweeps around the right end for a "
                         : " goes around the right end for a ") +
               "gain of " + gain;
    default: // the draw
        return carrier + (visitors ? " on a draw for a " : " takes the draw and runs for a ") +
               "gain of " + gain;
    }
}

} // namespace

void NarrateRun(Game& g) {
    const std::string tackler = FullName(g.defense().Players.at(g.result.Tackler));
    AnnounceNoBreak(g, RunText(g) + "...tackled by " + tackler);

    // A quarterback forced to run on the Option and brought down behind the line is sacked.
    if (g.result.QBForcedRun == 1 && g.result.Gain < 0)
        g.defense().GameStats.at(g.result.Tackler)[SC::Sacks] += 1;
}
