/*
 * Tests the player form on the manager's current team. OpenPlayer opens an existing row and
 * AddPlayer appends a new one; each Set*Text call then writes its box through to that record.
 * ClickReturn drops a new player left blank, refuses a duplicate ID, or saves the team file to the
 * row's path. A number box stores the leading number of its text and refuses a value beyond its
 * field's range, keeping the box at the value held. CheckDuplicateId and TypeOption are also
 * tested on their own.
 */
#include "manager/core/player_editor.h"
#include "manager/core/roster_changes.h"
#include "manager_fixture.h"

#include "common/numbers.h"
#include "common/team_file.h"

#include <filesystem>

TEST(PlayerEditor, TheNumberRuleStoresTheLeadingNumberOfTheBox) {
    struct Case {
        const char* text;
        float stored;
        bool accepted;
    };
    // "1e39" is beyond the float range and is refused, so the 9 typed just before stays stored and
    // shown. "abc" and "" store 0, while ".5" and "7." parse as 0.5 and 7.
    const Case cases[] = {{"12", 12, true}, {"", 0, true},     {"4.5 abc", 4.5f, true},
                          {"abc", 0, true}, {"-3", -3, true},  {".5", 0.5f, true},
                          {"7.", 7, true},  {"1e39", 9, false}};
    for (const auto& c : cases) {
        auto m = NewManager();
        static_cast<Team&>(m->CurrentTeam) = *MakeTeam(1);
        ASSERT_TRUE(OpenPlayer(*m, 1));
        m->Player.SetRecordsText(PF::Years, "9");
        EXPECT_EQ(m->Player.SetRecordsText(PF::Years, c.text), c.accepted) << c.text;
        EXPECT_EQ(m->CurrentTeam.Players[1].num(PF::Years), c.stored) << c.text;
        // The box shows what the field holds: a refused text is not kept in it.
        EXPECT_EQ(m->Player.txtRecords[PF::Years], c.accepted ? c.text : "9") << c.text;
    }
}

TEST(PlayerEditor, EachBoxTakesOnlyTheRangeItsFieldHoldsAsItIsTyped) {
    struct Case {
        int field;
        const char* text;
        bool accepted;
    };
    // Whole-number figures within 16 bits, the rates and frequencies within the single range.
    const Case cases[] = {{PF::Rating1, "1E+30", false},       {PF::Rating1, "32767", true},
                          {PF::Rating1, "32768", false},       {PF::Rating1, "-32768", true},
                          {PF::Rating1, "-32768.5", false},    {PF::PassingYards, "1e39", false},
                          {PF::PassingYards, "40000", false},  {PF::CompletionRate, "1e30", true},
                          {PF::CompletionRate, "1e39", false}, {PF::Rating1, "2.5", true}};
    for (const auto& c : cases) {
        auto m = NewManager();
        static_cast<Team&>(m->CurrentTeam) = *MakeTeam(1);
        // A refused text must leave 7 both in the field and in its box.
        m->CurrentTeam.Players[1].num(c.field) = 7;
        ASSERT_TRUE(OpenPlayer(*m, 1));
        EXPECT_EQ(m->Player.SetRecordsText(c.field, c.text), c.accepted) << c.text;
        const float stored = m->CurrentTeam.Players[1].num(c.field);
        if (c.accepted) {
            EXPECT_EQ(stored, static_cast<float>(LeadingNumber(c.text))) << c.text;
        } else {
            EXPECT_EQ(stored, 7) << c.text;
            EXPECT_EQ(m->Player.txtRecords[c.field], "7") << c.text;
        }
    }
    // Typed key by key, "1e39" over 4704 stops at the keystroke before the refused one: the box
    // shows "1e3" and the field holds 1000, the value the box shows.
    auto m = NewManager();
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(1);
    m->CurrentTeam.Players[1].num(PF::PassingYards) = 4704;
    ASSERT_TRUE(OpenPlayer(*m, 1));
    // Each prefix is accepted on its own as it is typed.
    for (const char* text : {"1", "1e", "1e3"})
        EXPECT_TRUE(m->Player.SetRecordsText(PF::PassingYards, text)) << text;
    EXPECT_FALSE(m->Player.SetRecordsText(PF::PassingYards, "1e39"));
    EXPECT_EQ(m->Player.txtRecords[PF::PassingYards], "1e3");
    EXPECT_EQ(m->CurrentTeam.Players[1].num(PF::PassingYards), 1000);
}

TEST(PlayerEditor, APlayerAddedAndLeftBlankIsNotSaved) {
    TempDir tmp("mgr_player_blank");
    auto m = NewManager();
    SetRow(*m, 1, 1, "Alpha", tmp.path("alpha.tm"), tmp.path("alpha.sts"));
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(2);
    m->CurrentTeam.Loaded = true;
    // Each round adds a third player and Return drops him again, so the count returns to 2 and no
    // team file is written.
    for (int round = 1; round <= 2; ++round) { // a second Add is not blocked by the first
        ASSERT_EQ(AddPlayer(*m), "");
        EXPECT_EQ(m->CurrentTeam.NumPlayers, 3);
        const ReturnResult r = ClickReturn(*m);
        EXPECT_EQ(r.Outcome, ReturnOutcome::DroppedBlank) << r.Message;
        EXPECT_EQ(m->CurrentTeam.NumPlayers, 2);
        EXPECT_FALSE(std::filesystem::exists(tmp.path("alpha.tm")));
    }
    // Typed into and emptied again, he is still no player.
    ASSERT_EQ(AddPlayer(*m), "");
    m->Player.SetNamesText(PT::LastName, "K");
    m->Player.SetNamesText(PT::LastName, "");
    // Clearing the typed name makes the added player blank again.
    EXPECT_EQ(ClickReturn(*m).Outcome, ReturnOutcome::DroppedBlank);
    // A name makes him a player: saved.
    ASSERT_EQ(AddPlayer(*m), "");
    // A last name together with the ID K1, which no other player has, lets Return save the file.
    m->Player.SetNamesText(PT::LastName, "Kell");
    m->Player.SetNamesText(PT::PlayerId, "K1");
    EXPECT_EQ(ClickReturn(*m).Outcome, ReturnOutcome::Returned);
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 3);
    EXPECT_TRUE(std::filesystem::exists(tmp.path("alpha.tm")));
    // A player opened from his button is never dropped, however empty.
    m->CurrentTeam.Players[3] = PlayerRecord{};
    ASSERT_TRUE(OpenPlayer(*m, 3));
    m->Player.SetNamesText(PT::PlayerId, "Z");
    m->Player.SetNamesText(PT::PlayerId, "");
    m->CurrentTeam.Players[2].text(PT::PlayerId) = "N2";
    EXPECT_EQ(ClickReturn(*m).Outcome, ReturnOutcome::Returned);
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 3);
}

// The IDs are compared exactly: a difference in case or a trailing blank makes them differ, while
// two empty IDs count as the same.
TEST(PlayerEditor, OnlyTheShownPlayersIdIsComparedExactly) {
    struct Case {
        const char* shown;
        const char* other;
        bool duplicate;
    };
    const Case cases[] = {{"17", "17", true},
                          {"p1", "P1", false},
                          {"", "", true},
                          {"17 ", "17", false},
                          {"18", "17", false}};
    for (const auto& c : cases) {
        auto t = MakeTeam(3);
        t->Players[2].text(PT::PlayerId) = c.shown;
        t->Players[3].text(PT::PlayerId) = c.other;
        EXPECT_EQ(CheckDuplicateId(*t, 2), c.duplicate) << c.shown << "|" << c.other;
    }
    // Duplicates among the other players do not count; rows beyond the roster do not either.
    auto t = MakeTeam(3);
    t->Players[1].text(PT::PlayerId) = "X";
    t->Players[3].text(PT::PlayerId) = "X";
    // Row 4 lies beyond the roster of 3, so its copy of player 2's ID is not counted, and the two
    // X IDs do not involve player 2.
    t->Players[4].text(PT::PlayerId) = t->Players[2].text(PT::PlayerId);
    EXPECT_FALSE(CheckDuplicateId(*t, 2));
}

TEST(PlayerEditor, ReturnSavesTheTeamOnlyWithAnIdOfItsOwn) {
    TempDir tmp("mgr_player_return");
    auto m = NewManager();
    SetRow(*m, 1, 1, "Alpha", tmp.path("alpha.tm"), tmp.path("alpha.sts"));
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(2);
    m->CurrentTeam.Loaded = true;
    ASSERT_EQ(AddPlayer(*m), "");
    // A new player with an empty ID beside another empty ID cannot leave.
    m->Player.SetNamesText(PT::LastName, "Third");
    // Emptying player 1's ID makes the new player's empty ID a duplicate.
    m->CurrentTeam.Players[1].text(PT::PlayerId) = "";
    ReturnResult r = ClickReturn(*m);
    EXPECT_EQ(r.Outcome, ReturnOutcome::DuplicateId);
    EXPECT_EQ(r.Message, "Duplicate ID not allowed");
    EXPECT_FALSE(std::filesystem::exists(tmp.path("alpha.tm")));
    // The ID is set in two steps, as if typed, ending at player 2's own ID.
    m->Player.SetNamesText(PT::PlayerId, "N2"); // N2's ID is "IDN2"
    m->Player.SetNamesText(PT::PlayerId, "IDN2");
    EXPECT_EQ(ClickReturn(*m).Outcome, ReturnOutcome::DuplicateId);
    m->Player.SetNamesText(PT::PlayerId, "P3");
    r = ClickReturn(*m);
    EXPECT_EQ(r.Outcome, ReturnOutcome::Returned) << r.Message;
    auto back = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(tmp.path("alpha.tm"), *back, nullptr));
    EXPECT_EQ(back->NumPlayers, 3);
    EXPECT_EQ(back->Players[3].text(PT::PlayerId), "P3");
    // A failed save keeps the form open and says why.
    LeagueRow(*m, 1, 1)->TeamFile = tmp.path("missing/alpha.tm");
    r = ClickReturn(*m);
    EXPECT_EQ(r.Outcome, ReturnOutcome::SaveFailed);
    EXPECT_NE(r.Message.find("cannot be written"), std::string::npos) << r.Message;
    // A team that failed to load is never written.
    LeagueRow(*m, 1, 1)->TeamFile = tmp.path("alpha.tm");
    const std::string saved = Slurp(tmp.path("alpha.tm"));
    // Clearing Loaded alone is enough to make Return fail, and the file keeps the bytes of the
    // earlier save.
    m->CurrentTeam.Loaded = false;
    EXPECT_EQ(ClickReturn(*m).Outcome, ReturnOutcome::SaveFailed);
    EXPECT_EQ(Slurp(tmp.path("alpha.tm")), saved);
}

// Only whole values 0..9 give an option; 2.5, 10, -1 and 1e9 give none.
TEST(PlayerEditor, OnlyATypeOfZeroToNineSelectsAnOption) {
    PlayerRecord p;
    for (int k = 0; k <= 9; ++k) {
        p.num(PF::PlayerType) = static_cast<float>(k);
        EXPECT_EQ(TypeOption(p), k);
    }
    for (float bad : {10.0f, -1.0f, 2.5f, 1e9f}) {
        p.num(PF::PlayerType) = bad;
        EXPECT_EQ(TypeOption(p), std::nullopt) << bad;
    }
}
