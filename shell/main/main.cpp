// Zenolith: the program. It takes no arguments; everything it reads lies in
// the folder that holds the executable.

#include "chart/context.h"
#include "platform/GuiSetup.h"
#include "platform/QtPrompt.h"
#include "shell/App.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zenolith"));
    // The program ends through its shut-down only (File > Exit, closing the
    // main window), never because some other window was closed last.
    QApplication::setQuitOnLastWindowClosed(false);
    zen::InstallFontSubstitutions();

    zen::Context c;
    zen::QtPrompt prompt;
    c.prompt = &prompt;
    zen::App app(c);
    if (!app.Startup(QCoreApplication::applicationDirPath()))
        return 0;
    return QApplication::exec();
}
