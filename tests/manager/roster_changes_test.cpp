/*
 * Checks roster edits on teams from MakeTeam, whose rows hold last names N1 to Nn, and how lineup
 * places, which store row numbers, follow those edits. Deleting moves later rows up and renumbers
 * the places that named them. Swapping moves whole rows but leaves places holding the same row
 * numbers. The prompt handlers turn a typed answer into a row and act only when it lies within the
 * team. Adding, opening and the 72-player limit are checked through a whole Manager and its player
 * form.
 */
#include "common/lineup_places.h"
#include "manager/core/roster_changes.h"
#include "manager_fixture.h"

#include <vector>

TEST(RosterChanges, DeletePlayerMovesTheRowsUpAndThePlacesFollow) {
    struct Case {
        int n, k;
        std::vector<std::string> after; // rows 1..n: the new count's rows, then the former row k
    };
    // Deleting row 3 of 5 moves rows 4 and 5 up and leaves the deleted N3 in row 5, beyond the new
    // count of 4. Deleting the last or only row leaves the names in place and only lowers the
    // count.
    const std::vector<Case> cases = {
        {5, 3, {"N1", "N2", "N4", "N5", "N3"}},
        {5, 5, {"N1", "N2", "N3", "N4", "N5"}},
        {1, 1, {"N1"}},
    };
    for (const auto& c : cases) {
        auto t = MakeTeam(c.n);
        // The first offense place names the row to be deleted, so the test can see that place
        // emptied.
        t->Lineup.at(1, 1, Unit::Offense) = c.k;
        ASSERT_TRUE(DeletePlayer(*t, c.k));
        EXPECT_EQ(t->NumPlayers, c.n - 1);
        for (int r = 1; r <= c.n; ++r)
            EXPECT_EQ(t->Players[r].text(PT::LastName), c.after[static_cast<std::size_t>(r - 1)])
                << c.n << " " << c.k << " row " << r;
        EXPECT_EQ(t->Lineup.at(1, 1, Unit::Offense), 0); // the deleted player's place is empty
        // An empty text means no place names a row beyond the new count.
        EXPECT_EQ(PlaceBeyondRosterText(*t), "");
    }
    auto t = MakeTeam(5);
    // Rows outside 1 to 5 are refused and leave the count and names untouched.
    for (int k : {0, 6, -1, 73}) {
        EXPECT_FALSE(DeletePlayer(*t, k));
        EXPECT_EQ(t->NumPlayers, 5);
        EXPECT_EQ(t->Players[5].text(PT::LastName), "N5");
    }
}

TEST(RosterChanges, APlaceKeepsItsPlayerThroughADeletion) {
    // Row 3 of 30 deleted: what each place holds before and after, and who plays there after.
    struct Case {
        int slot, formation, unit, before, after;
        const char* player; // "" for an empty place or one that names no player
    };
    // Convert-kicker values above 100 name the row 100 less. So 120 (row 20) becomes 119 and still
    // finds N20, now in row 19, while 103 named the deleted row 3 and is cleared.
    const Case cases[] = {
        {1, 1, Unit::Offense, 2, 2, "N2"}, // before the deleted row: unchanged
        {2, 4, Unit::Offense, 3, 0, ""},   // the deleted row: empty
        {3, 2, Unit::Defense, 4, 3, "N4"}, // after it: one row up, the same player
        {12, 3, Unit::Defense, 30, 29, "N30"},
        {Specialist::Punter, SpecialFormation::Specialists, Unit::SpecialTeams, 10, 9, "N10"},
        {Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams, 103, 0, ""},
        {Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams, 120, 119,
         "N20"},
        {Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams, 100, 100,
         ""}, // the field-goal kicker kicks the converts
        {5, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams, 3, 0, ""},
        {7, SpecialFormation::KickoffTeam, Unit::SpecialTeams, 8, 7, "N8"},
        // Places that name no player keep whatever they hold.
        {10, SpecialFormation::Specialists, Unit::SpecialTeams, 8, 8, ""},
        {1, 4, Unit::SpecialTeams, 8, 8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " formation " +
                     std::to_string(c.formation) + " unit " + std::to_string(c.unit));
        auto t = MakeTeam(30);
        // Each case sets just one place on a fresh 30-player team, then deletes row 3.
        t->Lineup.at(c.slot, c.formation, c.unit) = c.before;
        ASSERT_TRUE(DeletePlayer(*t, 3));
        EXPECT_EQ(t->Lineup.at(c.slot, c.formation, c.unit), c.after);
        const LineupPlace place{c.slot, c.formation, c.unit};
        // A place for which NamesPlayer is false must show no name, whatever value it holds.
        const int row = NamesPlayer(place) ? RowInPlace(t->Lineup, place) : 0;
        EXPECT_EQ(row == 0 ? "" : t->Players[row].text(PT::LastName), c.player);
    }
}

TEST(RosterChanges, SwappingExchangesWholeRows) {
    auto t = MakeTeam(30);
    t->Lineup.at(2, 1, Unit::Offense) = 1;
    t->Players[30].num(PF::Rating1) = 5;
    // Names and ratings move together, so N30's rating of 5 lands in row 1. The place holding row
    // 1 keeps 1 and so now shows N30.
    ASSERT_TRUE(SwapPlayers(*t, 1, 30));
    EXPECT_EQ(t->Players[1].text(PT::LastName), "N30");
    EXPECT_EQ(t->Players[1].num(PF::Rating1), 5);
    EXPECT_EQ(t->Players[30].text(PT::LastName), "N1");
    EXPECT_EQ(t->Lineup.at(2, 1, Unit::Offense), 1); // the place now holds the other player
    // Swapping a row with itself succeeds and changes nothing.
    ASSERT_TRUE(SwapPlayers(*t, 4, 4));
    EXPECT_EQ(t->Players[4].text(PT::LastName), "N4");
    // A row outside 1 to 30 on either side refuses the swap and leaves both rows as they were.
    EXPECT_FALSE(SwapPlayers(*t, 0, 3));
    EXPECT_FALSE(SwapPlayers(*t, 3, 31));
    EXPECT_EQ(t->Players[3].text(PT::LastName), "N3");
}

TEST(RosterChanges, APromptAnswerIsARowOfTheTeamOrNothing) {
    struct Case {
        std::optional<std::string> answer;
        std::optional<int> row;
    };
    // Leading spaces and trailing text are ignored and a fraction is cut off, so " 4.5 players"
    // gives 4. Answers below 1 or above the team's 5 give no row, as do words, an empty answer, a
    // cancel (no value) and "1e9", which is not taken as row 1.
    const Case cases[] = {{"3", 3},
                          {"5", 5},
                          {" 4.5 players", 4},
                          {"0", std::nullopt},
                          {"6", std::nullopt},
                          {"-2", std::nullopt},
                          {"two", std::nullopt},
                          {"", std::nullopt},
                          {std::nullopt, std::nullopt},
                          {"1e9", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(RowFromAnswer(c.answer, 5), c.row) << c.answer.value_or("(cancel)");
}

TEST(RosterChanges, AddPlayerGivesAnEmptyRowAndIsRefusedAt72) {
    auto m = NewManager();
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(5);
    m->CurrentTeam.Games = 18;
    m->Player.Fill(); // the form showed row 1
    // The count drops to 4 but row 5 still holds the deleted N2, so the checks on row 5 show the
    // added player does not inherit N2's values.
    ASSERT_TRUE(DeletePlayer(m->CurrentTeam, 2));
    // An empty message means the player was added as row 5, which becomes the form's current
    // player while the roster is shown.
    EXPECT_EQ(AddPlayer(*m), "");
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 5);
    EXPECT_EQ(m->Player.CurrentPlayer, 5);
    EXPECT_EQ(m->RosterMode, RosterMode::RosterShown);
    const PlayerRecord& added = m->CurrentTeam.Players[5];
    EXPECT_EQ(added.text(PT::LastName), ""); // not the deleted player's values
    EXPECT_EQ(added.num(PF::Rating1), 0);
    EXPECT_EQ(m->Player.txtNames[PT::LastName], "");
    EXPECT_EQ(m->Player.txtRecords[PF::Games], "");
    // Typing in the form's last-name box writes straight into the current row, 5, and leaves row 1
    // alone.
    m->Player.SetNamesText(PT::LastName, "Newman");
    EXPECT_EQ(m->CurrentTeam.Players[5].text(PT::LastName), "Newman");
    EXPECT_EQ(m->CurrentTeam.Players[1].text(PT::LastName), "N1");

    // At 72 players the add is refused with a message naming the limit, and the count stays 72.
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(72);
    const std::string message = AddPlayer(*m);
    EXPECT_NE(message.find("72"), std::string::npos) << message;
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 72);
}

TEST(RosterChanges, OpeningAPlayerShowsHisAverages) {
    auto m = NewManager();
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(2);
    PlayerRecord& p = m->CurrentTeam.Players[2];
    p.num(PF::Carries) = 10;
    p.num(PF::RushingYards) = 43;
    p.num(PF::Catches) = 3;
    p.num(PF::ReceivingYards) = 40;
    p.num(PF::Kickoffs) = 2;
    p.num(PF::KickoffYards) = 121;
    // Opening fills the boxes and computes averages only where a count exists: 43 / 10 = 4.3, 40 /
    // 3 = 13.33333 and 121 / 2 = 60.5. Zero counts leave the other average boxes empty, except the
    // fumble-return average, which shows 0.
    ASSERT_TRUE(OpenPlayer(*m, 2));
    const PlayerForm& f = m->Player;
    EXPECT_EQ(f.txtNames[PT::LastName], "N2");
    EXPECT_EQ(f.txtRecords[PF::Carries], "10");
    EXPECT_EQ(f.txtRushAvg, "4.3");
    EXPECT_EQ(f.txtRecAvg, "13.33333");
    EXPECT_EQ(f.txtKOAvg, "60.5");
    EXPECT_EQ(f.txtFumAvg, "0"); // no fumble returns
    EXPECT_EQ(f.txtPuntAvg, ""); // no punts
    EXPECT_EQ(f.txtAvgKOReturn, "");
    EXPECT_EQ(f.txtPuntRetAvg, "");
    EXPECT_EQ(f.txtIntAvg, "");
    EXPECT_EQ(f.txtAvgMissedFG, "");
    // Row 3 of a 2-player team is refused, and the form keeps row 2 as its current player.
    EXPECT_FALSE(OpenPlayer(*m, 3));
    EXPECT_EQ(m->Player.CurrentPlayer, 2);
}

TEST(RosterChanges, ThePromptsActOnlyOnARowOfTheTeam) {
    auto m = NewManager();
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(5);
    // A cancel, 0, 6 beyond the 5 rows and a word are each refused by delete, swap with row 1 and
    // transfer. None of them changes the roster or the player to move.
    for (const auto& answer : {std::optional<std::string>(), std::optional<std::string>("0"),
                               std::optional<std::string>("6"), std::optional<std::string>("x")}) {
        EXPECT_FALSE(ClickDeletePlayer(*m, answer));
        EXPECT_FALSE(ClickSwapPlayers(*m, "1", answer));
        EXPECT_FALSE(ChooseTransferPlayer(*m, answer));
    }
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 5);
    EXPECT_EQ(m->CurrentTeam.Players[1].text(PT::LastName), "N1");
    EXPECT_EQ(m->PlayerToMove, 0);
    EXPECT_TRUE(ClickSwapPlayers(*m, "1", "5"));
    EXPECT_EQ(m->CurrentTeam.Players[1].text(PT::LastName), "N5");
    // The delete prompt removes N2, leaving N3 in row 2, and records row 2 as the player to move.
    // DropOnDelete then takes row 4 and brings the count to 3.
    EXPECT_TRUE(ClickDeletePlayer(*m, "2"));
    EXPECT_EQ(m->PlayerToMove, 2);
    EXPECT_EQ(m->CurrentTeam.Players[2].text(PT::LastName), "N3");
    EXPECT_TRUE(DropOnDelete(*m, 4));
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 3);
    // Choosing row 3 of the three left for a transfer makes it the player to move.
    EXPECT_TRUE(ChooseTransferPlayer(*m, "3"));
    EXPECT_EQ(m->PlayerToMove, 3);
}
