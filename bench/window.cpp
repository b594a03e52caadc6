// The least a Qt Widgets program does to show a window with a text in it
// (so that, like ours, it loads fonts): the floor of the start-up measure.
// Ends as soon as the window is on screen.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(480, 320);
    QLabel label(QStringLiteral("Zenolith"), &window);
    label.move(20, 20);
    window.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window.windowHandle() && window.windowHandle()->isExposed()) {
            std::fflush(stdout);
            _exit(0);
        }
    });
    poll.start(0);
    return QApplication::exec();
}
