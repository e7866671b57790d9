/*
 * Reads Manager.dat's 96 position labels and then its 84 column cut-offs into a scratch table.
 * That table replaces the caller's only after every item has been read. LookupColumn then maps an
 * average to a chart column through the cut-offs.
 */
#include "manager/core/manager_tables.h"

#include "common/text_file.h"

namespace {

bool ReadTables(ItemReader& reader, ManagerTables& tables, std::string* error,
                const std::string& name) {
    ManagerTables scratch;
    auto fail = [&] {
        if (error) {
            *error = "The manager's tables file \"" + name + "\" " + reader.describeFailure() + ".";
            // Only running out of items gets the item-count hint; a malformed item does not.
            if (reader.failure() == ItemReader::Failure::End)
                *error += " It must hold " + std::to_string(ManagerDataItems) + " items.";
        }
        return false;
    };
    // Items 1..96: the slot runs fastest, then the formation, then the unit.
    for (int k = 1; k <= 96; ++k) {
        auto text = reader.nextText();
        if (!text) return fail();
        // Example: k=13 gives unit 1, formation 2, slot 1; k=49 gives unit 2, formation 1, slot 1;
        // k=96 gives unit 2, formation 4, slot 12.
        const int unit = 1 + (k - 1) / 48;
        const int formation = 1 + ((k - 1) / 12) % 4;
        const int slot = 1 + (k - 1) % 12;
        scratch.PositionLabel[slot][formation][unit] = *text;
    }
    for (int i = 1; i <= ManagerColumns; ++i) {
        auto value = reader.nextSingle();
        if (!value) return fail();
        scratch.ColumnThresholds[i] = *value;
    }
    scratch.Loaded = true;
    // Assigning only on success leaves tables untouched on any failure.
    tables = std::move(scratch);
    return true;
}

} // namespace

bool LoadManagerTables(ManagerTables& tables, std::string* error, const std::string& path) {
    ItemReader reader;
    if (!reader.open(path)) {
        if (error)
            *error = "The manager's tables cannot be read: \"" + path + "\" " +
                     reader.describeFailure() + ".";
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
