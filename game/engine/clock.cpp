// The game clock and the periods: seconds charged by play, the end of a period, the half,
// the end of the game and the overtime kickoff's set-up.

#include "game/engine/clock.h"
#include "game/engine/ball.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"

namespace {

int NormalPaceSeconds(Game& g) {
    const int code = g.call.PlayCode;
    if (IsRunCode(code)) return 21 + g.rng.Roll(5);
    if (IsPassCode(code)) {
        switch (g.result.PassOutcome) {
        case PassOutcome::Complete:
        case PassOutcome::Intercepted:
            return 22 + g.rng.Roll(6);
        case PassOutcome::Incomplete:
            return 21 + g.rng.Roll(3);
        case PassOutcome::Sacked:
            return 21 + g.rng.Roll(5);
        default:
            return 20;
        }
    }
    if (code == PlayCode::Kick) {
        switch (g.call.KickType) {
        case KickType::Kickoff:
            return 10 + g.rng.Roll(5);
        case KickType::Punt:
            return 21 + g.rng.Roll(7);
        case KickType::FieldGoal:
            return 3 + g.rng.Roll(3);
        default:
            break;
        }
    }
    return 20;
}

int HurryUpSeconds(Game& g) {
    int seconds = 5 + g.rng.Roll(5);
    const int code = g.call.PlayCode;
    if (!IsPassCode(code)) return seconds; // kicks and runs alike
    const bool outPass = IsOutPassCode(code);
    if (g.result.PassOutcome == PassOutcome::Incomplete) seconds -= 1;
    if (g.result.PassOutcome == PassOutcome::Complete && outPass) seconds -= 2;
    if (g.result.Gain >= 30) seconds += 3;
    return seconds;
}

int GameTime(const GameState& s) {
    return (s.Quarter - 1) * PeriodSeconds + s.QuarterSeconds;
}

} // namespace

void BeginSnap(Game& g) {
    g.penalty.PenaltyOnPlay = 0;
}

void RunGameClock(Game& g) {
    GameState& s = g.state;
    const int before = GameTime(s);
    const bool hurryUp = g.side[s.Possession].HurryUp == 1;
    s.QuarterSeconds += hurryUp ? HurryUpSeconds(g) : NormalPaceSeconds(g);
    if (s.QuarterSeconds >= PeriodSeconds) {
        if (g.penalty.PenaltyOnPlay == 1) {
            // The period cannot end while the play's penalty is still to be settled.
            s.QuarterSeconds = PeriodSeconds - 1;
        } else {
            s.QuarterSeconds = 0; // seconds past the end of the period are dropped
            ++s.Quarter;
        }
    }
    g.tally[s.Possession].PossessionSeconds += GameTime(s) - before;
    s.ClockMinutes = s.QuarterSeconds / 60;
    s.ClockSeconds = s.QuarterSeconds - 60 * s.ClockMinutes;
}

void CheckEndOfPeriod(Game& g) {
    GameState& s = g.state;
    s.GameOverState = GameOverState::Playing;
    s.HalfOver = 0;
    const bool periodJustEnded = s.QuarterSeconds == 0;
    if (s.Quarter == 3 && periodJustEnded) s.HalfOver = 1;
    if (g.options.OvertimeRule == OvertimeRule::PlayOvertime) {
        if (s.Quarter > RegulationPeriods && periodJustEnded) {
            const bool level = s.Score[TeamSide::Visitors] == s.Score[TeamSide::Home];
            s.GameOverState = level ? GameOverState::Overtime : GameOverState::GameOver;
        }
    } else if (s.Quarter > RegulationPeriods) {
        // Without overtime any play past the end of regulation ends the game (a kickoff
        // chained after time ran out would otherwise carry play beyond 0:00 of period 5).
        s.GameOverState = GameOverState::GameOver;
    }
}

void EndHalf(Game& g) {
    // The half is told once: while its kickoff choice is posted it has been told already (by the
    // play that ended it, before the computer's loop checks the period again).
    if (g.state.PendingChoice == PendingChoice::HalfOver) return;
    Announce(g, "Half Over");
    Beep(g, 2);
    HideOffensePanel(g);
    HideDefensePanel(g);
    ShowOptionsFrame(g);
    ShowOkOnly(g);
    g.state.PendingChoice = PendingChoice::HalfOver; // the second-half kickoff
}

void EndGame(Game& g) {
    if (g.screen.AutoSeason == 1) {
        // Nothing is told, but the scoreboard's labels show the finished game as they do in a
        // game played in the window: the period its last play began in. No snap follows, so
        // the short-yardage flag is not drawn again.
        g.window->RefreshScoreboard();
        return;
    }
    RefreshScoreboard(g);
    Beep(g, 3);
    Announce(g, "Game over!");
    HideOffensePanel(g);
    HideDefensePanel(g);
    HideOptionsFrame(g);
    g.statisticsToAdd = true;
    g.window->EnableCommand(GameCommand::UpdateStats, true);
    // Hints for the user only: kept out of the play-by-play log.
    g.screen.DisplayText += std::string(CRLF) + "Use the Game menu to Exit or play another game.";
    g.screen.DisplayText +=
        std::string(CRLF) + "Use the Statistics menu to view / print or Update stats.";
    ShowPlayResult(g);
    g.window->HidePlayerLabels();
}

void SetUpOvertimeKickoff(Game& g) {
    GameState& s = g.state;
    // Every overtime period is kicked off by the side that kicked off the game.
    s.Possession = OtherSide(s.SecondHalfKicker);
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Kickoff;
    s.BallPosition = OwnYardLine(s.Possession, g.options.KickoffYardLine);
}

bool EndGameIfOvertimeOver(Game& g) {
    const GameState& s = g.state;
    if (s.Quarter != 5 || s.QuarterSeconds != 0 ||
        s.Score[TeamSide::Visitors] == s.Score[TeamSide::Home])
        return false;
    EndGame(g);
    return true;
}
