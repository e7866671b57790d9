#include "manager/core/manager_tables.h"

#include "common/text_file.h"

namespace {

bool ReadTables(ItemReader& reader, ManagerTables& tables, std::string* error,
                const std::string& name) {
    ManagerTables scratch;
    auto fail = [&](const std::string& why) {
        if (error) *error = "The manager's tables in \"" + name + "\" " + why;
        return false;
    };
    // Items 1..96: the slot runs fastest, then the formation, then the unit.
    for (int k = 1; k <= 96; ++k) {
        auto text = reader.nextText();
        if (!text) return fail("end after " + std::to_string(k - 1) + " of 180 items.");
        const int unit = 1 + (k - 1) / 48;
        const int formation = 1 + ((k - 1) / 12) % 4;
        const int slot = 1 + (k - 1) % 12;
        scratch.PositionLabel[slot][formation][unit] = *text;
    }
    for (int i = 1; i <= ManagerColumns; ++i) {
        if (reader.atEnd())
            return fail("end after " + std::to_string(96 + i - 1) + " of 180 items.");
        auto value = reader.nextNumber();
        if (!value)
            return fail("hold no number at item " + std::to_string(96 + i) + " (column cut-off " +
                        std::to_string(i) + ").");
        scratch.ColumnThresholds[i] = static_cast<float>(*value);
    }
    scratch.Loaded = true;
    tables = std::move(scratch);
    return true;
}

} // namespace

bool LoadManagerTables(ManagerTables& tables, std::string* error, const std::string& path) {
    ItemReader reader;
    if (!reader.open(path)) {
        if (error)
            *error = "The manager's tables cannot be read: \"" + path + "\" cannot be opened.";
        return false;
    }
    return ReadTables(reader, tables, error, path);
}

bool ParseManagerTables(ManagerTables& tables, std::string content, std::string* error,
                        const std::string& name) {
    ItemReader reader;
    reader.openText(std::move(content));
    return ReadTables(reader, tables, error, name);
}

int LookupColumn(const ManagerTables& tables, float average) {
    if (average >= ColumnLookupCeiling) return ManagerColumns;
    for (int i = 1; i <= ManagerColumns; ++i)
        if (average <= tables.ColumnThresholds[i]) return i;
    // Only a table whose last cut-off lies below 63 gets here: the last column is nearest.
    return ManagerColumns;
}
