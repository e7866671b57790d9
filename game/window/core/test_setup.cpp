#include "game/window/core/test_setup.h"

#include "common/numbers.h"
#include "game/engine/ball.h"
#include "game/engine/game.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"
#include "game/window/core/option_dispatcher.h"

#include <cmath>
#include <limits>

namespace {

struct Range {
    double low, high;
};

Range RangeOf(TestBox box) {
    switch (box) {
    case TestBox::Down:
        return {1, 3};
    case TestBox::YardLine:
        return {1, 109};
    case TestBox::Team:
        return {1, 2};
    case TestBox::Time:
        return {0, 899};
    case TestBox::Quarter:
        return {1, Int16Max};
    case TestBox::VisitorColor1:
    case TestBox::VisitorColor2:
    case TestBox::HomeColor1:
    case TestBox::HomeColor2:
        return {0, 15};
    default:
        return {Int16Min, Int16Max};
    }
}

bool IsReal(TestBox box) {
    return box == TestBox::InjuryChance || box == TestBox::VisitorRunFreq ||
           box == TestBox::HomeRunFreq;
}

// The whole-number field of a box (nullptr for a real one), of a game or a const game.
template <typename G> auto WholeField(G& g, TestBox box) -> decltype(&g.state.Down) {
    auto& s = g.state;
    switch (box) {
    case TestBox::Down:
        return &s.Down;
    case TestBox::YardLine:
        return &s.BallPosition;
    case TestBox::Team:
        return &s.Possession;
    case TestBox::Time:
        return &s.QuarterSeconds;
    case TestBox::Quarter:
        return &s.Quarter;
    case TestBox::YardsToGo:
        return &s.YardsToGo;
    case TestBox::VisitorPoints:
        return &s.Score[TeamSide::Visitors];
    case TestBox::HomePoints:
        return &s.Score[TeamSide::Home];
    case TestBox::VisitorColor1:
        return &g.team[TeamSide::Visitors].Color1;
    case TestBox::VisitorColor2:
        return &g.team[TeamSide::Visitors].Color2;
    case TestBox::HomeColor1:
        return &g.team[TeamSide::Home].Color1;
    case TestBox::HomeColor2:
        return &g.team[TeamSide::Home].Color2;
    case TestBox::PenaltyFrequency:
        return &g.options.PenaltyFrequency;
    case TestBox::MaxFG:
        return &g.options.MaxFG;
    default:
        return nullptr;
    }
}

template <typename G> auto RealField(G& g, TestBox box) -> decltype(&g.options.InjuryChance) {
    switch (box) {
    case TestBox::InjuryChance:
        return &g.options.InjuryChance;
    case TestBox::VisitorRunFreq:
        return &g.team[TeamSide::Visitors].RunFreq;
    case TestBox::HomeRunFreq:
        return &g.team[TeamSide::Home].RunFreq;
    default:
        return nullptr;
    }
}

// The panels for the side now given the ball: the defence when it is the computer's, else the
// offence with its play buttons and the options frame unusable. Only a game in play has them:
// not before the toss, not after the end, and never for a side whose team is not loaded (a game
// another season or Auto Season ended while the form stayed open).
void RedoPanels(Game& g) {
    if (!g.UnderWay() || !g.team[TeamSide::Visitors].Loaded || !g.team[TeamSide::Home].Loaded)
        return;
    if (g.ComputerPlaysAlone(g.state.Possession)) {
        HideOffensePanel(g);
        ShowDefensePanel(g);
    } else {
        HideDefensePanel(g);
        ShowOffensePanel(g);
        EnablePlayButtons(g);
        DisableOptionsFrame(g);
    }
}

} // namespace

const char* TestBoxCaption(TestBox box) {
    switch (box) {
    case TestBox::Down:
        return "Down";
    case TestBox::YardLine:
        return "Yard Line";
    case TestBox::Team:
        return "Team";
    case TestBox::Time:
        return "Time";
    case TestBox::Quarter:
        return "Quarter";
    case TestBox::YardsToGo:
        return "Yds To FD";
    case TestBox::VisitorPoints:
        return "Visitor Points";
    case TestBox::HomePoints:
        return "Home Points";
    case TestBox::VisitorColor1:
    case TestBox::VisitorColor2:
        return "Visitor Colors";
    case TestBox::HomeColor1:
    case TestBox::HomeColor2:
        return "Home Colors";
    case TestBox::InjuryChance:
        return "Injury Chance";
    case TestBox::PenaltyFrequency:
        return "Penalty Frequency";
    case TestBox::MaxFG:
        return "Max FG";
    case TestBox::VisitorRunFreq:
        return "Vis Run Freq";
    case TestBox::HomeRunFreq:
        return "Home Run Freq";
    }
    return "";
}

bool TestBoxTakesAnyOf(TestBox box, int lo, int hi) {
    if (IsReal(box) || lo > hi) return false;
    const Range range = RangeOf(box);
    return hi >= range.low && lo <= range.high;
}

const std::array<TestBox, TestBoxCount>& TestBoxFillOrder() {
    static const std::array<TestBox, TestBoxCount> order = {TestBox::Down,
                                                            TestBox::HomePoints,
                                                            TestBox::Quarter,
                                                            TestBox::Team,
                                                            TestBox::Time,
                                                            TestBox::VisitorPoints,
                                                            TestBox::YardLine,
                                                            TestBox::YardsToGo,
                                                            TestBox::VisitorColor1,
                                                            TestBox::VisitorColor2,
                                                            TestBox::HomeColor1,
                                                            TestBox::HomeColor2,
                                                            TestBox::MaxFG,
                                                            TestBox::InjuryChance,
                                                            TestBox::VisitorRunFreq,
                                                            TestBox::HomeRunFreq,
                                                            TestBox::PenaltyFrequency};
    return order;
}

double TestWholeNumber(const std::string& text) {
    return std::nearbyint(LeadingNumber(text));
}

double TestRealNumber(const std::string& text) {
    return static_cast<float>(LeadingNumber(text));
}

std::string TestBoxText(const Game& g, TestBox box) {
    if (const float* real = RealField(g, box)) return PlainNumber(*real);
    if (const int* whole = WholeField(g, box)) return std::to_string(*whole);
    return "";
}

TestEdit EditTestBox(Game& g, TestBox box, const std::string& text) {
    ForgetLineupStrength(g); // the places or the players behind them may change
    if (IsReal(box)) {
        const double value = LeadingNumber(text);
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            return TestEdit::Refused;
        *RealField(g, box) = static_cast<float>(value);
        return TestEdit::Stored;
    }
    const double value = TestWholeNumber(text);
    const Range range = RangeOf(box);
    if (!(value >= range.low && value <= range.high)) return TestEdit::Refused;
    *WholeField(g, box) = static_cast<int>(value);
    // The yards to the goal follow the ball and the side that has it.
    if (box == TestBox::YardLine || box == TestBox::Team) ComputeYardsToGoal(g);
    if (box == TestBox::Team) {
        // The units on the field follow the ball, as at every change of possession, so the
        // scoreboard's ratings show the new offence and defence, not the totals of units that
        // were not on the field.
        if (g.team[TeamSide::Visitors].Loaded && g.team[TeamSide::Home].Loaded)
            ComputeLineupStrength(g);
        RedoPanels(g);
    }
    return TestEdit::Stored;
}

void LeaveTestForm(Game& g) {
    GameState& s = g.state;
    s.ClockMinutes = s.QuarterSeconds / 60;
    s.ClockSeconds = s.QuarterSeconds % 60;
    RefreshScoreboard(g);
    DrawFormation(g);
    if (g.state.PendingChoice != PendingChoice::None) OfferHiddenDecision(g);
}
