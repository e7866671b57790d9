// Editing on the lineup form: the press on a roster button, the drops, the alignment and
// receivers, the import check, the way back to the main window and Save Team.
#include "lineups_fixture.h"

#include "common/numbers.h"
#include "common/team_file.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/window_ops.h"
#include "game/window/core/lineup_editing.h"
#include "game/window/core/lineup_swaps.h"

#include <gtest/gtest.h>

using namespace lineups_fixture;

namespace {

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

} // namespace

TEST(LineupEditing, MouseDownModifiers) {
    struct Case {
        bool shift, ctrl, alt;
        RosterPress press;
    };
    const Case cases[] = {
        {false, false, false, RosterPress::OpenPlayerForm},
        {false, true, false, RosterPress::StartDrag},
        {true, true, false, RosterPress::Nothing},
        {false, true, true, RosterPress::Nothing},
        {false, false, true, RosterPress::Nothing},
        {true, false, false, RosterPress::Nothing},
        {true, true, true, RosterPress::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RosterMouseDown(c.shift, c.ctrl, c.alt), c.press) << c.shift << c.ctrl << c.alt;
}

// A place asking for a position takes the rating of the player's last matching position; with
// no match the rating shown stays and the total counts it.
TEST(LineupEditing, DropIntoAPlaceRatesByTheLastMatchingPosition) {
    LineupsGame w;
    GameTeam& t = w.team(V);
    const int f = t.OffFormation;
    const std::string label = w.g.tables.Label(3, f, Unit::Offense);
    ASSERT_FALSE(label.empty());
    PlayerRecord& p = t.Players[20];
    p.text(PT::Position1) = label;
    p.text(PT::Position2) = "ZZ";
    p.text(PT::Position3) = label;
    p.text(PT::Position4) = "";
    p.text(PT::Position5) = "";
    p.num(PF::Rating1) = 2;
    p.num(PF::Rating3) = 7.5f;
    LineupFormView s;
    ShowLineup(w.g, s);
    w.g.call.SelectedPlayer = 4;
    ASSERT_TRUE(DropPlayer(w.g, s, DropTarget::Offense, 3, 20, "Dragged"));
    EXPECT_EQ(s.offense[3].name, "Dragged");
    EXPECT_EQ(s.offense[3].rating, "7.5");
    EXPECT_EQ(t.Lineup.at(3, f, Unit::Offense), 20);
    EXPECT_EQ(s.workingRow, 20);
    EXPECT_EQ(w.g.call.SelectedPlayer, 4); // the run being called keeps its carrier
    int expected = 0;
    for (int i = 1; i <= 12; ++i)
        expected = NearestEven(expected + LeadingNumber(s.offense[i].rating));
    EXPECT_EQ(t.OffenseTotal, expected);
    EXPECT_EQ(s.offenseTotal, std::to_string(expected));

    // No matching position: the previous rating stays shown and counted.
    p.text(PT::Position1) = p.text(PT::Position3) = "ZZ";
    const std::string kept = s.defense[5].rating;
    const int defenseBefore = t.DefenseTotal;
    ASSERT_TRUE(DropPlayer(w.g, s, DropTarget::Defense, 5, 20, "Dragged"));
    EXPECT_EQ(s.defense[5].rating, kept);
    EXPECT_EQ(s.defense[5].name, "Dragged");
    EXPECT_EQ(t.Lineup.at(5, t.DefFormation, Unit::Defense), 20);
    EXPECT_EQ(t.DefenseTotal, defenseBefore);
}

TEST(LineupEditing, SpecialTeamsDropsStoreTheRowAndConvertsTheRowPlus100) {
    LineupsGame w;
    GameTeam& t = w.team(V);
    LineupFormView s;
    ShowLineup(w.g, s);
    const int total = t.OffenseTotal;
    ASSERT_TRUE(DropPlayer(w.g, s, DropTarget::Specialists, 8, 7, w.lastName(V, 7)));
    EXPECT_EQ(t.Lineup.at(8, SpecialFormation::Specialists, Unit::SpecialTeams), 107);
    EXPECT_EQ(s.specialists[8], w.lastName(V, 7));
    ASSERT_TRUE(DropPlayer(w.g, s, DropTarget::Specialists, 2, 7, "P"));
    EXPECT_EQ(t.Lineup.at(2, SpecialFormation::Specialists, Unit::SpecialTeams), 7);
    ASSERT_TRUE(DropPlayer(w.g, s, DropTarget::PuntFieldGoalTeam, 12, 30, "FG"));
    EXPECT_EQ(t.Lineup.at(12, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams), 30);
    EXPECT_EQ(s.puntFieldGoalTeam[12], "FG");
    ASSERT_TRUE(DropPlayer(w.g, s, DropTarget::KickoffTeam, 1, 31, "KO"));
    EXPECT_EQ(t.Lineup.at(1, SpecialFormation::KickoffTeam, Unit::SpecialTeams), 31);
    EXPECT_EQ(s.kickoffTeam[1], "KO");
    EXPECT_EQ(t.OffenseTotal, total);
    // Shown again, the Converts place names row 7.
    ShowLineup(w.g, s);
    EXPECT_EQ(s.specialists[8], w.lastName(V, 7));
    // Places and rows that do not exist change nothing.
    EXPECT_FALSE(DropPlayer(w.g, s, DropTarget::Specialists, 9, 7, "X"));
    EXPECT_FALSE(DropPlayer(w.g, s, DropTarget::KickoffTeam, 13, 7, "X"));
    EXPECT_FALSE(DropPlayer(w.g, s, DropTarget::Offense, 0, 7, "X"));
    EXPECT_FALSE(DropPlayer(w.g, s, DropTarget::Offense, 1, 73, "X"));
    EXPECT_FALSE(DropPlayer(w.g, s, DropTarget::RosterButton, 80, 7, "X"));
}

// A roster button dropped on another exchanges the rows: the lineups keep their rows, so the
// reserve takes every place of the starter and is dressed; statistics and injuries travel.
TEST(LineupEditing, RosterDropExchangesRows) {
    LineupsGame w;
    GameTeam& t = w.team(V);
    w.g.state.QuarterSeconds = 300;
    const int f = t.OffFormation;
    t.Lineup.at(1, f, Unit::Offense) = 3;
    SideInGame& inGame = w.g.side[V];
    inGame.GamesInjured[45] = 2;
    inGame.GameStats[45][SC::Carries] = 9;
    const std::string starter = w.lastName(V, 3), reserve = w.lastName(V, 45);
    LineupFormView s;
    ShowLineup(w.g, s);
    ASSERT_FALSE(s.names[45].visible);
    ASSERT_TRUE(DropPlayer(w.g, s, DropTarget::RosterButton, 3, 45, reserve));
    EXPECT_EQ(w.g.screen.SwapA, 45);
    EXPECT_EQ(w.g.screen.SwapB, 3);
    EXPECT_EQ(w.lastName(V, 3), reserve);
    EXPECT_EQ(w.lastName(V, 45), starter);
    EXPECT_EQ(inGame.GamesInjured[3], 2);
    EXPECT_EQ(inGame.GameStats[3][SC::Carries], 9);
    EXPECT_EQ(s.offense[1].name, reserve);
    EXPECT_EQ(s.names[3].caption, reserve);
    EXPECT_EQ(s.names[3].color, InjuredColor);

    // Onto itself: nothing changes.
    const Team before = t;
    ASSERT_TRUE(DropPlayer(w.g, s, DropTarget::RosterButton, 5, 5, w.lastName(V, 5)));
    for (int row = 1; row <= MaxPlayers; ++row) {
        EXPECT_EQ(t.Players[row].Text, before.Players[row].Text);
        EXPECT_EQ(t.Players[row].Num, before.Players[row].Num);
    }
}

TEST(LineupEditing, ReceiversAndAlignmentShowAgain) {
    LineupsGame w;
    GameTeam& t = w.team(V);
    LineupFormView s;
    ShowLineup(w.g, s);
    ASSERT_TRUE(ChooseLineupAlignment(w.g, s, 2));
    EXPECT_EQ(t.DefFormation, 2);
    EXPECT_EQ(s.defFormation, 2);
    EXPECT_EQ(s.defense[7].name, w.lastName(V, t.Lineup.at(7, 2, Unit::Defense)));
    ASSERT_TRUE(ChooseLineupReceivers(w.g, s, 4));
    EXPECT_EQ(t.OffFormation, 4);
    EXPECT_EQ(s.offense[1].position, w.g.tables.Label(1, 4, Unit::Offense));
    EXPECT_FALSE(ChooseLineupReceivers(w.g, s, 5));
    EXPECT_EQ(t.OffFormation, 4);
}

// MaxImports 3, imports in rows 2, 5, 9 and 50, MaxDressed 40.
TEST(LineupEditing, ImportCheckOfTheDressedRows) {
    LineupsGame w;
    w.g.screen.LineupTeam = H;
    w.g.state.Quarter = 0;
    ASSERT_EQ(w.g.league.MaxImports, 3);
    w.gamesInjured(H, 9) = 3; // an injured import still counts
    EXPECT_EQ(LeaveLineupForm(w.g), LineupExit::BackToWindow);
    EXPECT_EQ(w.g.screen.QuotaViolated, 0);

    LineupFormView s;
    ShowLineup(w.g, s);
    ASSERT_TRUE(DropPlayer(w.g, s, DropTarget::RosterButton, 12, 50, w.lastName(H, 50)));
    w.recording.Clear();
    EXPECT_EQ(LeaveLineupForm(w.g), LineupExit::StayOnForm);
    EXPECT_EQ(w.g.screen.QuotaViolated, 1);
    EXPECT_TRUE(w.recording.calls.empty()); // nothing else changes
    // The visitors' check reads the visitors only (imports 2, 5, 9; 44 undressed).
    w.g.screen.LineupTeam = V;
    EXPECT_EQ(LeaveLineupForm(w.g), LineupExit::BackToWindow);
    EXPECT_EQ(w.g.screen.QuotaViolated, 0);
    // A league allowing more, or MaxDressed beyond the roster, reads rows 1..72 at most.
    w.g.screen.LineupTeam = H;
    w.g.league.MaxImports = 4;
    w.g.league.MaxDressed = 500;
    EXPECT_EQ(LeaveLineupForm(w.g), LineupExit::BackToWindow);
}

namespace {

// A game under way: the second quarter, the visitors with the ball.
void UnderWay(LineupsGame& w, int computerRole) {
    w.g.state.Quarter = 2;
    w.g.state.QuarterSeconds = 200;
    w.g.state.Possession = V;
    w.g.options.ComputerRole = computerRole;
    w.panels.mainWindowVisible = true;
}

} // namespace

TEST(LineupExit, TheComputersBallShowsTheDefense) {
    LineupsGame w;
    UnderWay(w, V);
    ASSERT_EQ(LeaveLineupForm(w.g), LineupExit::BackToWindow);
    EXPECT_TRUE(w.panels.defenseVisible);
    EXPECT_FALSE(w.panels.offenseVisible);
    EXPECT_FALSE(w.panels.optionsVisible);
    EXPECT_TRUE(w.recording.Called("DrawFormation"));
}

TEST(LineupExit, TheHumansBallShowsTheOffenseWithItsPlayButtons) {
    LineupsGame w;
    UnderWay(w, H);
    w.g.call.SelectedPlayer = 6;
    ASSERT_EQ(LeaveLineupForm(w.g), LineupExit::BackToWindow);
    EXPECT_TRUE(w.panels.offenseVisible);
    EXPECT_TRUE(w.panels.playTypeButtonsEnabled);
    EXPECT_FALSE(w.panels.defenseVisible);
    EXPECT_FALSE(w.panels.optionsVisible);
    EXPECT_EQ(w.g.call.SelectedPlayer, 6);
}

TEST(LineupExit, ATouchdownWaitingForItsConvertIsOfferedAgain) {
    for (const PendingChoice pending : {PendingChoice::None, PendingChoice::ConvertChoice}) {
        LineupsGame w;
        UnderWay(w, H);
        w.g.result.TouchdownFlag = 1;
        w.g.state.PendingChoice = pending;
        ASSERT_EQ(LeaveLineupForm(w.g), LineupExit::BackToWindow);
        EXPECT_EQ(w.g.state.PendingChoice, PendingChoice::ConvertChoice);
        EXPECT_TRUE(w.panels.offenseVisible);
        EXPECT_TRUE(w.panels.optionsVisible);
        EXPECT_EQ(w.panels.optionCaption[1], "Convert");
        EXPECT_EQ(w.panels.optionCaption[2], "2 Pt Convert");
        EXPECT_FALSE(w.panels.optionVisible[3]);
        EXPECT_FALSE(w.panels.playTypeButtonsEnabled);
        EXPECT_EQ(w.recording.TimesCalled("ShowOptionsFrame"), 1); // offered once
    }
}

// A decision the form hid comes back as it was, never replaced by another.
TEST(LineupExit, AHiddenDecisionIsOfferedAgain) {
    struct Case {
        int role, touchdown;
        PendingChoice pending;
    };
    for (const Case c :
         {Case{V, 0, PendingChoice::AcceptOrDecline}, Case{H, 0, PendingChoice::KickChoice},
          Case{H, 1, PendingChoice::PassPenaltyDeclined}, Case{H, 0, PendingChoice::HalfOver}}) {
        LineupsGame w;
        UnderWay(w, c.role);
        w.g.result.TouchdownFlag = c.touchdown;
        w.g.state.PendingChoice = c.pending;
        ASSERT_EQ(LeaveLineupForm(w.g), LineupExit::BackToWindow);
        EXPECT_EQ(w.g.state.PendingChoice, c.pending);
        EXPECT_TRUE(w.panels.optionsVisible) << c.pending;
        EXPECT_FALSE(w.panels.defenseVisible) << c.pending;
        EXPECT_FALSE(w.panels.playTypeButtonsEnabled) << c.pending;
    }
}

TEST(LineupExit, NoPlayPanelBeforeTheTossOrAfterTheGame) {
    for (const int over : {0, 1}) {
        LineupsGame w;
        w.g.options.ComputerRole = H;
        if (over) {
            UnderWay(w, H);
            w.g.state.GameOverState = GameOverState::GameOver;
        }
        ASSERT_EQ(LeaveLineupForm(w.g), LineupExit::BackToWindow);
        EXPECT_FALSE(w.panels.offenseVisible);
        EXPECT_FALSE(w.panels.defenseVisible);
        EXPECT_FALSE(w.panels.optionsVisible);
        EXPECT_TRUE(w.recording.Called("DrawFormation"));
    }
}

TEST(SaveLineupTeam, WritesTheSideSafelyAndRefusesASideNotLoaded) {
    LineupsGame w;
    TempDir dir("vud_save_lineup_team");
    const std::string path = dir.path("saved.tm");
    w.g.league.Teams[1].TeamFile = path;
    GameTeam& t = w.team(V);
    t.OffFormation = 3;
    t.Lineup.at(4, 3, Unit::Offense) = 44;
    EXPECT_FALSE(SaveLineupTeam(w.g).has_value());
    Team back;
    std::string error;
    ASSERT_TRUE(ReadTeamFile(path, back, &error)) << error;
    EXPECT_EQ(back.OffFormation, 3);
    EXPECT_EQ(back.Lineup.at(4, 3, Unit::Offense), 44);
    const std::string written = Slurp(path);

    // A folder that does not exist: a message, and nothing is written.
    w.g.league.Teams[1].TeamFile = dir.path("missing/saved.tm");
    const auto failed = SaveLineupTeam(w.g);
    ASSERT_TRUE(failed.has_value());
    EXPECT_NE(failed->find("not saved"), std::string::npos);

    // A side not loaded (its game ended) is never written over its file.
    w.g.league.Teams[1].TeamFile = path;
    t.Loaded = false;
    t.Players[1].text(PT::LastName) = "Nobody";
    ASSERT_TRUE(SaveLineupTeam(w.g).has_value());
    EXPECT_EQ(Slurp(path), written);
}

// A team that plays itself (one team file on both sides): each side's Save Team finds in the file
// what this game saved there from the other side, and says so, in either order; No writes
// nothing, Yes writes the side over the other side's save, which then asks in turn.
TEST(SaveLineupTeam, ATeamThatPlaysItselfIsToldTheOtherSidesSaveAsThisGames) {
    for (const int first : {V, H}) {
        const int second = OtherSide(first);
        SCOPED_TRACE(std::string("the ") + SideName(first) + " save first");
        LineupsGame w;
        TempDir dir("vud_team_plays_itself");
        const std::string path = dir.file("self.tm", Slurp(w.g.league.Teams[1].TeamFile));
        w.g.league.Teams[1].TeamFile = path;
        w.team(H).TeamIndex = 1;
        std::string error;
        ASSERT_TRUE(LoadVisitorTeam(w.g, &error)) << error;
        ASSERT_TRUE(LoadHomeTeam(w.g, &error)) << error;
        // Each side a receivers set of its own, neither the file's.
        const int read = w.team(first).OffFormation;
        w.team(first).OffFormation = read % 4 + 1;
        w.team(second).OffFormation = (read + 1) % 4 + 1;
        const auto savedFrom = [&](int side) {
            Team back;
            std::string error;
            EXPECT_TRUE(ReadTeamFile(path, back, &error)) << error;
            return back.OffFormation == w.team(side).OffFormation;
        };
        // What the side saving is told of the other side's save.
        const auto question = [&](int saving) {
            const std::string other = saving == V ? "home team's" : "visitors'";
            const std::string own = saving == V ? "visitors'" : "home team's";
            return "The team file \"" + path + "\" holds the " + other +
                   " side as this game saved it there, after the file was last read or saved for "
                   "the " +
                   own + " side. Saving writes the team as the " + own +
                   " side has it here over that save: what the " + other +
                   " side has stays in this game, but not in the file. Save anyway?";
        };
        std::vector<std::string> asked;
        bool answer = false;
        const auto ask = [&](const std::string& q) {
            asked.push_back(q);
            return answer;
        };
        const auto save = [&](int side) {
            asked.clear();
            w.g.screen.LineupTeam = side;
            EXPECT_FALSE(SaveLineupTeam(w.g, ask).has_value());
        };

        save(first);
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(savedFrom(first));
        save(second);
        EXPECT_EQ(asked, std::vector<std::string>{question(second)});
        EXPECT_TRUE(savedFrom(first));
        answer = true;
        save(second);
        EXPECT_EQ(asked, std::vector<std::string>{question(second)});
        EXPECT_TRUE(savedFrom(second));
        save(first);
        EXPECT_EQ(asked, std::vector<std::string>{question(first)});
        EXPECT_TRUE(savedFrom(first));
        // Saved again from the side that saved last: nothing to ask.
        save(first);
        EXPECT_TRUE(asked.empty());
    }
}

// The engine remembers each unit's strength between snaps: a drop or a roster swap on the form
// must be seen by the next snap's match-up, as a fresh computation gives it.
TEST(LineupEditing, TheNextSnapRatesTheEditedLineup) {
    LineupsGame w;
    w.g.state.Possession = V;
    ComputeLineupStrength(w.g);
    const int before = w.team(V).OffenseTotal;
    const int f = w.team(V).OffFormation;
    const std::string label = w.g.tables.Label(1, f, Unit::Offense);
    PlayerRecord& p = w.team(V).Players[20];
    p.text(PT::Position1) = label;
    p.num(PF::Rating1) = 99;
    LineupFormView s;
    ShowLineup(w.g, s);
    ASSERT_TRUE(DropPlayer(w.g, s, DropTarget::Offense, 1, 20, "Dragged"));
    ComputeLineupStrength(w.g);
    const int afterDrop = w.team(V).OffenseTotal;
    EXPECT_NE(afterDrop, before);

    // What a game that never remembered anything gives for the same lineup.
    auto fresh = std::make_unique<Game>(w.g);
    ForgetLineupStrength(*fresh);
    ComputeLineupStrength(*fresh);
    EXPECT_EQ(afterDrop, fresh->team[V].OffenseTotal);

    // Rows exchanged behind unchanged place numbers.
    w.g.screen.SwapA = 1;
    w.g.screen.SwapB = 20;
    ASSERT_TRUE(SwapVisitorPlayers(w.g));
    ComputeLineupStrength(w.g);
    auto swapped = std::make_unique<Game>(w.g);
    ForgetLineupStrength(*swapped);
    ComputeLineupStrength(*swapped);
    EXPECT_EQ(w.team(V).OffenseTotal, swapped->team[V].OffenseTotal);
}
