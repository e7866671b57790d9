// The computer's ball carrier and pass target: a place of the offence drawn at random, its
// player taken with a chance that grows with his carries or catches per game.

#include "game/engine/ball_carrier.h"
#include "game/engine/coach_helpers.h"
#include "game/engine/game.h"

#include <algorithm>

namespace {

// The last carrier place each formation draws from: the quarterback and the backs.
int LastCarrierSlot(int offFormation) {
    switch (offFormation) {
    case OffenseSet::ThreeReceivers:
        return 4;
    case OffenseSet::FourReceivers:
        return 3;
    case OffenseSet::FiveReceivers:
        return 2;
    default:
        return 1;
    }
}

float RushFreqAt(Game& g, int slot) {
    return g.offense().Players[coach::OffensePlace(g, slot)].num(PF::RushFreq);
}

constexpr int LastReceivingSlot = 7;

// Catches per game as a pass target's weight, within 0.5..5.
float ReceivingWeight(Game& g, int row) {
    return std::clamp(g.offense().Players[row].num(PF::ReceivingFreq), 0.5f, 5.0f);
}

} // namespace

void ChooseBallCarrier(Game& g) {
    if (g.call.QBSneak == 1) return; // the quarterback runs the sneak
    const int last = LastCarrierSlot(g.offense().OffFormation);

    // When no candidate runs the ball at all no draw could ever take one: the quarterback
    // carries, without drawing.
    int best = 1;
    for (int slot = 2; slot <= last; ++slot)
        if (RushFreqAt(g, slot) > RushFreqAt(g, best)) best = slot;
    if (RushFreqAt(g, best) <= 0.0f) {
        g.call.SelectedPlayer = coach::OffensePlace(g, 1);
        return;
    }

    for (int draw = 0; draw < MaxPickDraws; ++draw) {
        const float threshold = 16.0f * g.rng.R();
        const int slot = last == 1 ? 1 : g.rng.Roll(last);
        g.call.SelectedPlayer = coach::OffensePlace(g, slot);
        if (RushFreqAt(g, slot) > threshold) return;
    }
    // Candidates who almost never run: the one who runs most carries.
    g.call.SelectedPlayer = coach::OffensePlace(g, best);
}

void ChoosePassTarget(Game& g) {
    const int code = g.call.PlayCode;
    for (int draw = 0; draw < MaxPickDraws; ++draw) {
        const int formation = g.offense().OffFormation;
        int slot = 0;
        if (code == PlayCode::Screen1 || code == PlayCode::Screen2) {
            const float d = g.rng.R();
            slot = d < 0.5 ? coach::RollBetween(g, 2, 5) : coach::RollBetween(g, 2, 3);
        } else if (IsOutPassCode(code)) {
            const float d = g.rng.R();
            slot =
                d < 0.7 ? coach::RollBetween(g, 2, LastReceivingSlot) : coach::RollBetween(g, 5, 6);
        } else if (IsDeepPassCode(code)) {
            // Deep routes go to the receivers of the set, never to the backs.
            slot = coach::RollBetween(g, LastCarrierSlot(formation) + 1, LastReceivingSlot);
        } else {
            slot = coach::RollBetween(g, 2, LastReceivingSlot); // dumps, the hook and the option
        }
        g.call.SelectedPlayer = coach::OffensePlace(g, slot);
        const float threshold = 9.0f * g.rng.R();
        // An empty place is nobody to catch the ball: never taken.
        if (g.call.SelectedPlayer != 0 && ReceivingWeight(g, g.call.SelectedPlayer) >= threshold)
            return;
    }
    // Only when every place the route reaches is empty (a filled one is taken at least one
    // time in 18): the filled receiving place that catches most, else the quarterback.
    int best = 0;
    for (int slot = 2; slot <= LastReceivingSlot; ++slot) {
        const int row = coach::OffensePlace(g, slot);
        if (row != 0 && (best == 0 || ReceivingWeight(g, row) > ReceivingWeight(g, best)))
            best = row;
    }
    g.call.SelectedPlayer = best != 0 ? best : coach::OffensePlace(g, 1);
}

PlayerRecord& BallCarrier(Game& g) {
    return g.offense().Players.at(g.call.SelectedPlayer);
}
