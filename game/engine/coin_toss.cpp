// The coin toss and the set-up of the opening kickoff.

#include "game/engine/coin_toss.h"
#include "game/engine/ball.h"
#include "game/engine/game.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/messages.h"
#include "game/engine/scoreboard.h"
#include "game/engine/snap_driver.h"
#include "game/engine/window_ops.h"

void CoinToss(Game& g) {
    GameState& s = g.state;
    g.window->ShowCoinPicture(CoinFace::Tossed);
    g.screen.DisplayText.clear();
    ShowPlayResult(g);

    s.Possession = g.rng.R() > 0.5f ? TeamSide::Home : TeamSide::Visitors;
    g.screen.Message = g.team[s.Possession].Name + " won the toss.  ";
    AppendPlayByPlay(g); // the toss line alone, then again as the start of the announcement
    const float elect = g.rng.R();

    // The announcement continues the toss line: no leading line break.
    const std::string tossLine = g.screen.Message;
    if (g.IsComputerSide(s.Possession)) {
        PendingChoice choice = PendingChoice::None;
        if (elect < 0.5f) {
            AnnounceNoBreak(g, tossLine + "They elect to kickoff." + CRLF +
                                   "Click on the OK button below to continue.");
            choice = PendingChoice::ComputerKicksOff;
        } else {
            AnnounceNoBreak(g, tossLine + "They elect to receive." + CRLF +
                                   "Click on the OK button below to continue.");
            ChangePossession(g); // the other side kicks off
            choice = PendingChoice::ComputerReceives;
        }
        ShowOptionsFrame(g);
        ShowOkOnly(g);
        g.state.PendingChoice = choice;
    } else {
        AnnounceNoBreak(g, tossLine + "Kick or Receive?" + CRLF +
                               "Make your choice below and click on the OK button.");
        ShowOptionsFrame(g);
        // The state of the new game is set below: the toss is its opening toss.
        PostChoice(g, PendingChoice::KickoffChoice, ChoiceSituation{true, 0});
    }

    InitOpeningKickoff(g);
    ForgetLineupStrength(g); // a new game: its rosters may have been put in place by hand
    ComputeLineupStrength(g);
    RefreshScoreboard(g);
    if (g.options.ComputerRole == ComputerRole::ComputerBoth) RunComputerGame(g);
}

void InitOpeningKickoff(Game& g) {
    GameState& s = g.state;
    s.BallPosition = OwnYardLine(s.Possession, g.options.KickoffYardLine);
    s.Quarter = 1;
    s.QuarterSeconds = 0;
    s.ClockMinutes = 0;
    s.ClockSeconds = 0;
    s.ScoringPlays = 0;
    // The side that receives the opening kickoff kicks off the second half.
    s.SecondHalfKicker = OtherSide(s.Possession);
    RefreshScoreboard(g);
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Kickoff;
    g.side[TeamSide::Visitors].Coverage = Coverage::Zone;
    g.side[TeamSide::Home].Coverage = Coverage::Zone;
    for (GameCommand command :
         {GameCommand::SaveGame, GameCommand::VisitorsStats, GameCommand::HomeStats})
        g.window->EnableCommand(command, true);
}
