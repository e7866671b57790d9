#include "game/window/core/field_view.h"

#include "game/engine/game.h"
#include "game/window/core/scoreboard_view.h"

namespace {
constexpr int VisitorsGoalX = 1200;
constexpr int HomeGoalX = 7800;
constexpr int MidfieldX = 4500;
constexpr int TenYards = 600;
constexpr int TwipsPerYard = 60;
constexpr int BallY = 360;
constexpr int BallRadius = 60;
constexpr float BallAspect = 0.6f;
constexpr int ArrowTop = 240;
} // namespace

int FieldX(int yards) {
    return VisitorsGoalX + TwipsPerYard * yards;
}

std::vector<FieldPrimitive> DrawFieldPrimitives(const Game& g) {
    using K = FieldPrimitive::Kind;
    std::vector<FieldPrimitive> out;
    if (g.screen.AutoSeason == 1) return out;
    out.push_back({K::Clear, 0, 0, 0, 0, "", std::nullopt});
    for (int x = VisitorsGoalX; x <= HomeGoalX; x += TenYards)
        out.push_back({K::Line, x, 0, x, FieldHeightTwips, "", PaletteBrightWhite});
    out.push_back({K::Line, MidfieldX, 0, MidfieldX, FieldHeightTwips, "", PaletteYellow});
    // Each number stands 100 twips left of the line it names; the two 50s mark the 50-yard
    // lines of each half.
    const struct {
        int x;
        const char* text;
    } numbers[] = {{1700, "10"}, {2300, "20"}, {2900, "30"}, {3500, "40"}, {4100, "50"},
                   {4700, "50"}, {5300, "40"}, {5900, "30"}, {6500, "20"}, {7100, "10"}};
    for (const auto& n : numbers) out.push_back({K::Text, n.x, 0, 0, 0, n.text, std::nullopt});
    const int ballX = FieldX(g.state.BallPosition);
    out.push_back({K::Ellipse, ballX, BallY, BallRadius,
                   static_cast<int>(BallRadius * BallAspect + 0.5f), "", std::nullopt});
    // The visitors attack to the right, the home team (and nobody yet) to the left.
    if (g.state.Possession == TeamSide::Visitors)
        out.push_back({K::Text, ballX + 80, ArrowTop, 0, 0, ">", std::nullopt});
    else
        out.push_back({K::Text, ballX - 160, ArrowTop, 0, 0, "<", std::nullopt});
    return out;
}
