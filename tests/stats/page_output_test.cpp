/*
 * Checks the two page outputs. TextGrid draws text at a column and row and keeps earlier
 * characters under blanks. RecordingOutput logs each call and keeps one text page for each page
 * started.
 */
#include "game/stats/page_output.h"

#include <gtest/gtest.h>

TEST(TextGrid, BlanksDrawNothingSoOverlappingTextsKeepBoth) {
    TextGrid grid;
    grid.DrawText(0, 1, "RUSHING");
    grid.DrawText(0, 1, "   a   x");
    grid.DrawText(10, 0, " 5 ");
    EXPECT_EQ(grid.Page(), "           5\nRUSaINGx\n");
    EXPECT_EQ(grid.Line(1), "RUSaINGx");
    grid.DrawText(3, 3, "");
    EXPECT_EQ(grid.Line(3), "");
    grid.Clear();
    EXPECT_EQ(grid.Page(), "");
}

TEST(RecordingOutput, LogsPagesAndTheEndOfTheDocument) {
    RecordingOutput out;
    out.DrawText(0, 0, "one");
    out.DrawText(0, 1, "two");
    out.NewPage();
    out.DrawText(0, 0, "three");
    out.EndDocument();
    EXPECT_EQ(out.Log(), (std::vector<std::string>{"text", "new page", "text", "end document"}));
    EXPECT_EQ(out.PageCount(), 2);
    EXPECT_EQ(out.Page(0), "one\ntwo\n");
    EXPECT_EQ(out.Page(1), "three\n");
    EXPECT_EQ(out.DocumentsEnded(), 1);
}
