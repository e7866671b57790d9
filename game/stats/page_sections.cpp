#include "game/stats/page_sections.h"

// Draws the heading and its column headings on the section's line, then puts each listed row on
// the next line, so unlisted rows leave no gap.
void DrawSection(StatsSurface& out, const PageSection& section, int rows,
                 const std::function<std::string(int row)>& name) {
    out.DrawText(section.column, section.line, section.heading);
    for (const auto& cell : section.headings) out.DrawText(cell.column, section.line, cell.text);
    int line = section.line;
    for (int row = 1; row <= rows; ++row) {
        if (!section.listed(row)) continue;
        ++line;
        out.DrawText(section.column, line, name(row));
        for (const auto& cell : section.values(row)) out.DrawText(cell.column, line, cell.text);
    }
}
