#pragma once
// Printing texts placed in character cells. The print dialog (through DialogsOver(), so
// tests script it) chooses a printer or a PDF file; then texts are drawn at columns and lines
// of 1/12 x 1/6 inch from the top left of the printable area, page after page, in the printer's
// plain font. A failure of the printer is kept, not thrown: the caller asks afterwards.

#include <memory>
#include <string>

class QPainter;
class QPrinter;
class QWidget;

namespace platform {

class CellPrinter {
  public:
    CellPrinter();
    ~CellPrinter();
    CellPrinter(const CellPrinter&) = delete;
    CellPrinter& operator=(const CellPrinter&) = delete;

    // Shows the print dialog for a document of the given name. False when the user cancelled:
    // nothing is printed. With no printer installed the PDF output is chosen beforehand. The
    // dialog opens over owner's window.
    bool Choose(const std::string& documentName, QWidget* owner = nullptr);

    // Opens the chosen printer or file; false, with the error kept, when it cannot be opened.
    // The first output opens it too. The first page takes the first text: no blank page leads.
    bool Begin();

    void DrawText(int column, int line, const std::string& text);
    void NewPage();
    // Ends the document and hands it over. False when the job failed at any point.
    bool Finish();

    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }

  private:
    void Fail(const std::string& why);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    bool started_ = false;
    bool failed_ = false;
    std::string error_;
};

} // namespace platform
