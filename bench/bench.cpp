// zen_bench: what our program costs against the least the same work can cost.
// Each measure runs its two sides alternately, round after round, and prints
//     <measure>: <ratio>x (<ours> vs <floor>)
// from the medians of the rounds. A measure is one entry of Measures(); give
// measure names as arguments to run only those.
//
//   chart     one natal + transit request through the chart driver with the
//             default listing, against the bare Swiss Ephemeris calls for the
//             same bodies, houses and moments (the data path given once, the
//             files closed after each moment).
//   chart shown
//             the same request from OK to the page shown in the data window,
//             against the bare calls plus a plain-text box filled with the
//             same text; both painted once.
//   transit report 366 days
//             the Transit Report's body for 366 days from the chart request's
//             transit date, against the bare Swiss Ephemeris calls for the
//             same bodies, houses and moments, one moment a day.
//   transit report 366 days, first of a session
//             the same report as the first of a fresh context (nothing of
//             the program read before), against the same floor.
//   wheel redraw
//             one drawing of the dual wheel (aspect lines on) into a 1024 x 768
//             image through the wheel's drawing routine, against drawing the
//             same lines, circles, pie outlines, discs and texts, at the same
//             places in the same fonts and colours, straight onto a QImage.
//   dial redraw
//             one drawing of the natal-vs-transit dial (the shipped planet
//             list, sector style) into a 1024 x 768 image through the dial's
//             drawing routine, against the same calls straight onto a QImage.
//   names file 100,000 records
//             the names window opened on a names file of 100,000 records up
//             to the list painted, against reading the file and painting a
//             bare list of the same names.
//   start-up  our start-up up to the entry windows shown and painted, the
//             notice answered, the program folder laid out first as at every
//             start (a folder laid out at an earlier start), against a Qt
//             Widgets program that shows one window with a text label, up to
//             the label painted; both run offscreen as processes of their own.
//   start-up under Xvfb
//             the same on an X server of its own (skipped, with a note, when
//             Xvfb is not installed).

#include "chart/driver.h"
#include "chart/ephemeris.h"
#include "chart/optionnumbers.h"
#include "chart/options.h"
#include "chart/sharedtables.h"
#include "context/context.h"
#include "dial90/dialpaint.h"
#include "dial90/dialpositions.h"
#include "dial90/dialsetup.h"
#include "dial90/dialshow.h"
#include "platform/GlyphFonts.h"
#include "platform/GuiSetup.h"
#include "platform/files.h"
#include "platform/programfolder.h"
#include "shell/App.h"
#include "shell/Names.h"
#include "shell/TITLE.h"
#include "shell/editors.h"
#include "shell/namesfile.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "textout/OutputD1.h"
#include "textout/reportstore.h"
#include "textout/transitinterp.h"
#include "wheels/PainterSurface.h"
#include "wheels/surface.h"
#include "wheels/wheelpaint.h"
#include "wheels/wheelsetup.h"
#include "wheels/wheeltables.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <swephexp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One line of the report. Each side returns the milliseconds of one round.
struct Measure {
    const char* name;
    int rounds;
    std::function<double()> ours;
    std::function<double()> floor;
};

// A prompt that answers every message with OK, so that nothing waits for a user.
struct SilentPrompt : zen::Prompt {
    int MsgBox(const QString&, int, const QString&) override { return Ok; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
};

// ---- chart ----

// The request both sides compute: 10 Jan 1990 10:43 A.M. at zone 5 West,
// 74W00 40N43; transit 21 Dec 2026 12:00 P.M. at Greenwich, 0E00 51N29.
struct Moment {
    int year, month, day;
    double hourUT;
    double longitude, latitude; // east and north positive
};
const Moment kNatal{1990, 1, 10, 15 + 43 / 60.0, -74.0, 40 + 43 / 60.0};
const Moment kTransit{2026, 12, 21, 12.0, 0.0, 51 + 29 / 60.0};

struct Entry : zen::EntryPort {
    QMap<QString, QString> texts;
    QSet<QString> chosen;
    QString Text(const QString& control) override { return texts.value(control); }
    bool Value(const QString& control) override { return chosen.contains(control); }
};

struct Shell : zen::ShellPort {
    bool HouseItemChecked(const QString&) override { return false; } // Placidus
    void HideEntryWindows() override {}
    void ShowEntryWindows() override {}
    void ShowChartMenus() override {}
    void Hourglass(bool) override {}
};

// A program folder of its own: the build's data files, its ephemeris files.
// The copies keep the files' times, as an installed program folder's files
// have times long past (a file changed moments ago is read again on every
// use until its time is safely past, which no user's orb files are).
bool MakeProgramFolder(const QString& dir) {
    const QDir source(QStringLiteral(ZEN_APP_DIR));
    for (const QFileInfo& f : source.entryInfoList(QDir::Files)) {
        if (f.isExecutable())
            continue;
        QFile copy(dir + "/" + f.fileName());
        if (!QFile::copy(f.filePath(), copy.fileName()) || !copy.open(QIODevice::ReadWrite) ||
            !copy.setFileTime(f.lastModified(), QFileDevice::FileModificationTime))
            return false;
    }
    return QFile::link(source.filePath(QStringLiteral("ephems")), dir + "/ephems") &&
           QDir(dir).mkdir(QStringLiteral("reports"));
}

// The chart request every measure starts from: 10 Jan 1990 10:43 A.M., zone 5
// West, 74.00 West 40.43 North, against 21 Dec 2026 12:00 at Greenwich, in a
// program folder made ready as the start-up makes it.
// One moment's library calls as the chart driver makes them; a sum of the
// results, so that none is left out.
double BareMoment(double jdUT, const Moment& place) {
    char serr[AS_MAXCH];
    double xx[6], cusps[13], ascmc[10];
    const double jdEt = jdUT + swe_deltat(jdUT);
    double sum = 0;
    for (int body = SE_SUN; body <= SE_CHIRON; ++body) {
        if (body == SE_OSCU_APOG || body == SE_EARTH)
            continue;
        swe_calc(jdEt, body, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr);
        sum += xx[0];
        swe_calc(jdEt, body, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_EQUATORIAL, xx, serr);
        sum += xx[1];
    }
    swe_houses(jdUT, place.latitude, place.longitude, 'P', cusps, ascmc);
    swe_calc(jdEt, SE_ECL_NUT, 0, xx, serr);
    swe_close();
    return sum + cusps[1] + xx[0];
}

struct BenchRequest {
    explicit BenchRequest(const QString& appPath) {
        c.AppPath = appPath;
        c.prompt = &prompt;
        c.natalEntry = &natal;
        c.diurnalEntry = &diurnal;
        c.shellPort = &shell;
        natal.texts = {{"txtName", "Bench"}, {"txtMonth", "1"},      {"txtDay", "10"},
                       {"txtYear", "1990"},  {"txtBirthHour", "10"}, {"txtBirthMinute", "43"},
                       {"txtTZ", "5"},       {"txtLongDeg", "74"},   {"txtLongMin", "00"},
                       {"txtLatDeg", "40"},  {"txtLatMin", "43"}};
        natal.chosen = {"optAM", "optWest"};
        diurnal.texts = {{"txtDiurnalMonth", "12"},  {"txtDiurnalDay", "21"},
                         {"txtDiurnalYear", "2026"}, {"txtDiurnalHour", "12"},
                         {"txtDiurnalMinute", "00"}, {"txtDiurnalTZ", "0"},
                         {"txtDiurnalLongDeg", "0"}, {"txtDiurnalLongMin", "00"},
                         {"txtDiurnalLatDeg", "51"}, {"txtDiurnalLatMin", "29"}};
        diurnal.chosen = {"optDiurnalWest"};
        zen::LoadOptions(c);
        zen::SetCaptionPrefix(c);
        zen::BuildSharedTables(c);
        zen::SetStartFiles(c);
        zen::SetEphemerisPath(c);
        swe_set_ephe_path(QFile::encodeName(c.chart.EphemerisPath).constData());
    }

    zen::Context c;
    SilentPrompt prompt;
    Entry natal, diurnal;
    Shell shell;
};

class ChartMeasure : BenchRequest {
public:
    static constexpr int kRequests = 20; // per round

    explicit ChartMeasure(const QString& appPath) : BenchRequest(appPath) {}

    // Whether a request computes and lists without a message.
    bool Works() {
        zen::CalculateNewRequest(c);
        return c.chart.InputErrorFlag == 0 && c.chart.DataLineCount > 0;
    }

    double Ours() {
        const auto start = Clock::now();
        for (int i = 0; i < kRequests; ++i)
            zen::CalculateNewRequest(c);
        return MillisecondsSince(start) / kRequests;
    }

    // The library calls of one request: per moment the Julian day, the bodies
    // Sun .. Chiron (without the osculating apogee and the Earth) in ecliptic
    // and equatorial coordinates, Placidus houses and the obliquity; the data
    // path was given once (the library keeps it), the files are closed per
    // moment as the driver does.
    double Floor() {
        const auto start = Clock::now();
        double sum = 0;
        for (int i = 0; i < kRequests; ++i)
            for (const Moment& m : {kNatal, kTransit})
                sum += BareMoment(swe_julday(m.year, m.month, m.day, m.hourUT, SE_GREG_CAL), m);
        sink += sum;
        return MillisecondsSince(start) / kRequests;
    }

    double sink = 0; // keeps the floor's results alive
};

// The request from OK to the page painted in the data window, against the
// bare library calls and a plain-text box, of the data window's size and
// font, filled with the same text and painted once.
class ChartShownMeasure : BenchRequest {
public:
    static constexpr int kRequests = 10; // per round

    explicit ChartShownMeasure(const QString& appPath) : BenchRequest(appPath), data(c) {
        c.text.DataFontName = QStringLiteral("COURIER NEW");
        zen::LoadSettings(c); // the data window's size and font as at start-up
        data.EnsureLoaded();
        zen::CalculateNewRequest(c);
        page = data.RichText1->toPlainText();
        box.setFont(data.RichText1->font());
        box.setReadOnly(true);
        box.setLineWrapMode(QPlainTextEdit::NoWrap);
        box.resize(data.RichText1->size());
        box.show();
    }

    // Whether the request's page is on screen in the data window.
    bool Works() const {
        return c.chart.InputErrorFlag == 0 && data.isVisible() && page.count(u'\n') > 40;
    }

    double Ours() {
        const auto start = Clock::now();
        for (int i = 0; i < kRequests; ++i) {
            zen::CalculateNewRequest(c);
            data.RichText1->viewport()->repaint();
        }
        return MillisecondsSince(start) / kRequests;
    }

    double Floor() {
        const auto start = Clock::now();
        double sum = 0;
        for (int i = 0; i < kRequests; ++i) {
            for (const Moment& m : {kNatal, kTransit})
                sum += BareMoment(swe_julday(m.year, m.month, m.day, m.hourUT, SE_GREG_CAL), m);
            box.setPlainText(page);
            box.viewport()->repaint();
        }
        sink += sum;
        return MillisecondsSince(start) / kRequests;
    }

    double sink = 0;

private:
    zen::OutputD1 data;
    QPlainTextEdit box;
    QString page;
};

// ---- transit report ----

// The Transit Report's body for 366 days from the transit date of the chart
// request above, against the bare library calls for the same bodies, houses
// and moments (one per day, at the transit window's 12:00 UT at Greenwich).
class TransitReportMeasure : BenchRequest {
public:
    static constexpr int kDays = 366;

    explicit TransitReportMeasure(const QString& appPath) : BenchRequest(appPath) {
        zen::CalculateNewRequest(c);
        firstDay = c.chart.TransitDayNumber;
    }

    // Whether the request computed and a whole report body is built.
    bool Works() {
        return c.chart.InputErrorFlag == 0 && Body() == kDays && c.text.ReportLineCount > kDays;
    }

    double Ours() {
        const auto start = Clock::now();
        Body();
        return MillisecondsSince(start);
    }

    double Floor() {
        const auto start = Clock::now();
        const double jd0 =
            swe_julday(kTransit.year, kTransit.month, kTransit.day, kTransit.hourUT, SE_GREG_CAL);
        double sum = 0;
        for (int d = 0; d < kDays; ++d)
            sum += BareMoment(jd0 + d, kTransit);
        sink += sum;
        return MillisecondsSince(start);
    }

    double sink = 0;

private:
    int Body() {
        c.chart.TransitDayNumber = firstDay;
        zen::ClearReport(c);
        return zen::AddTransitReportDays(c, kDays);
    }

    double firstDay = 0;
};

// The same report as the first of a session: a fresh context each round,
// made ready (untimed) as the chart request leaves it.
class FirstTransitReportMeasure {
public:
    explicit FirstTransitReportMeasure(const QString& appPath) : appPath_(appPath) {}

    double Ours() {
        TransitReportMeasure fresh(appPath_);
        return fresh.Ours();
    }
    double Floor() { return TransitReportMeasure(appPath_).Floor(); }

private:
    QString appPath_;
};

// ---- names file ----

// The names window opened on a names file of 100,000 records up to its list
// painted, against reading the file and painting a bare list (uniform rows)
// of the same names.
class NamesFileMeasure : BenchRequest {
public:
    static constexpr int kRecords = 100000;

    explicit NamesFileMeasure(const QString& appPath)
        : BenchRequest(appPath), path_(appPath + "/BENCH100K.FIL") {
        QByteArray text;
        for (int i = 0; i < kRecords; ++i) {
            // Names in no order, so that the list's sort has work to do.
            const int n = int((i * 7919LL) % kRecords);
            text += "Person " + QByteArray::number(n).rightJustified(6, '0') +
                    ",10 Jan 1990,10.43,A,5,074.00,40.43,\r\n";
        }
        QFile f(path_);
        written_ = f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        c.shell.NamesFilePath = path_;
        QStringList lines;
        zen::ReadTextLines(path_, lines);
        names_ = zen::SortedNames(zen::ReadNamesFile(lines).records);
    }

    bool Works() {
        zen::Names w(c);
        w.show();
        auto* list = w.findChild<zen::NamesListView*>(QStringLiteral("NamesOnFile"));
        return written_ && names_.size() == kRecords && list && list->count() == kRecords;
    }

    double Ours() {
        const auto start = Clock::now();
        {
            zen::Names w(c);
            w.show();
            w.repaint();
        }
        return MillisecondsSince(start);
    }

    double Floor() {
        const auto start = Clock::now();
        {
            QFile f(path_);
            if (!f.open(QIODevice::ReadOnly) || f.readAll().size() == 0)
                return -1;
            QListWidget list;
            list.setUniformItemSizes(true);
            list.resize(160, 300);
            list.addItems(names_);
            list.show();
            list.repaint();
        }
        return MillisecondsSince(start);
    }

private:
    QString path_;
    bool written_ = false;
    QStringList names_;
};

// ---- start-up ----

// Runs a program to its end in the environment `env` (this process's when
// empty); the milliseconds from its start, or -1.
double RunProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The platform's notes on stderr (offscreen has no raise()) are not ours.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(),
                                    env.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return MillisecondsSince(start);
}

// The windows some widget of which received a paint event; a check made
// later from the event loop sees that painting done.
struct WindowPaints : QObject {
    QSet<const QWidget*> windows;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType())
            windows.insert(static_cast<QWidget*>(object)->window());
        return false;
    }
};

// The child side of "start-up": the program's start-up as its main() runs it
// (the program folder `appPath` laid out from the build's shipped folder
// first), Continue pressed as soon as the notice is up; ends once both entry
// windows are on screen and painted.
int StartupChild(int argc, char** argv, const QString& appPath, const QString& lockFolder) {
    zen::FontConfigRead fontConfig;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zenolith"));
    QApplication::setQuitOnLastWindowClosed(false);
    zen::InstallFontSubstitutions();
    zen::InstallWidgetStyle();
    const zen::ToolkitLoad toolkit(&fontConfig);
    zen::Context c;
    SilentPrompt prompt;
    c.prompt = &prompt;
    const QString shipped = QStringLiteral(ZEN_APP_DIR);
    if (QDir(appPath).canonicalPath() != QDir(shipped).canonicalPath() &&
        !zen::LayOutProgramFolder(shipped, appPath, nullptr, nullptr))
        return 4;
    fontConfig.Wait();
    zen::App app(c, lockFolder);
    if (!app.Begin(appPath))
        return 2;
    app.Notice()->cmdOK->click();
    app.WaitForNotice();
    app.Finish();
    WindowPaints painted;
    application.installEventFilter(&painted);
    auto shown = [&](const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name))
                return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
                       painted.windows.contains(w);
        return false;
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shown("InputD") && shown("InputD1")) {
            std::fflush(stdout);
            _exit(0);
        }
    });
    poll.start(0);
    QTimer::singleShot(30000, [] { _exit(3); });
    return QApplication::exec();
}

// The recorded calls of one drawing straight onto `image`, `drawings` times:
// the points mapped by the window's scale (x -300..300, y 225..-225), a font
// made whenever the face, size or weight changes. Milliseconds a drawing.
double DrawRecorded(QImage& image, const std::vector<zen::DrawCall>& calls, int drawings) {
    const double sx = image.width() / 600.0, sy = image.height() / 450.0;
    auto X = [&](double x) { return (x + 300) * sx; };
    auto Y = [&](double y) { return (225 - y) * sy; };
    const auto start = Clock::now();
    for (int i = 0; i < drawings; ++i) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        zen::FontSpec current;
        bool haveFont = false;
        double ascent = 0;
        for (const zen::DrawCall& k : calls) {
            p.setPen(QColor::fromRgb(k.colour));
            switch (k.kind) {
            case zen::DrawCall::Clear: p.fillRect(image.rect(), QColor::fromRgb(k.colour)); break;
            case zen::DrawCall::Line:
                p.drawLine(QPointF(X(k.x1), Y(k.y1)), QPointF(X(k.x2), Y(k.y2)));
                break;
            case zen::DrawCall::Circle:
                p.drawEllipse(QPointF(X(k.x1), Y(k.y1)), k.radius * sx, k.radius * sy);
                break;
            case zen::DrawCall::PieOutline: {
                const QRectF r(X(k.x1 - k.radius), Y(k.y1 + k.radius), 2 * k.radius * sx,
                               2 * k.radius * sy);
                p.drawPie(r, int(k.startDegrees * 16), int((k.endDegrees - k.startDegrees) * 16));
                break;
            }
            case zen::DrawCall::FilledCircle:
                p.setBrush(QColor::fromRgb(k.fill));
                p.drawEllipse(QPointF(X(k.x1), Y(k.y1)), k.radius * sx, k.radius * sy);
                p.setBrush(Qt::NoBrush);
                break;
            case zen::DrawCall::Text:
                if (!haveFont || !(k.font == current)) {
                    QFont f(k.font.face);
                    f.setPointSizeF(k.font.size);
                    f.setBold(k.font.bold);
                    p.setFont(QFont(f, &image));
                    ascent = QFontMetricsF(p.font(), &image).ascent();
                    current = k.font;
                    haveFont = true;
                }
                p.drawText(QPointF(X(k.x1), Y(k.y1) + ascent), k.text);
                break;
            }
        }
    }
    return MillisecondsSince(start) / drawings;
}

// How many lines and texts a recorded drawing holds.
std::pair<int, int> LinesAndTexts(const std::vector<zen::DrawCall>& calls) {
    int lines = 0, texts = 0;
    for (const zen::DrawCall& k : calls) {
        lines += k.kind == zen::DrawCall::Line || k.kind == zen::DrawCall::PieOutline;
        texts += k.kind == zen::DrawCall::Text;
    }
    return {lines, texts};
}

// A picture's drawing routine into a 1024 x 768 image (96 dots an inch)
// against the calls it makes, recorded once, drawn straight onto the image.
class RedrawMeasure : protected BenchRequest {
public:
    static constexpr int kDrawings = 20; // per round

    double Ours() {
        const auto start = Clock::now();
        for (int i = 0; i < kDrawings; ++i) {
            zen::PainterSurface s(&image);
            paint(s);
        }
        return MillisecondsSince(start) / kDrawings;
    }

    double Floor() { return DrawRecorded(image, calls, kDrawings); }

protected:
    RedrawMeasure(const QString& appPath, const char* font)
        : BenchRequest(appPath), image(1024, 768, QImage::Format_RGB32) {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        zen::LoadWheelTables(c);
        fonts.Register(appPath + "/" + font);
        zen::CalculateNewRequest(c);
    }
    // Sets the drawing routine and records what one drawing draws.
    void Record(std::function<void(zen::Surface&)> routine) {
        paint = std::move(routine);
        zen::RecordingSurface record(image.width(), image.height());
        paint(record);
        calls = record.Calls();
    }

    QImage image;
    std::function<void(zen::Surface&)> paint;
    std::vector<zen::DrawCall> calls;
    zen::GlyphFonts fonts;
};

class WheelRedrawMeasure : public RedrawMeasure {
public:
    explicit WheelRedrawMeasure(const QString& appPath) : RedrawMeasure(appPath, "quorvexa.ttf") {
        // The dual wheel as its window holds it after loading: the outer ring
        // copied, aspect lines on.
        zen::ShowDualWheel(c, {});
        for (int i = 1; i <= c.chart.PointCount; ++i)
            c.wheel.OuterRingLon[i] = c.chart.WorkLon[i];
        for (int i = 1; i <= 12; ++i)
            c.wheel.WheelCusps[i] = c.chart.WorkCusps[i];
        c.wheel.OuterRingRetro = c.chart.WorkRetro;
        c.wheel.WheelStartScale = 300;
        c.chart.OptionValues[zen::kOptionDualWheelAspectLines] = 1;
        Record([this, steps = zen::ProgramWheelSteps()](zen::Surface& s) {
            zen::PaintWheelWindow(c, s, steps);
        });
    }

    // Whether the drawing draws the wheel: spokes, aspect lines and glyph texts.
    bool Works() const {
        const auto [lines, texts] = LinesAndTexts(calls);
        return c.chart.InputErrorFlag == 0 && lines > 12 && texts > 100;
    }
};

class DialRedrawMeasure : public RedrawMeasure {
public:
    explicit DialRedrawMeasure(const QString& appPath) : RedrawMeasure(appPath, "quorvexd.ttf") {
        zen::LoadDialPlanetList(c);
        computed = zen::ComputeDialPositions(c);
        // The natal-vs-transit dial as its window holds it after loading.
        zen::PrepareNatalTransitDial(c);
        zen::DialState& d = c.dial;
        d.DialOuterPos = d.DialWorkLon;
        d.DialCusps = d.DialWorkCusps;
        d.DialOuterRetro = d.DialRetro;
        d.DialStartScale = 300;
        Record([this, steps = zen::ProgramDialSteps()](zen::Surface& s) {
            zen::PaintDialWindow(c, s, steps);
        });
    }

    // Whether the drawing draws the dial: spokes and both rings' figures.
    bool Works() const {
        const auto [lines, texts] = LinesAndTexts(calls);
        return computed && c.dial.DialHiddenCount == 0 && lines >= 12 && texts > 200;
    }

private:
    bool computed = false;
};

// This process's environment with the platform plugin and display replaced.
std::vector<std::string> EnvironmentFor(const std::string& platform, const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("DISPLAY=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("QT_QPA_PLATFORM=" + platform);
    if (!display.empty())
        env.push_back("DISPLAY=" + display);
    return env;
}

// An X server of our own for the start-up under Xvfb, on a display number
// the server picks; stopped when this ends.
class OwnXServer {
public:
    OwnXServer() {
        const std::string xvfb =
            QStandardPaths::findExecutable(QStringLiteral("Xvfb")).toStdString();
        int fds[2];
        if (xvfb.empty() || pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {xvfb, "-displayfd",  fd,          "-screen",
                                         "0",  "1024x768x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&quiet, fds[0]);
        const bool started =
            posix_spawn(&pid_, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&quiet);
        close(fds[1]);
        if (!started) {
            pid_ = -1;
            close(fds[0]);
            return;
        }
        // The server writes its display number once it accepts clients.
        std::string number;
        char ch;
        while (read(fds[0], &ch, 1) == 1 && ch != '\n')
            number += ch;
        close(fds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }
    ~OwnXServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    bool Installed() const { return pid_ > 0; }
    const std::string& Display() const { return display_; } // empty: not running

private:
    pid_t pid_ = -1;
    std::string display_;
};

class StartupMeasure {
public:
    // `platform` "offscreen", or "xcb" with the X display to show on.
    StartupMeasure(const QString& self, const QString& appPath, Clock::time_point folderMade,
                   const std::string& platform, const std::string& display = {})
        : self_(self.toStdString()), appPath_(appPath.toStdString()), folderMade_(folderMade),
          window_((QFileInfo(self).path() + "/zen_bench_window").toStdString()),
          env_(EnvironmentFor(platform, display)) {}

    double Ours() {
        // The folder as a user's is at a later start: laid out before, its
        // files older than the two seconds after which the lay-out trusts
        // what it noted of them.
        std::this_thread::sleep_until(folderMade_ + std::chrono::milliseconds(2100));
        QTemporaryDir lockFolder; // a fresh single-copy lock each run
        return RunProcess({self_, "--start-up-child", appPath_, lockFolder.path().toStdString()},
                          env_);
    }
    double Floor() { return RunProcess({window_}, env_); }

private:
    std::string self_, appPath_;
    Clock::time_point folderMade_;
    std::string window_;
    std::vector<std::string> env_;
};

std::string Milliseconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", ms);
    return text;
}

// Runs the sides alternately and prints the line; false when a side failed.
bool Run(const Measure& m) {
    std::vector<double> ours, floor;
    m.ours(); // warm-up: files in the cache, libraries loaded
    m.floor();
    for (int i = 0; i < m.rounds; ++i) {
        const double a = m.ours();
        const double b = m.floor();
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "%s: a run failed\n", m.name);
            return false;
        }
        ours.push_back(a);
        floor.push_back(b);
    }
    const double o = Median(ours), f = Median(floor);
    std::printf("%s: %.2fx (%s vs %s)\n", m.name, o / f, Milliseconds(o).c_str(),
                Milliseconds(f).c_str());
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--start-up-child") // on the platform given
        return StartupChild(argc, argv, QString::fromLocal8Bit(argv[2]),
                            QString::fromLocal8Bit(argv[3]));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The offscreen platform's notes (it has no raise()) are not results.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    // Text drawing needs the GUI application.
    QApplication application(argc, argv);

    QTemporaryDir folder;
    if (!folder.isValid() || !MakeProgramFolder(folder.path())) {
        std::fprintf(stderr, "zen_bench: cannot lay out a program folder from %s\n", ZEN_APP_DIR);
        return 1;
    }
    const Clock::time_point folderMade = Clock::now();
    ChartMeasure chart(folder.path());
    if (!chart.Works()) {
        std::fprintf(stderr, "zen_bench: the chart request does not compute\n");
        return 1;
    }
    TransitReportMeasure transitReport(folder.path());
    if (!transitReport.Works()) {
        std::fprintf(stderr, "zen_bench: the transit report does not list its days\n");
        return 1;
    }
    WheelRedrawMeasure wheelRedraw(folder.path());
    if (!wheelRedraw.Works()) {
        std::fprintf(stderr, "zen_bench: the dual wheel does not draw\n");
        return 1;
    }
    DialRedrawMeasure dialRedraw(folder.path());
    if (!dialRedraw.Works()) {
        std::fprintf(stderr, "zen_bench: the natal-vs-transit dial does not draw\n");
        return 1;
    }
    ChartShownMeasure chartShown(folder.path());
    if (!chartShown.Works()) {
        std::fprintf(stderr, "zen_bench: the data window does not show the chart's page\n");
        return 1;
    }
    FirstTransitReportMeasure firstTransitReport(folder.path());
    NamesFileMeasure namesFile(folder.path());
    if (!namesFile.Works()) {
        std::fprintf(stderr, "zen_bench: the names window does not list the names file\n");
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    StartupMeasure startup(self, folder.path(), folderMade, "offscreen");
    std::vector<std::string> wanted(argv + 1, argv + argc);
    auto asked = [&](const char* name) {
        return wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end();
    };
    const char* const kXvfbStartup = "start-up under Xvfb";
    std::optional<OwnXServer> xServer;
    if (asked(kXvfbStartup))
        xServer.emplace();
    StartupMeasure xvfbStartup(self, folder.path(), folderMade, "xcb",
                               xServer ? xServer->Display() : std::string());

    const std::vector<Measure> measures = {
        {"chart", 31, [&] { return chart.Ours(); }, [&] { return chart.Floor(); }},
        {"chart shown", 31, [&] { return chartShown.Ours(); }, [&] { return chartShown.Floor(); }},
        {"transit report 366 days", 11, [&] { return transitReport.Ours(); },
         [&] { return transitReport.Floor(); }},
        {"transit report 366 days, first of a session", 11,
         [&] { return firstTransitReport.Ours(); }, [&] { return firstTransitReport.Floor(); }},
        {"wheel redraw", 31, [&] { return wheelRedraw.Ours(); },
         [&] { return wheelRedraw.Floor(); }},
        {"dial redraw", 31, [&] { return dialRedraw.Ours(); }, [&] { return dialRedraw.Floor(); }},
        {"names file 100,000 records", 11, [&] { return namesFile.Ours(); },
         [&] { return namesFile.Floor(); }},
        {"start-up", 11, [&] { return startup.Ours(); }, [&] { return startup.Floor(); }},
        {kXvfbStartup, 11, [&] { return xvfbStartup.Ours(); }, [&] { return xvfbStartup.Floor(); }},
    };

    bool ok = true;
    for (const Measure& m : measures) {
        if (!asked(m.name))
            continue;
        if (m.name == std::string(kXvfbStartup) && !(xServer && xServer->Display().size())) {
            std::printf("%s: skipped (%s)\n", m.name,
                        xServer && xServer->Installed() ? "Xvfb did not start"
                                                        : "Xvfb is not installed");
            continue;
        }
        ok = Run(m) && ok;
    }
    return ok ? 0 : 1;
}
