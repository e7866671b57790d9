#pragma once
// The manager's two fixed tables from Manager.dat: the position label of every offensive and
// defensive lineup place, and the 84 cut-offs that turn an average into a yardage-chart column.

#include <array>
#include <string>

inline constexpr int ManagerColumns = 84;        // columns of the game's yardage chart
inline constexpr int ManagerDataItems = 180;     // 96 labels + 84 cut-offs
inline constexpr float ColumnLookupCeiling = 63; // averages from here on give the last column

// The tables' file, in the working folder.
inline constexpr const char* ManagerTablesFile = "Manager.dat";

// Said when Calculate runs without the tables: it has no cut-offs to derive chart columns from.
inline constexpr const char* ManagerTablesMissing =
    "The manager's tables (Manager.dat) were not read when the program started, so ratings "
    "cannot be calculated. Put Manager.dat in the working folder and start the program again.";

struct ManagerTables {
    // Position codes by Slot 1..12, Formation 1..4 and Unit 1 (offence) / 2 (defence).
    std::array<std::array<std::array<std::string, 3>, 5>, 13> PositionLabel{};
    // ColumnThresholds(i): the largest average below 63 that still falls in column i.
    std::array<float, ManagerColumns + 1> ColumnThresholds{}; // index 0 unused
    bool Loaded = false;

    const std::string& Label(int slot, int formation, int unit) const {
        return PositionLabel.at(slot).at(formation).at(unit);
    }
};

// Reads the tables from a Manager.dat at path. On any failure (missing file, fewer than 180
// items, a text where a cut-off belongs) tables stay as they were, and error says why.
bool LoadManagerTables(ManagerTables& tables, std::string* error,
                       const std::string& path = ManagerTablesFile);

// Fills tables from the items of a Manager.dat held in memory; as above.
bool ParseManagerTables(ManagerTables& tables, std::string content, std::string* error,
                        const std::string& name = ManagerTablesFile);

// An average to a chart column 1..84: 63 or more gives 84, else the first column whose cut-off
// is not below the average. Compared in single precision. An average at or below the first
// cut-off gives column 1; with this project's Manager.dat, whose column 1 stands for a loss of
// about 2 yards (first cut-off -1.8), an average of 0 gives column 6, the column that gives 0
// yards back in the game's chart.
int LookupColumn(const ManagerTables& tables, float average);
