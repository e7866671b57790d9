#pragma once
// frmGameStats, the statistics window: a white surface on which the statistics pages draw in
// character cells, with the team list, the season page buttons, the leader categories, Print
// and Exit. The main window's Statistics menu opens it in one of six views (stats_views.h);
// what each control does is a function of stats_views.h called with the window's surface.

#include "game/stats/page_output.h"
#include "game/stats/stats_views.h"

#include <QWidget>

#include <string>
#include <vector>

struct Game;

namespace game_forms {

class MainWindowServices;

// The window's drawing: the texts drawn since the last clearing, kept and painted again
// whenever the window is uncovered, in blue "Arial" 8.25 bold from the top left of their cells.
class StatsCanvas : public QWidget, public StatsSurface {
  public:
    explicit StatsCanvas(QWidget* parent = nullptr);

    void DrawText(int column, int line, std::string_view text) override;
    void Clear() override;
    // The printer's calls draw nothing here.
    void NewPage() override {}
    void EndDocument() override {}

    struct Text {
        int column;
        int line;
        std::string text;
        bool operator==(const Text&) const = default;
    };
    const std::vector<Text>& texts() const { return texts_; }
    int clearings() const { return clearings_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<Text> texts_;
    int clearings_ = 0;
};

class StatsWindow : public QWidget {
  public:
    StatsWindow(Game& g, MainWindowServices& main);

    // A Statistics menu item: the view's controls set, the window shown maximised (the main
    // window hidden unless the view keeps it), and the view's page drawn.
    void Open(StatsOpener opener);
    // Exit: the window hidden and the main window shown; nothing else changes.
    void Exit();

    StatsCanvas& canvas() { return *canvas_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    template <typename T = QWidget> T* Control(const char* name, int index = -1) const;
    void SetControls(const StatsViewSetup& view);
    void TeamChosen(int item);
    void SeasonPage(TeamSeasonPage page);
    void CategoryChosen(int category);
    void Print();
    // Runs a handler inside the main window's guard; a file the page could not read is told.
    void Run(const std::function<bool(std::string*)>& action);

    Game& g_;
    MainWindowServices& main_;
    StatsCanvas* canvas_ = nullptr;
};

} // namespace game_forms
