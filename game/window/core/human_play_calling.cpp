#include "game/window/core/human_play_calling.h"

#include "game/engine/game.h"
#include "game/engine/injuries.h"
#include "game/engine/kneel_sneak.h"
#include "game/engine/passing.h"
#include "game/engine/running.h"
#include "game/engine/snap_driver.h"
#include "game/engine/window_ops.h"

#include <array>

namespace {

constexpr int QuarterbackPlace = 1;
constexpr int LastBackPlace = 7; // places 8..12 are the linemen

const std::array<std::string, RunButtons + 1> RunCaptions = {
    "", "Sweep", "LT", "LG", "Middle", "RG", "RT", "Sweep", "Draw"};
const std::array<std::string, PassButtons> PassCaptions = {
    "Screen", "Screen", "Dump", "Dump", "Hook",   "Out",    "Out",
    "Post",   "Post",   "Flag", "Flag", "Streak", "Streak", "Option"};

// (top, left) for the home offence and for the visitors' offence.
struct ButtonPlaces {
    CellPlace home, visitors;
};
const std::array<ButtonPlaces, RunButtons + 1> RunPlaces = {{
    {},
    {{29, 48}, {17, 42}},
    {{27, 48}, {19, 42}},
    {{25, 48}, {21, 42}},
    {{23, 48}, {23, 42}},
    {{21, 48}, {25, 42}},
    {{19, 48}, {27, 42}},
    {{17, 48}, {29, 42}},
    {{23, 92}, {23, 0}},
}};
const std::array<ButtonPlaces, PassButtons> PassPlaces = {{
    {{30, 67}, {16, 28}},
    {{16, 67}, {30, 28}},
    {{29, 57}, {17, 38}},
    {{17, 57}, {29, 38}},
    {{23, 47}, {23, 44}},
    {{31, 47}, {15, 44}},
    {{15, 47}, {31, 44}},
    {{25, 42}, {21, 47}},
    {{21, 42}, {25, 47}},
    {{27, 42}, {19, 47}},
    {{19, 42}, {27, 47}},
    {{31, 38}, {15, 60}},
    {{15, 38}, {31, 60}},
    {{23, 90}, {23, 0}},
}};

// The roster row in an offence place of the side's current receivers set (0 when none).
int OffenseRow(const Game& g, int side, int place) {
    const GameTeam& team = g.team[side];
    if (!IsFormation(team.OffFormation)) return 0;
    return team.Lineup.at(place, team.OffFormation, Unit::Offense);
}

// The home team defends while the visitors have the ball, the visitors otherwise.
int DefendingSide(const Game& g) {
    return g.state.Possession == TeamSide::Visitors ? TeamSide::Home : TeamSide::Visitors;
}

// A play can be called: the game is under way and a side has the ball.
bool PlayCanBeCalled(const Game& g) {
    return g.UnderWay() && IsTeamSide(g.state.Possession);
}

// The human's offence panel takes a click; a pending decision is checked by the caller.
bool HumanOffenseShown(const Game& g) {
    const MainPanels& panels = g.panels;
    return PlayCanBeCalled(g) && !g.IsComputerSide(g.state.Possession) && panels.OffenseUsable();
}

void ClearResult(Game& g) {
    g.screen.DisplayText.clear();
    ShowPlayResult(g);
}

// An injury that waited for the end of a period the play ran out (the overtime kickoff follows
// with no decision to wait for) is offered once nothing is pending.
void AfterPlay(Game& g) {
    OfferWaitingInjury(g);
}

void Prompt(Game& g, const std::string& text) {
    // A hint of the window's own: shown, not written to the play-by-play log.
    g.screen.Message = text;
    g.screen.DisplayText += g.screen.Message;
    ShowPlayResult(g);
}

} // namespace

const std::string& RunButtonCaption(int index) {
    return RunCaptions.at(index);
}
const std::string& PassButtonCaption(int index) {
    return PassCaptions.at(index);
}
CellPlace RunButtonPlace(int offenseSide, int index) {
    const ButtonPlaces& p = RunPlaces.at(index);
    return offenseSide == TeamSide::Home ? p.home : p.visitors;
}
CellPlace PassButtonPlace(int offenseSide, int index) {
    const ButtonPlaces& p = PassPlaces.at(index);
    return offenseSide == TeamSide::Home ? p.home : p.visitors;
}

bool HumanMayCallPlay(const Game& g) {
    return HumanOffenseShown(g) && g.state.PendingChoice == PendingChoice::None;
}

void ClickHurryUp(Game& g, int value) {
    if (IsTeamSide(g.state.Possession)) g.side[g.state.Possession].HurryUp = value;
}
void ClickShotgun(Game& g, int value) {
    if (IsTeamSide(g.state.Possession)) g.side[g.state.Possession].Shotgun = value;
}
void ClickReceivers(Game& g, int formation) {
    if (!IsTeamSide(g.state.Possession) || !IsFormation(formation)) return;
    g.team[g.state.Possession].OffFormation = formation;
    DrawFormation(g);
}

void ClickAlignment(Game& g, int formation) {
    if (!IsFormation(formation)) return;
    g.team[DefendingSide(g)].DefFormation = formation;
    DrawFormation(g);
}
void ClickCoverage(Game& g, int coverage) {
    if (coverage < 1 || coverage > 2) return;
    g.side[DefendingSide(g)].Coverage = coverage;
}

void ClickDefensiveCall(Game& g, int index) {
    // optDPlay(1..8): Run, Pass/No Blitz, Blitz 1..4, Prevent, Kick.
    PlayCall& c = g.call;
    if (index == 1) {
        c.DefensiveCall = DefensiveCall::Run;
        c.Blitz = 0;
    } else if (index >= 2 && index <= 6) {
        c.DefensiveCall = DefensiveCall::Pass;
        c.Blitz = index - 2;
    } else if (index == 7) {
        c.DefensiveCall = DefensiveCall::Prevent;
        c.Blitz = 0;
    } else if (index == 8) {
        c.DefensiveCall = DefensiveCall::Kick;
        c.Blitz = 0;
    }
}

bool ClickDefenseOk(Game& g) {
    const MainPanels& panels = g.panels;
    if (!PlayCanBeCalled(g) || !panels.mainWindowVisible || !panels.defenseVisible) return false;
    if (!g.IsComputerSide(g.state.Possession)) return false;
    if (g.state.PendingChoice != PendingChoice::None) return false;
    ClearResult(g);
    RunNextSnap(g);
    AfterPlay(g);
    return true;
}

bool ClickPlayType(Game& g, int playType) {
    MainPanels& panels = g.panels;
    if (playType < PlayType::Run || playType > PlayType::Kick) return false;
    if (!HumanOffenseShown(g) || !panels.playTypeButtonsEnabled) return false;
    // The kick choice is the human's own half-made call: another play type withdraws it, and
    // the offence panel goes back to its place from beside the frame.
    if (g.state.PendingChoice == PendingChoice::KickChoice) {
        g.state.PendingChoice = PendingChoice::None;
        HideOptionsFrame(g);
        ShowOffensePanel(g);
    }
    if (g.state.PendingChoice != PendingChoice::None) return false;

    ClearResult(g);
    ClearPlayFigures(g);
    panels.HideRunButtons();
    panels.HidePassButtons();
    g.call.PlayType = playType;
    switch (playType) {
    case PlayType::Run:
        Prompt(g, "Click on the name of the rusher");
        break;
    case PlayType::Pass:
        Prompt(g, "Click on the name of the receiver");
        break;
    case PlayType::Kneel:
        KneelDown(g);
        AfterPlay(g);
        break;
    default: // Kick
        ShowOptionsFrame(g);
        EnablePlayButtons(g); // another play type withdraws the kick
        PostChoice(g, PendingChoice::KickChoice);
        break;
    }
    return true;
}

bool ClickPlayerLabel(Game& g, int side, int index) {
    MainPanels& panels = g.panels;
    if (side != g.state.Possession || index < 1 || index > LastBackPlace) return false;
    if (!HumanOffenseShown(g)) return false;
    // After Kick the label only names the player; a play starts from no other decision.
    if (g.state.PendingChoice != PendingChoice::None &&
        g.state.PendingChoice != PendingChoice::KickChoice)
        return false;
    g.call.SelectedPlayer = OffenseRow(g, side, index);
    ClearResult(g);
    if (g.state.PendingChoice != PendingChoice::None) return true;
    if (g.call.PlayType == PlayType::Run) {
        for (int i = 1; i <= RunButtons; ++i) {
            const CellPlace place = RunButtonPlace(side, i);
            panels.runButtons[i] = {true, true, place.top, place.left};
        }
        // The quarterback runs only the sweeps, the middle and the draw.
        if (index == QuarterbackPlace)
            for (int i : {2, 3, 5, 6}) panels.runButtons[i].visible = false;
    } else if (g.call.PlayType == PlayType::Pass) {
        for (int i = 0; i < PassButtons; ++i) {
            const CellPlace place = PassButtonPlace(side, i);
            panels.passButtons[i] = {true, true, place.top, place.left};
        }
    }
    return true;
}

bool ClickRunButton(Game& g, int index) {
    MainPanels& panels = g.panels;
    if (index < 1 || index > RunButtons || !HumanMayCallPlay(g)) return false;
    const PlayButtonState& button = panels.runButtons[index];
    if (!button.visible || !button.enabled || g.call.PlayType != PlayType::Run) return false;
    g.call.PlayCode = index;
    panels.HideRunButtons();
    if (index == PlayCode::Middle &&
        g.call.SelectedPlayer == OffenseRow(g, g.state.Possession, QuarterbackPlace))
        g.call.QBSneak = 1;
    RunPlay(g);
    AfterPlay(g);
    return true;
}

bool ClickPassButton(Game& g, int index) {
    MainPanels& panels = g.panels;
    if (index < 0 || index >= PassButtons || !HumanMayCallPlay(g)) return false;
    const PlayButtonState& button = panels.passButtons[index];
    if (!button.visible || !button.enabled || g.call.PlayType != PlayType::Pass) return false;
    g.call.PlayCode = index + PlayCode::Screen1;
    panels.HidePassButtons();
    PassPlay(g);
    AfterPlay(g);
    return true;
}
