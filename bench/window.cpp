// The least a Qt Widgets program does to show a window with a text in it
// (so that, like ours, it loads fonts and draws text): the floor of the
// start-up measure. Ends as soon as the window is on screen and its label
// has been painted.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

// Notes that the widget it watches received a paint event; a check made
// later from the event loop sees the painting done.
struct PaintSeen : QObject {
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(480, 320);
    QLabel label(QStringLiteral("Zenolith"), &window);
    label.move(20, 20);
    PaintSeen painted;
    label.installEventFilter(&painted);
    window.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window.windowHandle() && window.windowHandle()->isExposed() && painted.seen) {
            std::fflush(stdout);
            _exit(0);
        }
    });
    poll.start(0);
    return QApplication::exec();
}
