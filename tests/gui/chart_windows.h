#pragma once
// The start of the picture windows' tests (wheels, dial, two-person diagram,
// printed pictures): the prepared program folder, the main window shown
// with the tests' birth data under a name of the test's own, and that chart
// computed with the natal window's OK. Beside it the helpers these tests
// share: a key pressed as the user presses it (PressKey serves any
// whole-window test), a picture drawn at a fixed size, colours looked up at
// logical points, pages counted in a PDF, the print commands' PDF prints.

#include "fixture.h"
#include "shell/Zenolith.h"
#include "wheels/surface.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zen::test {

// A key pressed and released in `w` once it is the active window, the
// events it posts handled.
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);

// How a test's chart is made.
struct ChartStart {
    const char* name;          // the natal window's name
    bool glyphFaces = false;   // the glyph faces registered as the start-up does
    bool secondPerson = false; // "2nd Person" ticked in the second entry window
    // Options set before the main window is made, as the options file sets them.
    std::vector<std::pair<int, float>> options = {};
};

class ComputedChart : public ::testing::Test {
protected:
    explicit ComputedChart(ChartStart start) : start_(std::move(start)) {}
    void SetUp() override;
    void TearDown() override; // the main window and every window it opened closed

    // PressKey, then the windows closed by it deleted.
    static void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);

    // A wheel or dial window at a fixed picture size, redrawn with
    // antialiasing off.
    template <class Window>
    static Window* sized(Window* w, int width, int height) {
        w->Picture()->SetAntialiased(false);
        w->Picture()->setFixedSize(width, height);
        w->adjustSize();
        QCoreApplication::processEvents();
        w->Form_Paint();
        [&] { ASSERT_EQ(w->Image().size(), QSize(width, height)); }();
        return w;
    }
    // The pixel of an image of the picture at the logical point (x, y): the
    // picture spans -300..300 across and 225..-225 down.
    static QPoint pixelOf(const QImage& image, double x, double y);
    // Whether a pixel within `reach` of the logical point (x, y) has `colour`.
    static bool colourNear(const QImage& image, double x, double y, Rgb colour, int reach = 2);
    // The pages of a PDF file's bytes.
    static int pageCount(const QByteArray& pdf);

    // A wheel or dial window's print command, `print`, where no printer is
    // set up: answered Yes (full page) and No (half page), each writes one
    // page to `pdfName` in the program folder, says where, and leaves the
    // printing and half-page cells (`printing`, `halfPage`) at 0 again.
    void expectFullAndHalfPagePdf(const std::function<void()>& print, const QString& pdfName,
                                  const int& printing, const int& halfPage);
    // The print command answered Cancel: one question, no file.
    void expectCancelPrintsNothing(const std::function<void()>& print, const QString& pdfName);

    TempApp app;
    Context& c = app.c;
    std::unique_ptr<Zenolith> main;

private:
    ChartStart start_;
};

} // namespace zen::test
