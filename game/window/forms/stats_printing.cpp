/*
 * Prints statistics through one program-wide StatsPrinter, which forwards page calls to a platform
 * printer only while a job is attached. PrintStatistics lets the user choose a printer and opens
 * it, attaches it, runs the job inside the engine guard and detaches it. It then reports a printer
 * failure or, failing that, a page's read error.
 */
#include "game/window/forms/stats_printing.h"

#include "game/window/core/start_up.h"
#include "game/window/forms/main_window_services.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace game_forms {

void StatsPrinter::DrawText(int column, int line, std::string_view text) {
    // With no job attached the calls are dropped, so pages may draw to the printer between jobs
    // without effect.
    if (job_) job_->DrawText(column, line, std::string(text));
}

void StatsPrinter::NewPage() {
    if (job_) job_->NewPage();
}

void StatsPrinter::EndDocument() {
    if (job_) job_->Finish();
}

StatsPrinter& TheStatsPrinter() {
    static StatsPrinter printer;
    return printer;
}

std::string PrintFailureText(const std::string& why) {
    return "The statistics could not be printed: " + why + ".";
}

bool PrintStatistics(MainWindowServices& main, QWidget* owner,
                     const std::function<bool(StatsSurface&, std::string*)>& job) {
    platform::CellPrinter printer;
    if (!printer.Choose(StatsDocumentName, owner)) return false; // cancelled: nothing happens
    // A printer that cannot be opened stops the job before a page reads anything.
    if (!printer.Begin()) {
        platform::DialogsOver(owner).MessageBox(PrintFailureText(printer.error()), ProgramCaption);
        return false;
    }
    StatsPrinter& output = TheStatsPrinter();
    output.Attach(&printer);
    std::string error;
    bool read = true;
    const bool ran = main.EnterEngine([&] { read = job(output, &error); });
    // Detached whether or not the guard ran the job, so the static printer never keeps a pointer
    // to this local CellPrinter after it is destroyed.
    output.Attach(nullptr);
    if (!ran) return false; // the guard has told it; the unfinished job is abandoned
    // Printer failure is checked first, so when both happen only the printer's box is shown.
    if (printer.failed()) {
        platform::DialogsOver(owner).MessageBox(PrintFailureText(printer.error()), ProgramCaption);
        return false;
    }
    // A page that fails with an empty error shows nothing, and the call still returns true.
    if (!read && !error.empty()) platform::DialogsOver(owner).MessageBox(error, ProgramCaption);
    return true;
}

} // namespace game_forms
