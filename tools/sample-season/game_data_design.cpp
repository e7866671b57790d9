#include "game_data_design.h"

#include "common/numbers.h"
#include "common/text_file.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Average yards at a few columns; the columns between lie on straight lines. Runs use 1..30,
// the sack loss 28, dumps 18..29, screens 23..31, hooks and outs 30..36, posts and flags
// 38..45, streaks 51..61; returns, punts and kickoffs take whatever their averages give.
struct Anchor {
    int column;
    double yards;
};
constexpr Anchor Anchors[] = {
    {1, -2.0},  {6, 0.0},   {12, 2.0},  {18, 3.0},  {22, 4.2},  {25, 5.2},  {28, 7.0},
    {30, 8.0},  {33, 10.5}, {36, 13.5}, {40, 17.0}, {45, 22.0}, {50, 27.0}, {55, 33.0},
    {58, 37.0}, {61, 41.0}, {64, 45.0}, {70, 51.0}, {77, 57.0}, {83, 62.4}, {84, 66.0}};

// Shapes of a row around its mean, in units of its spread, each summing to 0: plays from
// scrimmage and returns are skewed (mostly short, now and then long); kicks are even.
constexpr std::array<double, 10> PlayShape{-1.0, -0.75, -0.5, -0.3, -0.15,
                                           0.0,  0.2,   0.45, 0.85, 2.2};
constexpr std::array<double, 10> KickShape{-1.5, -1.0, -0.7, -0.4, -0.15, 0.15, 0.4, 0.7, 1.0, 1.5};
constexpr int FirstKickColumn = 60;
constexpr int LastRunColumn = 30;

double Spread(double yards) {
    if (yards <= 10) return 4 + 0.3 * yards;
    if (yards <= 30) return 2 + 0.5 * yards;
    return 17 + 0.3 * (yards - 30);
}

} // namespace

std::array<double, DesignColumns + 1> ColumnAverages() {
    std::array<double, DesignColumns + 1> f{};
    for (std::size_t a = 0; a + 1 < std::size(Anchors); ++a) {
        const Anchor lo = Anchors[a], hi = Anchors[a + 1];
        for (int c = lo.column; c <= hi.column; ++c)
            f[c] = lo.yards + (hi.yards - lo.yards) * (c - lo.column) / (hi.column - lo.column);
    }
    // Tenths of a yard are enough, and keep the files short.
    for (int c = 1; c <= DesignColumns; ++c) f[c] = NearestEven(f[c] * 10) / 10.0;
    return f;
}

std::array<int, 10> ChartRow(int column) {
    const double mean = ColumnAverages()[column];
    const bool kick = column >= FirstKickColumn;
    const auto& shape = kick ? KickShape : PlayShape;
    // Runs (the columns a run can reach) vary widely, passes and returns less: a drive scores
    // more often from afar when its runs, dumps and screens break now and then.
    const double spread = kick ? 6.0 : Spread(mean) * (column <= LastRunColumn ? 2.3 : 0.7);
    std::array<int, 10> row{};
    int sum = 0;
    for (int k = 0; k < 10; ++k) {
        row[k] = NearestEven(mean + spread * shape[k]);
        sum += row[k];
    }
    // Whole yards lose the fractions: the longest gain takes up what the row is short of.
    row[9] += NearestEven(mean * 10) - sum;
    return row;
}

float ColumnCutoff(int column) {
    const auto f = ColumnAverages();
    if (column == DesignColumns) return 62.95f;
    if (column == DesignColumns - 1) return 62.7f;
    return static_cast<float>((f[column] + f[column + 1]) / 2);
}

std::string PlaceLabel(int slot, int formation, int unit) {
    static const char* const offense[5][12] = {
        {},
        {"QB", "RB", "RB", "RB", "WR", "SB", "WR", "C", "G", "G", "T", "T"}, // three receivers
        {"QB", "RB", "RB", "WR", "SB", "SB", "WR", "C", "G", "G", "T", "T"}, // four
        {"QB", "RB", "WR", "SB", "SB", "SB", "WR", "C", "G", "G", "T", "T"}, // five
        {"QB", "SB", "WR", "SB", "SB", "SB", "WR", "C", "G", "G", "T", "T"}, // six
    };
    static const char* const defense[5][12] = {
        {},
        {"DE", "DT", "DT", "DE", "OLB", "MLB", "OLB", "CB", "DH", "S", "DH", "CB"},  // 4-3-5
        {"DE", "DT", "DT", "DE", "OLB", "MLB", "DH", "CB", "DH", "S", "DH", "CB"},   // 4-2-6
        {"DE", "DT", "DE", "OLB", "MLB", "MLB", "OLB", "CB", "DH", "S", "DH", "CB"}, // 3-4-5
        {"DE", "DT", "DE", "OLB", "MLB", "OLB", "S", "CB", "DH", "S", "DH", "CB"},   // 3-3-6
    };
    return unit == 1 ? offense[formation][slot - 1] : defense[formation][slot - 1];
}

namespace {

// Shares of the plays that the players of each position make, by kind of play.
using Weights = std::map<std::string, double>;

const Weights& RunWeights(int play) {
    static const Weights sweep{{"DE", 8},  {"DT", 3},  {"OLB", 16}, {"MLB", 8},
                               {"CB", 10}, {"DH", 10}, {"S", 7}};
    static const Weights offTackle{{"DE", 14}, {"DT", 10}, {"OLB", 14}, {"MLB", 12},
                                   {"CB", 3},  {"DH", 4},  {"S", 4}};
    static const Weights inside{{"DE", 8}, {"DT", 14}, {"OLB", 10}, {"MLB", 18},
                                {"CB", 2}, {"DH", 3},  {"S", 4}};
    static const Weights draw{{"DE", 6}, {"DT", 8}, {"OLB", 12}, {"MLB", 16},
                              {"CB", 3}, {"DH", 4}, {"S", 6}};
    switch (play) {
    case 1:
    case 7:
        return sweep;
    case 2:
    case 6:
        return offTackle;
    case 8:
        return draw;
    default:
        return inside;
    }
}

const Weights& PassWeights(int play) {
    static const Weights screen{{"DE", 6}, {"DT", 3}, {"OLB", 16}, {"MLB", 10},
                                {"CB", 8}, {"DH", 8}, {"S", 4}};
    static const Weights dump{{"DE", 3}, {"DT", 2}, {"OLB", 14}, {"MLB", 14},
                              {"CB", 5}, {"DH", 8}, {"S", 6}};
    static const Weights hook{{"DE", 1},  {"OLB", 10}, {"MLB", 12},
                              {"CB", 10}, {"DH", 12},  {"S", 10}};
    static const Weights out{{"OLB", 4}, {"MLB", 2}, {"CB", 18}, {"DH", 12}, {"S", 6}};
    static const Weights post{{"OLB", 1}, {"MLB", 2}, {"CB", 10}, {"DH", 8}, {"S", 18}};
    static const Weights flag{{"OLB", 1}, {"CB", 16}, {"DH", 10}, {"S", 12}};
    static const Weights streak{{"CB", 18}, {"DH", 6}, {"S", 16}};
    switch (play) {
    case 1:
    case 2:
        return screen;
    case 3:
    case 4:
        return dump;
    case 5:
        return hook;
    case 6:
    case 7:
        return out;
    case 8:
    case 9:
        return post;
    case 10:
    case 11:
        return flag;
    default:
        return streak;
    }
}

// Cumulative percentage up to slot, rising to exactly 100 at slot 12.
float Cumulative(const Weights& weights, int slot, int alignment) {
    double total = 0, upTo = 0;
    for (int s = 1; s <= 12; ++s) {
        const auto it = weights.find(PlaceLabel(s, alignment, 2));
        const double w = it == weights.end() ? 0 : it->second;
        total += w;
        if (s <= slot) upTo += w;
    }
    return static_cast<float>(NearestEven(100 * upTo / total));
}

} // namespace

float RunDefenderPercent(int play, int slot, int alignment) {
    return Cumulative(RunWeights(play), slot, alignment);
}

float PassDefenderPercent(int play, int slot, int alignment) {
    return Cumulative(PassWeights(play), slot, alignment);
}

std::string GameDataText() {
    std::vector<std::string> items;
    for (int c = 1; c <= DesignColumns; ++c)
        for (int yards : ChartRow(c)) items.push_back(PrintNumber(yards));
    for (int alignment = 1; alignment <= 4; ++alignment)
        for (int play = 1; play <= 8; ++play)
            for (int slot = 1; slot <= 12; ++slot)
                items.push_back(PrintNumber(RunDefenderPercent(play, slot, alignment)));
    for (int alignment = 1; alignment <= 4; ++alignment)
        for (int play = 1; play <= 13; ++play)
            for (int slot = 1; slot <= 12; ++slot)
                items.push_back(PrintNumber(PassDefenderPercent(play, slot, alignment)));
    for (int i = 1; i <= 23; ++i) items.push_back(PrintNumber(0));
    for (int unit = 1; unit <= 2; ++unit)
        for (int formation = 1; formation <= 4; ++formation)
            for (int slot = 1; slot <= 12; ++slot)
                items.push_back(PlaceLabel(slot, formation, unit));
    return LinesEndedByCrLf(items);
}

std::string ManagerDataText() {
    std::vector<std::string> items;
    for (int unit = 1; unit <= 2; ++unit)
        for (int formation = 1; formation <= 4; ++formation)
            for (int slot = 1; slot <= 12; ++slot)
                items.push_back(PlaceLabel(slot, formation, unit));
    for (int c = 1; c <= DesignColumns; ++c) items.push_back(PrintNumber(ColumnCutoff(c)));
    return LinesEndedByCrLf(items);
}
