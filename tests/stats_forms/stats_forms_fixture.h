#pragma once
// A main window over the sample season copied to a folder of the test's own, with the
// statistics window found through it, and PDF text through pdftotext.

#include "game/window/forms/stats_menu.h"
#include "game/window/forms/stats_window.h"
#include "sample_season_scratch.h"
#include "test_files.h"
#include "window_forms/main_window_fixture.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using game_forms::StatsCanvas;
using game_forms::StatsWindow;

namespace stats_forms {

// The pages of a PDF as text (pdftotext keeps the layout; a form feed ends each page).
inline std::vector<std::string> PdfPages(const std::string& pdf) {
    const std::string text = pdf + ".txt";
    const std::string command = "pdftotext -layout '" + pdf + "' '" + text + "'";
    if (std::system(command.c_str()) != 0) return {};
    const std::string all = Slurp(text);
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = all.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(all.substr(start, end - start));
    return pages;
}

inline bool HavePdfToText() {
    return std::system("command -v pdftotext > /dev/null 2>&1") == 0;
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

inline std::string UniqueName() {
    return std::string("vud_stats_forms_") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

class StatsFormsHarness : public MainWindowHarness {
  public:
    explicit StatsFormsHarness(const std::filesystem::path& folder) {
        std::string error;
        seasonRead = CopySampleSeason(folder, g(), &error);
        EXPECT_TRUE(seasonRead) << error;
    }

    // The statistics window, made by the first opener.
    StatsWindow& stats() {
        StatsWindow* w = FindStatsWindow(*window);
        EXPECT_NE(w, nullptr);
        return *w;
    }
    StatsCanvas& canvas() { return stats().canvas(); }
    QWidget* statsControl(const char* name, int index = platform::NoIndex) {
        QWidget* w = platform::FindControl(&stats(), name, index);
        EXPECT_NE(w, nullptr) << name << "(" << index << ")";
        return w;
    }
    bool statsShown(const char* name, int index = platform::NoIndex) {
        return !statsControl(name, index)->isHidden();
    }
    void click(const char* name, int index = platform::NoIndex) {
        static_cast<QAbstractButton*>(statsControl(name, index))->click();
    }
    // Whether the window's drawing holds a text with part in it.
    bool drew(const std::string& part) {
        for (const auto& t : canvas().texts())
            if (Contains(t.text, part)) return true;
        return false;
    }

    bool seasonRead = false;
};

// A test with its own folder and a harness over it.
class StatsFormsTest : public ::testing::Test {
  protected:
    std::string Name() const { return UniqueName(); }
    TempDir dir{Name()};
    StatsFormsHarness h{dir.dir / "season"};
};

} // namespace stats_forms
