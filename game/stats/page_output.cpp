/*
 * Keeps each page as a vector of text rows and draws only the non-blank characters of a text, so
 * overlapping texts merge cell by cell. DrawText, Clear and Line act on the last page only, while
 * Page can read any page by index. RecordingOutput logs each call and then passes it on to the
 * grid unchanged.
 */
#include "game/stats/page_output.h"

void TextGrid::DrawText(int column, int line, std::string_view text) {
    // Negative positions are refused here, before they are cast to size_t indices.
    if (column < 0 || line < 0 || text.empty()) return;
    auto& page = pages_.back();
    // Missing lines are added as empty rows, and a row is padded with blanks only up to its last
    // drawn character, which is why Line and Page trim trailing blanks.
    if (page.size() <= static_cast<std::size_t>(line)) page.resize(line + 1);
    auto& row = page[line];
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        const std::size_t cell = column + i;
        if (row.size() <= cell) row.resize(cell + 1, ' ');
        row[cell] = text[i];
    }
}

std::string TextGrid::Line(int line) const {
    const auto& page = pages_.back();
    if (line < 0 || static_cast<std::size_t>(line) >= page.size()) return {};
    std::string row = page[line];
    while (!row.empty() && row.back() == ' ') row.pop_back();
    return row;
}

std::string TextGrid::Page(int i) const {
    if (i < 0 || i >= PageCount()) return {};
    std::vector<std::string> rows = pages_[i];
    for (auto& row : rows)
        while (!row.empty() && row.back() == ' ') row.pop_back();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::string text;
    for (const auto& row : rows) text += row + "\n";
    return text;
}

void RecordingOutput::DrawText(int column, int line, std::string_view text) {
    // Consecutive draws log a single "text"; any other call between them starts a new run.
    if (log_.empty() || log_.back() != "text") log_.push_back("text");
    TextGrid::DrawText(column, line, text);
}
void RecordingOutput::Clear() {
    log_.push_back("clear");
    TextGrid::Clear();
}
void RecordingOutput::NewPage() {
    log_.push_back("new page");
    TextGrid::NewPage();
}
void RecordingOutput::EndDocument() {
    log_.push_back("end document");
    TextGrid::EndDocument();
}
