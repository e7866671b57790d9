/*
 * Tests moving the player at PlayerToMove from the team on the screen to a team picked by its
 * number in the transfer list. Each test builds a TransferLeague, sets PlayerToMove, and calls
 * TransferPlayer with the typed box text and a yes/no callback. It then checks the Outcome and
 * Message, the two teams in memory (CurrentTeam and TransferTeam) and the raw bytes of the team
 * files. Refused, declined or failed transfers must leave both files and CurrentTeam exactly as
 * they were, and TransferTeam empty.
 */
#include "manager/core/team_buffers.h"
#include "manager/core/transfers.h"
#include "manager_fixture.h"

#include "common/lineup_places.h"
#include "common/team_file.h"

#include <filesystem>
#include <vector>

namespace {

// Answer every question TransferPlayer asks without reading it; tests that need the question text
// build their own callback.
const AskYesNo Yes = [](const std::string&) { return true; };
const AskYesNo No = [](const std::string&) { return false; };

// Divisions of 3 and 2 teams in a scratch folder: team k (1..5) has 40 - 5(k-1) players named
// T<k>P<row>; the team on the screen is team 1 (division 1, row 1).
struct TransferLeague {
    // A folder per test: ctest runs tests side by side.
    TempDir tmp{std::string("mgr_transfers_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::unique_ptr<Manager> m = NewManager();
    std::vector<TransferRow> list;
    RosterScreen screen;

    TransferLeague() {
        m->League.NumDivisions = 2;
        m->League.TeamsInDivision[1] = 3;
        m->League.TeamsInDivision[2] = 2;
        // Index 0 is unused so that where[k] gives team k's division and row directly: teams 1 to
        // 3 fill division 1 and teams 4 and 5 fill division 2.
        const int where[6][2] = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}};
        for (int k = 1; k <= 5; ++k) {
            const std::string name = "team" + std::to_string(k);
            // Team sizes come out as 40, 35, 30, 25 and 20. Putting player 3 in one offensive
            // place lets a later test check that the receiver's lineup is not touched.
            auto team = MakeTeam(40 - 5 * (k - 1), "T" + std::to_string(k) + "P");
            team->Lineup.at(1, 1, Unit::Offense) = 3;
            EXPECT_TRUE(WriteTeamFile(tmp.path(name + ".tm"), *team, nullptr));
            SetRow(*m, where[k][0], where[k][1], "City" + std::to_string(k), tmp.path(name + ".tm"),
                   tmp.path(name + ".sts"));
        }
        std::string error;
        // Team 1 must be loaded and marked as the current division and row before
        // BuildTransferList, so the list can tell which entry is the team already on the screen.
        EXPECT_TRUE(LoadTeamNewFormat(*m, tmp.path("team1.tm"), &error)) << error;
        m->CurrentDivision = 1;
        m->CurrentTeamRow = 1;
        list = BuildTransferList(*m);
    }
    // Raw file contents, compared before and after to prove that nothing was written.
    std::string bytes(int k) { return Slurp(tmp.path("team" + std::to_string(k) + ".tm")); }
};

} // namespace

TEST(Transfers, TeamsAreNumberedThroughTheDivisions) {
    TransferLeague l;
    ASSERT_EQ(l.list.size(), 5u);
    // Numbering runs on through division 1's three rows, so the fourth entry (index 3) is division
    // 2, row 1.
    EXPECT_EQ(l.list[3].Division, 2);
    EXPECT_EQ(l.list[3].Row, 1);
    const auto lines = TransferListLines(l.list);
    EXPECT_EQ(lines[0], " 1 City1");
    EXPECT_EQ(lines[3], " 4 City4");
    l.m->PlayerToMove = 10;
    const std::string before = l.bytes(4);
    // An empty box does nothing; one that names no team of the list says so.
    for (const char* box : {"", "  "})
        EXPECT_EQ(TransferPlayer(*l.m, l.screen, l.list, box, Yes).Outcome,
                  TransferOutcome::Nothing)
            << box;
    // "0" and "6" fall outside the list's numbers 1 to 5, and "four" and "-1" are not valid team
    // numbers. The message quotes " 22 " trimmed to "22".
    for (const char* box : {"0", "6", "four", "-1", " 22 "}) {
        const TransferResult r = TransferPlayer(*l.m, l.screen, l.list, box, Yes);
        EXPECT_EQ(r.Outcome, TransferOutcome::Refused) << box;
        const std::string typed = std::string(box) == " 22 " ? "22" : box;
        EXPECT_EQ(r.Message, "There is no team " + typed + " in this league");
    }
    EXPECT_EQ(l.m->CurrentTeam.NumPlayers, 40);
    EXPECT_EQ(l.bytes(4), before);
}

TEST(Transfers, RowTenOfFortyJoinsAThirtyFivePlayerTeamLast) {
    TransferLeague l;
    l.m->PlayerToMove = 10;
    const TransferResult r = TransferPlayer(*l.m, l.screen, l.list, "2", Yes);
    ASSERT_EQ(r.Outcome, TransferOutcome::Moved) << r.Message;
    // Removing row 10 of 40 shifts the later rows up, so row 10 now holds T1P11. Team 2 goes from
    // 35 to 36 players, with the mover appended as its row 36.
    EXPECT_EQ(l.m->CurrentTeam.NumPlayers, 39);
    EXPECT_EQ(l.m->CurrentTeam.Players[10].text(PT::LastName), "T1P11");
    EXPECT_EQ(l.m->TransferTeam.NumPlayers, 36);
    auto mine = std::make_unique<Team>();
    auto theirs = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(l.tmp.path("team1.tm"), *mine, nullptr));
    ASSERT_TRUE(ReadTeamFile(l.tmp.path("team2.tm"), *theirs, nullptr));
    EXPECT_EQ(mine->NumPlayers, 39);
    // The file of the losing team matches memory: its last row is now 39, holding T1P40.
    EXPECT_EQ(mine->Players[39].text(PT::LastName), "T1P40");
    EXPECT_EQ(theirs->NumPlayers, 36);
    EXPECT_EQ(theirs->Players[36].text(PT::LastName), "T1P10");
    EXPECT_EQ(theirs->Players[36].text(PT::PlayerId), "IDT1P10");
    EXPECT_EQ(theirs->Lineup.at(1, 1, Unit::Offense), 3); // its lineups pass through
    EXPECT_EQ(theirs->PenaltyAverage, 5.5f);
}

TEST(Transfers, AFailureOfEitherFileLeavesBothFilesAndBothTeamsAsTheyWere) {
    for (const char* failure : {"receiver unreadable", "receiver unwritable"}) {
        TransferLeague l;
        l.m->PlayerToMove = 10;
        std::unique_ptr<FailWritesTo> full;
        if (std::string(failure) == "receiver unreadable") {
            // Cutting team4.tm to its first 500 bytes makes the read of the receiver fail before
            // anything is written.
            l.tmp.file("team4.tm", Slurp(l.tmp.path("team4.tm")).substr(0, 500));
        } else {
            // The read works, the write fails.
            full = std::make_unique<FailWritesTo>(l.tmp.path("team4.tm"));
        }
        const std::string mine = l.bytes(1);
        const std::string theirs = l.bytes(4);
        const TransferResult r = TransferPlayer(*l.m, l.screen, l.list, "4", Yes);
        EXPECT_EQ(r.Outcome, TransferOutcome::Failed) << failure;
        EXPECT_NE(r.Message.find("team4.tm"), std::string::npos) << r.Message;
        EXPECT_EQ(l.bytes(1), mine) << failure;
        EXPECT_EQ(l.bytes(4), theirs) << failure;
        EXPECT_EQ(l.m->CurrentTeam.NumPlayers, 40);
        EXPECT_EQ(l.m->CurrentTeam.Players[10].text(PT::LastName), "T1P10");
        // After a failure no receiving team is kept in memory.
        EXPECT_EQ(l.m->TransferTeam.NumPlayers, 0);
    }
}

TEST(Transfers, TheSameTeamAFullTeamAndARowThatIsNoPlayerAreRefused) {
    TransferLeague l;
    // A 72-player team takes no more players; the refusal message names that count.
    auto full = MakeTeam(72, "F");
    ASSERT_TRUE(WriteTeamFile(l.tmp.path("team5.tm"), *full, nullptr));
    const std::string files[] = {l.bytes(1), l.bytes(5)};
    l.m->PlayerToMove = 10;
    TransferResult r = TransferPlayer(*l.m, l.screen, l.list, "1", Yes);
    EXPECT_EQ(r.Outcome, TransferOutcome::Refused);
    EXPECT_NE(r.Message.find("already plays for City1"), std::string::npos) << r.Message;
    r = TransferPlayer(*l.m, l.screen, l.list, "5", Yes);
    EXPECT_EQ(r.Outcome, TransferOutcome::Refused);
    EXPECT_NE(r.Message.find("72"), std::string::npos) << r.Message;
    // Team 1 has rows 1 to 40, so rows 0 and 41 name no player.
    for (int k : {0, 41}) {
        l.m->PlayerToMove = k;
        EXPECT_EQ(TransferPlayer(*l.m, l.screen, l.list, "2", Yes).Outcome,
                  TransferOutcome::Refused);
    }
    EXPECT_EQ(l.bytes(1), files[0]);
    EXPECT_EQ(l.bytes(5), files[1]);
    EXPECT_EQ(l.m->CurrentTeam.NumPlayers, 40);
}

TEST(Transfers, AnIdAlreadyInTheReceivingTeamIsMovedOnlyAfterYes) {
    TransferLeague l;
    l.m->PlayerToMove = 10;
    // Give the mover the ID of team 3's row 7, so the receiving team already holds that ID and
    // TransferPlayer must ask before moving him.
    l.m->CurrentTeam.Players[10].text(PT::PlayerId) = "IDT3P7";
    const std::string theirs = l.bytes(3);
    std::string asked;
    const AskYesNo no = [&](const std::string& q) {
        asked = q;
        return false;
    };
    EXPECT_EQ(TransferPlayer(*l.m, l.screen, l.list, "3", no).Outcome, TransferOutcome::Declined);
    EXPECT_NE(asked.find("IDT3P7"), std::string::npos) << asked;
    EXPECT_EQ(l.bytes(3), theirs);
    EXPECT_EQ(l.m->CurrentTeam.NumPlayers, 40);
    // After the declined attempt changed nothing, a Yes moves him: team 3 goes from 30 to 31
    // players.
    EXPECT_EQ(TransferPlayer(*l.m, l.screen, l.list, "3", Yes).Outcome, TransferOutcome::Moved);
    EXPECT_EQ(l.m->TransferTeam.NumPlayers, 31);
}

TEST(Transfers, TheTeamThatLosesAPlayerSaysWhichPlacesTheGameNeedsAreEmpty) {
    TransferLeague l;
    Team& team = l.m->CurrentTeam;
    // Fill every needed place with player 1. Then only the two places given to player 10 can
    // become empty when he leaves.
    for (const LineupPlace& p : NeededPlaces()) team.Lineup.at(p.slot, p.formation, p.unit) = 1;
    team.Lineup.at(Specialist::Punter, SpecialFormation::Specialists, Unit::SpecialTeams) = 10;
    team.Lineup.at(4, 2, Unit::Defense) = 10;
    // A player who holds no place leaves without a word.
    l.m->PlayerToMove = 20;
    TransferResult r = TransferPlayer(*l.m, l.screen, l.list, "2", Yes);
    ASSERT_EQ(r.Outcome, TransferOutcome::Moved) << r.Message;
    EXPECT_EQ(r.Message, "");
    // The punter leaves: both his places are named, as the file now holds them.
    l.m->PlayerToMove = 10;
    r = TransferPlayer(*l.m, l.screen, l.list, "3", Yes);
    ASSERT_EQ(r.Outcome, TransferOutcome::Moved) << r.Message;
    EXPECT_EQ(r.Message, "City1 is saved, but the game will not play it yet.\n"
                         "2 places the game needs hold no player of the team:\n"
                         "  Defence in alignment 426: place 4\n"
                         "  Specialists: place 2 (punter)");
    auto mine = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(l.tmp.path("team1.tm"), *mine, nullptr));
    // Reading the saved file back finds the same two empty places the message named.
    EXPECT_EQ(EmptyNeededPlaces(*mine).size(), 2u);
}
