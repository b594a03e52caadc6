// The prints as sheets of paper: the PDF files that the report window, the
// print preview, the chart wheel and the dial write are read back with
// poppler's tools (pdfinfo, pdftotext, pdftoppm), on A4 and on letter paper:
// one report page on one sheet with its footer at its foot, circles printed
// round and inside the printable area, and a new file for every print.
#include "chart_windows.h"
#include "dial90/Wheels90.h"
#include "fixture.h"
#include "platform/PrinterTarget.h"
#include "shell/Zenolith.h"
#include "textout/PrntFile.h"
#include "textout/Report.h"
#include "textout/printfile.h"
#include "textout/reportstore.h"
#include "wheels/Wheels.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace zen;
using zen::test::TempApp;

namespace {

// ---- Reading a PDF back ----

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " did not run (poppler-utils installed?): "
                      << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

int Sheets(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(Run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A word of a sheet, in points from the paper's top-left corner.
struct Word {
    QString text;
    double left, top, right, bottom;
};
struct Sheet {
    double width = 0, height = 0; // the paper, in points
    std::vector<Word> words;
    // The word `text` (the first such), or nullptr.
    const Word* find(const QString& text) const {
        for (const Word& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }
    double lowest() const {
        double y = 0;
        for (const Word& w : words)
            y = std::max(y, w.bottom);
        return y;
    }
};

std::vector<Sheet> Words(const QString& pdf) {
    std::vector<Sheet> sheets;
    const QString html = Run("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                       "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            sheets.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!sheets.empty()) {
            sheets.back().words.push_back({m.captured(7), m.captured(3).toDouble(),
                                           m.captured(4).toDouble(), m.captured(5).toDouble(),
                                           m.captured(6).toDouble()});
        }
    }
    return sheets;
}

// The first sheet drawn at `dpi` without smoothing: ink is any pixel that
// is not white.
QImage Raster(const QString& pdf, int dpi) {
    const QString base = pdf + "-raster";
    Run("pdftoppm", {"-r", QString::number(dpi), "-aa", "no", "-aaVector", "no", "-singlefile",
                     "-png", pdf, base});
    return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
}

bool Ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 250; }

// The bounding box of the connected piece of ink (8 neighbours) that spans
// the widest box: the outer circle of a wheel or dial, with the spokes and
// rings joined to it.
QRect WidestPiece(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<char> seen(std::size_t(w) * h, 0);
    QRect widest;
    std::vector<QPoint> stack;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[std::size_t(y0) * w + x0] || !Ink(image, x0, y0))
                continue;
            int l = x0, r = x0, t = y0, b = y0;
            stack.assign(1, QPoint(x0, y0));
            seen[std::size_t(y0) * w + x0] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                l = std::min(l, p.x()), r = std::max(r, p.x());
                t = std::min(t, p.y()), b = std::max(b, p.y());
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h)
                            continue;
                        char& s = seen[std::size_t(y) * w + x];
                        if (!s && Ink(image, x, y)) {
                            s = 1;
                            stack.emplace_back(x, y);
                        }
                    }
            }
            const QRect piece(QPoint(l, t), QPoint(r, b));
            if (piece.width() > widest.width())
                widest = piece;
        }
    return widest;
}

// The height over the width of the outer circle inside `box` (the widest
// piece): the ink nearest to the box's radius on 720 rays from its centre,
// fitted by least squares with an ellipse of upright axes, A x^2 + B y^2 +
// C x + D y = 1; the points more than two pixels off the first fit (labels
// that touch the circle) are left out of the second.
double CircleShape(const QImage& image, const QRect& box) {
    const double cx = box.center().x(), cy = box.center().y();
    const double r0 = std::min(box.width(), box.height()) / 2.0;
    std::vector<QPointF> points;
    for (int k = 0; k < 720; ++k) {
        const double a = k * M_PI / 360, ux = std::cos(a), uy = std::sin(a);
        double best = -1;
        for (double r = 0.9 * r0; r <= 1.1 * r0; r += 0.5) {
            const int x = int(std::lround(cx + r * ux)), y = int(std::lround(cy + r * uy));
            if (image.valid(x, y) && Ink(image, x, y) &&
                (best < 0 || std::fabs(r - r0) < std::fabs(best - r0)))
                best = r;
        }
        if (best > 0)
            points.emplace_back(best * ux / r0, best * uy / r0);
    }
    double shape = 0;
    std::vector<QPointF> used = points;
    for (int pass = 0; pass < 2; ++pass) {
        // Normal equations of the four coefficients.
        double m[4][5] = {};
        for (const QPointF& p : used) {
            const double row[4] = {p.x() * p.x(), p.y() * p.y(), p.x(), p.y()};
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j)
                    m[i][j] += row[i] * row[j];
                m[i][4] += row[i];
            }
        }
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (j != i) {
                    const double f = m[j][i] / m[i][i];
                    for (int k = 0; k < 5; ++k)
                        m[j][k] -= f * m[i][k];
                }
        const double A = m[0][4] / m[0][0], B = m[1][4] / m[1][1];
        const double C = m[2][4] / m[2][2], D = m[3][4] / m[3][3];
        shape = std::sqrt(A / B);
        // The fitted radius along each point's ray from the fitted centre.
        const double ex = -C / (2 * A), ey = -D / (2 * B);
        const double g = 1 + C * C / (4 * A) + D * D / (4 * B);
        used.clear();
        for (const QPointF& p : points) {
            const double dx = p.x() - ex, dy = p.y() - ey, d = std::hypot(dx, dy);
            const double fitted = std::sqrt(g / (A * dx * dx / (d * d) + B * dy * dy / (d * d)));
            if (std::fabs(d - fitted) * r0 <= 2)
                used.push_back(p);
        }
        if (used.size() < 100)
            break;
    }
    return shape;
}

// The box of all ink.
QRect AllInk(const QImage& image) {
    int l = image.width(), r = -1, t = image.height(), b = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image, x, y)) {
                l = std::min(l, x), r = std::max(r, x);
                t = std::min(t, y), b = std::max(b, y);
            }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
};
const Paper kPapers[] = {{"A4", QPageSize::A4}, {"letter", QPageSize::Letter}};

// A printer set to write `pdf` on `paper`, with Qt's margins.
void ToPdf(QPrinter& printer, const QString& pdf, const Paper& paper) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(paper.id));
}

// ---- Reports and the print preview ----

struct PrintedText : ::testing::Test {
    TempApp app;
    Context& c = app.c;

    void SetUp() override {
        // The shipped page layout: 66-line pages, 56 body lines, 3 top lines.
        c.chart.OptionValues[kOptionReportPageLines] = 66;
        c.chart.OptionValues[kOptionReportFootLines] = 10;
        c.chart.OptionValues[kOptionReportTopLines] = 3;
    }
};

TEST_F(PrintedText, OneReportPageOnOneSheetWithItsFooterAtItsFoot) {
    // Page 1 holds lines 0..55, each later page 53 lines; 180 lines and the
    // spare one make 4 pages.
    ClearReport(c);
    for (int i = 0; i < 180; ++i) {
        c.chart.OutLine = QStringLiteral("line%1").arg(i);
        AddReportLine(c);
    }
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        const QString pdf = app.path(QStringLiteral("report-%1.pdf").arg(paper.name));
        QMarginsF margins;
        Report* r = ShowReport(c);
        r->choosePrinter = [&](QPrinter& printer) {
            ToPdf(printer, pdf, paper);
            margins = printer.pageLayout().marginsPoints();
            return pdf;
        };
        r->btnPrint->click();
        r->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(Sheets(pdf), 4);
        const std::vector<Sheet> sheets = Words(pdf);
        ASSERT_EQ(sheets.size(), 4u);
        // The first and last body lines of each page are on its sheet.
        const struct {
            const char *first, *last;
        } bodies[] = {{"line0", "line55"},
                      {"line56", "line108"},
                      {"line109", "line161"},
                      {"line162", "line179"}};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k + 1);
            const Sheet& s = sheets[k];
            EXPECT_NE(s.find(bodies[k].first), nullptr);
            EXPECT_NE(s.find(bodies[k].last), nullptr);
            if (k == 0) {
                // The first line stands at the top of the printable area.
                ASSERT_NE(s.find("line0"), nullptr);
                EXPECT_NEAR(s.find("line0")->top, margins.top(), 4);
                continue;
            }
            // The footer "Page n", 61st line of the 66: the lowest text, on
            // the page's own sheet, at its foot and inside the printable area.
            const Word* page = s.find("Page");
            const Word* number = s.find(QString::number(k + 1));
            ASSERT_NE(page, nullptr);
            ASSERT_NE(number, nullptr);
            EXPECT_NEAR(number->bottom, page->bottom, 1);
            EXPECT_EQ(page->bottom, s.lowest());
            const double printable = s.height - margins.top() - margins.bottom();
            const double footerTop = margins.top() + 60 * printable / 66;
            EXPECT_NEAR(page->top, footerTop, 4);
            EXPECT_LE(page->bottom, s.height - margins.bottom());
        }
    }
}

TEST_F(PrintedText, APreviewPageOfPrintPageLinesOnOneSheet) {
    c.chart.OptionValues[kOptionPrintPageLines] = 60;
    c.chart.OptionValues[kOptionPrintLongLine] = 80;
    c.chart.OptionValues[kOptionPrintLongerLine] = 96;
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("row%1").arg(i);
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        ASSERT_TRUE(WritePrintFile(c, lines, lines.size() - 1));
        PrntFile preview(c);
        preview.ShowPreview();
        const QString pdf = app.path(QStringLiteral("preview-%1.pdf").arg(paper.name));
        preview.choosePrinter = [&](QPrinter& printer) {
            ToPdf(printer, pdf, paper);
            return pdf;
        };
        preview.btnPrint->click();
        // 60, 60 and 30 lines (and the empty lines of the write-back).
        EXPECT_EQ(Sheets(pdf), 3);
        const std::vector<Sheet> sheets = Words(pdf);
        ASSERT_EQ(sheets.size(), 3u);
        const char* last[] = {"row60", "row120", "row150"};
        for (int k = 0; k < 3; ++k) {
            const Word* line = sheets[k].find(last[k]);
            ASSERT_NE(line, nullptr) << k;
            EXPECT_EQ(line->bottom, sheets[k].lowest()) << k;
        }
    }
}

// ---- Each print a new file ----

TEST(PrintFiles, ANewFileNamedAfterThePrint) {
    const struct {
        QStringList present;
        const char* chosen;
    } cases[] = {
        {{}, "WHEELS.PDF"},
        {{"WHEELS.PDF"}, "WHEELS2.PDF"},
        {{"WHEELS.PDF", "WHEELS2.PDF"}, "WHEELS3.PDF"},
        // After the highest, so that the numbers keep the order of the prints.
        {{"WHEELS.PDF", "WHEELS4.PDF"}, "WHEELS5.PDF"},
        {{"WHEELS7.PDF"}, "WHEELS8.PDF"},
        {{"wheels.pdf"}, "WHEELS2.PDF"},
        // Other names are no prints of this one.
        {{"DIAL90.PDF", "WHEELS.TXT", "WHEELSX.PDF"}, "WHEELS.PDF"},
        {{"WHEELS.PDF", "WHEELS1234567890.PDF"}, "WHEELS2.PDF"},
    };
    for (const auto& k : cases) {
        QTemporaryDir dir;
        for (const QString& name : k.present) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(NewPrintFilePath(dir.filePath("WHEELS.PDF")), dir.filePath(k.chosen))
            << k.present.join(",").toStdString();
    }
}

TEST_F(PrintedText, EveryReportPrintWritesANewFileAndSaysWhich) {
    ClearReport(c);
    c.chart.OutLine = "only line";
    AddReportLine(c);
    Report* r = ShowReport(c);
    QByteArray first;
    for (const char* name : {"REPORT.PDF", "REPORT2.PDF", "REPORT3.PDF"}) {
        app.prompt.shown.clear();
        // As without a printer.
        r->choosePrinter = [this](QPrinter& printer) {
            return UseDefaultPrinter(printer, app.path("REPORT.PDF"), false);
        };
        r->btnPrint->click();
        ASSERT_EQ(app.prompt.shown.size(), 1u) << name;
        EXPECT_EQ(app.prompt.shown[0].text,
                  "No printer is set up. The report was printed to the file " +
                      QDir::toNativeSeparators(app.path(name)) + ".");
        EXPECT_EQ(Sheets(app.path(name)), 1) << name;
        if (first.isEmpty())
            first = app.read("REPORT.PDF");
    }
    // The first print is still there as it was written.
    EXPECT_EQ(app.read("REPORT.PDF"), first);
    r->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- Wheels and dials ----

struct PrintedPicture : zen::test::ComputedChart {
    PrintedPicture() : ComputedChart({.name = "Print Test", .glyphFaces = true}) {}

    // Prints the picture on both papers and checks the sheet.
    void ExpectRoundAndInside(const char* what, const std::function<bool(QPrinter&)>& print) {
        constexpr int kDpi = 100;
        for (const Paper& paper : kPapers) {
            SCOPED_TRACE(std::string(what) + " on " + paper.name);
            const QString pdf = app.path(QStringLiteral("%1-%2.pdf").arg(what, paper.name));
            QPrinter printer(QPrinter::HighResolution);
            ToPdf(printer, pdf, paper);
            const QRectF printable = printer.pageLayout().paintRectPoints();
            ASSERT_TRUE(print(printer));
            const QImage sheet = Raster(pdf, kDpi);
            ASSERT_FALSE(sheet.isNull());

            // The outer circle: as wide as high, within a pixel or two.
            const QRect circle = WidestPiece(sheet);
            EXPECT_GT(circle.width(), 0.8 * printable.width() * kDpi / 72);
            EXPECT_NEAR(CircleShape(sheet, circle), 1.0, 0.005)
                << circle.width() << " x " << circle.height();
            // Every mark inside the printable area.
            const QRect ink = AllInk(sheet);
            const double dots = kDpi / 72.0;
            EXPECT_GE(ink.left(), printable.left() * dots - 1);
            EXPECT_GE(ink.top(), printable.top() * dots - 1);
            EXPECT_LE(ink.right(), printable.right() * dots + 1);
            EXPECT_LE(ink.bottom(), printable.bottom() * dots + 1);
        }
    }
};

TEST_F(PrintedPicture, WheelsPrintRoundInsideThePrintableArea) {
    press(main.get(), Qt::Key_F9); // the natal wheel
    Wheels* single = OpenWheelWindow(c);
    ASSERT_NE(single, nullptr);
    ExpectRoundAndInside("wheel", [&](QPrinter& p) { return single->PrintFullPage(p); });
    // The European single wheel prints at a larger radius.
    single->mnuCTEuropean_Click();
    ExpectRoundAndInside("european", [&](QPrinter& p) { return single->PrintFullPage(p); });
    single->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    press(main.get(), Qt::Key_F11); // transits vs natal
    Wheels* dual = OpenWheelWindow(c);
    ASSERT_NE(dual, nullptr);
    ExpectRoundAndInside("dual", [&](QPrinter& p) { return dual->PrintFullPage(p); });
}

TEST_F(PrintedPicture, DialsPrintRoundInsideThePrintableArea) {
    for (int key : {Qt::Key_F7, Qt::Key_F8}) { // natal; natal vs transit
        press(main.get(), key, Qt::ControlModifier);
        wheels_90* dial = OpenDialWindow(c);
        ASSERT_NE(dial, nullptr);
        ExpectRoundAndInside(key == Qt::Key_F7 ? "dial" : "dualdial",
                             [&](QPrinter& p) { return dial->PrintFullPage(p); });
        dial->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
