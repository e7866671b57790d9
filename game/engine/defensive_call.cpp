// The computer's formation, hurry-up and defensive call.

#include "game/engine/defensive_call.h"
#include "game/engine/coach_helpers.h"
#include "game/engine/game.h"
#include "game/engine/window_ops.h"

namespace {

// A pass call always draws a new blitz count from Roll(4), so the rng advances once more than it
// does for the other calls.
void SetPass(Game& g) {
    g.call.DefensiveCall = DefensiveCall::Pass;
    g.call.Blitz = g.rng.Roll(4);
}
void SetPrevent(Game& g, int blitz) {
    g.call.DefensiveCall = DefensiveCall::Prevent;
    g.call.Blitz = blitz;
}
// Run and Kick leave the blitz count of the last pass call.
void SetCall(Game& g, int call) {
    g.call.DefensiveCall = call;
}

} // namespace

// Only second down, and first down of the fourth quarter with ScoreMargin above zero, change the
// formation; in every other situation the last snap's formation stands. The early return also
// skips DrawFormation.
void ChooseOffFormation(Game& g) {
    const GameState& s = g.state;
    GameTeam& off = g.offense();
    // A three-receiver team keeps its set nine snaps in ten, whatever the situation.
    if (off.DefaultOffFormation == OffenseSet::ThreeReceivers && g.rng.R() > 0.1f) return;

    // The two sides use swapped thresholds.
    const bool visitors = s.Possession == TeamSide::Visitors;
    if (s.Down == 1 && s.Quarter == 4 && coach::ScoreMargin(g) > 0) {
        const float r = g.rng.R();
        // The visitors switch to four receivers only when r exceeds 0.5, the home team already
        // above 0.1. At r 0.3 the home team goes to four receivers while the visitors keep their
        // default.
        if (r > (visitors ? 0.5 : 0.1))
            off.OffFormation = OffenseSet::FourReceivers;
        else
            off.OffFormation = off.DefaultOffFormation;
    } else if (s.Down == 2 && s.YardsToGo >= 4) {
        const float r = g.rng.R();
        off.OffFormation =
            r > (visitors ? 0.1 : 0.5) ? OffenseSet::FiveReceivers : OffenseSet::SixReceivers;
    } else if (s.Down == 2 && s.YardsToGo >= 1 && s.YardsToGo <= 3) {
        off.OffFormation = OffenseSet::FourReceivers;
    }
    DrawFormation(g);
}

// Both sides' flags are cleared on each call, a human side's too. Only a computer side with the
// ball gets one set, when late and with ScoreMargin at most zero.
void SetComputerHurryUp(Game& g) {
    const GameState& s = g.state;
    g.side[TeamSide::Visitors].HurryUp = 0;
    g.side[TeamSide::Home].HurryUp = 0;
    const int side = s.Possession;
    if (g.IsComputerSide(side)) {
        const bool notLeading = coach::ScoreMargin(g) <= 0;
        const bool late = (s.Quarter == 2 && s.QuarterSeconds > 780) ||
                          (s.Quarter == 4 && s.QuarterSeconds > 720);
        if (late && notLeading) g.side[side].HurryUp = 1;
    }
    g.window->SetHurryUpBox(g.side[side].HurryUp);
}

void AdjustDefFormation(Game& g) {
    const GameState& s = g.state;
    if (s.Down == 2 && s.YardsToGo >= 4) {
        // Every computer side is adjusted, including one on offence.
        for (int side : {TeamSide::Visitors, TeamSide::Home}) {
            if (!g.IsComputerSide(side)) continue;
            int& f = g.team[side].DefFormation;
            if (f == Alignment::Def435)
                f = Alignment::Def426;
            else if (f == Alignment::Def345)
                f = Alignment::Def336;
        }
    }
    DrawFormation(g);
}

void ChooseDefensiveCall(Game& g) {
    const GameState& s = g.state;
    // The draw is made before the early return below, so the rng advances on every call.
    const float d = g.rng.R();
    const float rf = g.offense().RunFreq;
    g.call.RunFreqInUse = rf;
    // The sneak of PlayCall.QBSneak is not run here: the dispatch of the stored play runs it,
    // so that it is run once.
    if (g.ComputerPlaysAlone(s.Possession)) return;

    const int togo = s.YardsToGo;
    if (s.Down == 1) {
        // A d of exactly 0.1 matches none of these tests and leaves the last snap's call; the same
        // holds on second and 10 or more.
        if (togo > 10) {
            if (d > 0.8) return SetPrevent(g, 0);
            if (d > 0.1) return SetPass(g);
            if (d < 0.1) return SetCall(g, DefensiveCall::Run);
        } else if (togo == 10) {
            // With RunFreq above 0.45 every draw ends in a run call, here and on second and 1 to
            // 3. With rf 0.42 and d 0.7 the second test calls a run; with rf 0.3 and d 0.7 it is a
            // pass.
            if (rf > 0.45f && d > 0.4) return SetCall(g, DefensiveCall::Run);
            if (rf > 0.4f && d > 0.6) return SetCall(g, DefensiveCall::Run);
            if (d > 0.9) return SetPrevent(g, 0);
            if (d > 0.45) return SetPass(g);
            if (d <= 0.4) return SetCall(g, DefensiveCall::Run);
            // Above 0.4 and at most 0.45: the call of the last snap stands.
        } else {
            if (d > 0.95) return SetPrevent(g, 0);
            if (d > 0.4) return SetPass(g);
            return SetCall(g, DefensiveCall::Run);
        }
    } else if (s.Down == 2) {
        if (togo >= 10) {
            if (d > 0.8) return SetPrevent(g, 1);
            if (d > 0.1) return SetPass(g);
            if (d < 0.1) return SetCall(g, DefensiveCall::Run);
        } else if (togo >= 4) {
            if (d > 0.5) return SetPass(g);
            return SetCall(g, DefensiveCall::Run);
        } else if (togo >= 1) {
            if (rf > 0.45f && d > 0.4) return SetCall(g, DefensiveCall::Run);
            if (rf > 0.4f && d > 0.6) return SetCall(g, DefensiveCall::Run);
            if (d > 0.5) return SetPass(g);
            return SetCall(g, DefensiveCall::Run);
        }
    } else if (s.Down == 3) {
        // Third and more than 1 is always a kick call. A YardsToGo below 1, and any other down,
        // sets nothing and keeps the last call.
        if (togo > 1) return SetCall(g, DefensiveCall::Kick);
        if (togo == 1) return SetCall(g, DefensiveCall::Run);
    }
}
