// A defender of the human's side hurt in one alignment: the human puts a backup in his place on
// the lineup form, then calls the other alignments on the defence panel. The hurt player never
// stands on the field again.
#include "common/league_file.h"
#include "engine/recording_window.h"
#include "game/engine/game.h"
#include "game/engine/injuries.h"
#include "game/engine/null_window.h"
#include "game/engine/setup.h"
#include "game/window/core/formation_view.h"
#include "game/window/core/human_play_calling.h"
#include "game/window/core/lineup_editing.h"
#include "game/window/core/lineup_form_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(InjuredLineups, AHurtDefenderStaysOffTheFieldInEveryAlignment) {
    constexpr int V = TeamSide::Visitors;
    auto game = std::make_unique<Game>();
    Game& g = *game;
    InitGame(g);
    RecordingWindow recording;
    g.window = &recording;
    std::string error;
    const std::string data = VUD_DATA;
    ASSERT_TRUE(LoadGameTables(g, &error, data + "/Game.dat")) << error;
    ASSERT_TRUE(ReadLeagueFile(data + "/sample.vud", g.league, &error)) << error;
    for (int row = 1; row <= g.league.NumTeams; ++row)
        g.league.Teams[row].TeamFile = data + "/" + g.league.Teams[row].TeamFile;
    g.team[V].TeamIndex = 1;
    g.team[TeamSide::Home].TeamIndex = 2;
    ASSERT_TRUE(LoadVisitorTeam(g, &error)) << error;
    ASSERT_TRUE(LoadHomeTeam(g, &error)) << error;
    g.options.ComputerRole = ComputerRole::ComputerHome; // the human's visitors defend
    g.options.InjuryMode = InjuryMode::InjuriesEnforced;
    g.state.Possession = TeamSide::Home;
    g.state.Quarter = 2;
    g.state.QuarterSeconds = 300;
    GameTeam& t = g.team[V];
    t.DefFormation = Alignment::Def435;

    // Defensive place 9 of "4-3-5" is hurt.
    const int slot = 9;
    const int hurt = t.Lineup.at(slot, Alignment::Def435, Unit::Defense);
    ASSERT_TRUE(IsRosterRow(hurt));
    const std::string hurtName = t.Players[hurt].text(PT::LastName);
    g.side[V].GamesInjured[hurt] = 3;
    g.injury = InjuryState{};
    g.injury.InjuryOccurred = 1;
    g.injury.InjuredTeam = V;
    g.injury.InjuredPlayer = hurt;
    g.injury.InjuredUnit = Unit::Defense;
    g.injury.InjuredSlot = slot;
    g.injury.InjuredPosition = g.tables.Label(slot, Alignment::Def435, Unit::Defense);
    HandleInjuryReplacement(g);
    ASSERT_EQ(g.state.PendingChoice, PendingChoice::InjuryLineup);

    // On the lineup form the human drops a fit reserve of the place's position into it.
    g.screen.LineupTeam = V;
    LineupFormView screen;
    ShowLineup(g, screen);
    int backup = 0;
    for (int row = 1; row <= t.NumPlayers && backup == 0; ++row) {
        bool inLineup = false;
        for (int s = 1; s <= 12; ++s)
            inLineup = inLineup || t.Lineup.at(s, t.DefFormation, Unit::Defense) == row ||
                       t.Lineup.at(s, t.OffFormation, Unit::Offense) == row;
        if (!inLineup && g.side[V].GamesInjured[row] == 0 &&
            t.Players[row].text(PT::Position1) == g.injury.InjuredPosition)
            backup = row;
    }
    ASSERT_NE(backup, 0);
    ASSERT_TRUE(DropPlayer(g, screen, DropTarget::Defense, slot, backup,
                           t.Players[backup].text(PT::LastName)));
    g.state.PendingChoice = PendingChoice::None;
    LeaveLineupForm(g);

    // Every alignment the defence panel calls fields twelve fit players.
    for (int alignment = 1; alignment <= 4; ++alignment) {
        ClickAlignment(g, alignment);
        SCOPED_TRACE(alignment);
        for (int s = 1; s <= 12; ++s) {
            const int row = t.Lineup.at(s, alignment, Unit::Defense);
            EXPECT_EQ(g.side[V].GamesInjured[row], 0) << "place " << s;
        }
        const FormationView view = MakeFormationView(g);
        ASSERT_TRUE(view.drawn);
        for (int s = 1; s <= 12; ++s) EXPECT_NE(view.visitors[s].caption, hurtName);
    }
    g.window = &NullWindow();
}
