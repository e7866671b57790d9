#include "game/window/core/new_game.h"

#include "common/palette_codes.h"
#include "game/engine/ball.h"
#include "game/engine/decisions.h"
#include "game/engine/empty_places.h"
#include "game/engine/game.h"
#include "game/engine/scoreboard.h"
#include "game/engine/setup.h"
#include "game/engine/snap_driver.h"
#include "game/engine/window_ops.h"

namespace {

constexpr int DefaultKickoffYardLine = 35;
constexpr int FarKickoffYardLine = 45;
constexpr int SteppedRoleButton = 5;

const char* SideWord(int side) {
    return side == TeamSide::Visitors ? "visiting" : "home";
}

NewGameFormView FormView(const Game& g, bool listsEnabled) {
    NewGameFormView v;
    v.teamListsEnabled = listsEnabled;
    for (int row = 1; row <= g.league.NumTeams && row < static_cast<int>(g.league.Teams.size());
         ++row)
        v.teams.push_back(g.league.Teams[row].City);
    if (listsEnabled) return v; // New Game: nothing chosen yet
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        const GameTeam& team = g.team[side];
        const int entry = team.TeamIndex - 1;
        if (entry < 0 || entry >= static_cast<int>(v.teams.size())) continue;
        v.chosen[side] = entry;
        v.logo[side] = team.LogoFile;
    }
    return v;
}

} // namespace

NewGameFormLoad LoadNewGameForm(Game& g, const std::string& gameDataPath) {
    NewGameFormLoad load;
    load.savePlayByPlay = g.options.SavePlayByPlay;
    load.playByPlayFile = g.options.PlayByPlayFile;
    load.tablesLoaded = LoadGameTables(g, &load.error, gameDataPath);
    return load;
}

NewGameFormView StartNewGame(Game& g) {
    // Nothing of the last game, ended or not, goes into this one: a game not begun replaces it
    // whole. After a game that ended the teams are chosen again (their numbers are zeroed);
    // teams of one that did not end stay chosen.
    if (g.state.GameOverState == GameOverState::GameOver)
        ResetGameData(g);
    else
        ClearGame(g);
    g.screen.GameOptionsMode = 0;

    GameOptions& o = g.options;
    o.ComputerRole = ComputerRole::ComputerBoth;
    o.InjuryMode = InjuryMode::InjuriesEnforced;
    o.KickoffYardLine = DefaultKickoffYardLine;
    o.OvertimeRule = OvertimeRule::PlayOvertime;
    o.QuotaEnforced[TeamSide::Visitors] = 1;
    o.QuotaEnforced[TeamSide::Home] = 1;
    o.SoundOn = 1;

    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        g.team[side].Color1 = PaletteCode::BrightWhite;
        g.team[side].Color2 = PaletteCode::Black;
    }
    // The season gets a game once, after it has ended.
    g.window->EnableCommand(GameCommand::UpdateStats, false);
    // The last game's odds are not this one's: blank until its first snap is called.
    ClearPlayFigures(g);
    return FormView(g, true);
}

NewGameFormView OpenGameOptions(Game& g) {
    g.screen.GameOptionsMode = 1;
    return FormView(g, false);
}

bool ChooseTeam(Game& g, int side, int listIndex, std::string* error, std::string* told) {
    if (!IsTeamSide(side)) return false;
    g.team[side].TeamIndex = listIndex + 1;
    return side == TeamSide::Visitors ? LoadVisitorTeam(g, error, told)
                                      : LoadHomeTeam(g, error, told);
}

void ChooseComputerRole(Game& g, int index) {
    if (index < 1 || index > SteppedRoleButton) return;
    g.options.ComputerRole = index;
    if (index == SteppedRoleButton) {
        g.options.ComputerRole = ComputerRole::ComputerBoth;
        g.options.SteppedMode = 1; // stays on for every later game of the computer
    }
}
void ChooseInjuryMode(Game& g, int index) {
    g.options.InjuryMode = index;
}
void ChooseKickoffYardLine(Game& g, int index) {
    g.options.KickoffYardLine = index == 0 ? DefaultKickoffYardLine : FarKickoffYardLine;
}
void ChooseOvertimeRule(Game& g, int index) {
    g.options.OvertimeRule = index;
}
void ChooseQuotaRule(Game& g, int side, int value) {
    if (IsTeamSide(side)) g.options.QuotaEnforced[side] = value;
}
void ChooseSound(Game& g, int value) {
    g.options.SoundOn = value;
}
void ChooseSavePlayByPlay(Game& g, int value) {
    g.options.SavePlayByPlay = value;
}
void ChoosePlayByPlayFile(Game& g, const std::string& text) {
    g.options.PlayByPlayFile = text;
}
void ChooseLogo(Game& g, int side, const std::string& path) {
    if (IsTeamSide(side)) g.team[side].LogoFile = path;
}

bool DoneStaysOpen(const Game& g, std::string* message) {
    const auto stay = [&](std::string text) {
        if (message) *message = std::move(text);
        return true;
    };
    // A side never chosen: the form stays, silently.
    if (g.team[TeamSide::Visitors].TeamIndex == 0 || g.team[TeamSide::Home].TeamIndex == 0)
        return stay("");
    if (g.screen.GameOptionsMode != 0) return false;
    // A side whose file did not read, or whose players the last game's reset zeroed, is
    // chosen again before a game starts with it.
    for (int side : {TeamSide::Visitors, TeamSide::Home})
        if (!g.team[side].Loaded)
            return stay(std::string("Choose the ") + SideWord(side) +
                        " team again: its team file is not loaded.");
    if (!g.tables.Loaded)
        return stay("The game tables (Game.dat) are not loaded: no game can start.");
    // Nobody may be fielded in a place the game plays.
    if (std::string why = EmptyPlaceProblem(g); !why.empty()) return stay(std::move(why));
    return false;
}

DoneResult PressDone(Game& g) {
    DoneResult result;
    if (DoneStaysOpen(g, &result.message)) return result;

    if (g.screen.GameOptionsMode == 0) {
        g.window->ShowCoinPicture(CoinFace::BeforeToss);
        for (GameCommand command :
             {GameCommand::TestSetup, GameCommand::GameOptions, GameCommand::SaveGame,
              GameCommand::VisitorsStats, GameCommand::HomeStats})
            g.window->EnableCommand(command, true);
        g.window->ShowTeamLogo(TeamSide::Visitors, g.team[TeamSide::Visitors].LogoFile);
        g.window->ShowTeamLogo(TeamSide::Home, g.team[TeamSide::Home].LogoFile);
        RefreshScoreboard(g); // the team names are among its labels
        ShowPregamePrompt(g);
        result.outcome = DoneOutcome::ReadyForCoinToss;
        return result;
    }

    result.outcome = DoneOutcome::Returned;
    if (!g.UnderWay()) return result;
    // The computer takes over only a game under way: before the toss the coin starts the
    // game (and runs it, the computer playing both), after the end there is nothing to play.
    if (g.options.ComputerRole == ComputerRole::ComputerBoth) {
        // A decision the loop itself left (a game it played, stopped or saved) goes back to it
        // as it stands: what it settled is not carried out again.
        AnswerPendingChoice(g, HandoverAnswer(g.playedByLoop));
        RunComputerGame(g);
        result.outcome = DoneOutcome::PlayedByComputer;
        return result;
    }
    ReleaseLoopDecision(g);
    if (g.state.PendingChoice == PendingChoice::None) {
        // Who plays which side may have changed: the panels follow the side with the ball.
        ApplyPanelRule(g);
    }
    return result;
}
