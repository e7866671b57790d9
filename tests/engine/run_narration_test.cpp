/*
 * Tests NarrateRun, which turns a finished run into one line naming the carrier, the play's
 * blocker or direction, the gain and the tackler. It sets that line as the message, appends it to
 * the display text and shows it in the window. Which words and which blocker appear depend on the
 * side in possession and the play code; the off-tackle and middle runs spend one draw to choose
 * between two phrasings. The same call writes the line to the play-by-play file when saving is on.
 * It also credits a sack to the tackler of a forced quarterback run that loses yards.
 */
#include "game/engine/run_narration.h"
#include "running_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>

using namespace running_fixture;

namespace {

// A negative r means no draw is scripted, and the test then expects the narration to make none.
struct Case {
    int side;
    int code;
    float r; // the narration's draw, when it makes one
    int gain;
    const char* text;
};

// Carrier roster row 2, tackler roster row 15 of the defence, blockers rows 8..12.
const Case kCases[] = {
    {1, 1, -1, -3, "V2 Vis2 sweeps around the left end for a gain of -3...tackled by H15 Home15"},
    {2, 1, -1, 4, "H2 Home2 goes around the left end for a gain of 4...tackled by V15 Vis15"},
    {1, 2, 0.5f, 0, "V2 Vis2 goes off tackle for a pickup of 0...tackled by H15 Home15"},
    {1, 2, 0.51f, 7, "V2 Vis2 follows V11 Vis11 for a pickup of 7...tackled by H15 Home15"},
    {2, 2, 0.5f, 7, "H2 Home2 goes off tackle for a gain of 7...tackled by V15 Vis15"},
    {2, 2, 0.51f, 7,
     "H2 Home2 follows a block by H12 Home12 for a gain of 7...tackled by V15 Vis15"},
    {1, 3, -1, 5, "V2 Vis2 follows V9 Vis9 for a pickup of 5 yards...tackled by H15 Home15"},
    {2, 3, -1, 5, "H2 Home2 follows H10 Home10 for a gain of 5...tackled by V15 Vis15"},
    {1, 4, 0.49f, 2, "V2 Vis2 goes right up the middle for a gain of 2...tackled by H15 Home15"},
    {1, 4, 0.5f, 2, "V2 Vis2 follows behind V8 Vis8 for a gain of 2...tackled by H15 Home15"},
    {2, 4, 0.49f, 2, "H2 Home2 drives up the middle for a gain of 2...tackled by V15 Vis15"},
    {2, 4, 0.5f, 2, "H2 Home2 follows behind H8 Home8 for a gain of 2...tackled by V15 Vis15"},
    {1, 5, -1, 1, "V2 Vis2 follows V10 Vis10 for a pickup of 1 yards...tackled by H15 Home15"},
    {2, 5, -1, 1, "H2 Home2 follows H9 Home9 for a gain of 1...tackled by V15 Vis15"},
    {1, 6, 0.5f, 3, "V2 Vis2 goes off tackle for a pickup of 3...tackled by H15 Home15"},
    {1, 6, 0.51f, 3, "V2 Vis2 follows V12 Vis12 for a pickup of 3...tackled by H15 Home15"},
    {2, 6, 0.5f, 3, "H2 Home2 goes off tackle for a gain of 3...tackled by V15 Vis15"},
    {2, 6, 0.51f, 3, "H2 Home2 follows a block by H11 Home11 for gain of 3...tackled by V15 Vis15"},
    {1, 7, -1, 12, "V2 Vis2 sweeps around the right end for a gain of 12...tackled by H15 Home15"},
    {2, 7, -1, 12, "H2 Home2 goes around the right end for a gain of 12...tackled by V15 Vis15"},
    {1, 8, -1, -1, "V2 Vis2 on a draw for a gain of -1...tackled by H15 Home15"},
    {2, 8, -1, -1, "H2 Home2 takes the draw and runs for a gain of -1...tackled by V15 Vis15"},
};

} // namespace

// The table pins the cutoffs: codes 2 and 6 name a blocker only when the draw is above 0.5, but
// code 4 already names one at 0.5. The named blocker differs by side; code 3, for example, names
// V9 for the visitors and H10 for the home team. Checking Draws shows that codes 1, 3, 5, 7 and 8
// draw nothing.
TEST(NarrateRun, EveryTextBySideAndPlay) {
    for (const auto& c : kCases) {
        Fixture f;
        Game& g = f.g;
        g.state.Possession = c.side;
        g.call.PlayCode = c.code;
        g.call.SelectedPlayer = 2;
        g.result.Gain = c.gain;
        g.result.Tackler = 15;
        if (c.r >= 0) g.rng.Script({c.r});
        NarrateRun(g);
        EXPECT_EQ(g.screen.Message, c.text);
        EXPECT_EQ(g.screen.DisplayText, c.text);
        EXPECT_EQ(f.window.lastDisplay, c.text);
        EXPECT_EQ(g.rng.ScriptedLeft(), 0u) << c.text;
        EXPECT_EQ(g.rng.Draws(), c.r >= 0 ? 1u : 0u) << c.text;
    }
}

// The blocker comes from the offence's current formation: slot 9 of formation 2 is set to row 20,
// which the LeftGuard line names. The line is added straight after the earlier display text with
// no separator, and the gain left at 0 reads "pickup of 0 yards".
TEST(NarrateRun, ContinuesTheDisplayAndNamesTheCurrentFormation) {
    Fixture f;
    Game& g = f.g;
    g.screen.DisplayText = "before";
    g.offense().OffFormation = 2;
    g.offense().Lineup.at(9, 2, Unit::Offense) = 20;
    g.call.PlayCode = PlayCode::LeftGuard;
    g.call.SelectedPlayer = 2;
    g.result.Tackler = 13;
    NarrateRun(g);
    EXPECT_EQ(g.screen.DisplayText,
              "beforeV2 Vis2 follows V20 Vis20 for a pickup of 0 yards...tackled by H13 Home13");
}

// Row 0 in the RightGuard blocker's place leaves both of its names empty, but the spaces around
// them stay in the line.
TEST(NarrateRun, EmptyBlockerPlaceNamesNobody) {
    Fixture f;
    Game& g = f.g;
    g.offense().Lineup.at(10, 3, Unit::Offense) = 0;
    g.call.PlayCode = PlayCode::RightGuard;
    g.call.SelectedPlayer = 2;
    g.result.Gain = 4;
    g.result.Tackler = 13;
    NarrateRun(g);
    EXPECT_EQ(g.screen.Message,
              "V2 Vis2 follows   for a pickup of 4 yards...tackled by H13 Home13");
}

TEST(NarrateRun, WrittenToThePlayByPlayLogWhenSaving) {
    Fixture f;
    Game& g = f.g;
    TempDir tmp("vud_run_narration_log");
    const std::string path = tmp.path("play.sav");
    g.options.SavePlayByPlay = 1;
    g.options.PlayByPlayFile = path;
    g.call.PlayCode = PlayCode::Draw;
    g.call.SelectedPlayer = 2;
    g.result.Gain = 6;
    g.result.Tackler = 13;
    NarrateRun(g);
    // The file is read back in binary so the CRLF after the line is seen as written. The buffer's
    // last byte stays zero.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char buffer[200] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    std::remove(path.c_str());
    EXPECT_EQ(std::string(buffer, n),
              "V2 Vis2 on a draw for a gain of 6...tackled by H13 Home13\r\n");
}

TEST(NarrateRun, ForcedOptionRunBehindTheLineIsASackForTheTackler) {
    struct Case {
        int forced;
        int gain;
        int sacks;
    };
    // Only a forced run that loses yards (gain -1 here) gives a sack. A gain of 0, a positive
    // gain, or a loss on an unforced run gives none.
    const Case cases[] = {{1, -1, 1}, {1, 0, 0}, {1, 5, 0}, {0, -4, 0}};
    for (const auto& c : cases) {
        Fixture f;
        Game& g = f.g;
        g.call.PlayCode = PlayCode::SweepLeft;
        g.call.SelectedPlayer = 1;
        g.result.QBForcedRun = c.forced;
        g.result.Gain = c.gain;
        g.result.Tackler = 16;
        NarrateRun(g);
        EXPECT_EQ(g.defenseInGame().GameStats[16][SC::Sacks], c.sacks) << c.forced << " " << c.gain;
        // Summing every other row of both teams shows the sack goes to defensive row 16 alone.
        int others = 0;
        for (int row = 0; row <= MaxPlayers; ++row) {
            others += g.offenseInGame().GameStats[row][SC::Sacks];
            if (row != 16) others += g.defenseInGame().GameStats[row][SC::Sacks];
        }
        EXPECT_EQ(others, 0);
    }
}
