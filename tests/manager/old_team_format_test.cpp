/*
 * Tests the export of the current team into the older DOS team layout and the reading of such
 * files back. SaveTeamDosFormat and ClickConvertToDos write through FormatDosTeamFile, which
 * writes CRLF lines for at most 46 players and converts some figures; the team in memory keeps its
 * own values, apart from its summary lines, which are rebuilt. ClickEditTeam and LoadTeamOldFormat
 * read the layout back with default lineups and clear any row or place beyond the roster. A file
 * that fails to load leaves the team's data as it was but marks it not loaded. CheckDosName
 * decides whether an export name is written, refused or must first be confirmed.
 */
#include "manager/core/league_screen.h"
#include "manager/core/old_team_format.h"
#include "manager_fixture.h"

#include "common/lineup_places.h"
#include "common/team_file.h"
#include "manager/core/team_buffers.h"

#include <filesystem>
#include <vector>

// Only the first 46 of the 50 players go into the file: 2079 lines is 45 × 46 + 9, the same count
// rule the other tests check with 45 × 20 + 9 and 45 × 3 + 9.
TEST(OldTeamFormat, FiftyPlayersExportAsFortySixWhileTheTeamKeepsFifty) {
    TempDir tmp("mgr_dos_fifty");
    auto m = NewManager();
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(50);
    m->CurrentTeam.Loaded = true;
    // Player 50 lies beyond the 46 written, so his typed summary line shows whether the rebuild
    // also reaches players the file leaves out.
    m->CurrentTeam.Players[50].text(PT::SummaryLine) = "typed";
    std::string error;
    ASSERT_TRUE(SaveTeamDosFormat(*m, tmp.path("dos.tm"), &error)) << error;
    const std::string text = Slurp(tmp.path("dos.tm"));
    EXPECT_EQ(CountLines(text), 2079);
    // The count line is right-aligned after a blank, ends in CRLF and reads 46, not 50.
    EXPECT_EQ(text.substr(0, 5), " 46\r\n");
    // The spacing between the three figures is compared exactly, so any change of field width in
    // the writer fails here.
    EXPECT_NE(text.find("\r\n 4             5.5           .45\r\n"), std::string::npos);
    // The 46-player cap applies to the file only.
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 50);
    EXPECT_EQ(m->CurrentTeam.Players[50].text(PT::SummaryLine), "GP:18 "); // rebuilt, all 50
}

TEST(OldTeamFormat, ReceivingFrequencyAndBlockRatingAreWrittenConverted) {
    struct Case {
        float freq, block;
        const char* freqText;
        const char* blockText;
    };
    const Case cases[] = {{0.4f, 3, " 1", " 2"},
                          {2.5f, 2.5f, " 2", " 2.5"},
                          {3.5f, 4, " 4", " 4"},
                          {7.2f, 1, " 5", " 1"},
                          {-2, 0, " 1", " 0"}};
    for (const auto& c : cases) {
        auto t = MakeTeam(1);
        t->Players[1].num(PF::ReceivingFreq) = c.freq;
        t->Players[1].num(PF::BlockRating) = c.block;
        const std::string text = FormatDosTeamFile(*t);
        // Line 1 the count, 5 texts, then numbers 1..40: number n is line 6 + n.
        std::vector<std::string> lines;
        // Splits on CRLF only; any text after the last CRLF is not pushed, so each kept entry is a
        // whole line.
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos;
             at = end + 2)
            lines.push_back(text.substr(at, end - at));
        EXPECT_EQ(lines[6 + PF::ReceivingFreq - 1], c.freqText) << c.freq;
        EXPECT_EQ(lines[6 + PF::BlockRating - 1], c.blockText) << c.block;
        EXPECT_EQ(t->Players[1].num(PF::ReceivingFreq), c.freq); // the team keeps its values
    }
}

// Of the places set before the export, only the field goal kicker comes back. The offense place at
// slot 5 of formation 3 returns to its default, and the convert kicker, player 118 on a roster of
// 20, is left empty.
TEST(OldTeamFormat, ExportThenImportGivesTheDefaultLineups) {
    TempDir tmp("mgr_dos_round_trip");
    auto m = NewManager();
    ManagerTeam& t = m->CurrentTeam;
    static_cast<Team&>(t) = *MakeTeam(20);
    t.Loaded = true;
    t.Lineup.at(Specialist::FieldGoalKicker, 1, Unit::SpecialTeams) = 17;
    t.Lineup.at(Specialist::ConvertKicker, 1, Unit::SpecialTeams) = 118;
    t.Lineup.at(5, 3, Unit::Offense) = 9;
    std::string error;
    ASSERT_TRUE(SaveTeamDosFormat(*m, tmp.path("dos.tm"), &error)) << error;
    // 45 × 20 + 9 = 909 lines for the 20 players.
    EXPECT_EQ(CountLines(Slurp(tmp.path("dos.tm"))), 45 * 20 + 9);
    // A bigger team in memory first: nothing of it may survive the older-layout load.
    static_cast<Team&>(t) = *MakeTeam(40, "Old");
    // Stale defense places that name player 40 and a special-teams place that names player 33 must
    // be cleared by the load, because neither player is in the 20-player file.
    for (int f = 1; f <= 4; ++f) t.Lineup.at(12, f, Unit::Defense) = 40;
    t.Lineup.at(1, 3, Unit::SpecialTeams) = 33;
    // With a dressed limit of 18, the load leaves player 18 dressed and player 19 not, as the last
    // two checks show.
    m->League.MaxDressed = 18;
    SetRow(*m, 1, 1, "Alpha", tmp.path("dos.tm"), tmp.path("a.sts"), "18");
    LeagueScreen s;
    // Edit Team reads the row's team file, which is in the older layout here; everything below
    // checks the result of that read.
    ASSERT_TRUE(ClickEditTeam(*m, s, 1, &error)) << error;
    EXPECT_EQ(t.NumPlayers, 20);
    EXPECT_EQ(t.DefFormation, 4);
    EXPECT_EQ(t.OffFormation, 2);
    EXPECT_EQ(t.PenaltyAverage, 5.5f);
    EXPECT_EQ(t.Players[21].text(PT::LastName), ""); // no stale rows
    EXPECT_EQ(t.Players[40].text(PT::LastName), "");
    EXPECT_EQ(t.Players[1].text(PT::PlayerId), ""); // texts 6..12 are not in the layout
    // The export wrote "GP:18 " with a trailing blank, as the other tests show; after the load the
    // summary line reads "GP:18".
    EXPECT_EQ(t.Players[1].text(PT::SummaryLine), "GP:18");
    for (int f = 1; f <= 4; ++f)
        for (int slot = 1; slot <= 12; ++slot) {
            // By default, offense slot k takes player k and defense slot k takes player k + 12.
            // Slot 8 gives 20; slot 9 would give 21, which is not on the roster, so it stays 0.
            EXPECT_EQ(t.Lineup.at(slot, f, Unit::Offense), slot);
            // Rows 21..24 are not on the roster of 20: those places stay empty.
            EXPECT_EQ(t.Lineup.at(slot, f, Unit::Defense), slot + 12 <= 20 ? slot + 12 : 0);
        }
    // Player 17 is on the roster, so the field goal kicker place survives the round trip.
    EXPECT_EQ(t.Lineup.at(Specialist::FieldGoalKicker, 1, Unit::SpecialTeams), 17);
    EXPECT_EQ(t.Lineup.at(Specialist::ConvertKicker, 1, Unit::SpecialTeams), 0); // lost
    // Special teams formation 2 defaults slots 8..12 to the players of the same number.
    for (int slot = 8; slot <= 12; ++slot)
        EXPECT_EQ(t.Lineup.at(slot, 2, Unit::SpecialTeams), slot);
    EXPECT_EQ(t.Lineup.at(1, 3, Unit::SpecialTeams), 0);
    EXPECT_EQ(t.Players[18].num(PF::Dressed), 1);
    EXPECT_EQ(t.Players[19].num(PF::Dressed), 0);
}

// With 10 players, every default place that names 11 or more is left at 0. That covers every
// defense place, which would name 13..24, and the punter at 15; the kickoff kicker at 9 survives.
TEST(OldTeamFormat, AShortRosterLeavesTheDefaultPlacesBeyondItEmpty) {
    TempDir tmp("mgr_dos_short");
    auto m = NewManager();
    auto dos = MakeTeam(10);
    dos->Lineup.at(Specialist::KickoffKicker, 1, Unit::SpecialTeams) = 9;
    dos->Lineup.at(Specialist::Punter, 1, Unit::SpecialTeams) = 15; // beyond the roster
    const std::string path = tmp.file("short.tm", FormatDosTeamFile(*dos));
    SetRow(*m, 1, 1, "Alpha", path, tmp.path("a.sts"), "18");
    LeagueScreen s;
    std::string error;
    ASSERT_TRUE(ClickEditTeam(*m, s, 1, &error)) << error;
    const ManagerTeam& t = m->CurrentTeam;
    ASSERT_EQ(t.NumPlayers, 10);
    for (int f = 1; f <= 4; ++f)
        for (int slot = 1; slot <= 12; ++slot) {
            EXPECT_EQ(t.Lineup.at(slot, f, Unit::Offense), slot <= 10 ? slot : 0);
            EXPECT_EQ(t.Lineup.at(slot, f, Unit::Defense), 0);
        }
    EXPECT_EQ(t.Lineup.at(Specialist::KickoffKicker, 1, Unit::SpecialTeams), 9);
    EXPECT_EQ(t.Lineup.at(Specialist::Punter, 1, Unit::SpecialTeams), 0);
    EXPECT_EQ(t.Lineup.at(10, 2, Unit::SpecialTeams), 10);
    EXPECT_EQ(t.Lineup.at(11, 2, Unit::SpecialTeams), 0);
    // No place names a player beyond the roster, so the text that reports such places is empty.
    EXPECT_EQ(PlaceBeyondRosterText(t), "");
    // Saved in the team-file layout as it stands.
    ASSERT_TRUE(SaveTeamNewFormat(*m, &error)) << error;
}

// Each bad input must fail with the path in the message, leave the 3-player team's figures
// untouched and clear Loaded. The player editor tests show that ClickReturn refuses to write a
// team whose Loaded is false.
TEST(OldTeamFormat, ABadFileChangesNothing) {
    TempDir tmp("mgr_dos_bad");
    auto m = NewManager();
    auto dos = MakeTeam(2);
    const std::string good = FormatDosTeamFile(*dos);
    std::string alignment = good;
    // Turns the last " 4 " of the good text into " 7 "; the loader must refuse the result.
    alignment.replace(alignment.rfind(" 4 "), 3, " 7 ");
    // The cases are: the good text without its last 40 characters; the good text with its count
    // line " 2\r\n", the four characters dropped by substr(4), replaced by a count of 80; the
    // changed figure; and a path with no file.
    const std::string bad[] = {tmp.file("short.tm", good.substr(0, good.size() - 40)),
                               tmp.file("many.tm", " 80\r\n" + good.substr(4)),
                               tmp.file("align.tm", alignment), tmp.path("missing.tm")};
    for (const auto& path : bad) {
        static_cast<Team&>(m->CurrentTeam) = *MakeTeam(3);
        m->CurrentTeam.Loaded = true;
        std::string error;
        EXPECT_FALSE(LoadTeamOldFormat(*m, path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(m->CurrentTeam.NumPlayers, 3);
        EXPECT_EQ(m->CurrentTeam.OffFormation, 1);
        EXPECT_FALSE(m->CurrentTeam.Loaded);
    }
}

// Names the league already uses are refused: the league file, a row's team and stats files (also
// when written with "./"), Manager.dat, and vud-auto-season.record in gamma's folder or another
// one. A cancel or a blank answer does nothing, an existing unrelated file asks first, and a new
// name is written.
TEST(OldTeamFormat, TheExportNameMustNotBeOneOfTheLeaguesOwnFiles) {
    TempDir tmp("mgr_dos_names");
    auto m = NewManager();
    m->League.FileName = tmp.file("league.vud", "x");
    SetRow(*m, 2, 3, "Gamma", tmp.path("gamma.tm"), tmp.path("gamma.sts"));
    tmp.file("other.txt", "keep");
    struct Case {
        std::optional<std::string> answer;
        DosNameVerdict verdict;
    };
    const Case cases[] = {
        {std::nullopt, DosNameVerdict::Nothing},
        {"", DosNameVerdict::Nothing},
        {"   ", DosNameVerdict::Nothing},
        {tmp.path("league.vud"), DosNameVerdict::Refused},
        {tmp.path("gamma.tm"), DosNameVerdict::Refused},
        {tmp.path("./gamma.sts"), DosNameVerdict::Refused},
        {"Manager.dat", DosNameVerdict::Refused},
        {tmp.path("vud-auto-season.record"), DosNameVerdict::Refused}, // the record of gamma.sts
        {tmp.path("elsewhere/vud-auto-season.record"), DosNameVerdict::Refused},
        {tmp.path("other.txt"), DosNameVerdict::AskReplace},
        {tmp.path("new.dos"), DosNameVerdict::Write},
    };
    for (const auto& c : cases) {
        std::string message;
        EXPECT_EQ(CheckDosName(*m, c.answer, &message), c.verdict) << c.answer.value_or("cancel");
        if (c.verdict == DosNameVerdict::Refused || c.verdict == DosNameVerdict::AskReplace) {
            EXPECT_FALSE(message.empty());
        }
    }
    // Checking the names leaves other.txt as it was.
    EXPECT_EQ(Slurp(tmp.path("other.txt")), "keep");
}

// When the answer names an existing file, the callback decides. Answering no writes nothing and
// leaves error empty; answering yes writes 45 × 3 + 9 = 144 lines over the file.
TEST(OldTeamFormat, ConvertToDosAsksBeforeReplacingAFile) {
    TempDir tmp("mgr_dos_click");
    auto m = NewManager();
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(3);
    m->CurrentTeam.Loaded = true;
    const std::string existing = tmp.file("old.dos", "keep");
    std::string error;
    EXPECT_FALSE(ClickConvertToDos(
        *m, existing, [](const std::string&) { return false; }, &error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(Slurp(existing), "keep");
    EXPECT_TRUE(ClickConvertToDos(
        *m, existing, [](const std::string&) { return true; }, &error))
        << error;
    EXPECT_EQ(CountLines(Slurp(existing)), 45 * 3 + 9);
    // A cancelled answer returns false with no error and no question, so the callback may be null
    // here.
    EXPECT_FALSE(ClickConvertToDos(*m, std::nullopt, nullptr, &error));
    EXPECT_TRUE(error.empty());
    m->League.FileName = tmp.path("league.vud");
    // The league's own file name is refused even though no file exists yet at that path, and
    // nothing is created there.
    EXPECT_FALSE(ClickConvertToDos(*m, tmp.path("league.vud"), nullptr, &error));
    EXPECT_NE(error.find("league file"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(tmp.path("league.vud")));
}

// The export rebuilds every summary line but leaves the saved state alone: TeamChanged stays false
// after it, and an edit made before it still counts.
TEST(OldTeamFormat, AnExportIsNoEditOfTheTeamAndSaysWhereItWrote) {
    TempDir tmp("mgr_dos_no_edit");
    auto m = NewManager();
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(50); // summary lines empty, as typed
    m->CurrentTeam.Loaded = true;
    MarkTeamSaved(*m);
    std::string message;
    const AskYesNo yes = [](const std::string&) { return true; };
    ASSERT_TRUE(ClickConvertToDos(*m, tmp.path("a.dos"), yes, &message)) << message;
    // With more than 46 players, the notice adds how many of them the file holds.
    EXPECT_EQ(message, "The DOS version of the team is written to \"" + tmp.path("a.dos") +
                           "\". It holds the first 46 of the team's 50 players: the older "
                           "layout holds no more.");
    EXPECT_EQ(m->CurrentTeam.Players[1].text(PT::SummaryLine), "GP:18 "); // rebuilt
    EXPECT_FALSE(TeamChanged(*m));
    // An edit made before the export is still one after it.
    m->CurrentTeam.OffFormation = 3;
    ASSERT_TRUE(ClickConvertToDos(*m, tmp.path("b.dos"), yes, &message)) << message;
    EXPECT_TRUE(TeamChanged(*m));
    m->CurrentTeam.OffFormation = 1;
    // Undoing the edit brings TeamChanged back to false, even though the summary lines now differ
    // from what was typed.
    EXPECT_FALSE(TeamChanged(*m)); // the rebuilt lines alone are no change
    // At 46 players nothing is left out, so the notice has no second sentence.
    EXPECT_EQ(DosExportNotice(*MakeTeam(46), "x.dos"),
              "The DOS version of the team is written to \"x.dos\".");
}
