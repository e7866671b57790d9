// Injuries after runs and passes, and the computer's substitute for its injured player.

#include "game/engine/injuries.h"

#include "common/numbers.h"
#include "game/engine/game.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/messages.h"
#include "game/engine/passing_support.h"
#include "game/engine/window_ops.h"

#include <string>

namespace {

// Decisions a run or a pass can leave open when its injury check comes: the convert and the
// kickoff after it, the penalty choices, the safety choices and the half.
bool DecisionOpen(const Game& g) {
    switch (g.screen.PendingChoice) {
    case PendingChoice::KickoffChoice:
    case PendingChoice::ConvertChoice:
    case PendingChoice::ComputerKickoffAfterConvert:
    case PendingChoice::AcceptOrDecline:
    case PendingChoice::PassPenaltyDeclined:
    case PendingChoice::PenaltyAccepted:
    case PendingChoice::RunPenaltyDeclined:
    case PendingChoice::SafetyChoice:
    case PendingChoice::SafetyComputerReceives:
    case PendingChoice::AutomaticPenalty:
    case PendingChoice::HalfOver:
        return true;
    default:
        return false;
    }
}

// The clock has just ended the half or regulation: the half-time choice (or the end of the
// game, or the overtime kickoff) follows this play's injury check.
bool PeriodJustEnded(const Game& g) {
    return g.state.QuarterSeconds == 0 && (g.state.Quarter == 3 || g.state.Quarter >= 5);
}

// A lineup entry read as a roster row; an entry outside the roster reads the empty row 0.
const PlayerRecord& PlayerAt(const GameTeam& t, int row) {
    return t.Players[row >= 0 && row <= MaxPlayers ? row : 0];
}

int InjuredFormation(const GameTeam& t, int unit) {
    return unit == Unit::Offense ? t.OffFormation : t.DefFormation;
}

void PostInjuryChoice(Game& g) {
    HideDefensePanel(g);
    HideOffensePanel(g);
    ShowOptionsFrame(g);
    ShowOkOnly(g);
    g.screen.PendingChoice = PendingChoice::InjuryLineup;
    g.injury.InjuryWaiting = 0;
}

bool InLineup(const GameTeam& t, const std::string& id) {
    for (int slot = 1; slot <= 12; ++slot) {
        if (PlayerAt(t, t.Lineup.at(slot, t.OffFormation, Unit::Offense)).text(PT::PlayerId) == id)
            return true;
        if (PlayerAt(t, t.Lineup.at(slot, t.DefFormation, Unit::Defense)).text(PT::PlayerId) == id)
            return true;
    }
    return false;
}

void AutoSubstitute(Game& g, int side) {
    if (g.options.InjuryMode == InjuryMode::InjuriesReported) return;
    GameTeam& t = g.team[side];
    const InjuryState& inj = g.injury;
    for (int row = 1; row <= t.NumPlayers && row <= MaxPlayers; ++row) {
        const PlayerRecord& p = t.Players[row];
        const bool plays = p.text(PT::Position1) == inj.InjuredPosition ||
                           p.text(PT::Position2) == inj.InjuredPosition;
        if (!plays || InLineup(t, p.text(PT::PlayerId))) continue;
        if (p.num(PF::GamesInjured) > 0 || p.text(PT::Position1) == "QB") continue;
        t.Lineup.at(inj.InjuredSlot, InjuredFormation(t, inj.InjuredUnit), inj.InjuredUnit) = row;
        ForgetLineupStrength(g);
        DrawFormation(g);
        return;
    }
}

} // namespace

void CheckForInjury(Game& g) {
    if (g.options.InjuryMode == InjuryMode::NoInjuries) return;
    g.injury.InjuryOccurred = 0;
    if (g.rng.R() > g.options.InjuryChance) return;
    PickInjuredPlayer(g);
    TestInjurySeverity(g);
    if (g.injury.InjuryOccurred == 1) {
        SetInjuryLength(g);
        AnnounceInjury(g);
        HandleInjuryReplacement(g);
    }
}

void PickInjuredPlayer(Game& g) {
    InjuryState& inj = g.injury;
    inj.InjuredTeam = g.rng.R() < 0.5f ? TeamSide::Visitors : TeamSide::Home;
    const int slot = g.rng.Roll(12);
    const GameTeam& t = g.team[inj.InjuredTeam];
    // Possession after the play: after a turnover the side now with the ball is the offence.
    inj.InjuredUnit = inj.InjuredTeam == g.state.Possession ? Unit::Offense : Unit::Defense;
    const int formation = InjuredFormation(t, inj.InjuredUnit);
    inj.InjuredPlayer = t.Lineup.at(slot, formation, inj.InjuredUnit);
    inj.InjuryLevel = passing::Whole(PlayerAt(t, inj.InjuredPlayer).num(PF::InjuryLevel));
    inj.InjuredPosition = g.tables.Label(slot, formation, inj.InjuredUnit);
    inj.InjuredSlot = slot;
}

void TestInjurySeverity(Game& g) {
    const float r = g.rng.R();
    const int level = g.injury.InjuryLevel;
    if (level == 0) return;
    if (level >= 1 && level <= 5 && r > static_cast<float>(level) * 0.1f) return;
    g.injury.InjuryOccurred = 1;
}

void SetInjuryLength(Game& g) {
    InjuryState& inj = g.injury;
    const float spread = g.rng.R() * static_cast<float>(inj.InjuryLevel);
    inj.InjuryGames = NearestEven(static_cast<double>(spread) + 1.5);
    GameTeam& t = g.team[inj.InjuredTeam];
    if (IsRosterRow(inj.InjuredPlayer))
        t.Players[inj.InjuredPlayer].num(PF::GamesInjured) = static_cast<float>(inj.InjuryGames);
}

void AnnounceInjury(Game& g) {
    const InjuryState& inj = g.injury;
    const PlayerRecord& p = PlayerAt(g.team[inj.InjuredTeam], inj.InjuredPlayer);
    Beep(g, 3);
    Announce(g, "Injury on the play to " + FullName(p) + " for " + std::to_string(inj.InjuryGames) +
                    " games.");
}

void HandleInjuryReplacement(Game& g) {
    const int side = g.injury.InjuredTeam;
    if (g.IsComputerSide(side)) {
        if (side == TeamSide::Visitors)
            AutoSubstituteVisitors(g);
        else
            AutoSubstituteHome(g);
        return;
    }
    // The human sees the lineup once the decision in front of him has been carried out.
    if (DecisionOpen(g) || PeriodJustEnded(g)) {
        g.injury.InjuryWaiting = 1;
        return;
    }
    PostInjuryChoice(g);
}

void AutoSubstituteVisitors(Game& g) {
    AutoSubstitute(g, TeamSide::Visitors);
}

void AutoSubstituteHome(Game& g) {
    AutoSubstitute(g, TeamSide::Home);
}

void OfferWaitingInjury(Game& g) {
    if (g.injury.InjuryWaiting != 1) return;
    if (g.state.GameOverState == GameOverState::GameOver) {
        g.injury.InjuryWaiting = 0;
        return;
    }
    if (DecisionOpen(g)) return;
    PostInjuryChoice(g);
}
