#include "shell/App.h"

#include "chart/ephemeris.h"
#include "chart/optionnumbers.h"
#include "chart/options.h"
#include "chart/regional.h"
#include "chart/sharedtables.h"
#include "dial90/dialsetup.h"
#include "platform/Twips.h"
#include "shell/InputD.h"
#include "shell/InputD1.h"
#include "shell/Names.h"
#include "shell/TITLE.h"
#include "shell/Zenolith.h"
#include "shell/editors.h"
#include "shell/screenclass.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "wheels/wheeltables.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace zen {

App::App(Context& ctx, const QString& lockFolder) : c(ctx), lock_(lockFolder) {}

App::~App() = default;

TITLE* App::Notice() const { return notice_; }

bool App::Startup(const QString& appPath) {
    if (!Begin(appPath))
        return false;
    WaitForNotice();
    Finish();
    return true;
}

bool App::Begin(const QString& appPath) {
    c.AppPath = appPath;
    CreateProgramFolders(c);
    SetEphemerisPath(c);
    if (!lock_.TryLock()) {
        c.MsgBox(SecondCopyMessage(), Prompt::Critical, SecondCopyTitle());
        return false;
    }
    TidyUnfinishedSaves(c);
    missing_.clear();
    if (!LoadOptions(c))
        missing_ << QStringLiteral("OPTIONS.OPT");
    if (!LoadDialPlanetList(c))
        missing_ << QStringLiteral("OPTIONS_90.OPT");
    SetCaptionPrefix(c);
    c.shell.Crlf = QStringLiteral("\r\n");

    // The main window, made once the files above are read (they measure no
    // text, so that the font database can load meanwhile): the first window
    // the start-up makes, its clock runs from here on.
    main_ = std::make_unique<Zenolith>(c);
    // The glyph fonts are registered when the first picture window is made
    // (c.useGlyphFonts): a font registered at start-up costs about as much
    // as the font database's own load, and makes the font system forget
    // every font it has matched so far.
    main_->Fonts().SetFiles(
        {c.AppFile(QStringLiteral("\\quorvexa.ttf")), c.AppFile(QStringLiteral("\\quorvexd.ttf"))});

    c.shell.NoticeDismissed = 0;
    notice_ = new TITLE(c, main_.get()); // owned by the main window
    notice_->Form_Load();
    missing_ << LoadWheelTables(c);
    if (!missing_.isEmpty())
        c.MsgBox(MissingFilesMessage(missing_), Prompt::Exclamation, QStringLiteral("Warning!"));
    notice_->ShowContinue();
    return true;
}

void App::WaitForNotice() {
    while (c.shell.NoticeDismissed == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void App::Finish() {
    Zenolith& w = *main_;
    w.Hourglass(true);
    c.text.DataFontName = QStringLiteral("COURIER NEW");
    LoadSettings(c);
    w.ApplyPlacement();
    ReadRegionalFormats(c);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int widthPixels = screen ? screen->geometry().width() : 1024;
    ResetRunCells(c);
    SetScreenClass(c, double(PixelsToTwips(widthPixels)), kTwipsPerPixel);
    SetStartFiles(c);
    SizePointArrays(c);
    BuildSharedTables(c);
    w.TickStartupHouse();

    w.show();
    c.shell.SkipLockedReselect = 1;
    w.inputD()->show();
    w.inputD1()->show();
    if (Names* names = w.namesWindow()) {
        names->raise();
        names->activateWindow();
        names->setFocus();
    }
    if (c.chart.Option(kOptionTipAtStartup) != 0 && c.showTipWindow)
        c.showTipWindow();
    w.Hourglass(false);
}

} // namespace zen
