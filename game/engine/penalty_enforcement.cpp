// Who settles a penalty, the choice it leaves on the options panel, and its enforcement.

#include "game/engine/penalty_enforcement.h"
#include "game/engine/ball.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/pass_gain.h"
#include "game/engine/penalty_draw.h"
#include "game/engine/rushing_stats.h"
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsRun(const Game& g) {
    return g.call.PlayCode <= PlayCode::Draw; // the runs, and a kick (code 0)
}

int Decider(const Game& g) {
    const PenaltyState& p = g.penalty;
    const int role = g.options.ComputerRole;
    if (p.AutomaticPenalty == 1) return PenaltyDecider::Automatic;
    // The side that did not foul decides; the human always when he plays both offences.
    if (role == ComputerRole::ComputerBoth ||
        (role == ComputerRole::ComputerVisitors && p.PenalizedTeam == TeamSide::Home) ||
        (role == ComputerRole::ComputerHome && p.PenalizedTeam == TeamSide::Visitors))
        return PenaltyDecider::Computer;
    return PenaltyDecider::User;
}

// A foul never takes away a touchdown or an interception made by the side that did not foul.
bool WouldUndoOtherSidesPlay(const Game& g, bool pass) {
    const PenaltyState& p = g.penalty;
    if (p.PenaltyOnOffense == 0 && g.result.TouchdownFlag == 1) return true;
    return pass && p.PenaltyOnOffense == 1 && g.result.PassOutcome == PassOutcome::Intercepted;
}

void FinishDeclined(Game& g, bool run) {
    if (run)
        FinishRunAfterDeclinedPenalty(g);
    else
        FinishPassAfterDeclinedPenalty(g);
}

void ShowDecisionFrame(Game& g) {
    HideDefensePanel(g);
    HideOffensePanel(g);
    ShowOptionsFrame(g);
}

// The decline of a penalty the human does not choose: OK finishes the play as it was run.
void PostDeclined(Game& g, bool run) {
    g.penalty.PenaltyOnPlay = 0;
    Announce(g, "Penalty Declined.  Click on OK to continue.");
    ShowOkOnly(g);
    g.state.PendingChoice =
        run ? PendingChoice::RunPenaltyDeclined : PendingChoice::PassPenaltyDeclined;
    // Nobody presses OK while the computer plays both teams.
    if (g.options.ComputerRole == ComputerRole::ComputerBoth) FinishDeclined(g, run);
}

void HandleScrimmagePenalty(Game& g, bool run) {
    if (run)
        ChooseRushPenalty(g);
    else
        ChoosePassPenalty(g);
    if (g.penalty.PenaltyOnPlay == 0) {
        // No foul after all (interference on a caught ball): the completed pass stands, with
        // the one scoreboard refresh of a completed pass.
        FinishPassAfterDeclinedPenalty(g);
        return;
    }
    ComputePenaltyYards(g);
    AnnouncePenalty(g);

    PenaltyState& p = g.penalty;
    p.PenaltyDecider = Decider(g);
    const bool computerBoth = g.options.ComputerRole == ComputerRole::ComputerBoth;

    if (WouldUndoOtherSidesPlay(g, !run)) {
        ShowDecisionFrame(g);
        PostDeclined(g, run);
        return;
    }

    switch (p.PenaltyDecider) {
    case PenaltyDecider::Automatic:
        ShowDecisionFrame(g);
        ShowOkOnly(g);
        if (run) {
            // Continues the announcement's line and stays out of the play-by-play log.
            g.screen.DisplayText += "Click on OK to continue";
            ShowPlayResult(g);
            RecordRushStats(g);
        } else {
            Announce(g, "Click on OK to continue");
        }
        if (computerBoth) ApplyPenalty(g);
        g.state.PendingChoice = PendingChoice::AutomaticPenalty;
        break;
    case PenaltyDecider::User:
        ShowDecisionFrame(g);
        PostChoice(g, PendingChoice::AcceptOrDecline);
        break;
    default:
        DecidePenaltyAcceptance(g);
        ShowDecisionFrame(g);
        if (p.PenaltyOnPlay == 1) {
            Announce(g, "Penalty Accepted.  Click on OK to continue.");
            ApplyPenalty(g);
            ShowOkOnly(g);
            g.state.PendingChoice = PendingChoice::PenaltyAccepted;
        } else {
            PostDeclined(g, run);
        }
        break;
    }
}

} // namespace

void HandleRushPenalty(Game& g) {
    HandleScrimmagePenalty(g, true);
}

void HandlePassPenalty(Game& g) {
    HandleScrimmagePenalty(g, false);
}

void DecidePenaltyAcceptance(Game& g) {
    PenaltyState& p = g.penalty;
    const int gain = g.result.Gain;
    const bool pass = !IsRun(g);
    bool decline = false;
    if (p.PenalizedTeam == g.snap.Possession) {
        if (g.snap.Down == 3 && gain < g.state.YardsToGo) decline = true;
        // The handlers run before an interception hands the ball over; it counts as doing so.
        if (g.state.Possession != g.snap.Possession) decline = true;
        if (pass && g.result.PassOutcome == PassOutcome::Intercepted) decline = true;
        // A run leaves PassOutcome as the last pass left it: only a pass is incomplete.
        if (pass && g.snap.Down == 2 && g.result.PassOutcome == PassOutcome::Incomplete)
            decline = true;
    } else if (gain >= g.state.YardsToGo) {
        decline = true;
    }
    if (decline) p.PenaltyOnPlay = 0;
}

void ApplyPenalty(Game& g) {
    PenaltyState& p = g.penalty;
    GameState& s = g.state;
    const SnapState& snap = g.snap;
    const int kind = p.PenaltyKind;
    const int yards = p.PenaltyYardage;
    const int gain = g.result.Gain;

    if (kind >= PenaltyKind::IllegalProcedure && kind <= PenaltyKind::RoughingTheQB) {
        s.Possession = snap.Possession;
        // The penalty replaces the play: a touchdown it took away has no convert to come, and
        // nothing (the lineup form's exit among them) may offer one.
        g.result.TouchdownFlag = 0;
    }
    if (kind == PenaltyKind::RoughingTheKicker) s.Possession = OtherSide(g.kick.ReceivingTeam);
    // Yards count toward the goal the side concerned attacks: 110 for the visitors.
    const auto dir = [](int side) { return side == TeamSide::Visitors ? 1 : -1; };

    const auto replayDown = [&](int toGo) {
        s.Down = snap.Down;
        s.YardsToGo = toGo;
    };
    const auto firstDown = [&] {
        s.Down = 1;
        ++g.tally[s.Possession].FirstDownsPenalty;
        // The distance is measured from a spot on the field.
        s.BallPosition = std::clamp(s.BallPosition, Field::FirstSpot, Field::LastSpot);
        ComputeYardsToGoal(g);
        SetFirstDownDistance(g);
    };
    const auto replayOrFirstDown = [&](int toGo, bool replayAllowed) {
        if (toGo > 0 && replayAllowed)
            replayDown(toGo);
        else
            firstDown();
    };
    const auto newSeriesForReceivers = [&] {
        s.Down = 1;
        s.BallPosition = std::clamp(s.BallPosition, Field::FirstSpot, Field::LastSpot);
        ComputeYardsToGoal(g);
        SetFirstDownDistance(g);
    };

    bool charged = true;
    const int d = dir(s.Possession);
    switch (kind) {
    case PenaltyKind::IllegalProcedure:
    case PenaltyKind::Holding:
    case PenaltyKind::Clipping:
        s.BallPosition = snap.BallPosition - d * yards;
        replayDown(snap.YardsToGo + yards);
        break;
    case PenaltyKind::Roughing:
        if (p.PenaltyOnOffense == 1) {
            s.BallPosition = snap.BallPosition - d * yards;
            replayDown(snap.YardsToGo + yards);
            break;
        }
        [[fallthrough]];
    case PenaltyKind::Facemasking:
        s.BallPosition =
            std::clamp(snap.BallPosition + d * (yards + gain), Field::FirstSpot, Field::LastSpot);
        replayOrFirstDown(snap.YardsToGo - yards - gain, yards >= 15);
        break;
    case PenaltyKind::Offside:
        s.BallPosition = snap.BallPosition + d * yards;
        replayOrFirstDown(snap.YardsToGo - yards, true);
        break;
    case PenaltyKind::PassInterference:
        s.BallPosition = snap.BallPosition + d * yards;
        firstDown();
        break;
    case PenaltyKind::RoughingTheQB: {
        const int caught = g.result.PassOutcome == PassOutcome::Complete ? gain : 0;
        s.BallPosition = snap.BallPosition + d * (yards + caught);
        replayOrFirstDown(snap.YardsToGo - yards - caught, yards >= 15);
        break;
    }
    case PenaltyKind::RoughingTheKicker:
        s.BallPosition = snap.BallPosition + d * yards;
        firstDown();
        HideOffensePanel(g);
        HideDefensePanel(g);
        HideOptionsFrame(g);
        ApplyPanelRule(g);
        break;
    case PenaltyKind::NoYards:
        s.BallPosition += dir(g.kick.ReceivingTeam) * yards;
        newSeriesForReceivers();
        break;
    case PenaltyKind::IllegalBlock:
        s.BallPosition = ReturnedKickLanding(g) - dir(g.kick.ReceivingTeam) * yards;
        newSeriesForReceivers();
        break;
    default:
        charged = false;
        break;
    }
    if (charged) {
        ++g.tally[p.PenalizedTeam].Penalties;
        g.tally[p.PenalizedTeam].PenaltyYards += yards;
    }

    s.BallPosition = std::clamp(s.BallPosition, Field::FirstSpot, Field::LastSpot);
    ComputeYardsToGoal(g);
    RefreshScoreboard(g);
}

void CheckReturnPenalty(Game& g) {
    PenaltyState& p = g.penalty;
    p.PenaltyOnPlay = 0;
    p.AutomaticPenalty = 0;

    // The weight of no penalty on a return is fixed at 100; a 0 average stays 0 here. The two
    // averages are added in single precision, as they are held.
    const float both =
        g.team[TeamSide::Home].PenaltyAverage + g.team[TeamSide::Visitors].PenaltyAverage;
    const double weight = std::nearbyint(static_cast<double>(both) + 0.5);
    const double outOf = std::nearbyint(static_cast<double>(both) + 100.5);
    const double chance = outOf > 0 ? weight / outOf : 0.0;
    if (!(static_cast<double>(g.rng.R()) < chance)) return;
    p.PenaltyOnPlay = 1;

    const float r = g.rng.R();
    const int receivers = g.kick.ReceivingTeam;
    if (r < 0.3f) {
        p.PenaltyKind = PenaltyKind::IllegalBlock;
        p.PenalizedTeam = receivers;
    } else if (r <= 0.98f) {
        p.PenaltyKind = PenaltyKind::NoYards;
        p.PenalizedTeam = OtherSide(receivers);
    } else {
        p.PenaltyKind = PenaltyKind::RoughingTheKicker;
        p.PenalizedTeam = receivers;
    }
    p.AutomaticPenalty = 1;

    ComputePenaltyYards(g);
    AnnouncePenalty(g);
    ApplyPenalty(g);
    ComputeYardsToGoal(g);
}
