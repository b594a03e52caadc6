#pragma once
// The progress window "% Completed" of the interpretation reports: a small
// window without a close box holding the strip Picture2, in which the bar of
// DrawProgress grows from the left as the report's steps are done.
//
// The object stands for the window for the whole run: Load shows it (and
// Picture2 keeps what was drawn in it), Unload hides it, and DrawProgress on
// a window that is not loaded loads it first. Users: Load, Picture2->Cls(),
// DrawProgress(i, n) after each finished step i of n, Unload.

#include "context/progresswindow.h"

#include <QImage>
#include <QWidget>

namespace zen {

// A picture box: a flat strip with a one-pixel border whose inside keeps what
// is drawn in it until Cls. Its scale runs from (0, 0) at the top-left of the
// inside to (ScaleWidth, ScaleHeight) in twips at the bottom-right.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void SetGeometryTwips(int left, int top, int width, int height);
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Clears the inside to the background colour.
    void Cls();
    // Fills the box from (0, 0) to (x, y) in the scale's twips with `colour`.
    void FillBox(double x, double y, const QColor& colour);
    // What the inside shows now.
    const QImage& Image() const { return image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitImage();
    QImage image;
};

class StatusDlg : public QWidget, public ProgressWindowPort {
    Q_OBJECT
public:
    explicit StatusDlg(QWidget* owner = nullptr);

    // Form_Load: shows the window at its designed place.
    void Load() override;
    void Unload() override;
    bool IsLoaded() const override { return loaded; }
    // Clears the bar (Picture2).
    void ClearBar() override;

    // Draws the bar for `done` of `total` steps (total at least 1): Picture2
    // filled from its left edge to done / total of its width, at most all of
    // it, in light red. Earlier bars are not erased. Loads the window when it
    // is not loaded.
    void DrawProgress(int done, int total) override;

    PictureBox* Picture2 = nullptr;

protected:
    // The window has no close box; only Unload closes it.
    void closeEvent(QCloseEvent* event) override;

private:
    bool loaded = false;
    bool unloading = false;
};

} // namespace zen
