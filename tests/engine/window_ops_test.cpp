#include "game/engine/game.h"
#include "game/engine/recording_window.h"
#include "game/engine/window_ops.h"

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
    window.shown.offensePanel = window.shown.offensePanelEnabled = true;
    window.shown.playButtonsEnabled = true;
    window.shown.optionVisible[3] = true; // left from an earlier decision
    OfferConvertChoice(*g);
    EXPECT_FALSE(window.shown.playButtonsEnabled);
    EXPECT_TRUE(window.shown.offensePanel);
    EXPECT_FALSE(window.shown.offensePanelEnabled);
    EXPECT_TRUE(window.shown.optionsFrame);
    EXPECT_EQ(window.shown.OfferedOptions(), (std::vector<std::string>{"Convert", "2 Pt Convert"}));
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
