/*
 * Prints a window's picture in one of two ways and then puts the window back. Run asks for the
 * size, sets up the printer and passes it to FullPage, which has the paint callback draw straight
 * onto the page, or to HalfPage, which paints first and then prints a scaled copy of the image.
 * printing_ and halfPage_ mark which is under way, so they are set before the window is maximized
 * and cleared before Run restores it.
 */
#include "wheels/PicturePrint.h"

#include "context/context.h"
#include "platform/GuiSetup.h"
#include "platform/PrinterTarget.h"
#include "wheels/PainterSurface.h"

#include <QDir>
#include <QPrinter>
#include <QWidget>
#include <utility>

namespace zen {

PicturePrint::PicturePrint(QWidget* window, int& printing, int& halfPage, QString docName,
                           QString pdfFile, QString noun, std::function<void()> paint,
                           std::function<const QImage&()> image, std::function<void()> backToNormal)
    : window_(window), printing_(printing), halfPage_(halfPage), docName_(std::move(docName)),
      pdfFile_(std::move(pdfFile)), noun_(std::move(noun)), paint_(std::move(paint)),
      image_(std::move(image)), backToNormal_(std::move(backToNormal)) {}

bool PicturePrint::FullPage(QPrinter& printer) {
    printing_ = 1;
    window_->showMaximized();
    bool ok = false;
    {
        PainterSurface s(&printer);
        if (s.IsActive()) {
            // The change of state redraws only later, if at all: the picture
            // goes onto the page here.
            printerSurface_ = &s;
            // printerSurface_ points at a local object, so it is set only around this call and
            // must not outlive the block.
            paint_();
            printerSurface_ = nullptr;
            ok = s.Finish();
        }
    }
    printing_ = 0;
    return ok;
}

bool PicturePrint::HalfPage(QPrinter& printer) {
    halfPage_ = 1;
    printing_ = 0;
    window_->showMaximized();
    // Painting must come before image_() is printed, or the page would show the earlier picture.
    paint_();
    const bool ok = PrintImagePage(printer, image_());
    halfPage_ = 0;
    return ok;
}

void PicturePrint::Run(Context& c, bool printerSetUp) {
    // Cancel leaves printed false: nothing is printed and no result is reported, but the window
    // still returns to its normal state.
    const int answer =
        c.MsgBox(QStringLiteral(
                     "Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel."),
                 Prompt::YesNoCancel | Prompt::Question | 512,
                 QStringLiteral("Full page or half page chartwheel"));
    Hourglass hourglass;
    bool printed = false, ok = true;
    QString pdfPath, target;
    if (answer == Prompt::Yes || answer == Prompt::No) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(docName_);
        // An empty path means a real printer; otherwise the output goes to that file, and the
        // final message names it.
        pdfPath = UseDefaultPrinter(printer, c.AppFile(pdfFile_), printerSetUp);
        target = pdfPath.isEmpty() ? QStringLiteral("the printer ") + printer.printerName()
                                   : QDir::toNativeSeparators(pdfPath);
        ok = answer == Prompt::Yes ? FullPage(printer) : HalfPage(printer);
        printed = true;
    }
    // Back to the normal state; as after any change of size, the window's
    // radius is computed again (a full-page print left the printer's) and
    // the picture redrawn, also where the state change itself resizes nothing.
    window_->showNormal();
    if (backToNormal_)
        backToNormal_();
    hourglass.Restore();
    if (!printed)
        return;
    // Failure is tested first, so a PDF file that failed is not announced as printed.
    if (!ok)
        c.MsgBox(QStringLiteral("The ") + noun_ + QStringLiteral(" could not be printed to ") +
                     target + u'.',
                 Prompt::Critical, QStringLiteral("Warning!"));
    else if (!pdfPath.isEmpty())
        c.MsgBox(QStringLiteral("No printer is set up. The ") + noun_ +
                     QStringLiteral(" was printed to the file ") + target + u'.',
                 Prompt::Information, QStringLiteral("Information"));
}

} // namespace zen
