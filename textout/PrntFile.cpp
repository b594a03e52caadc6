#include "textout/PrntFile.h"

#include "platform/GuiSetup.h"
#include "platform/Printing.h"
#include "platform/Twips.h"
#include "platform/files.h"
#include "textout/printfile.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <new>

namespace zen {

namespace {

// The hourglass pointer until Restore or the end of the object's life.
struct Hourglass {
    bool on = true;
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { Restore(); }
    void Restore() {
        if (on)
            QApplication::restoreOverrideCursor();
        on = false;
    }
};

QFont ButtonFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

const QString kWarningTitle = QStringLiteral("Warning!");

} // namespace

PrntFile::PrntFile(Context& ctx, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      textLimit(kMaxPrintTextChars), c(ctx) {
    setObjectName(QStringLiteral("PrntFile"));
    setWindowTitle(QStringLiteral("Data To Be Printed"));
    InstallFontSubstitutions();
    setFixedSize(Twips(9480), Twips(6795));

    RichtxtContent = new QTextEdit(this);
    RichtxtContent->setObjectName(QStringLiteral("RichtxtContent"));
    RichtxtContent->setAcceptRichText(false);
    RichtxtContent->setLineWrapMode(QTextEdit::NoWrap);
    RichtxtContent->setGeometry(TwipsRect(120, 120, 9240, 6060));
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPointSizeF(9);
    fixed.setStyleHint(QFont::TypeWriter);
    RichtxtContent->setFont(fixed);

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

    printerSetUp = [] { return !QPrinterInfo::defaultPrinter().isNull(); };
}

void PrntFile::ShowPreview() {
    Form_Load();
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
    QString pdfPath;
    if (!printerSetUp || !printerSetUp()) {
        pdfPath = c.AppFile(QStringLiteral("\\PRNTFILE.PDF"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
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
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const PrinterInches inch = SetPrinterInches(printer, painter);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(PrintFontPoints(PrintFontClass));
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), painter.device());

    // Lines follow one another at the font's line height from the top of the
    // printable area; a page holds as many as fit.
    const double lineInches = inch.ToInchesY(metrics.height());
    const double pageInches = printer.pageRect(QPrinter::Inch).height();
    const long linesThatFit =
        std::max(1L, static_cast<long>(std::floor(pageInches / lineInches + 1e-9)));
    const QList<QStringList> pages = PrintedPages(lines, c.chart.Option(30), linesThatFit);

    bool ok = true;
    for (qsizetype p = 0; p < pages.size() && ok; ++p) {
        if (p > 0)
            ok = printer.newPage();
        for (qsizetype r = 0; r < pages[p].size() && ok; ++r) {
            const QPointF top = inch.ToDevice(0, r * lineInches);
            painter.drawText(QPointF(top.x(), top.y() + metrics.ascent()), pages[p][r]);
        }
    }
    ok = painter.end() && ok;
    return ok && printer.printerState() != QPrinter::Error;
}

void PrntFile::btnCancel_Click() { hide(); }

} // namespace zen
