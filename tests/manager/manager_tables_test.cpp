#include "manager/core/manager_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 96 labels "L1".."L96", then cut-offs 1.5, 2.5, ... one a line or packed by commas.
std::string ManagerData(bool packed) {
    std::string s;
    for (int k = 1; k <= 96; ++k) s += "L" + std::to_string(k) + "\r\n";
    for (int i = 1; i <= 84; ++i) {
        s += std::to_string(i) + ".5";
        s += packed && i % 6 != 0 ? "," : "\r\n";
    }
    return s;
}

} // namespace

TEST(ManagerTables, ItemsFillLabelsSlotFastestThenFormationThenUnit) {
    ManagerTables t;
    std::string error;
    ASSERT_TRUE(ParseManagerTables(t, ManagerData(false), &error)) << error;
    EXPECT_EQ(t.Label(1, 1, 1), "L1");
    EXPECT_EQ(t.Label(12, 1, 1), "L12");
    EXPECT_EQ(t.Label(1, 2, 1), "L13"); // item 13: slot 1 of offensive formation 2
    EXPECT_EQ(t.Label(12, 4, 1), "L48");
    EXPECT_EQ(t.Label(1, 1, 2), "L49"); // item 49: slot 1 of defensive formation 1
    EXPECT_EQ(t.Label(12, 4, 2), "L96");
    EXPECT_FLOAT_EQ(t.ColumnThresholds[1], 1.5f);
    EXPECT_FLOAT_EQ(t.ColumnThresholds[84], 84.5f);
}

TEST(ManagerTables, CommaPackedAndOneALineGiveTheSameTables) {
    ManagerTables a, b;
    ASSERT_TRUE(ParseManagerTables(a, ManagerData(false), nullptr));
    ASSERT_TRUE(ParseManagerTables(b, ManagerData(true), nullptr));
    EXPECT_EQ(a.PositionLabel, b.PositionLabel);
    EXPECT_EQ(a.ColumnThresholds, b.ColumnThresholds);
}

TEST(ManagerTables, ABadFileIsRefusedAndChangesNothing) {
    ManagerTables t;
    ASSERT_TRUE(ParseManagerTables(t, ManagerData(false), nullptr));
    const ManagerTables before = t;
    std::string shortFile = ManagerData(false);
    shortFile.resize(shortFile.rfind("84.5"));
    std::string textForNumber = ManagerData(false);
    textForNumber.replace(textForNumber.find("10.5"), 4, "ten");
    for (const std::string& content : {shortFile, textForNumber, std::string()}) {
        std::string error;
        EXPECT_FALSE(ParseManagerTables(t, content, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(t.ColumnThresholds, before.ColumnThresholds);
        EXPECT_EQ(t.PositionLabel, before.PositionLabel);
    }
    std::string error;
    EXPECT_FALSE(LoadManagerTables(t, &error, "/nonexistent/Manager.dat"));
    EXPECT_NE(error.find("Manager.dat"), std::string::npos);
}

TEST(ManagerTables, LookupColumn) {
    ManagerTables t;
    for (int i = 1; i <= 84; ++i)
        t.ColumnThresholds[i] = i < 60 ? i * 1.0f : 59.0f + (i - 59) * 0.1f;
    struct Case {
        float average;
        int column;
    };
    const Case cases[] = {
        {63.0f, 84}, {500.0f, 84}, {62.99f, 84}, // 63 or more, and past the last cut-off
        {7.0f, 7},   {7.0001f, 8}, // a cut-off is its own column; just above is the next
        {0.0f, 1},   {-5.0f, 1},   {1.0f, 1},    {59.05f, 60},
    };
    for (const auto& c : cases) EXPECT_EQ(LookupColumn(t, c.average), c.column) << c.average;
}

TEST(ManagerTables, TheProjectsTablesPutAnAverageOf0InTheColumnThatGives0Back) {
    // Column 1 of this project's chart stands for a loss of about 2 yards: an average at or
    // below the first cut-off (-1.8) gives column 1, an average of 0 the column of 0 yards.
    ManagerTables t;
    std::string error;
    ASSERT_TRUE(LoadManagerTables(t, &error, std::string(VUD_DATA) + "/Manager.dat")) << error;
    EXPECT_FLOAT_EQ(t.ColumnThresholds[1], -1.8f);
    struct Case {
        float average;
        int column;
    };
    const Case cases[] = {{-5.0f, 1}, {-1.8f, 1}, {-1.7f, 2}, {0.0f, 6}, {63.0f, 84}};
    for (const auto& c : cases) EXPECT_EQ(LookupColumn(t, c.average), c.column) << c.average;
}
