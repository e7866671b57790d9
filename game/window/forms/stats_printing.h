#pragma once
// The statistics print jobs on a real printer: the print dialog picks a printer or a PDF file,
// a cancel prints nothing, and a job the printer could not carry out is told in a box. The
// pages and the jobs (print_jobs.h) never see the difference.

#include "game/stats/page_output.h"

#include <functional>
#include <string>

class QWidget;
namespace platform {
class CellPrinter;
}

namespace game_forms {

class MainWindowServices;

// The printer as the pages' output. It lives as long as the program, so that
// ScreenState.StatsOutput may go on naming it after a job; between jobs it draws nothing.
class StatsPrinter : public StatsSurface {
  public:
    void DrawText(int column, int line, std::string_view text) override;
    void Clear() override {}
    void NewPage() override;
    void EndDocument() override;

    void Attach(platform::CellPrinter* job) { job_ = job; }

  private:
    platform::CellPrinter* job_ = nullptr;
};

StatsPrinter& TheStatsPrinter();

// The name of the printed document (and of the PDF file offered when no printer is installed).
inline constexpr const char* StatsDocumentName = "Statistics";

// A print job: job draws its pages on the printer it is given and returns false, with error,
// when a page could not read a file. Run inside the main window's guard; the dialogs open over
// owner, the window that prints. True when the document was handed to the printer.
bool PrintStatistics(MainWindowServices& main, QWidget* owner,
                     const std::function<bool(StatsSurface&, std::string*)>& job);

// What the box says when the printer failed.
std::string PrintFailureText(const std::string& why);

} // namespace game_forms
