/*
 * Shows a report's progress as a red bar in a small window. PictureBox draws into an image of its
 * own and copies that to the screen when painted, so the bar survives being covered or hidden.
 * StatusDlg turns steps into a width for it, loads itself on the first progress call, and repaints
 * directly because the running report does not return to the event loop.
 */
#include "shell/StatusDlg.h"

#include "platform/Twips.h"
#include "platform/WindowPlace.h"

#include <QCloseEvent>
#include <QPainter>

namespace zen {

namespace {

// Colour 12 of the 16-colour palette.
const QColor kLightRed(255, 0, 0);

} // namespace

// Qt does not erase the background of an opaque widget, so paintEvent has to cover it all with
// border and image.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PictureBox::SetGeometryTwips(int left, int top, int width, int height) {
    setGeometry(TwipsRect(left, top, width, height));
    // Qt holds back a hidden widget's resize event until it is shown; sizing the image now lets it
    // be drawn in before that.
    FitImage();
}

// The inside is the box less its border; what it showed is kept.
void PictureBox::FitImage() {
    const QSize inside = (size() - QSize(2, 2)).expandedTo(QSize(0, 0));
    if (image.size() == inside)
        return;
    QImage next(inside, QImage::Format_RGB32);
    next.fill(palette().color(QPalette::Base));
    QPainter p(&next);
    p.drawImage(0, 0, image);
    p.end();
    image = next;
}

double PictureBox::ScaleWidth() const { return PixelsToTwips(image.width()); }
double PictureBox::ScaleHeight() const { return PixelsToTwips(image.height()); }

void PictureBox::Cls() {
    image.fill(palette().color(QPalette::Base));
    update();
}

void PictureBox::FillBox(double x, double y, const QColor& colour) {
    // Rounds to the nearest pixel: 10.4 pixels fill 10 columns, 10.5 fill 11.
    const int right = static_cast<int>(x / kTwipsPerPixel + 0.5);
    const int bottom = static_cast<int>(y / kTwipsPerPixel + 0.5);
    if (right <= 0 || bottom <= 0)
        return;
    QPainter p(&image);
    p.fillRect(QRect(0, 0, right, bottom), colour);
    p.end();
    // The report runs without giving the event loop a turn: paint now.
    if (isVisible())
        repaint();
    else
        update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawImage(1, 1, image);
}

void PictureBox::resizeEvent(QResizeEvent*) { FitImage(); }

StatusDlg::StatusDlg(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("StatusDlg"));
    setWindowTitle(QStringLiteral("% Completed"));
    setFixedSize(Twips(4860), Twips(960));
    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->SetGeometryTwips(120, 360, 4575, 255);
}

void StatusDlg::Load() {
    if (!loaded) {
        loaded = true;
        PlaceWindow(this, QPoint(Twips(2385), Twips(3360)));
    }
    show();
    raise();
    repaint();
}

void StatusDlg::Unload() {
    loaded = false;
    // Tells closeEvent that this close comes from the program; otherwise it would be ignored.
    unloading = true;
    close();
    unloading = false;
}

void StatusDlg::ClearBar() { Picture2->Cls(); }

void StatusDlg::DrawProgress(int done, int total) {
    // Precedes the test of total, so even a total of 0 brings the window up.
    if (!loaded)
        Load();
    // A total below 1 has no proportion; nothing is drawn rather than failing.
    if (total < 1)
        return;
    // Step 1 of 4 gives 25, a quarter of the strip; step 5 of 4 gives 125 and is cut to 100.
    float percent = static_cast<float>(static_cast<double>(done) / total * 100);
    if (percent > 100)
        percent = 100;
    Picture2->FillBox(Picture2->ScaleWidth() / 100 * percent, Picture2->ScaleHeight(), kLightRed);
}

void StatusDlg::closeEvent(QCloseEvent* event) {
    if (unloading)
        event->accept();
    else
        event->ignore();
}

} // namespace zen
