/*
 * Exercises the manager's reading and writing of team files in the newer layout. It checks that a
 * file read and saved again comes back byte for byte and that line counts match. A failed read
 * must leave the team already in memory untouched and must block any save. Each refused save
 * leaves the previous file on disk. Lineup places naming players beyond the roster are refused
 * with a message that names the place. Every team of the sample league must also round-trip
 * exactly.
 */
#include "manager/core/league_files.h"
#include "manager/core/roster_changes.h"
#include "manager/core/team_buffers.h"
#include "manager_fixture.h"

#include "common/lineup_places.h"
#include "common/team_file.h"

#include <filesystem>

namespace {

// Resolves a file name inside the manager's fixture folder.
std::string Fixture(const std::string& name) {
    return FixturePath("manager", name);
}

} // namespace

TEST(TeamBuffers, TheTwoPlayerTeamRoundTripsByteForByte) {
    TempDir tmp("mgr_team_round_trip");
    auto m = NewManager();
    std::string error;
    // Reading keeps float fields exactly as stored, including a negative value and a non-round
    // frequency, along with the lineup and the file name the team came from.
    ASSERT_TRUE(LoadTeamNewFormat(*m, Fixture("two_players.tm"), &error)) << error;
    const ManagerTeam& t = m->CurrentTeam;
    EXPECT_EQ(t.Players[1].num(PF::CompletionRate), 0.6f);
    EXPECT_EQ(t.Players[1].num(PF::ReceivingFreq), 1.944444f);
    EXPECT_EQ(t.Players[1].num(PF::InterceptionCutoff), -3.0f);
    EXPECT_EQ(t.Lineup.at(8, 1, Unit::SpecialTeams), 102);
    EXPECT_EQ(t.FileName, Fixture("two_players.tm"));
    // Points division 1, row 1 at a temporary path, so the save writes there and the team's
    // FileName follows it.
    SetRow(*m, 1, 1, "Alpha", tmp.path("alpha.tm"), tmp.path("alpha.sts"));
    ASSERT_TRUE(SaveTeamNewFormat(*m, &error)) << error;
    const std::string first = Slurp(tmp.path("alpha.tm"));
    EXPECT_EQ(first, Slurp(Fixture("two_players.tm")));
    // The layout is a fixed block of 146 lines plus 122 lines per player. This file has two
    // players; the empty-team test checks the 146 alone.
    EXPECT_EQ(CountLines(first), 146 + 122 * 2);
    EXPECT_EQ(m->CurrentTeam.FileName, tmp.path("alpha.tm"));
    // Reading the saved file and saving again must reproduce the first save, so the round trip is
    // stable.
    ASSERT_TRUE(LoadTeamNewFormat(*m, tmp.path("alpha.tm"), &error)) << error;
    ASSERT_TRUE(SaveTeamNewFormat(*m, &error)) << error;
    EXPECT_EQ(Slurp(tmp.path("alpha.tm")), first);
}

TEST(TeamBuffers, ACreatedTeamOfNoPlayersIs146Lines) {
    TempDir tmp("mgr_team_empty");
    auto m = NewManager();
    SetRow(*m, 1, 2, "Beta", tmp.path("beta.tm"), tmp.path("beta.sts"));
    CreateTeam(*m, 2);
    std::string error;
    ASSERT_TRUE(SaveTeamNewFormat(*m, &error)) << error;
    const std::string text = Slurp(tmp.path("beta.tm"));
    EXPECT_EQ(CountLines(text), 146);
    // The file opens with the player count, space-padded and ended by CRLF, as every line is.
    EXPECT_EQ(text.substr(0, 4), " 0\r\n");
    // Looks for the line holding the values 2, 2, 0 and 0 in padded columns. The team was created
    // as number 2.
    EXPECT_NE(text.find(" 2             2             0             0\r\n"), std::string::npos);
}

// Three unreadable inputs: the fixture cut short by 60 bytes, the fixture with its first two
// characters overwritten by "73", and a path that does not exist.
TEST(TeamBuffers, AFileThatCannotBeReadChangesNothingAndIsNeverSaved) {
    TempDir tmp("mgr_team_refused");
    const std::string whole = Slurp(Fixture("two_players.tm"));
    std::string seventyThree = whole;
    seventyThree.replace(0, 2, "73");
    const std::string bad[] = {tmp.file("short.tm", whole.substr(0, whole.size() - 60)),
                               tmp.file("many.tm", seventyThree), tmp.path("missing.tm")};
    for (const auto& path : bad) {
        auto m = NewManager();
        auto team = MakeTeam(3);
        // Assigns only the Team part of ManagerTeam and marks it loaded. The 3-player team then
        // stands as the prior state that each failed read must leave alone.
        static_cast<Team&>(m->CurrentTeam) = *team;
        m->CurrentTeam.Loaded = true;
        SetRow(*m, 1, 1, "Alpha", path, tmp.path("alpha.sts"));
        std::string error;
        EXPECT_FALSE(LoadTeamNewFormat(*m, path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(m->CurrentTeam.NumPlayers, 3);
        EXPECT_EQ(m->CurrentTeam.Players[2].text(PT::LastName), "N2");
        EXPECT_EQ(m->CurrentTeam.OffFormation, 1);
        // After a refused read, saving is refused too, so the last good team is never written over
        // the unreadable file.
        EXPECT_FALSE(SaveTeamNewFormat(*m, &error));
        EXPECT_NE(error.find("not saved"), std::string::npos) << error;
    }
    // The truncated file is still exactly as written, so no save touched it.
    EXPECT_EQ(Slurp(bad[0]), whole.substr(0, whole.size() - 60));
}

// Three ways a save fails, each with its own message.
TEST(TeamBuffers, SavingSaysWhenItCannotWriteAndKeepsThePreviousFile) {
    TempDir tmp("mgr_team_save_fails");
    auto m = NewManager();
    CreateTeam(*m, 1);
    std::string error;
    EXPECT_FALSE(SaveTeamNewFormat(*m, &error)); // the row names no file
    EXPECT_NE(error.find("names no team file"), std::string::npos) << error;
    SetRow(*m, 1, 1, "Alpha", tmp.file("alpha.tm", "previous"), "alpha.sts");
    // One rostered player, so that his name is among those saved.
    m->CurrentTeam.NumPlayers = 1;
    m->CurrentTeam.Players[1] = MakePlayer("O'Neil, Jr");
    // A comma in a name refuses the save, and the existing "previous" file stays as it was.
    EXPECT_FALSE(SaveTeamNewFormat(*m, &error));
    EXPECT_NE(error.find("comma"), std::string::npos) << error;
    EXPECT_EQ(Slurp(tmp.path("alpha.tm")), "previous");
    m->CurrentTeam.Players[1] = MakePlayer("ONeil");
    // A folder that does not exist makes the file unwritable.
    LeagueRow(*m, 1, 1)->TeamFile = tmp.path("gone/alpha.tm");
    EXPECT_FALSE(SaveTeamNewFormat(*m, &error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
}

// Each case puts a number above the 29 rostered players into one lineup place. The message names
// that place and the player. Stored 131 at the convert kicker is reported as player 31, while 35
// on the kickoff team is reported as 35.
TEST(TeamBuffers, SaveTeamRefusesAPlaceNamingAMissingRowAndNamesIt) {
    TempDir tmp("mgr_team_save_missing_row");
    auto m = NewManager();
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(29);
    m->CurrentTeam.Loaded = true;
    SetRow(*m, 1, 1, "Alpha", tmp.file("alpha.tm", "previous"), "alpha.sts");
    struct Case {
        LineupPlace place;
        int value;
        const char* words;
    };
    const Case cases[] = {
        {{12, 2, Unit::Defense}, 30, "place 12 of the defence in alignment 426 names player 30"},
        {{1, 4, Unit::Offense}, 72, "place 1 of the offence with 6 receivers names player 72"},
        {{Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams},
         131,
         "place 8 (convert kicker) of the specialists names player 31"},
        {{9, SpecialFormation::KickoffTeam, Unit::SpecialTeams},
         35,
         "place 9 of the kickoff team names player 35"},
    };
    for (const Case& c : cases) {
        const LineupPlace& p = c.place;
        m->CurrentTeam.Lineup.at(p.slot, p.formation, p.unit) = c.value;
        std::string error;
        EXPECT_FALSE(SaveTeamNewFormat(*m, &error));
        EXPECT_EQ(error, std::string("Alpha is not saved: ") + c.words +
                             ", and the team has 29 players. Put a player of the team in that "
                             "place first.");
        EXPECT_EQ(Slurp(tmp.path("alpha.tm")), "previous");
        // Clears the place again, so that each case fails only on its own entry.
        m->CurrentTeam.Lineup.at(p.slot, p.formation, p.unit) = 0;
    }
    // After a deletion the places that followed their players save as they stand.
    m->CurrentTeam.Lineup.at(12, 2, Unit::Defense) = 29;
    m->CurrentTeam.Lineup.at(3, 1, Unit::Offense) = 5;
    // Deleting player 5 renumbers those after him: the place holding 29 now holds 28, whose last
    // name is N29, and the place that held 5 becomes 0. The save then passes, because no place is
    // out of range.
    ASSERT_TRUE(DeletePlayer(m->CurrentTeam, 5));
    std::string error;
    ASSERT_TRUE(SaveTeamNewFormat(*m, &error)) << error;
    auto back = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(tmp.path("alpha.tm"), *back, &error)) << error;
    EXPECT_EQ(back->NumPlayers, 28);
    EXPECT_EQ(back->Lineup.at(12, 2, Unit::Defense), 28);
    EXPECT_EQ(back->Players[28].text(PT::LastName), "N29");
    EXPECT_EQ(back->Lineup.at(3, 1, Unit::Offense), 0);
}

// Copies the sample league into a temporary folder so that saves do not touch the shared data.
TEST(TeamBuffers, TheSampleLeaguesTeamsReadAndWriteBackByteForByte) {
    TempDir tmp("mgr_sample_teams");
    const std::string data = VUD_DATA;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        std::filesystem::copy(entry.path(), tmp.dir / entry.path().filename());
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    ASSERT_TRUE(ClickLoadNew(*m, s, tmp.path("sample.vud"), &error)) << error;
    int teams = 0;
    for (int d = 1; d <= m->League.NumDivisions; ++d) {
        // ClickLoadNewTeam takes only a row, so the division is chosen first.
        m->CurrentDivision = d;
        for (int r = 1; r <= m->League.TeamsInDivision[d]; ++r) {
            LeagueTeam& row = *LeagueRow(*m, d, r);
            row.TeamFile = tmp.path(row.TeamFile); // the league names them in its folder
            const std::string path = row.TeamFile;
            const std::string original = Slurp(path);
            ASSERT_TRUE(ClickLoadNewTeam(*m, s, r, &error)) << error;
            // Removes the file before saving, so the comparison can only pass on what the save
            // itself wrote.
            std::filesystem::remove(path);
            ASSERT_TRUE(SaveTeamNewFormat(*m, &error)) << error;
            EXPECT_EQ(Slurp(path), original) << path;
            ++teams;
        }
    }
    // The sample league holds 9 team rows in all, so a count check catches a loop that skipped
    // some.
    EXPECT_EQ(teams, 9);
}
