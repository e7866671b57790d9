/*
 * Prints text placed in character cells. Choose makes a fresh printer and runs the print dialog;
 * when no printer is installed, output goes to a PDF file in the working folder. The painter
 * starts lazily in Begin, on the first DrawText, NewPage or Finish, and Finish ends it. Fail keeps
 * only the first error, and after a failure the other calls do nothing.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {
// The printer's plain font, of the screen's size against the cells, so that texts keep to
// their cells on paper as they do on the screen.
QFont PrinterFont() {
    QFont font(QString::fromStdString(SubstituteFamily("Arial")));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
} // namespace

CellPrinter::CellPrinter() = default;

CellPrinter::~CellPrinter() {
    // A job left unfinished is abandoned, not printed half. The PDF output cannot be aborted:
    // its half-written file is removed instead.
    if (painter_ && painter_->isActive()) {
        const bool aborted = printer_->abort();
        painter_->end();
        if (!aborted && printer_->outputFormat() == QPrinter::PdfFormat)
            QFile::remove(printer_->outputFileName());
    }
}

bool CellPrinter::Choose(const std::string& documentName, QWidget* owner) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(QString::fromStdString(documentName));
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(
            QDir::current().absoluteFilePath(QString::fromStdString(documentName) + ".pdf"));
    }
    // These are reset for each job, so choosing again starts without the last job's failure.
    started_ = failed_ = false;
    error_.clear();
    return DialogsOver(owner).PrintDialog(*printer_);
}

void CellPrinter::Fail(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    error_ = why;
}

bool CellPrinter::Begin() {
    // Once started, a repeated call only reports whether the start succeeded and no error has
    // followed.
    if (started_) return !failed_;
    started_ = true;
    if (!printer_) {
        Fail("no printer was chosen");
        return false;
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        const QString file = printer_->outputFileName();
        Fail(file.isEmpty() ? "the printer \"" + printer_->printerName().toStdString() +
                                  "\" could not be opened"
                            : "the file \"" + file.toStdString() + "\" could not be written");
        return false;
    }
    painter_->setFont(PrinterFont());
    painter_->setPen(Qt::black);
    return true;
}

void CellPrinter::DrawText(int column, int line, const std::string& text) {
    if (text.empty() || !Begin()) return;
    const double x = column * printer_->resolution() / 12.0;
    const double y = line * printer_->resolution() / 6.0;
    const QFontMetricsF metrics(painter_->font(), printer_.get());
    // drawText places the baseline, so adding the ascent puts the top of the text at the top of
    // the cell.
    painter_->drawText(QPointF(x, y + metrics.ascent()), QString::fromStdString(text));
}

void CellPrinter::NewPage() {
    if (!Begin()) return;
    if (!printer_->newPage()) Fail("the printer could not start a new page");
}

bool CellPrinter::Finish() {
    // This calls Begin, so a job with no text still opens the painter before it is ended.
    if (Begin()) {
        if (!painter_->end() || printer_->printerState() == QPrinter::Error)
            Fail("the printer reported an error");
    }
    return !failed_;
}

} // namespace platform
