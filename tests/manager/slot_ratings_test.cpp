/*
 * Tests how a lineup place is rated against the player in it. Each place has a label in
 * `Tables.PositionLabel` for the team's current formation. `RateDefenseSlot` and `RateOffenseSlot`
 * compare that label with the player's five position codes and return the rating of the last code
 * that matches exactly. Rating an offensive place also rewrites the first two codes.
 * `SumOffenseRatings` adds up the rounded place ratings and stores the result in `OffenseTotal`.
 */
#include "manager/core/slot_ratings.h"
#include "manager_fixture.h"

#include "common/position_match.h"

#include <vector>

namespace {

// A player with five codes and ratings 1..5 at them.
PlayerRecord WithCodes(std::initializer_list<const char*> codes) {
    PlayerRecord p;
    p.text(PT::LastName) = "X";
    // Each code's rating equals its index, so the rating returned shows which code matched. With
    // an empty label every code matches, so the result is 5, from the last code.
    int k = 1;
    for (const char* code : codes) {
        p.text(PositionText[k]) = code;
        p.num(PositionRating[k]) = static_cast<float>(k);
        ++k;
    }
    return p;
}

} // namespace

TEST(SlotRatings, APlaceTakesTheRatingOfTheLastMatchingPosition) {
    struct Case {
        const char* name;
        PlayerRecord player;
        const char* label;
        int rating;
    };
    const Case cases[] = {
        {"QB first and second", WithCodes({"QB", "QB", "RB", "", ""}), "QB", 2},
        {"first and third", WithCodes({"CB", "S", "CB", "DH", "LB"}), "CB", 3},
        {"lower case", WithCodes({"qb", "RB", "", "", ""}), "QB", 0},
        {"a blank is no trim", WithCodes({"QB ", "", "", "", ""}), "QB", 0},
        {"empty label", WithCodes({"QB", "RB", "", "", ""}), "", 5},
        {"no match", WithCodes({"QB", "RB", "K", "P", "S"}), "C", 0},
    };
    for (const auto& c : cases) {
        auto m = NewManager();
        Team& t = m->CurrentTeam;
        t.NumPlayers = 1;
        t.Players[1] = c.player;
        t.DefFormation = 2;
        // The label goes on place 4 of defensive formation 2, the team's current one. The call
        // below rates roster row 1 in that place.
        m->Tables.PositionLabel[4][2][Unit::Defense] = c.label;
        EXPECT_EQ(RateDefenseSlot(t, m->Tables, 1, 4), c.rating) << c.name;
        EXPECT_EQ(MatchedPosition(c.player, c.label), c.rating) << c.name; // ratings equal k
    }
    auto m = NewManager();
    m->CurrentTeam.DefFormation = 1;
    EXPECT_EQ(RateDefenseSlot(m->CurrentTeam, m->Tables, 0, 1), 0);   // an empty place
    EXPECT_EQ(RateDefenseSlot(m->CurrentTeam, m->Tables, 200, 1), 0); // names no row
}

TEST(SlotRatings, RatingAnOffensivePlaceRenamesTheFirstTwoCodesADefensiveOneDoesNot) {
    struct Case {
        const char* first;
        const char* second;
        const char* newFirst;
        const char* newSecond;
    };
    const Case cases[] = {{"TE", "F", "WR", "WR"},
                          {"F", "SE", "SB", "WR"},
                          {"SE", "TE", "WR", "WR"},
                          {"te", "QB", "te", "QB"}};
    for (const auto& c : cases) {
        auto m = NewManager();
        Team& t = m->CurrentTeam;
        t.NumPlayers = 1;
        t.Players[1] = WithCodes({c.first, c.second, "TE", "F", "SE"});
        t.OffFormation = 1;
        t.DefFormation = 1;
        // The defensive rating runs first so the test can show it leaves the codes as they are.
        // Only the offensive call after it renames them, and lower-case "te" is left unrenamed.
        RateDefenseSlot(t, m->Tables, 1, 3);
        EXPECT_EQ(t.Players[1].text(PT::Position1), c.first);
        RateOffenseSlot(t, m->Tables, 1, 3);
        EXPECT_EQ(t.Players[1].text(PT::Position1), c.newFirst);
        EXPECT_EQ(t.Players[1].text(PT::Position2), c.newSecond);
        EXPECT_EQ(t.Players[1].text(PT::Position3), "TE"); // 3..5 are never renamed
        EXPECT_EQ(t.Players[1].text(PT::Position5), "SE");
    }
}

TEST(SlotRatings, TotalsRoundToTheNearestEvenAfterEachPlace) {
    struct Case {
        const char* name;
        std::vector<float> ratings; // of places 1..n, all matched; 0 marks an empty place
        int total;
    };
    const Case cases[] = {
        {"2.5 and 3.5", {2.5f, 3.5f}, 6},
        {"twelve whole", {3, 3, 4, 5, 2, 1, 3, 3, 4, 4, 2, 2}, 36},
        {"an empty place between", {4, 0, 5}, 9},
    };
    for (const auto& c : cases) {
        auto m = NewManager();
        ManagerTeam& t = m->CurrentTeam;
        t.OffFormation = 3;
        t.NumPlayers = static_cast<int>(c.ratings.size());
        for (int s = 1; s <= t.NumPlayers; ++s) {
            const float r = c.ratings[static_cast<std::size_t>(s - 1)];
            // A zero leaves the lineup entry empty, but `NumPlayers` still counts the row. The
            // entry adds nothing, so {4, 0, 5} totals 9.
            if (r == 0) continue;
            t.Players[s] = MakePlayer("P" + std::to_string(s));
            t.Players[s].text(PT::Position1) = "P" + std::to_string(s);
            t.Players[s].num(PF::Rating1) = r;
            t.Lineup.at(s, 3, Unit::Offense) = s;
        }
        EXPECT_EQ(SumOffenseRatings(t, m->Tables), c.total) << c.name;
        EXPECT_EQ(t.OffenseTotal, c.total);
        // Each place is rounded half to even before it is added: 2.5 becomes 2 and 3.5 becomes 4.
        // Their sum is 6, the total the first case expects.
        if (c.ratings.size() == 2) {
            EXPECT_EQ(RateOffenseSlot(t, m->Tables, 1, 1), 2);
            EXPECT_EQ(RateOffenseSlot(t, m->Tables, 2, 2), 4);
        }
    }
}
