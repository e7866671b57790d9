// The computer's offensive play call: an ordered list of rules over the situation and two
// draws A and B; the first rule that holds decides.

#include "game/engine/computer_play_calling.h"
#include "game/engine/coach_helpers.h"
#include "game/engine/defensive_call.h"
#include "game/engine/game.h"
#include "game/engine/kneel_sneak.h"
#include "game/engine/period_clock.h"

namespace {

using coach::RollBetween;

// What one call of the rules came to; the kneel is carried out by the caller.
enum class Call { Play, Kneel };

struct Situation {
    int quarter, seconds, down, toGo, toGoal, margin;
    bool hurryUp;
    float a, b;   // the two draws of the call
    float rf;     // run frequency in use
    float qbRush; // the quarterback's carries per game
};

void SetPlay(Game& g, int code) {
    g.call.PlayCode = code;
}
void SetKick(Game& g, int kickType) {
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = kickType;
}
void SetSneak(Game& g) {
    g.call.PlayCode = PlayCode::Middle;
    g.call.QBSneak = 1;
    // The quarterback carries: the statistics of the sneak go to him, as with the run button.
    g.call.SelectedPlayer = coach::OffensePlace(g, 1);
}

// The Option for a quarterback who runs enough, by the draw A.
bool OptionByMobility(const Situation& s) {
    return (s.qbRush >= 5 && s.a > 0.8) || (s.qbRush >= 4 && s.a > 0.85) ||
           (s.qbRush >= 3 && s.a > 0.9);
}

// Rules 1.2..1.5 and 2.1..2.4: a trailing hurry-up offence in the fourth quarter.
bool TrailingHurryUp(Game& g, const Situation& s) {
    if (!(s.toGo >= 10 && s.quarter == 4 && s.hurryUp && s.margin < 0)) return false;
    if (s.toGoal > 40) {
        if (s.a > 0.3)
            SetPlay(g, RollBetween(g, PlayCode::Out1, PlayCode::Out2));
        else
            SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Streak2));
    } else {
        if (s.a > 0.5)
            SetPlay(g, RollBetween(g, PlayCode::Out1, PlayCode::Out2));
        else
            SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Flag2));
    }
    return true;
}

void FirstDown(Game& g, const Situation& s) {
    const double rf = s.rf;
    if (s.toGo >= 10 && s.quarter == 4 && s.seconds >= 781 && s.margin > 0)
        return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Dump2));
    if (TrailingHurryUp(g, s)) return;
    if (s.toGo > 10)
        return SetPlay(g, s.a > 0.2 ? RollBetween(g, PlayCode::Screen1, PlayCode::Flag2)
                                    : RollBetween(g, PlayCode::SweepLeft, PlayCode::Streak2));
    if (s.toGo == 10) {
        if (s.quarter < 4 && s.b < rf + 0.07)
            return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Draw));
        if (s.quarter == 4 && s.margin > 0 && s.b < rf + 0.2)
            return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Draw));
        if (s.quarter == 4 && s.margin < 0 && s.b < s.rf)
            return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Draw));
        if (OptionByMobility(s)) return SetPlay(g, PlayCode::Option);
        if (s.a > 0.75) return SetPlay(g, RollBetween(g, PlayCode::Screen1, PlayCode::Dump2));
        if (s.a > 0.45) return SetPlay(g, RollBetween(g, PlayCode::Hook, PlayCode::Out2));
        if (s.a > 0.05) return SetPlay(g, RollBetween(g, PlayCode::Post1, PlayCode::Flag2));
        return SetPlay(g, RollBetween(g, PlayCode::Streak1, PlayCode::Streak2));
    }
    if (s.toGo >= 6)
        return SetPlay(g, s.a > 0.5 ? RollBetween(g, PlayCode::Draw, PlayCode::Out2)
                                    : RollBetween(g, PlayCode::SweepLeft, PlayCode::Streak2));
    if (s.a < rf + 0.15) return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Draw));
    SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Option));
}

void SecondDown(Game& g, const Situation& s) {
    const double rf = s.rf;
    if (TrailingHurryUp(g, s)) return;
    if (s.toGo > 10)
        return SetPlay(g, s.a > 0.2 ? RollBetween(g, PlayCode::Screen1, PlayCode::Flag2)
                                    : RollBetween(g, PlayCode::SweepLeft, PlayCode::Streak2));
    if (s.toGo == 10) {
        if (OptionByMobility(s)) return SetPlay(g, PlayCode::Option);
        if (s.a > 0.6) return SetPlay(g, RollBetween(g, PlayCode::Hook, PlayCode::Out2));
        if (s.a > 0.1) return SetPlay(g, RollBetween(g, PlayCode::Screen1, PlayCode::Flag2));
        return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Streak2));
    }
    if (s.toGo >= 8) {
        if (s.a > 0.5) return SetPlay(g, RollBetween(g, PlayCode::Screen1, PlayCode::Out2));
        if (s.a > 0.1) return SetPlay(g, RollBetween(g, PlayCode::Draw, PlayCode::Flag2));
        return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Streak2));
    }
    if (s.toGo >= 6) {
        if (s.b < rf - 0.05) return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Draw));
        if (s.a > 0.5) return SetPlay(g, RollBetween(g, PlayCode::Screen1, PlayCode::Out2));
        if (s.a > 0.1) return SetPlay(g, RollBetween(g, PlayCode::Screen1, PlayCode::Flag2));
        return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Streak2));
    }
    if (s.toGo >= 4) {
        if (s.b < rf + 0.2) return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Draw));
        // A draw of exactly 0.5 would match neither pass rule and replay the last call: it
        // takes the longer pass, so that the two rules split the draws at 0.5.
        if (s.a < 0.5) return SetPlay(g, RollBetween(g, PlayCode::Screen1, PlayCode::Out2));
        return SetPlay(g, RollBetween(g, PlayCode::Screen1, PlayCode::Streak2));
    }
    if (s.toGo == 1 && s.toGoal > 1 && g.state.LongOneYard == 0 && s.a > 0.2) return SetSneak(g);
    if (s.b < rf + 0.3) return SetPlay(g, RollBetween(g, PlayCode::SweepLeft, PlayCode::Draw));
    if (s.a > 0.8 && s.qbRush >= 4) return SetPlay(g, PlayCode::Option);
    if (s.a > 0.3) return SetPlay(g, RollBetween(g, PlayCode::Screen1, PlayCode::Out2));
    SetPlay(g, RollBetween(g, PlayCode::Screen1, PlayCode::Flag2));
}

void ThirdDown(Game& g, const Situation& s) {
    const bool sneakTime = s.quarter < 4 || (s.quarter == 4 && s.seconds < LastMinuteBegins);
    if (s.toGo == 1 && s.toGoal > 1 && g.state.LongOneYard == 0 && sneakTime) return SetSneak(g);
    if (s.quarter == 4 && s.seconds >= 811) {
        if (s.margin < -3) return SetPlay(g, RollBetween(g, PlayCode::Hook, PlayCode::Out2));
        if (s.toGoal <= 43) return SetKick(g, KickType::FieldGoal);
    }
    // Third and 1 with the sneak barred falls through to the kick as well, so that no call of
    // an earlier snap is replayed.
    if (s.toGoal > g.options.MaxFG) return SetKick(g, KickType::Punt);
    SetKick(g, KickType::FieldGoal);
}

} // namespace

bool CallOffensivePlay(Game& g) {
    GameState& st = g.state;
    if (st.KickoffPending == 1) {
        SetKick(g, KickType::Kickoff);
        st.KickoffPending = 0;
        return false;
    }
    Situation s{};
    s.a = g.rng.R();
    s.b = g.rng.R();
    SetComputerHurryUp(g);

    GameTeam& off = g.offense();
    s.qbRush = off.Players[coach::OffensePlace(g, 1)].num(PF::RushFreq);
    s.rf = off.RunFreq == 0.0f ? 0.35f : off.RunFreq;
    g.call.RunFreqInUse = s.rf;
    // Only a sneak rule calls a sneak; none may linger from an earlier call.
    g.call.QBSneak = 0;

    s.quarter = st.Quarter;
    s.seconds = st.QuarterSeconds;
    s.down = st.Down;
    s.toGo = st.YardsToGo;
    s.toGoal = st.YardsToGoal;
    s.margin = coach::ScoreMargin(g);
    s.hurryUp = g.offenseInGame().HurryUp == 1;

    // Late-game rules before the down is looked at.
    if (s.quarter == 4 && s.margin > 0 && s.toGoal < 100 &&
        ((s.down == 1 && s.seconds >= 854) || (s.down == 2 && s.seconds >= 856) ||
         (s.down == 3 && s.seconds >= 878))) {
        KneelDown(g);
        return true;
    }
    if (s.quarter == 2 && s.seconds >= 895 && s.toGoal >= 21 && s.toGoal <= 53) {
        SetKick(g, KickType::FieldGoal);
        return false;
    }
    if (s.quarter == 4 && s.seconds >= 895 && s.margin >= -3 && s.margin <= -1 && s.toGoal <= 53) {
        SetKick(g, KickType::FieldGoal);
        return false;
    }

    if (s.down == 1)
        FirstDown(g, s);
    else if (s.down == 2)
        SecondDown(g, s);
    else
        ThirdDown(g, s);
    return false;
}

void ChooseOffensivePlay(Game& g) {
    CallOffensivePlay(g);
}
