#include "game/engine/game.h"
#include "game/engine/window_ops.h"
#include "recording_window.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct WindowOpsTest : ::testing::Test {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;
    void SetUp() override {
        InitGame(*g);
        g->window = &window;
    }
};

} // namespace

// While a season plays itself no panel, decision or picture is shown; the labels, the hide
// operations and the play buttons still follow the game.
TEST_F(WindowOpsTest, AutoSeasonSilencesOnlyThePanelsAndPictures) {
    const struct {
        const char* name;
        void (*op)(Game&);
        bool actsInAutoSeason;
    } cases[] = {
        {"ShowOffensePanel", ShowOffensePanel, false},
        {"ShowDefensePanel", ShowDefensePanel, false},
        {"ShowOptionsFrame", ShowOptionsFrame, false},
        {"DrawField", DrawField, false},
        {"DrawFormation", DrawFormation, false},
        {"HideOffensePanel", HideOffensePanel, true},
        {"HideDefensePanel", HideDefensePanel, true},
        {"ShowPlayResult", ShowPlayResult, true},
        {"ShowOkOnly", ShowOkOnly, true},
        {"EnablePlayButtons", EnablePlayButtons, true},
        {"DisablePlayButtons", DisablePlayButtons, true},
    };
    for (const auto& c : cases) {
        for (int autoSeason : {0, 1}) {
            window.Clear();
            g->screen.AutoSeason = autoSeason;
            c.op(*g);
            const bool expected = autoSeason == 0 || c.actsInAutoSeason;
            EXPECT_EQ(window.calls,
                      expected ? std::vector<std::string>{c.name} : std::vector<std::string>{})
                << c.name << " with AutoSeason " << autoSeason;
        }
    }
}

TEST_F(WindowOpsTest, ConvertChoiceIsOfferedToAHumanOnly) {
    g->state.PendingChoice = PendingChoice::None;
    // The offence stays in view but unusable beside the frame that offers the two converts.
    ShowOffensePanel(*g);
    EnablePlayButtons(*g);
    g->panels.optionVisible[3] = true; // left from an earlier decision
    OfferConvertChoice(*g);
    const MainPanels& p = g->panels;
    EXPECT_FALSE(p.playTypeButtonsEnabled);
    EXPECT_TRUE(p.offenseVisible);
    EXPECT_FALSE(p.OffenseUsable());
    EXPECT_TRUE(p.optionsVisible);
    EXPECT_FALSE(p.okEnabled); // until a convert is chosen
    EXPECT_EQ(p.OfferedOptions(), (std::vector<std::string>{"Convert", "2 Pt Convert"}));
    EXPECT_EQ(g->state.PendingChoice, PendingChoice::ConvertChoice);

    // In an automatic season nothing is shown and the choice already posted stays.
    window.Clear();
    g->screen.AutoSeason = 1;
    g->state.PendingChoice = PendingChoice::AcceptOrDecline;
    OfferConvertChoice(*g);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(g->state.PendingChoice, PendingChoice::AcceptOrDecline);
}

TEST_F(WindowOpsTest, PregamePromptReplacesTheTextAndStaysOutOfTheLog) {
    TempDir tmp("vud_window_ops_prompt");
    g->options.SavePlayByPlay = 1;
    g->options.PlayByPlayFile = tmp.path("play.sav");
    g->screen.DisplayText = "\r\nEarlier game";
    ShowPregamePrompt(*g);
    const std::string prompt =
        "Change lineups using the Lineups menu or click on the coin to start the game";
    EXPECT_EQ(g->screen.Message, prompt);
    EXPECT_EQ(g->screen.DisplayText, prompt);
    EXPECT_EQ(window.lastDisplay, prompt);
    EXPECT_TRUE(window.Called("ShowPregamePrompt"));
    EXPECT_FALSE(std::filesystem::exists(g->options.PlayByPlayFile));
}

// What the panels show after each operation, as the game's one record of them says; a decision
// shown beside the offence panel leaves no play to call from it.
TEST_F(WindowOpsTest, ADecisionLeavesNoPlayToCallBesideIt) {
    // A decision in the frame beside the offence: the play-type buttons are greyed.
    ShowOffensePanel(*g);
    EnablePlayButtons(*g);
    ShowOptionsFrame(*g);
    EXPECT_FALSE(g->panels.playTypeButtonsEnabled);
    EXPECT_EQ(g->panels.offenseColumn, 18);
    EXPECT_EQ(g->panels.optionsColumn, 65);
    EXPECT_FALSE(g->panels.okEnabled);

    // An acknowledgement left beside the offence panel (the computer's kickoff after it ran
    // the human's pass back): the panel is greyed and the frame stands beside it.
    ShowOkOnly(*g);
    EXPECT_TRUE(g->panels.offenseVisible);
    EXPECT_FALSE(g->panels.OffenseUsable());
    EXPECT_EQ(g->panels.optionsColumn, 65);
    EXPECT_TRUE(g->panels.OkUsable());
    EXPECT_TRUE(g->panels.OfferedOptions().empty());

    // With the offence hidden the frame stands alone, and OK alone moves it.
    HideOffensePanel(*g);
    ShowOptionsFrame(*g);
    EXPECT_EQ(g->panels.optionsColumn, 40);
    ShowOkOnly(*g);
    EXPECT_EQ(g->panels.optionsColumn, 32);
    EXPECT_TRUE(g->panels.OkUsable());

    // In an automatic season nothing is shown: the record stays as it was.
    HideOptionsFrame(*g);
    g->screen.AutoSeason = 1;
    ShowOffensePanel(*g);
    ShowOptionsFrame(*g);
    EXPECT_FALSE(g->panels.offenseVisible);
    EXPECT_FALSE(g->panels.optionsVisible);
}
