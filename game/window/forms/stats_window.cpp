/*
 * Implements the statistics window. A StatsCanvas covering the window keeps the texts drawn in
 * character cells and repaints them. StatsWindow builds the controls from a table, connects them,
 * and sends each handler through Run, so the stats_views function runs inside the main window's
 * engine guard with the canvas as its surface. Open sets the controls for a view, shows the window
 * maximised and draws the view's page. Exit and the close box only hide the window and show the
 * main window.
 */
#include "game/window/forms/stats_window.h"

#include "game/engine/game.h"
#include "game/stats/print_jobs.h"
#include "game/window/core/start_up.h"
#include "game/window/forms/main_window_services.h"
#include "game/window/forms/stats_printing.h"
#include "game/window/forms/stats_window_table.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/form_builder.h"
#include "platform/geometry.h"
#include "platform/widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace game_forms {

using platform::FindControl;

// ---- The drawing surface ----

StatsCanvas::StatsCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("frmGameStatsSurface");
    // paintEvent fills the whole rectangle white each time, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(platform::DesignFont("Arial", 8.25, true));
}

void StatsCanvas::DrawText(int column, int line, std::string_view text) {
    // Empty texts are neither stored nor trigger a repaint.
    if (text.empty()) return;
    texts_.push_back({column, line, std::string(text)});
    // update schedules one repaint, so the many calls of a page coalesce instead of painting each
    // text.
    update();
}

void StatsCanvas::Clear() {
    texts_.clear();
    ++clearings_;
    update();
}

void StatsCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(0, 0, 255));
    painter.setFont(font());
    // A cell row gives the top of a line, and drawText takes a baseline, so the ascent is added: a
    // row at pixel 30 with an ascent of 13 draws at baseline 43.
    const int ascent = painter.fontMetrics().ascent();
    for (const Text& t : texts_)
        painter.drawText(platform::CellColumnToPixels(t.column),
                         platform::CellRowToPixels(t.line) + ascent,
                         QString::fromStdString(t.text));
}

// ---- The window ----

template <typename T> T* StatsWindow::Control(const char* name, int index) const {
    // Q_ASSERT checks only in debug builds; elsewhere a missing control comes back as nullptr.
    T* control = FindControl<T>(this, name, index);
    Q_ASSERT(control);
    return control;
}

StatsWindow::StatsWindow(Game& g, MainWindowServices& main) : g_(g), main_(main) {
    setObjectName("frmGameStats");
    setWindowTitle(ProgramCaption);
    canvas_ = new StatsCanvas(this); // first, so the controls stand over it
    platform::BuildForm(this, StatsWindowControls());
    ApplyStatsWindowDesign(this);
    resize(platform::TwipsToPixels(StatsWindowCheckWidth),
           platform::TwipsToPixels(StatsWindowCheckHeight));
    platform::InstallDefaultButton(this, Control<QPushButton>("cmdExit"));

    // activated fires only on a user's choice, so the programmatic reset to -1 in SetControls does
    // not run TeamChosen.
    connect(Control<QComboBox>("comTeamList"), &QComboBox::activated, this,
            [this](int item) { TeamChosen(item); });
    const struct {
        const char* name;
        TeamSeasonPage page;
    } pages[] = {{"cmdOffense", TeamSeasonPage::Offense},
                 {"cmdDefense", TeamSeasonPage::Defense},
                 {"cmdKicking", TeamSeasonPage::Kicking},
                 {"cmdSummary", TeamSeasonPage::Summary}};
    for (const auto& p : pages)
        connect(Control<QPushButton>(p.name), &QPushButton::clicked, this,
                [this, page = p.page] { SeasonPage(page); });
    for (int i = 0; i < StatsCategoryButtons; ++i)
        connect(Control<QRadioButton>("optCatagory", i), &QRadioButton::clicked, this,
                [this, i] { CategoryChosen(i); });
    connect(Control<QPushButton>("cmdPrint"), &QPushButton::clicked, this, [this] { Print(); });
    connect(Control<QPushButton>("cmdExit"), &QPushButton::clicked, this, [this] { Exit(); });
}

void StatsWindow::SetControls(const StatsViewSetup& view) {
    for (const char* name : view.shown) Control(name)->show();
    // Hiding comes after showing, so a name in both lists ends up hidden.
    for (const char* name : view.hidden) Control(name)->hide();
    if (view.printAt)
        platform::PlaceAtCell(Control("cmdPrint"), view.printAt->column, view.printAt->line);
    if (view.exitAt)
        platform::PlaceAtCell(Control("cmdExit"), view.exitAt->column, view.exitAt->line);
    if (view.refillTeamList) {
        auto* list = Control<QComboBox>("comTeamList");
        list->clear();
        for (const std::string& city : TeamListItems(g_.league))
            list->addItem(QString::fromStdString(city));
        list->setCurrentIndex(-1); // nothing chosen until the user picks a team
    }
    if (view.clearCategoryButtons) {
        for (int i = 0; i < StatsCategoryButtons; ++i)
            platform::ClearOptions({Control<QRadioButton>("optCatagory", i)});
    }
}

void StatsWindow::Open(StatsOpener opener) {
    const StatsViewSetup& view = ViewSetup(opener);
    SetControls(view);
    // The main window is hidden unless the view keeps it; Exit shows it again in every case.
    if (!view.mainWindowShown) main_.widget().hide();
    showMaximized();
    raise();
    activateWindow();
    // The page is drawn after the window is shown, so it lands on the canvas at its maximised
    // size.
    Run([this, opener](std::string* error) { return OpenStatsView(g_, opener, *canvas_, error); });
}

void StatsWindow::Exit() {
    hide();
    main_.widget().show();
}

void StatsWindow::TeamChosen(int item) {
    Run([this, item](std::string* error) { return ChooseStatsTeam(g_, item, *canvas_, error); });
}

void StatsWindow::SeasonPage(TeamSeasonPage page) {
    Run([this, page](std::string*) {
        ShowTeamSeasonPage(g_, page, *canvas_);
        return true;
    });
}

void StatsWindow::CategoryChosen(int category) {
    Run([this, category](std::string* error) {
        return ChooseLeaderCategory(g_, category, *canvas_, error);
    });
}

void StatsWindow::Print() {
    // Nothing happens when the current view, as recorded in the game's screen state, is not one
    // that prints.
    if (!ViewPrints(g_.screen.StatsView)) return;
    PrintStatistics(main_, this, [this](StatsSurface& printer, std::string* error) {
        return PrintStatsView(g_, printer, error);
    });
}

void StatsWindow::Run(const std::function<bool(std::string*)>& action) {
    std::string error;
    bool read = true;
    // If the guard does not run the action, read stays true and no box appears.
    main_.EnterEngine([&] { read = action(&error); });
    if (!read && !error.empty()) platform::DialogsOver(this).MessageBox(error, ProgramCaption);
}

// The close box is Exit: the window only hides.
void StatsWindow::closeEvent(QCloseEvent* event) {
    // The close is refused so the window survives for the menu holder to reuse.
    event->ignore();
    Exit();
}

void StatsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The canvas is kept covering the whole client area on every resize; created first, it stays
    // behind the controls.
    canvas_->setGeometry(rect());
}

} // namespace game_forms
