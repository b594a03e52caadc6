#pragma once
// The Print command of the picture windows (chart wheel, dial): the choice of
// a full page or a half page, the default printer or, where none is set up, a
// PDF file in the program folder, and what the user is told afterwards.
//
// A full page draws the picture on the printer page through the window's
// own drawing routine; a half page redraws the window's image for paper
// (the window maximised) and prints that image at the top of the page.

#include <QString>
#include <functional>

class QImage;
class QPrinter;
class QWidget;

namespace zen {
struct Context;
class Surface;

// The print code of a picture window: its full page, its half page and its
// Print command, written once for the chart wheel and the dial.
class PicturePrint {
public:
    // `printing`: set while a full page is drawn on the printer; `halfPage`:
    // set while the half page's image is redrawn. `docName`: the print job's
    // name. `pdfFile`: "\NAME.PDF" of the program folder; without a printer
    // each print goes to a new file named after it (NAME.PDF, NAME2.PDF ...).
    // `noun`: what the messages call the picture ("chartwheel", "dial").
    // `paint`: the window's drawing routine, which draws on PrinterSurface()
    // while that is set and otherwise on the window's kept image, `image`.
    // `backToNormal` runs once the window is back in the normal state
    // (computes its radius again and redraws).
    PicturePrint(QWidget* window, int& printing, int& halfPage, QString docName, QString pdfFile,
                 QString noun, std::function<void()> paint, std::function<const QImage&()> image,
                 std::function<void()> backToNormal);

    // The printer page's surface while a full page is drawn, otherwise null.
    Surface* PrinterSurface() const { return printerSurface_; }

    // The full page: the printing flag set while the drawing routine draws on
    // a surface on the printer, with the window maximised. False when the
    // printer could not start or failed.
    bool FullPage(QPrinter& printer);
    // The half page: the half-page flag set and the printing flag cleared
    // while the drawing routine redraws the window maximised; then the kept
    // image printed. False when the printer could not start or failed.
    bool HalfPage(QPrinter& printer);

    // Asks "Click 'YES' for full page chartwheel. Click 'NO' for half page
    // chartwheel." (Yes/No/Cancel, Cancel the default), prints the page
    // chosen, returns the window to the normal state, and tells a failure or,
    // without a printer, the PDF file's path.
    void Run(Context& c, bool printerSetUp);

private:
    QWidget* window_;
    int& printing_;
    int& halfPage_;
    QString docName_, pdfFile_, noun_;
    std::function<void()> paint_;
    std::function<const QImage&()> image_;
    std::function<void()> backToNormal_;
    Surface* printerSurface_ = nullptr;
};

} // namespace zen
