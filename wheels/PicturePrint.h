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

// The full page: `printing` set while `paint` draws on a surface on the
// printer, with `window` maximised. False when the printer could not start
// or failed.
bool PrintFullPicturePage(QPrinter& printer, QWidget* window, int& printing,
                          const std::function<void(Surface&)>& paint);

// The half page: `halfPage` set and `printing` cleared while `paint` redraws
// the window maximised; then `image` printed. False when the printer could
// not start or failed.
bool PrintHalfPicturePage(QPrinter& printer, QWidget* window, int& halfPage, int& printing,
                          const std::function<void()>& paint,
                          const std::function<const QImage&()>& image);

struct PicturePrintCommand {
    QString docName; // the print job's name
    // "\NAME.PDF" of the program folder: without a printer each print goes to
    // a new file named after it (NAME.PDF, NAME2.PDF ...).
    QString pdfFile;
    QString noun; // what the messages call the picture: "chartwheel", "dial"
    std::function<bool(QPrinter&)> fullPage, halfPage;
    // Runs once the window is back in the normal state (computes its radius
    // again and redraws).
    std::function<void()> backToNormal;
};

// Asks "Click 'YES' for full page chartwheel. Click 'NO' for half page
// chartwheel." (Yes/No/Cancel, Cancel the default), prints the page chosen,
// returns `window` to the normal state, and tells a failure or, without a
// printer, the PDF file's path.
void RunPicturePrint(Context& c, QWidget* window, const PicturePrintCommand& command,
                     bool printerSetUp);

} // namespace zen
