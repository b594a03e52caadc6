#include "platform/Printing.h"
#include "platform/Twips.h"
#include "shell/About.h"
#include "shell/StatusDlg.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using zen::About;
using zen::StatusDlg;

namespace {

void ProcessDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void Click(QWidget* w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// The left-most column and the count of pixels of one colour in the title band.
struct Found {
    int left = -1;
    int count = 0;
};
Found Pixels(const QImage& image, QRgb colour) {
    Found f;
    for (int y = 0; y < zen::Twips(900); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                ++f.count;
                if (f.left < 0 || x < f.left)
                    f.left = x;
            }
    return f;
}

} // namespace

TEST(AboutWindow, CaptionLabelsAndSize) {
    QWidget owner;
    About* a = zen::ShowAbout(&owner);
    EXPECT_EQ(a->windowTitle(), "About");
    EXPECT_EQ(a->size(), QSize(zen::Twips(3255), zen::Twips(2520)));
    EXPECT_TRUE(a->isVisible());
    ASSERT_NE(a->Label1, nullptr);
    EXPECT_EQ(a->Label1->objectName(), "Label1");
    EXPECT_EQ(a->Label1->text(), "Version  1.34");
    EXPECT_EQ(a->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_TRUE(a->Label1->font().bold());
    EXPECT_TRUE(a->Label1->font().italic());
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        auto* l = a->findChild<QLabel*>(name);
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->alignment(), Qt::AlignCenter) << name;
        EXPECT_FALSE(l->text().isEmpty()) << name;
        EXPECT_LE(l->geometry().right(), a->width()) << name;
    }
    // A second request brings the open window forward.
    EXPECT_EQ(zen::ShowAbout(&owner), a);
}

TEST(AboutWindow, TitleIsDrawnOnEveryOpening) {
    QWidget owner;
    for (int opening = 0; opening < 2; ++opening) {
        QPointer<About> a = zen::ShowAbout(&owner);
        const QImage image = a->grab().toImage();
        const Found black = Pixels(image, qRgb(0, 0, 0));
        const Found yellow = Pixels(image, qRgb(255, 255, 0));
        EXPECT_GT(yellow.count, 100) << opening;
        EXPECT_GT(black.count, 100) << opening;
        // The black stack starts 100 twips (about 7 pixels) left of the yellow name.
        EXPECT_NEAR(yellow.left - black.left, 100.0 / zen::kTwipsPerPixel, 2.0) << opening;
        EXPECT_NEAR(black.left, 400.0 / zen::kTwipsPerPixel, 3.0) << opening;
        a->close();
        ProcessDeletes();
        EXPECT_TRUE(a.isNull()) << opening; // released, built anew next time
    }
}

TEST(AboutWindow, ClickOnFreeSurfaceCloses) {
    QWidget owner;
    QPointer<About> a = zen::ShowAbout(&owner);
    Click(a->Label1, QPoint(5, 5));
    ProcessDeletes();
    ASSERT_FALSE(a.isNull()); // a label is not the free surface
    EXPECT_TRUE(a->isVisible());
    Click(a, QPoint(3, a->height() - 3));
    ProcessDeletes();
    EXPECT_TRUE(a.isNull());
}

TEST(StatusDlg, CaptionPlaceAndStrip) {
    StatusDlg s;
    EXPECT_FALSE(s.isVisible());
    s.Load();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.windowTitle(), "% Completed");
    EXPECT_EQ(s.size(), QSize(zen::Twips(4860), zen::Twips(960)));
    EXPECT_FALSE(s.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(s.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(s.Picture2->objectName(), "Picture2");
    EXPECT_EQ(s.Picture2->geometry(), zen::TwipsRect(120, 360, 4575, 255));
    // No close box: the user cannot close it, only its user can.
    EXPECT_FALSE(s.close());
    EXPECT_TRUE(s.isVisible());
    s.Unload();
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.IsLoaded());
}

TEST(StatusDlg, DrawProgressFillsTheBarProportionally) {
    // Picture2 is 305 pixels wide; its inside, within the one-pixel border,
    // 303 by 15 pixels.
    struct Case {
        int done, total;
        int filled; // columns of light red
    } cases[] = {
        {3, 14, 65},   // 3/14 of 303 = 64.9
        {14, 14, 303}, // all of it
        {20, 14, 303}, // more than total: all of it, and no further
        {1, 3, 101},   // 1/3 of 303
        {0, 14, 0},    // a box of width 0
    };
    for (const auto& k : cases) {
        StatusDlg s;
        s.DrawProgress(k.done, k.total); // loads the window
        EXPECT_TRUE(s.isVisible());
        const QImage shown = s.Picture2->grab().toImage();
        ASSERT_EQ(shown.width(), 305);
        ASSERT_EQ(shown.height(), 17);
        int filled = 0;
        for (int x = 1; x < shown.width() - 1; ++x)
            if ((shown.pixel(x, 8) & 0xFFFFFF) == 0xFF0000)
                ++filled;
        EXPECT_EQ(filled, k.filled) << k.done << "/" << k.total;
        // The whole height of the inside, from the left edge on.
        if (k.filled > 0) {
            EXPECT_EQ(shown.pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
            EXPECT_EQ(shown.pixel(k.filled, 15) & 0xFFFFFF, 0xFF0000u);
        }
        // The border stays.
        EXPECT_NE(shown.pixel(0, 8) & 0xFFFFFF, 0xFF0000u);
    }
}

TEST(StatusDlg, EarlierBarsStayUntilCleared) {
    StatusDlg s;
    s.Load();
    s.Picture2->Cls();
    s.DrawProgress(1, 2);
    s.DrawProgress(1, 4); // a shorter bar does not erase the longer one
    const QImage& image = s.Picture2->Image();
    EXPECT_EQ(image.pixel(150, 7) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(image.pixel(153, 7) & 0xFFFFFF, 0xFF0000u);
    s.Picture2->Cls();
    EXPECT_NE(image.pixel(0, 7) & 0xFFFFFF, 0xFF0000u);
}

TEST(StatusDlgPrinterInches, SetsTheInchScaleOnAPdfPrinter) {
    QTemporaryDir dir;
    for (bool fullPage : {false, true}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(fullPage ? "full.pdf" : "page.pdf"));
        printer.setFullPage(fullPage);
        QPainter p(&printer);
        p.scale(3, 5); // whatever an earlier job left
        p.translate(7, 11);
        const zen::PrinterInches inch = zen::SetPrinterInches(printer, p);
        const int dpi = printer.resolution();
        EXPECT_EQ(inch.dotsPerInchX, dpi);
        EXPECT_EQ(inch.dotsPerInchY, dpi);
        EXPECT_EQ(inch.ToDevice(1.5, 2), QPointF(1.5 * dpi, 2.0 * dpi));
        EXPECT_DOUBLE_EQ(inch.ToInchesY(dpi / 2.0), 0.5);
        // (0, 0) is the top-left corner of the printable area.
        const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
        const QPointF origin = p.transform().map(QPointF(0, 0));
        if (fullPage)
            EXPECT_EQ(origin, printable.topLeft());
        else
            EXPECT_EQ(origin, QPointF(0, 0));
        EXPECT_TRUE(p.transform().isAffine());
        EXPECT_EQ(p.transform().m11(), 1.0);
        EXPECT_EQ(p.transform().m22(), 1.0);
        // The printable width in inches, through the scale.
        EXPECT_NEAR(inch.ToInchesX(printable.width()), printer.pageRect(QPrinter::Inch).width(),
                    0.01);
        // A 12-point font keeps its size: a line a little over 1/6 inch high.
        QFont f(QStringLiteral("Courier New"));
        f.setPointSize(12);
        p.setFont(f);
        const double line = inch.ToInchesY(p.fontMetrics().height());
        EXPECT_GE(line, 1.0 / 6);
        EXPECT_LE(line, 0.25);
        p.drawText(inch.ToDevice(1, 1), QStringLiteral("one inch in"));
        EXPECT_TRUE(p.end());
        EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
    }
}

// Opened from a main window that is little more than its menu bar, the box
// centred on it goes just below it instead of over the menu titles; Esc
// closes it.
TEST(AboutWindow, OpensBelowTheMenuBarAndEscCloses) {
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("&File"));
    main.resize(zen::Twips(10860), zen::Twips(675));
    main.move(0, 0);
    main.show();
    QPointer<About> a = zen::ShowAbout(&main);
    const QRect bar(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
    EXPECT_FALSE(a->frameGeometry().intersects(bar));
    EXPECT_EQ(a->frameGeometry().top(), main.frameGeometry().bottom() + 1);
    // Still centred across the main window.
    EXPECT_NEAR(a->frameGeometry().center().x(), main.frameGeometry().center().x(), 1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(a, &esc);
    ProcessDeletes();
    EXPECT_TRUE(a.isNull());
}
