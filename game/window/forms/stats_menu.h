#pragma once

namespace game_forms {

// The main window's Statistics menu: the six items that open the statistics window in their
// views, Print Game Stats / Summary, and the season update behind Update Statistics (the main
// window asks its question first).

class MainWindowServices;
class StatsWindow;

// Connects the items of window's Statistics menu. The statistics window is made the first time
// an item opens it and lives as long as the main window.
void InstallStatisticsMenu(MainWindowServices& window);

// The statistics window of the main window, or nullptr before it was first opened.
StatsWindow* FindStatsWindow(const MainWindowServices& window);

} // namespace game_forms
