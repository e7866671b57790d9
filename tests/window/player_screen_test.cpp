// The player form's boxes: what they show and what an edit stores.
#include "lineups_fixture.h"

#include "game/window/core/player_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace lineups_fixture;

namespace {
constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;
} // namespace

// Averages are each total over its count, so 100 over 30 carries shows as 3.333333 and 170 over 4
// punts as 42.5.
TEST(PlayerScreen, ShowsTextsNumbersAndAveragesWithoutWriting) {
    LineupsGame w;
    PlayerRecord& p = w.player(V, 4);
    p.num(PF::Carries) = 30;
    p.num(PF::RushingYards) = 100;
    p.num(PF::Catches) = 0;
    p.num(PF::ReceivingYards) = 55;
    p.num(PF::Punts) = 4;
    p.num(PF::PuntYards) = 170;
    // A single that needs nine digits to read back, and the largest single.
    p.num(PF::Rating3) = std::nextafter(0.1f, 1.0f);
    p.num(PF::Years) = std::numeric_limits<float>::max();
    // The copy lets the test prove that showing the player writes nothing back to the record.
    const PlayerRecord before = p;
    PlayerScreen s;
    ASSERT_TRUE(ShowPlayer(w.g, s, V, 4));
    EXPECT_EQ(s.names[PT::LastName], p.text(PT::LastName));
    EXPECT_EQ(s.names[PT::PlayerId], p.text(PT::PlayerId));
    EXPECT_EQ(s.records[PF::Carries], "30");
    // The box shows 0.1 for the float just above 0.1f, not the nine digits needed to read it back
    // exactly.
    EXPECT_EQ(s.records[PF::Rating3], "0.1");
    EXPECT_EQ(s.rushAvg, "3.333333");
    EXPECT_EQ(s.recAvg, ""); // no catches: empty, whatever was shown before
    EXPECT_EQ(s.puntAvg, "42.5");
    // memcmp compares bytes, so a value rewritten with different bits would fail even if it
    // compared equal as a float.
    EXPECT_EQ(std::memcmp(before.Num.data(), p.Num.data(), sizeof(float) * p.Num.size()), 0);
    EXPECT_EQ(before.Text, p.Text);
    // Player 73 and side 3 are both refused, so ShowPlayer returns false.
    EXPECT_FALSE(ShowPlayer(w.g, s, V, 73));
    EXPECT_FALSE(ShowPlayer(w.g, s, 3, 4));
}

TEST(PlayerScreen, EditsStoreAtOnceInTheShownSidesPlayer) {
    struct Case {
        const char* text;
        float stored;
    };
    // A leading number is kept and any trailing text dropped, empty or non-numeric text stores 0,
    // and an exponent is accepted.
    for (const Case c : {Case{"12abc", 12}, Case{"", 0}, Case{"abc", 0}, Case{"-2.5", -2.5f},
                         Case{".25", 0.25f}, Case{"1e3", 1000}}) {
        LineupsGame w;
        PlayerScreen s;
        ASSERT_TRUE(ShowPlayer(w.g, s, H, 6));
        const float visitors = w.player(V, 6).num(PF::Carries);
        ASSERT_TRUE(EditPlayerRecord(w.g, s, PF::Carries, c.text));
        EXPECT_EQ(w.player(H, 6).num(PF::Carries), c.stored) << c.text;
        // The box keeps the text as typed, not the stored number.
        EXPECT_EQ(s.records[PF::Carries], c.text);
        // The same row on the other side is untouched, so the edit lands only in the shown side's
        // player.
        EXPECT_EQ(w.player(V, 6).num(PF::Carries), visitors);
    }
    LineupsGame w;
    PlayerScreen s;
    ASSERT_TRUE(ShowPlayer(w.g, s, V, 2));
    ASSERT_TRUE(EditPlayerName(w.g, s, PT::LastName, "Newname"));
    EXPECT_EQ(w.lastName(V, 2), "Newname");
    // Beyond the single range: nothing stored.
    w.player(V, 2).num(PF::Games) = 7;
    s.records[PF::Games] = "7";
    // 40000 and -32769 fit a float yet are still refused for this field.
    for (const char* refused : {"1e40", "40000", "-32769"}) {
        EXPECT_FALSE(EditPlayerRecord(w.g, s, PF::Games, refused)) << refused;
        EXPECT_EQ(w.player(V, 2).num(PF::Games), 7) << refused;
        EXPECT_EQ(s.records[PF::Games], "7") << refused; // the box shows what the field holds
    }
    // Field 0 and fields 109, 110 have no box.
    EXPECT_FALSE(EditPlayerRecord(w.g, s, 0, "5"));
    EXPECT_FALSE(EditPlayerRecord(w.g, s, 109, "5"));
    EXPECT_FALSE(EditPlayerName(w.g, s, 11, "x"));
}
