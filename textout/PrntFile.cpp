#include "textout/PrntFile.h"

#include "chart/optionnumbers.h"
#include "platform/GuiSetup.h"
#include "platform/PrinterTarget.h"
#include "platform/Printing.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "platform/files.h"
#include "textout/printfile.h"

#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <new>

namespace zen {

namespace {

QFont ButtonFont() { return DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

const QString kWarningTitle = QStringLiteral("Warning!");

// The longest page that the pitch of the lines is fitted to; a longer page
// of option 30 lines prints at the font's height over several sheets.
constexpr float kMaxPrintPageLines = 10000;

} // namespace

PrntFile::PrntFile(Context& ctx, QWidget* owner)
    : QWidget(owner, FixedWindowFlags(Qt::Window)), textLimit(kMaxPrintTextChars), c(ctx) {
    SetUpFixedWindow(this, QStringLiteral("PrntFile"), QStringLiteral("Data To Be Printed"),
                     QSize(Twips(9480), Twips(6795)));

    RichtxtContent = new QTextEdit(this);
    RichtxtContent->setObjectName(QStringLiteral("RichtxtContent"));
    RichtxtContent->setAcceptRichText(false);
    RichtxtContent->setLineWrapMode(QTextEdit::NoWrap);
    RichtxtContent->setGeometry(TwipsRect(120, 120, 9240, 6060));
    RichtxtContent->setFont(DesignFont(QStringLiteral("Courier New"), 9));

    btnPrint = new QPushButton(QStringLiteral("Print"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setGeometry(TwipsRect(120, 6300, 1335, 375));
    btnPrint->setFont(ButtonFont());
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(TwipsRect(8025, 6300, 1335, 375));
    btnCancel->setFont(ButtonFont());
    Label1 = new QLabel(QStringLiteral("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipsRect(1575, 6360, 6330, 255));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(ButtonFont());

    connect(btnPrint, &QPushButton::clicked, this, &PrntFile::btnPrint_Click);
    connect(btnCancel, &QPushButton::clicked, this, &PrntFile::btnCancel_Click);

    printerSetUp = [] { return DefaultPrinterSetUp(); };
}

void PrntFile::ShowPreview() {
    Form_Load();
    // Opened over the window that asked for it, where the user moved it after.
    if (!isVisible())
        CentreWindowOn(this, parentWidget());
    show();
    raise();
    activateWindow();
}

void PrntFile::Form_Load() {
    PrintFontClass = 0;
    RichtxtContent->clear();
    LoadedPrintFile file = LoadPrintFile(c, textLimit);
    PrintFontClass = file.PrintFontClass;
    QString text = file.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A box that cannot take the text gets 50 characters less each time.
    for (;;) {
        try {
            RichtxtContent->setPlainText(text);
            break;
        } catch (const std::bad_alloc&) {
            c.MsgBox(QStringLiteral(
                         "Out of memory. I will print what I can. The remainder will be lost."),
                     Prompt::Critical, kWarningTitle);
            text.chop(std::min<qsizetype>(50, text.size()));
        }
    }
}

void PrntFile::btnPrint_Click() {
    Hourglass hourglass;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    const QString pdfPath =
        choosePrinter ? choosePrinter(printer)
                      : UseDefaultPrinter(printer, c.AppFile(QStringLiteral("\\PRNTFILE.PDF")),
                                          printerSetUp && printerSetUp());
    const QString target = pdfPath.isEmpty()
                               ? QStringLiteral("the printer ") + printer.printerName()
                               : QDir::toNativeSeparators(pdfPath);

    // The text as written back to the print file, one line end added. The
    // print is made from these lines, which are what the file holds.
    const QStringList lines = PrintTextLines(RichtxtContent->toPlainText());
    WriteTextLines(PrintFilePath(c), lines);

    if (!PrintLines(printer, lines)) {
        // The preview stays open, so that the text is not lost.
        hourglass.Restore();
        c.MsgBox(QStringLiteral("The text could not be printed to ") + target + ".",
                 Prompt::Critical, kWarningTitle);
        return;
    }
    hide();
    hourglass.Restore();
    if (!pdfPath.isEmpty())
        c.MsgBox(QStringLiteral("No printer is set up. The text was printed to the file ") +
                     target + ".",
                 Prompt::Information, QStringLiteral("Information"));
}

bool PrntFile::PrintLines(QPrinter& printer, const QStringList& lines) {
    // A page of option 30 lines fills one sheet; without counted page
    // breaks the lines keep the font's height. A page holds as many lines as
    // fit on a sheet.
    const QFont font = PrinterTextFont(PrintFontPoints(PrintFontClass));
    const float perPage = c.chart.Option(kOptionPrintPageLines);
    const long sheetLines =
        perPage >= 1 && perPage <= kMaxPrintPageLines && perPage == std::floor(perPage)
            ? long(perPage)
            : 0;
    const QList<QStringList> pages =
        PrintedPages(lines, perPage, LinesPerSheet(printer, font, sheetLines));
    return PrintTextPages(printer, pages, font, sheetLines);
}

void PrntFile::btnCancel_Click() { hide(); }

} // namespace zen
