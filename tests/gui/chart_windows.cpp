/*
 * Drives a chart window test from start to finish: a program folder is prepared, the main window
 * is shown with a test natal entry, and OK is pressed so that a chart is computed before the test
 * body runs. The helpers then send keys, look for colours at chart coordinates in a grabbed image,
 * and run print jobs whose prompts are answered from the script in `app.prompt`.
 */
#include "chart_windows.h"

#include "main_window.h"
#include "program_folder.h"
#include "shell/InputD.h"
#include "shell/InputD1.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QWindow>

// QtGui exports this function but no public header declares it, so the signature here must match
// the linked Qt.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false,
                                    ushort count = 1);

namespace zen::test {

// The key enters as if from the window system, so shortcuts are matched too, which a plain
// sendEvent would bypass. `w` must have a window handle of its own.
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods) {
    w->activateWindow();
    QCoreApplication::processEvents();
    qt_handleKeyEvent(w->windowHandle(), QEvent::KeyPress, key, mods);
    qt_handleKeyEvent(w->windowHandle(), QEvent::KeyRelease, key, mods);
    QCoreApplication::processEvents();
}

void ComputedChart::SetUp() {
    PrepareProgramFolder(app);
    // A failed ASSERT in the helper leaves only the helper, so SetUp has to stop by itself.
    if (HasFatalFailure())
        return;
    for (const auto& [option, value] : start_.options)
        c.chart.OptionValues[option] = value;
    main = ShowMainWithTestNatal(c, start_.name);
    if (start_.glyphFaces) {
        main->Fonts().Register(c.AppFile(QStringLiteral("\\quorvexa.ttf")));
        main->Fonts().Register(c.AppFile(QStringLiteral("\\quorvexd.ttf")));
    }
    if (start_.secondPerson)
        main->inputD1()->SetCheck(QStringLiteral("chk2ndPerson"), true);
    main->inputD()->PressOK();
    ASSERT_EQ(c.chart.InputErrorFlag, 0) << app.prompt.texts().join("|").toStdString();
}

void ComputedChart::TearDown() {
    // Deletions still pending run while the main window exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.reset();
}

void ComputedChart::press(QWidget* w, int key, Qt::KeyboardModifiers mods) {
    PressKey(w, key, mods);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint ComputedChart::pixelOf(const QImage& image, double x, double y) {
    // x runs from -300 to 300 and y from 225 at the top down to -225: in a 1200 by 900 image,
    // (150, 75) gives pixel (900, 300).
    return QPoint(int((x + 300) / 600 * image.width()), int((225 - y) / 450 * image.height()));
}

bool ComputedChart::colourNear(const QImage& image, double x, double y, Rgb colour, int reach) {
    const QPoint at = pixelOf(image, x, y);
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint p = at + QPoint(dx, dy);
            // Points beyond the image's edge are skipped, and the mask drops alpha, so `colour`
            // must be plain 0xRRGGBB.
            if (image.valid(p) && (image.pixel(p) & 0xFFFFFF) == colour)
                return true;
        }
    return false;
}

int ComputedChart::pageCount(const QByteArray& pdf) {
    // The character after "Page" must not be "s", which keeps the page tree's "/Pages" out of the
    // count.
    return int(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

void ComputedChart::expectFullAndHalfPagePdf(const std::function<void()>& print,
                                             const QString& pdfName, const int& printing,
                                             const int& halfPage) {
    const QString pdf = app.path(pdfName);
    for (int answer : {int(Prompt::Yes), int(Prompt::No)}) {
        // Without this, the second answer could pass on the first one's file.
        QFile::remove(pdf);
        app.prompt.shown.clear();
        app.prompt.answers = {answer};
        print();
        ASSERT_EQ(app.prompt.shown.size(), 2u) << answer;
        EXPECT_EQ(app.prompt.shown[0].title, "Full page or half page chartwheel");
        EXPECT_EQ(app.prompt.shown[0].style, Prompt::YesNoCancel | Prompt::Question | 512);
        EXPECT_TRUE(app.prompt.shown[1].text.contains(QDir::toNativeSeparators(pdf)))
            << app.prompt.shown[1].text.toStdString();
        const QByteArray bytes = app.read(pdfName);
        EXPECT_TRUE(bytes.startsWith("%PDF")) << answer;
        EXPECT_EQ(pageCount(bytes), 1) << answer;
        // Both are references, so they show the values print() left behind.
        EXPECT_EQ(printing, 0);
        EXPECT_EQ(halfPage, 0);
    }
}

void ComputedChart::expectCancelPrintsNothing(const std::function<void()>& print,
                                              const QString& pdfName) {
    const QString pdf = app.path(pdfName);
    QFile::remove(pdf);
    app.prompt.shown.clear();
    app.prompt.answers = {int(Prompt::Cancel)};
    print();
    EXPECT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace zen::test
