#pragma once
// The game tables read from Game.dat, and the penalty table built in code.

#include <array>
#include <string>

inline constexpr int ChartColumns = 84;

struct PenaltyRow {
    std::string Name;
    int Yards = 0;
};

namespace PenaltyKind {
inline constexpr int IllegalProcedure = 1;
inline constexpr int Holding = 2;
inline constexpr int Clipping = 3;
inline constexpr int Roughing = 4;
inline constexpr int Offside = 5;
inline constexpr int Facemasking = 6;
inline constexpr int PassInterference = 7;
inline constexpr int RoughingTheQB = 8;
inline constexpr int RoughingTheKicker = 9;
inline constexpr int NoYards = 10;
inline constexpr int IllegalBlock = 11;
inline constexpr int Count = 11;
// Whether a PenaltyState.PenaltyKind names one of the kinds of the penalty table.
constexpr bool IsKind(int kind) {
    return kind >= 1 && kind <= Count;
}
} // namespace PenaltyKind

struct GameTables {
    // Yards by Column 1..84 and Roll 1..10.
    std::array<std::array<int, 11>, ChartColumns + 1> YardageChart{};
    // Cumulative percentages by play, defensive Slot 1..12 and DefFormation 1..4.
    std::array<std::array<std::array<float, 5>, 13>, 9> RunDefenderChart{};   // run play 1..8
    std::array<std::array<std::array<float, 5>, 13>, 14> PassDefenderChart{}; // pass play 1..13
    std::array<float, 24> GameDataReserved{};                                 // 1..23
    // Position codes by Slot 1..12, Formation 1..4 and Unit 1..2.
    std::array<std::array<std::array<std::string, 3>, 5>, 13> PositionLabel{};
    std::array<PenaltyRow, PenaltyKind::Count + 1> PenaltyTable{}; // PenaltyKind 1..11
    bool Loaded = false;

    int Yards(int column, int roll) const { return YardageChart.at(column).at(roll); }
    const std::string& Label(int slot, int formation, int unit) const {
        return PositionLabel.at(slot).at(formation).at(unit);
    }
};
