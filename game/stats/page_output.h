#pragma once
// Where the statistics pages draw: an output measured in character cells. Column c starts
// c/12 inch from the left edge, line l starts l/6 inch from the top. A cell is a position, not
// a character: an output with a proportional font draws a text from its cell and lets it run
// on into the next ones. The statistics window and the printer implement it in the window
// layer; the text grid below serves the tests.

#include <string>
#include <string_view>
#include <vector>

struct StatsSurface {
    virtual ~StatsSurface() = default;
    // Draws text from (column, line); an empty text draws nothing. Pages never clear, start a
    // page or end the document themselves: the window's handlers and the print jobs do.
    virtual void DrawText(int column, int line, std::string_view text) = 0;
    // The window: erases everything drawn.
    virtual void Clear() = 0;
    // The printer: ends the current page; the next text goes to a fresh one.
    virtual void NewPage() = 0;
    // The printer: ends the last page and hands the document over.
    virtual void EndDocument() = 0;
};

// Pages as text, one character a cell. Blanks draw nothing, so a text drawn over another keeps
// the other's characters where it has blanks, as two texts drawn over each other on the
// window show both.
class TextGrid : public StatsSurface {
  public:
    TextGrid() : pages_(1) {}
    void DrawText(int column, int line, std::string_view text) override;
    void Clear() override { pages_.back().clear(); }
    void NewPage() override { pages_.emplace_back(); }
    void EndDocument() override { ++documentsEnded_; }

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Page i (from 0) as lines ending in "\n", blanks at line ends dropped, nothing after the
    // last line that holds a character.
    std::string Page(int i = 0) const;
    // One line of the current page, blanks at its end dropped.
    std::string Line(int line) const;
    int DocumentsEnded() const { return documentsEnded_; }

  private:
    std::vector<std::vector<std::string>> pages_;
    int documentsEnded_ = 0;
};

// A text grid that also logs the output's calls in order: "text" once for a run of drawn texts,
// then "clear", "new page" and "end document" as they come.
class RecordingOutput : public TextGrid {
  public:
    void DrawText(int column, int line, std::string_view text) override;
    void Clear() override;
    void NewPage() override;
    void EndDocument() override;
    const std::vector<std::string>& Log() const { return log_; }

  private:
    std::vector<std::string> log_;
};
