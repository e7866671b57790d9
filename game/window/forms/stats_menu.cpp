/*
 * Connects the main window's Statistics menu to a statistics window created on first use, connects
 * Print Game Stats to the shared print path, and fills the window's updateStatistics hook with the
 * season update. A StatisticsMenu object, parented to the main window's widget, owns the
 * StatsWindow through a unique_ptr and goes with that widget. FindStatsWindow finds the holder
 * again by its object name, so the name set in the constructor and the one searched for must
 * match.
 */
#include "game/window/forms/stats_menu.h"

#include "game/engine/game.h"
#include "game/stats/print_jobs.h"
#include "game/stats/season_update.h"
#include "game/stats/stats_views.h"
#include "game/window/core/start_up.h"
#include "game/window/forms/main_window_services.h"
#include "game/window/forms/stats_printing.h"
#include "game/window/forms/stats_window.h"
#include "platform/dialogs.h"
#include "platform/form_builder.h"

#include <QAction>

#include <memory>

namespace game_forms {

namespace {

// Holds the statistics window for the main window it belongs to.
class StatisticsMenu : public QObject {
  public:
    explicit StatisticsMenu(MainWindowServices& window) : QObject(&window.widget()), main_(window) {
        setObjectName("StatisticsMenu");
    }
    StatsWindow& Window() {
        // Created only on the first request; later calls reuse the same window, so its controls
        // and drawing persist between openings.
        if (!stats_) stats_ = std::make_unique<StatsWindow>(main_.game(), main_);
        return *stats_;
    }
    // Unlike Window, never creates the window.
    StatsWindow* Existing() const { return stats_.get(); }

  private:
    MainWindowServices& main_;
    std::unique_ptr<StatsWindow> stats_;
};

void UpdateStatistics(MainWindowServices& window) {
    const SeasonUpdateResult result = UpdateSeasonStatistics(window.game());
    // A success shows the message and a failure shows the error; when the chosen text is empty no
    // box appears.
    const std::string& text = result.ok ? result.message : result.error;
    if (!text.empty())
        platform::DialogsOver(&window.widget()).MessageBox(text, UpdateStatisticsCaption);
}

} // namespace

void InstallStatisticsMenu(MainWindowServices& window) {
    auto* menu = new StatisticsMenu(window);
    // Each opener's menu item name comes from its view setup, and the lambda captures the opener
    // by value so each action opens its own view.
    for (StatsOpener opener :
         {StatsOpener::TeamCumulative, StatsOpener::Standings, StatsOpener::Leaders,
          StatsOpener::VisitorStats, StatsOpener::HomeStats, StatsOpener::GameSummary}) {
        QObject::connect(platform::FindAction(&window.widget(), ViewSetup(opener).menuItem),
                         &QAction::triggered, menu,
                         [menu, opener] { menu->Window().Open(opener); });
    }
    QObject::connect(platform::FindAction(&window.widget(), "mnuPrint"), &QAction::triggered, menu,
                     [&window] {
                         // The lambdas hold a reference to window, so window must outlive these
                         // actions.
                         PrintStatistics(window, &window.widget(),
                                         [&window](StatsSurface& printer, std::string*) {
                                             PrintGameStatsJob(window.game(), printer);
                                             // This job never reports a read error, so only a
                                             // printer failure can raise a box for this item.
                                             return true;
                                         });
                     });
    window.updateStatistics = [&window] { UpdateStatistics(window); };
}

StatsWindow* FindStatsWindow(const MainWindowServices& window) {
    // The holder has no meta-object of its own: it is found by its name.
    QObject* holder =
        window.widget().findChild<QObject*>("StatisticsMenu", Qt::FindDirectChildrenOnly);
    // The cast relies on the only direct child with this name being the StatisticsMenu holder.
    return holder ? static_cast<StatisticsMenu*>(holder)->Existing() : nullptr;
}

} // namespace game_forms
