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
    switch (g.state.PendingChoice) {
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

int CurrentFormation(const GameTeam& t, int unit) {
    return unit == Unit::Offense ? t.OffFormation : t.DefFormation;
}

void PostInjuryChoice(Game& g) {
    HideDefensePanel(g);
    HideOffensePanel(g);
    ShowOptionsFrame(g);
    ShowOkOnly(g);
    g.state.PendingChoice = PendingChoice::InjuryLineup;
    g.injury.InjuryWaiting = 0;
}

int OtherUnit(int unit) {
    return unit == Unit::Offense ? Unit::Defense : Unit::Offense;
}

// Whether a player of this id stands in one of the twelve places of a unit's formation.
bool InPlaces(const GameTeam& t, int formation, int unit, const std::string& id) {
    for (int slot = 1; slot <= LineupSlots; ++slot)
        if (PlayerAt(t, t.Lineup.at(slot, formation, unit)).text(PT::PlayerId) == id) return true;
    return false;
}

// The first roster row fit to stand in at a place of a unit's formation that asks for
// position: he plays it (first or second position), stands neither in that lineup nor in the
// side's current lineup of the other unit, is not hurt himself and is no quarterback by his
// first position; 0 when nobody is. For the place a player was hurt in (the current formation)
// the two lineups are the side's current offensive and defensive lineups.
int FindSubstitute(const GameTeam& t, const SideInGame& inGame, const std::string& position,
                   int formation, int unit) {
    const int other = OtherUnit(unit);
    for (int row = 1; row <= t.NumPlayers && row <= MaxPlayers; ++row) {
        const PlayerRecord& p = t.Players[row];
        const bool plays = p.text(PT::Position1) == position || p.text(PT::Position2) == position;
        if (!plays) continue;
        const std::string& id = p.text(PT::PlayerId);
        if (InPlaces(t, formation, unit, id) || InPlaces(t, CurrentFormation(t, other), other, id))
            continue;
        if (inGame.GamesInjured[row] > 0 || p.text(PT::Position1) == "QB") continue;
        return row;
    }
    return 0;
}

// The injured player is taken out of every offensive and defensive lineup of his side that
// still names him, so that no change of receivers set or alignment brings him back on the
// field: each such place is filled as the place he was hurt in is, by its own position.
// That place itself is left out (the computer has filled it, or the human fills it on the
// lineup form). True when a place changed; a place nobody can fill keeps him.
bool ReplaceInOtherLineups(Game& g, int side) {
    GameTeam& t = g.team[side];
    const InjuryState& inj = g.injury;
    if (!IsRosterRow(inj.InjuredPlayer)) return false;
    bool changed = false;
    for (int unit : {Unit::Offense, Unit::Defense})
        for (int formation = 1; formation <= FormationCount; ++formation)
            for (int slot = 1; slot <= LineupSlots; ++slot) {
                int& place = t.Lineup.at(slot, formation, unit);
                if (place != inj.InjuredPlayer) continue;
                const bool hurtHere = unit == inj.InjuredUnit &&
                                      formation == CurrentFormation(t, unit) &&
                                      slot == inj.InjuredSlot;
                if (hurtHere) continue;
                const int row = FindSubstitute(
                    t, g.side[side], g.tables.Label(slot, formation, unit), formation, unit);
                if (row == 0) continue;
                place = row;
                changed = true;
            }
    return changed;
}

void AutoSubstitute(Game& g, int side) {
    if (g.options.InjuryMode == InjuryMode::InjuriesReported) return;
    GameTeam& t = g.team[side];
    const InjuryState& inj = g.injury;
    const int formation = CurrentFormation(t, inj.InjuredUnit);
    const int row =
        FindSubstitute(t, g.side[side], inj.InjuredPosition, formation, inj.InjuredUnit);
    if (row != 0) t.Lineup.at(inj.InjuredSlot, formation, inj.InjuredUnit) = row;
    if (ReplaceInOtherLineups(g, side) || row != 0) {
        ForgetLineupStrength(g);
        DrawFormation(g);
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
    const int formation = CurrentFormation(t, inj.InjuredUnit);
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
    if (IsRosterRow(inj.InjuredPlayer))
        g.side[inj.InjuredTeam].GamesInjured[inj.InjuredPlayer] = inj.InjuryGames;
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
    // The human fills the place his player was hurt in on the lineup form; every other lineup
    // that names the player is filled at once, as the computer fills its own.
    if (g.options.InjuryMode == InjuryMode::InjuriesEnforced && ReplaceInOtherLineups(g, side)) {
        ForgetLineupStrength(g);
        DrawFormation(g);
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
