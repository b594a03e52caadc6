#include "wheels/PicturePrint.h"

#include "context/context.h"
#include "platform/GuiSetup.h"
#include "platform/PrinterTarget.h"
#include "wheels/PainterSurface.h"

#include <QDir>
#include <QPrinter>
#include <QWidget>

namespace zen {

bool PrintFullPicturePage(QPrinter& printer, QWidget* window, int& printing,
                          const std::function<void(Surface&)>& paint) {
    printing = 1;
    window->showMaximized();
    bool ok = false;
    {
        PainterSurface s(&printer);
        if (s.IsActive()) {
            // The change of state redraws only later, if at all: the picture
            // goes onto the page here.
            paint(s);
            ok = s.Finish();
        }
    }
    printing = 0;
    return ok;
}

bool PrintHalfPicturePage(QPrinter& printer, QWidget* window, int& halfPage, int& printing,
                          const std::function<void()>& paint,
                          const std::function<const QImage&()>& image) {
    halfPage = 1;
    printing = 0;
    window->showMaximized();
    paint();
    const bool ok = PrintImagePage(printer, image());
    halfPage = 0;
    return ok;
}

void RunPicturePrint(Context& c, QWidget* window, const PicturePrintCommand& command,
                     bool printerSetUp) {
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
        printer.setDocName(command.docName);
        pdfPath = UseDefaultPrinter(printer, c.AppFile(command.pdfFile), printerSetUp);
        target = pdfPath.isEmpty() ? QStringLiteral("the printer ") + printer.printerName()
                                   : QDir::toNativeSeparators(pdfPath);
        ok = answer == Prompt::Yes ? command.fullPage(printer) : command.halfPage(printer);
        printed = true;
    }
    // Back to the normal state; as after any change of size, the window's
    // radius is computed again (a full-page print left the printer's) and
    // the picture redrawn, also where the state change itself resizes nothing.
    window->showNormal();
    if (command.backToNormal)
        command.backToNormal();
    hourglass.Restore();
    if (!printed)
        return;
    if (!ok)
        c.MsgBox(QStringLiteral("The ") + command.noun +
                     QStringLiteral(" could not be printed to ") + target + u'.',
                 Prompt::Critical, QStringLiteral("Warning!"));
    else if (!pdfPath.isEmpty())
        c.MsgBox(QStringLiteral("No printer is set up. The ") + command.noun +
                     QStringLiteral(" was printed to the file ") + target + u'.',
                 Prompt::Information, QStringLiteral("Information"));
}

} // namespace zen
