#pragma once
// The listing sections that the per-game sheets and the team season pages are made of: a
// heading and its column headings on one line, then one line per listed player, in order.

#include "game/stats/page_output.h"

#include <functional>
#include <string>
#include <vector>

struct PageCell {
    int column;
    std::string text;
};

struct PageSection {
    std::string heading;
    int column; // of the heading and of the players' names
    int line;   // of the heading; the rows follow it
    std::vector<PageCell> headings;
    std::function<bool(int row)> listed;
    std::function<std::vector<PageCell>(int row)> values; // asked only for a listed row
};

// Draws the section over rows 1..rows. Each listed row goes on the next line, with no limit:
// rows beyond the room before the next heading are drawn over it.
void DrawSection(StatsSurface& out, const PageSection& section, int rows,
                 const std::function<std::string(int row)>& name);
