// The pass rush: who rushes the passer, the Option's forced run, sacks and safety touches.

#include "game/engine/pass_rush.h"
#include "common/numbers.h"
#include "game/engine/ball.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/kickoffs.h"
#include "game/engine/messages.h"
#include "game/engine/passing_support.h"
#include "game/engine/period_ends.h"
#include "game/engine/scoreboard.h"
#include "game/engine/scoring_log.h"
#include "game/engine/window_ops.h"

#include <string>

using passing::AddTo;
using passing::Quarterback;

namespace {

constexpr int SafetyPoints = 2;
constexpr int LongestSackLoss = 12;

int RushingSlot(Game& g) {
    const float r = g.rng.R();
    if (r < 0.04f) return 4;
    if (r < 0.1f) return 1;
    if (r < 0.4f) return g.rng.Roll(4);
    if (r < 0.9f) return g.rng.Roll(7);
    if (r < 0.95f) return LineupSlots;
    return g.rng.Roll(LineupSlots);
}

double BlitzSackChance(int blitz) {
    switch (blitz) {
    case 1:
        return 0.01;
    case 2:
        return 0.03;
    case 3:
        return 0.05;
    case 4:
        return 0.07;
    default:
        return 0.0;
    }
}

} // namespace

void ComputeSackChance(Game& g) {
    PlayResult& r = g.result;
    GameTeam& offense = g.offense();
    GameTeam& defense = g.defense();
    r.PassRusher = RushingSlot(g);
    const PlayerRecord& qb = Quarterback(offense);
    const float mobility = qb.num(PF::QBMobility);
    r.PassRusher = defense.Lineup.at(r.PassRusher, defense.DefFormation, Unit::Defense);
    const float sackRating = defense.Players.at(r.PassRusher).num(PF::SackRating);

    if (g.call.PlayCode == PlayCode::Option &&
        mobility + static_cast<float>(g.rng.Roll(5)) > 8.0f) {
        g.call.SelectedPlayer = passing::QuarterbackRow(offense);
        if (TextWanted(g)) AnnounceNoBreak(g, FullName(qb) + " forced to run.");
        g.call.PlayCode = g.rng.Roll(7); // one of the runs SweepLeft..SweepRight
        r.QBForcedRun = 1;
        return;
    }

    float chance = sackRating == 0.0f ? 0.01f : 0.06f;
    const SideInGame& settings = g.offenseInGame();
    if (settings.HurryUp == 1) AddTo(chance, 0.02);
    if (settings.Shotgun == 1) AddTo(chance, -0.01);
    AddTo(chance, BlitzSackChance(g.call.Blitz));
    AddTo(chance, -0.007 * static_cast<double>(mobility));
    AddTo(chance, static_cast<double>(sackRating) / 200.0);
    if (passing::IsScreenOrDump(g.call.PlayCode)) AddTo(chance, -0.07);
    if (g.call.PlayCode == PlayCode::Option) AddTo(chance, -0.05);
    if (!(chance > 0.0f)) chance = 0.01f;
    if (chance > 0.3f) chance = 0.3f;
    r.SackChance = chance;
    if (g.rng.R() <= r.SackChance) r.SackFlag = 1;
}

bool ResolveSack(Game& g) {
    PlayResult& r = g.result;
    GameState& s = g.state;
    Beep(g, 1);
    const PlayerRecord& qb = Quarterback(g.offense());
    const PlayerRecord& rusher = g.defense().Players.at(r.PassRusher);
    r.ChartRoll = static_cast<float>(g.rng.Roll(10));
    r.ChartColumn = qb.num(PF::SackLossColumn);
    r.SackLoss = passing::ChartYards(g);
    if (r.SackLoss > LongestSackLoss) r.SackLoss = LongestSackLoss;
    if (r.SackLoss <= 0) r.SackLoss = 1;
    if (TextWanted(g)) // the first line of the snap
        AnnounceNoBreak(g, FullName(qb) + " is sacked by " + rusher.text(PT::LastName) +
                               " for a loss of " + std::to_string(r.SackLoss));

    s.BallPosition += s.Possession == TeamSide::Visitors ? -r.SackLoss : r.SackLoss;
    RefreshScoreboard(g);
    s.BallPosition = Field::OffTheGoalLine(s.BallPosition);
    // The run that may follow and the computer's next call read the distance from the new spot.
    ComputeYardsToGoal(g);

    if (CheckSafety(g)) return true;
    r.SackFlag = 1;
    r.PassOutcome = PassOutcome::Sacked;
    return false;
}

bool SafetyRestartsAtOnce(const Game& g) {
    if (g.options.ComputerRole != ComputerRole::ComputerBoth && g.screen.AutoSeason != 1)
        return false;
    // A play that has just run out the half or a period past regulation leaves the restart to
    // the end-of-period checks: the second-half kickoff, overtime's kickoff or the end.
    const GameState& s = g.state;
    const bool periodJustEnded = s.QuarterSeconds == 0;
    return !(periodJustEnded && (s.Quarter == 3 || s.Quarter > 4));
}

bool CheckSafety(Game& g) {
    GameState& s = g.state;
    if (Field::BetweenGoalLines(s.BallPosition)) return false;

    // Behind the home goal line the home team is scored against, behind 0 the visitors.
    const int scoredAgainst =
        s.BallPosition > Field::HomeGoalLine ? TeamSide::Home : TeamSide::Visitors;
    const int scoring = OtherSide(scoredAgainst);
    s.Score[scoring] += SafetyPoints;
    AddScoringLogRow(g, ScoringType::Safety, scoring);
    RefreshScoreboard(g);

    const bool nobodyAnswers =
        g.options.ComputerRole == ComputerRole::ComputerBoth || g.screen.AutoSeason == 1;
    // The side scored against makes the restart choice and keeps the ball until it is made.
    s.Possession = scoredAgainst;
    std::string message;
    if (g.IsComputerSide(scoredAgainst) || nobodyAnswers) {
        // The computer receives: the OK button hands the ball over and the scoring side kicks.
        message =
            std::string(CRLF) + " Safety touch" + CRLF + "They elect to receive kickoff - click OK";
        HideDefensePanel(g);
        ShowOptionsFrame(g);
        ShowOkOnly(g);
        g.state.PendingChoice = PendingChoice::SafetyComputerReceives;
    } else {
        message = std::string(CRLF) + (scoredAgainst == TeamSide::Home ? "" : " ") + "Safety touch";
        HideDefensePanel(g);
        ShowOptionsFrame(g);
        PostChoice(g, PendingChoice::SafetyChoice);
    }
    AnnounceNoBreak(g, message);

    if (nobodyAnswers && SafetyRestartsAtOnce(g)) {
        // Nobody presses OK: carry the choice out now, as the OK button would.
        g.state.PendingChoice = PendingChoice::None;
        ChangePossession(g);
        g.call.PlayCode = PlayCode::Kick;
        g.call.KickType = KickType::Kickoff;
        FinishKick(g, Kickoff(g));
    }
    return true;
}
