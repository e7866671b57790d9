// The cell printer: the print dialog (Qt's offers its PDF output; scripted in tests), texts at
// their cells on PDF pages, a document that starts with its first text, and failures kept for
// the caller.
#include "platform/dialogs.h"
#include "platform/printer.h"

#include "qt_test_support.h"
#include "test_files.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <regex>

using namespace platform;

namespace {

// Asks the shell whether pdftotext can be found; the first printer test is skipped without it.
bool HavePdfTools() {
    return std::system("command -v pdftotext > /dev/null 2>&1") == 0;
}

// Each word of the PDF with its page (from 1) and the left and top of its box, in points.
struct Word {
    int page;
    double left, top;
};
// Runs pdftotext -bbox into an HTML file beside the PDF and reads each word's left and top; a
// failed run gives an empty map.
std::map<std::string, Word> PdfWords(const std::string& pdf) {
    const std::string html = pdf + ".html";
    std::map<std::string, Word> words;
    if (std::system(("pdftotext -bbox '" + pdf + "' '" + html + "'").c_str()) != 0) return words;
    const std::string text = Slurp(html);
    const std::regex page("<page "),
        word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    int pageNumber = 0;
    std::size_t at = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
        const std::size_t pos = static_cast<std::size_t>(it->position());
        // Counts each '<page ' tag that starts before this word, moving at past it so none is
        // counted twice; the first word thus gets page 1.
        for (std::size_t p; (p = text.find("<page ", at)) != std::string::npos && p < pos;
             at = p + 1)
            ++pageNumber;
        // A word that appears twice keeps its last place.
        words[(*it)[3]] = {pageNumber, std::stod((*it)[1]), std::stod((*it)[2])};
    }
    return words;
}

// pdftotext ends each page with a form feed, so their count is the page count; -1 when the tool
// fails.
int PdfPageCount(const std::string& pdf) {
    const std::string text = pdf + ".txt";
    if (std::system(("pdftotext '" + pdf + "' '" + text + "'").c_str()) != 0) return -1;
    const std::string all = Slurp(text);
    return static_cast<int>(std::count(all.begin(), all.end(), '\f'));
}

} // namespace

TEST(CellPrinter, TextsStandAtTheirCellsPageAfterPage) {
    if (!HavePdfTools()) GTEST_SKIP() << "pdftotext is not installed";
    TempDir dir("vud_cell_printer");
    const std::string pdf = dir.path("cells.pdf");
    TestDialogs dialogs;
    // The scripted print dialog will answer with this file.
    dialogs.ChoosePrintFile(pdf);
    CellPrinter printer;
    // Choose shows exactly one dialog, a print dialog with the given caption.
    ASSERT_TRUE(printer.Choose("Cells"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Print);
    EXPECT_EQ(dialogs.shown()[0].caption, "Cells");

    printer.DrawText(0, 0, "Origin");
    printer.DrawText(12, 6, "OneInch"); // a column is 1/12 inch, a line 1/6 inch
    printer.DrawText(24, 6, "");        // draws nothing
    printer.NewPage();
    printer.DrawText(6, 3, "Second");
    EXPECT_TRUE(printer.Finish());
    EXPECT_FALSE(printer.failed());

    EXPECT_EQ(PdfPageCount(pdf), 2); // the first page holds the first text: no empty page
    const auto words = PdfWords(pdf);
    ASSERT_TRUE(words.count("Origin") && words.count("OneInch") && words.count("Second"));
    const Word origin = words.at("Origin"), inch = words.at("OneInch"), second = words.at("Second");
    EXPECT_EQ(origin.page, 1);
    EXPECT_EQ(inch.page, 1);
    EXPECT_EQ(second.page, 2);
    // Twelve columns at 1/12 inch and six lines at 1/6 inch are each one inch, 72 points.
    EXPECT_NEAR(inch.left - origin.left, 72.0, 0.5);
    EXPECT_NEAR(inch.top - origin.top, 72.0, 0.5);
    // Six columns and three lines are half an inch, 36 points.
    EXPECT_NEAR(second.left - origin.left, 36.0, 0.5);
    EXPECT_NEAR(second.top - origin.top, 36.0, 0.5);
}

TEST(CellPrinter, CancelPrintsNothingAndAFailureIsKept) {
    TempDir dir("vud_cell_printer_failures");
    TestDialogs dialogs;
    {
        dialogs.CancelPrint();
        CellPrinter printer;
        EXPECT_FALSE(printer.Choose("Cancelled"));
    }
    // The folder does not exist, so writing the file fails.
    const std::string pdf = dir.path("missing folder/out.pdf");
    dialogs.ChoosePrintFile(pdf);
    CellPrinter printer;
    ASSERT_TRUE(printer.Choose("Failing"));
    printer.DrawText(0, 0, "Lost");
    printer.NewPage();
    printer.DrawText(0, 0, "Lost too");
    // Both pages were lost, the failure stays readable after Finish, and the message names the
    // file.
    EXPECT_FALSE(printer.Finish());
    EXPECT_TRUE(printer.failed());
    EXPECT_EQ(printer.error(), "the file \"" + pdf + "\" could not be written");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(CellPrinter, AnUnfinishedJobIsAbandoned) {
    TempDir dir("vud_cell_printer_abandoned");
    const std::string pdf = dir.path("abandoned.pdf");
    TestDialogs dialogs;
    dialogs.ChoosePrintFile(pdf);
    {
        CellPrinter printer;
        ASSERT_TRUE(printer.Choose("Abandoned"));
        printer.DrawText(0, 0, "Half");
    } // no Finish: nothing is handed over
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(QtDialogs, ThePrintDialogOffersPdfAndEscapeCancels) {
    QtDialogs dialogs;
    bool offersPdf = false;
    // The timer runs inside the modal loop that PrintDialog opens below, looking every 10 ms for
    // the dialog and giving up after 500 empty tries, about 5 seconds.
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, &offersPdf] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            if (++*tries > 500) poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        // Any combo box entry containing PDF counts as the PDF output.
        for (auto* combo : dialog->findChildren<QComboBox*>())
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i).contains("PDF")) offersPdf = true;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &press);
        // The guarded pointer turns null if the dialog is deleted; if Escape has not closed it
        // within 3 seconds the test fails and the dialog is rejected so PrintDialog can return.
        QPointer<QWidget> guarded(dialog);
        QTimer::singleShot(3000, [guarded] {
            if (!guarded || !guarded->isVisible()) return;
            ADD_FAILURE() << "the print dialog did not close";
            if (auto* d = qobject_cast<QDialog*>(guarded.data())) d->reject();
        });
    });
    poll->start();
    QPrinter printer;
    // Escape cancels, so PrintDialog returns false.
    EXPECT_FALSE(dialogs.PrintDialog(printer));
    EXPECT_TRUE(offersPdf);
}
