// Zenolith: the program. It takes no arguments. It runs in the user's program
// folder (ZENOLITH_FOLDER, else $XDG_DATA_HOME/zenolith), which it lays out at
// every start from the shipped folder that holds the executable: files the
// user may have changed are never replaced.

#include "context/context.h"
#include "platform/GuiSetup.h"
#include "platform/QtPrompt.h"
#include "platform/programfolder.h"
#include "shell/App.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    zen::FontConfigRead fontConfig; // while the application object is made
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zenolith"));
    // The program ends through its shut-down only (File > Exit, closing the
    // main window), never because some other window was closed last.
    QApplication::setQuitOnLastWindowClosed(false);
    zen::InstallFontSubstitutions();
    zen::InstallWidgetStyle();
    const zen::ToolkitLoad toolkit(&fontConfig); // beside the folder's lay-out and the data files

    zen::Context c;
    zen::QtPrompt prompt;
    c.prompt = &prompt;

    const QString shipped = QCoreApplication::applicationDirPath();
    const QString folder = zen::UserProgramFolder(QProcessEnvironment::systemEnvironment());
    QString error;
    if (QDir(folder).canonicalPath() != QDir(shipped).canonicalPath() &&
        !zen::LayOutProgramFolder(shipped, folder, nullptr, &error)) {
        fontConfig.Wait();
        prompt.MsgBox(QStringLiteral("The program folder ") + QDir::toNativeSeparators(folder) +
                          QStringLiteral(" could not be laid out (") + error +
                          QStringLiteral("). Zenolith cannot start."),
                      zen::Prompt::Critical, QStringLiteral("Zenolith"));
        return 1;
    }

    fontConfig.Wait(); // the start-up's first window measures text
    zen::App app(c);
    if (!app.Startup(folder))
        return 0;
    return QApplication::exec();
}
