// The painter targets of the drawing surface: pixels of a drawn image,
// text cells, the printer to a PDF file, and the picture window's kept
// image.

#include "wheels/PainterSurface.h"
#include "wheels/PictureWindow.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace zen {
namespace {

QImage BlankImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::black);
    return image;
}

Rgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// Whether `colour` is at (x, y) or at one of its eight neighbours.
bool ColourNear(const QImage& image, QPointF p, Rgb colour) {
    const int px = int(std::floor(p.x())), py = int(std::floor(p.y()));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = px + dx, y = py + dy;
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                PixelAt(image, x, y) == colour)
                return true;
        }
    return false;
}

int PagesOf(const QString& pdfPath) {
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return int(text.count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

TEST(ImageSurface, BackgroundLineAndCircleAtTheirPixelsAndNothingOutside) {
    QImage image = BlankImage(400, 300);
    const Rgb silver = PaletteColor(7), red = PaletteColor(12), blue = PaletteColor(9);
    {
        PainterSurface s(&image, false);
        s.Scale(-300, 225, 300, -225);
        s.Clear(silver);
        s.Line(-300, 0, 300, 0, red);
        s.Circle(0, 0, 150, blue);
    }
    EXPECT_EQ(PixelAt(image, 5, 5), silver);
    EXPECT_EQ(PixelAt(image, 395, 295), silver);
    // The horizontal axis is device row 150; the circle's top is logical y 150,
    // device row 150 - 150 x 300 / 450 = 50.
    EXPECT_TRUE(ColourNear(image, {20, 150}, red));
    EXPECT_TRUE(ColourNear(image, {200, 50}, blue));
    EXPECT_TRUE(ColourNear(image, {300, 150 - 0.5}, blue) || ColourNear(image, {300, 150}, blue));
    // Off the line and the circle all is background.
    int stray = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5 - 200) / 100.0, dy = (y + 0.5 - 150) / 100.0;
            const double rr = std::sqrt(dx * dx + dy * dy);
            if (std::abs(y + 0.5 - 150) > 2 && std::abs(rr - 1) > 0.03 &&
                PixelAt(image, x, y) != silver)
                ++stray;
        }
    EXPECT_EQ(stray, 0);
}

TEST(ImageSurface, PieOutlineFollowsTheMappedPointsOnAStretchedWindow) {
    // Twice as wide as 4:3: the circle is an ellipse, and the pie's radii and
    // arc pass through the points that Line would map.
    QImage image = BlankImage(800, 300);
    const Rgb white = PaletteColor(15), navy = PaletteColor(1), lime = PaletteColor(10);
    PainterSurface s(&image, false);
    s.Scale(-300, 225, 300, -225);
    s.Clear(white);
    s.PieOutline(0, 0, 200, 0, 60, navy);
    s.FilledCircle(0, 0, 40, lime);
    s.Finish();
    auto polar = [&](double r, double a) {
        const double rad = a * 3.1415926535 / 180;
        return s.Map(r * std::cos(rad), r * std::sin(rad));
    };
    EXPECT_TRUE(ColourNear(image, polar(120, 0), navy));
    EXPECT_TRUE(ColourNear(image, polar(120, 60), navy));
    EXPECT_TRUE(ColourNear(image, polar(200, 30), navy));
    // Not filled, and nothing beyond the slice.
    EXPECT_EQ(PixelAt(image, int(polar(120, 30).x()), int(polar(120, 30).y())), white);
    EXPECT_EQ(PixelAt(image, int(polar(200, 120).x()), int(polar(200, 120).y())), white);
    EXPECT_EQ(PixelAt(image, int(polar(150, -30).x()), int(polar(150, -30).y())), white);
    // The hub is filled over the radii's inner ends.
    EXPECT_EQ(PixelAt(image, int(polar(20, 0).x()), int(polar(20, 0).y()) + 1), lime);
    EXPECT_EQ(PixelAt(image, int(polar(20, 30).x()), int(polar(20, 30).y())), lime);
}

TEST(ImageSurface, TextHangsFromItsCellTopLeftAndMeasuresInLogicalUnits) {
    QImage image = BlankImage(400, 300);
    const Rgb white = PaletteColor(15), black = PaletteColor(0);
    PainterSurface s(&image, false);
    s.Scale(-300, 225, 300, -225);
    s.Clear(white);
    s.SetFontName("DejaVu Sans");
    s.SetFontSize(20);
    s.SetForeColor(black);
    const double w = s.TextWidth("MH"), h = s.TextHeight("MH");
    EXPECT_GT(w, 0);
    EXPECT_LT(h, 0); // y upward
    // 20 points at 96 dpi is about 27 pixels a line, 40 logical units.
    EXPECT_NEAR(-h * 300.0 / 450, 20 * 96.0 / 72, 6);
    s.CurrentX = -50;
    s.CurrentY = 30;
    s.Print("MH");
    s.Finish();
    const QRectF cell(s.Map(-50, 30), s.Map(-50 + w, 30 + h));
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) != white)
                (cell.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5)) ? inside
                                                                                 : outside)++;
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    // The letters reach into the cell's upper half: not drawn from a baseline
    // at the current point.
    bool upperHalf = false;
    for (int y = int(cell.top()); y < int(cell.center().y()); ++y)
        for (int x = int(cell.left()); x < int(cell.right()); ++x)
            upperHalf = upperHalf || PixelAt(image, x, y) != white;
    EXPECT_TRUE(upperHalf);
}

// A drawing that alternates fonts and measures the same texts again draws
// and measures exactly as texts each drawn by a surface of their own, which
// makes its fonts and measures its texts afresh.
TEST(ImageSurface, FontsAndWidthsKeptForADrawingChangeNoPixel) {
    struct Piece {
        const char* face;
        double size;
        bool bold;
        const char* text;
    } pieces[] = {
        {"DejaVu Sans", 12, false, "Sun 10d 22m"}, {"Liberation Mono", 9, true, "R"},
        {"DejaVu Sans", 12, false, "Sun 10d 22m"}, {"DejaVu Sans", 12, true, "Sun 10d 22m"},
        {"Liberation Mono", 9, true, "R"},         {"DejaVu Sans", 8.25, false, "12"},
        {"DejaVu Sans", 12, false, "Moon"},        {"Liberation Mono", 9, true, "0 Ari"},
    };
    auto setUp = [](PainterSurface& s, const Piece& k, int i) {
        s.Scale(-300, 225, 300, -225);
        s.SetFontName(k.face);
        s.SetFontSize(k.size);
        s.SetFontBold(k.bold);
        s.SetForeColor(PaletteColor(i % 2 ? 9 : 0));
        s.CurrentX = float(-280 + 60 * i);
        s.CurrentY = float(200 - 50 * i);
    };
    QImage kept = BlankImage(600, 450), fresh = BlankImage(600, 450);
    kept.fill(Qt::white);
    fresh.fill(Qt::white);
    std::vector<double> keptWidths, freshWidths;
    {
        PainterSurface s(&kept);
        for (int i = 0; i < int(std::size(pieces)); ++i) {
            setUp(s, pieces[i], i);
            keptWidths.push_back(s.TextWidth(pieces[i].text));
            s.Print(pieces[i].text);
        }
    }
    for (int i = 0; i < int(std::size(pieces)); ++i) {
        PainterSurface s(&fresh);
        setUp(s, pieces[i], i);
        freshWidths.push_back(s.TextWidth(pieces[i].text));
        s.Print(pieces[i].text);
    }
    EXPECT_EQ(keptWidths, freshWidths);
    EXPECT_NE(keptWidths[0], keptWidths[3]); // bold is a font of its own
    EXPECT_TRUE(kept == fresh);
    QImage blank = BlankImage(600, 450);
    blank.fill(Qt::white);
    EXPECT_FALSE(kept == blank);
}

TEST(PrinterSurface, FullPageWheelScaleToAOnePagePdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("wheel.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    {
        PainterSurface s(&printer);
        ASSERT_TRUE(s.IsActive());
        const double R = 265;
        s.Scale(-0.9475 * R, 0.9475 * (1.25 * R - 56), 0.9475 * R, 0.9475 * (-1.25 * R - 56));
        s.Clear(PaletteColor(15));
        s.Circle(0, 0, 217, PaletteColor(0));
        s.Line(40, 0, 217, 0, PaletteColor(0));
        s.SetFontName("DejaVu Sans");
        s.SetFontSize(10);
        // The font follows the printer's resolution: a 10-point line is about
        // 10/72 inch whatever the dots.
        const double inches = s.TextHeight("A") * s.UnitsY() / printer.resolution();
        EXPECT_NEAR(inches, 10.0 / 72, 0.05);
        s.CurrentX = float(s.ScaleLeft() + 30);
        s.CurrentY = float(s.ScaleTop());
        s.Print("Chart");
        EXPECT_TRUE(s.Finish());
    }
    EXPECT_EQ(PagesOf(path), 1);
}

TEST(PrinterSurface, WindowImagePrintsAsOnePage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("half.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QImage image = BlankImage(640, 480);
    image.fill(Qt::white);
    EXPECT_TRUE(PrintImagePage(printer, image));
    EXPECT_EQ(PagesOf(path), 1);
}

class CountingPicture : public PictureWindow {
public:
    int draws = 0;

protected:
    void PictureResized() override {
        ++draws;
        auto s = DrawingSurface();
        s->Scale(-300, 225, 300, -225);
        s->Clear(PaletteColor(14));
        s->Line(-300, 0, 300, 0, PaletteColor(12));
        s->Finish();
        update();
    }
};

TEST(PictureWindow, KeepsAnImageOfTheClientAreaAndPaintsOnlyByCopying) {
    CountingPicture w;
    w.SetAntialiased(false);
    w.resize(320, 240);
    w.show();
    ASSERT_EQ(w.Image().size(), QSize(320, 240));
    const int drawn = w.draws;
    EXPECT_GE(drawn, 1);
    EXPECT_EQ(PixelAt(w.Image(), 10, 10), PaletteColor(14));

    // Repainting copies the image without drawing again.
    const QImage shown = w.grab().toImage();
    w.repaint();
    EXPECT_EQ(w.draws, drawn);
    EXPECT_EQ(shown.pixel(10, 10) & 0xFFFFFFu, PaletteColor(14));
    EXPECT_TRUE(ColourNear(shown, {100, 120}, PaletteColor(12)));

    // A resize makes a new image of the new size and draws once more.
    w.resize(400, 300);
    EXPECT_EQ(w.Image().size(), QSize(400, 300));
    EXPECT_EQ(w.draws, drawn + 1);
    EXPECT_TRUE(ColourNear(w.Image(), {100, 150}, PaletteColor(12)));
}

} // namespace
} // namespace zen
