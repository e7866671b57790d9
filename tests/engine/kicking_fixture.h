/*
 * Builds a kicking-test game in code. SetUp clears the game, fills the yardage chart and builds
 * two 20-player teams through MakeTeam. It then sets first and ten, a kickoff line of 35, no
 * overtime, and the home side kicking off the second half. MakeTeam gives every specialist fixed
 * columns and rates and fills the special-teams lineups, so a test can change one figure and
 * predict the yards exactly. Looping tests call SetUp again at the top of each pass, while Player,
 * LastLogRow and Occurrences read the game back.
 */
#pragma once
// Two small teams and a yardage chart built in code for the kicking tests. The chart gives
// column + roll - 1 yards, so with a roll of 1 a kick or return goes exactly its column.

#include "engine_fixture.h"
#include "game/engine/special_teams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kicking_test {

// Rows of each fixture team.
inline constexpr int KickoffKickerRow = 1, PunterRow = 2, FieldGoalKickerRow = 3,
                     KickoffReturner1Row = 4, KickoffReturner2Row = 5, PuntReturner1Row = 6,
                     PuntReturner2Row = 7, ConvertSpecialistRow = 8, FirstCoverRow = 9;

class KickingTest : public ::testing::Test, protected engine_fixture::GameFixture {
  protected:
    // Tests call it again for a fresh game.
    void SetUp() override {
        Reset();
        for (int c = 1; c <= ChartColumns; ++c)
            for (int r = 1; r <= 10; ++r) g.tables.YardageChart[c][r] = c + r - 1;
        g.tables.Loaded = true;
        MakeTeam(TeamSide::Visitors, "Visitors", "V");
        MakeTeam(TeamSide::Home, "Home", "H");
        g.options.KickoffYardLine = 35;
        g.options.OvertimeRule = OvertimeRule::NoOvertime;
        g.state.Down = 1;
        g.state.YardsToGo = 10;
        g.state.SecondHalfKicker = TeamSide::Home;
    }

    void MakeTeam(int side, const std::string& name, const std::string& tag) {
        GameTeam& t = g.team[side];
        t.Name = name;
        t.Loaded = true;
        t.NumPlayers = 20;
        t.OffFormation = OffenseSet::ThreeReceivers;
        t.DefFormation = Alignment::Def435;
        // Entry 0 is blank so that each role name sits at its own row number. Rows past
        // ConvertSpecialistRow are named Cover plus their row, so visitors' row 10 shows as
        // VFirst10 VCover10.
        const char* roles[] = {"",       "Kicker",  "Punter",  "Foot",   "Runner",
                               "Dasher", "Catcher", "Fielder", "Convert"};
        for (int row = 1; row <= 20; ++row) {
            PlayerRecord& p = t.Players[row];
            p.text(PT::FirstName) = tag + "First" + std::to_string(row);
            p.text(PT::LastName) =
                tag + (row <= ConvertSpecialistRow ? roles[row] : "Cover" + std::to_string(row));
            p.num(PF::SpecialTeamsTackles) = 3; // taken whenever drawn
        }
        Player(side, KickoffKickerRow).num(PF::KickoffColumn) = 60;
        Player(side, PunterRow).num(PF::PuntColumn) = 40;
        // The field-goal kicker converts at 0.5 from every range and on converts, unlike the
        // convert specialist's 0.9. The ConvertKicker slot is set to row 0 below.
        for (int field :
             {PF::FieldGoalRateUnder20, PF::FieldGoalRate20To29, PF::FieldGoalRate30To39,
              PF::FieldGoalRate40To49, PF::FieldGoalRate50Plus})
            Player(side, FieldGoalKickerRow).num(field) = 0.5f;
        Player(side, FieldGoalKickerRow).num(PF::ConvertRate) = 0.5f;
        for (int row : {KickoffReturner1Row, KickoffReturner2Row}) {
            Player(side, row).num(PF::KickoffReturnColumn) = 20;
            Player(side, row).num(PF::KickoffReturnLong) = 100;
        }
        for (int row : {PuntReturner1Row, PuntReturner2Row}) {
            Player(side, row).num(PF::PuntReturnColumn) = 10;
            Player(side, row).num(PF::PuntReturnLong) = 100;
        }
        Player(side, ConvertSpecialistRow).num(PF::ConvertRate) = 0.9f;

        auto specialist = [&](int slot, int row) {
            t.Lineup.at(slot, SpecialFormation::Specialists, Unit::SpecialTeams) = row;
        };
        specialist(Specialist::KickoffKicker, KickoffKickerRow);
        specialist(Specialist::Punter, PunterRow);
        specialist(Specialist::FieldGoalKicker, FieldGoalKickerRow);
        specialist(Specialist::KickoffReturner1, KickoffReturner1Row);
        specialist(Specialist::KickoffReturner2, KickoffReturner2Row);
        specialist(Specialist::PuntReturner1, PuntReturner1Row);
        specialist(Specialist::PuntReturner2, PuntReturner2Row);
        // Row 0 names no roster player, so the convert specialist slot is left empty.
        specialist(Specialist::ConvertKicker, 0);
        // The cover men: slot s of both kicking units holds row s + 8.
        for (int slot = 1; slot <= 12; ++slot) {
            // Slot 1 is FirstCoverRow and slot 12 is row 20, the last roster row. The same twelve
            // men fill the punt and field-goal unit and the kickoff unit.
            t.Lineup.at(slot, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams) = slot + 8;
            t.Lineup.at(slot, SpecialFormation::KickoffTeam, Unit::SpecialTeams) = slot + 8;
        }
    }

    PlayerRecord& Player(int side, int row) { return g.team[side].Players[row]; }
    // The row last logged, as text columns 1..7.
    std::vector<std::string> LastLogRow() const {
        // ScoringPlays indexes the row written last. The copy drops column 0, so element 0 of the
        // result is column 1.
        const auto& row = g.state.ScoringLog[g.state.ScoringPlays];
        return {row.begin() + 1, row.end()};
    }
    int Occurrences(const std::string& text) const {
        // Counts matches in the screen display using the shared engine fixture helper.
        return engine_fixture::Occurrences(g.screen.DisplayText, text);
    }
};

} // namespace kicking_test
