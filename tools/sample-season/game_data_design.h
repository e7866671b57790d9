#pragma once
// The contents of Game.dat and Manager.dat, made together: chart column c gives on average the
// yards that the manager's cut-offs map to c, so that a player's season averages come back out
// of the chart when the game plays him.

#include <array>
#include <string>

inline constexpr int DesignColumns = 84;

// The average yards of each chart column 1..84 (index 0 unused).
std::array<double, DesignColumns + 1> ColumnAverages();

// The ten yards of column c, rolls 1..10, whose mean is the column's average.
std::array<int, 10> ChartRow(int column);

// The manager's cut-off of column c: halfway to the next column's average, below 63.
float ColumnCutoff(int column);

// The position code of a lineup place: Slot 1..12, Formation 1..4, Unit 1 (offence) / 2 (defence).
std::string PlaceLabel(int slot, int formation, int unit);

// Cumulative percentages of the defender charts, by play, slot 1..12 and alignment 1..4.
float RunDefenderPercent(int play, int slot, int alignment);  // run play 1..8
float PassDefenderPercent(int play, int slot, int alignment); // pass play 1..13

// The two files' texts, one item a line.
std::string GameDataText();
std::string ManagerDataText();
