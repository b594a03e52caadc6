// zen_bench: what our program costs against the least the same work can cost.
// Each measure runs its two sides alternately, round after round, and prints
//     <measure>: <ratio>x (<ours> vs <floor>)
// from the medians of the rounds. A measure is one entry of Measures(); give
// measure names as arguments to run only those.
//
//   chart     one natal + transit request through the chart driver with the
//             default listing, against the bare Swiss Ephemeris calls for the
//             same bodies, houses and moments.
//   transit report 366 days
//             the Transit Report's body for 366 days from the chart request's
//             transit date, against the bare Swiss Ephemeris calls for the
//             same bodies, houses and moments, one moment a day.
//   wheel redraw
//             one drawing of the dual wheel (aspect lines on) into a 1024 x 768
//             image through the wheel's drawing routine, against drawing the
//             same lines, circles, pie outlines, discs and texts, at the same
//             places in the same fonts and colours, straight onto a QImage.
//   dial redraw
//             one drawing of the natal-vs-transit dial (the shipped planet
//             list, sector style) into a 1024 x 768 image through the dial's
//             drawing routine, against the same calls straight onto a QImage.
//   start-up  our start-up up to the entry windows shown, the notice answered,
//             against a Qt Widgets program that shows one window; both run
//             offscreen as processes of their own.

#include "chart/driver.h"
#include "chart/ephemeris.h"
#include "chart/options.h"
#include "chart/sharedtables.h"
#include "context/context.h"
#include "dial90/dialpaint.h"
#include "dial90/dialpositions.h"
#include "dial90/dialsetup.h"
#include "dial90/dialshow.h"
#include "platform/GlyphFonts.h"
#include "platform/GuiSetup.h"
#include "shell/App.h"
#include "shell/TITLE.h"
#include "shell/editors.h"
#include "shell/startup.h"
#include "textout/reportstore.h"
#include "textout/transitinterp.h"
#include "wheels/PainterSurface.h"
#include "wheels/surface.h"
#include "wheels/wheelpaint.h"
#include "wheels/wheelsetup.h"
#include "wheels/wheeltables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QSet>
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
#include <spawn.h>
#include <string>
#include <sys/wait.h>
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
bool MakeProgramFolder(const QString& dir) {
    const QDir source(QStringLiteral(ZEN_APP_DIR));
    for (const QFileInfo& f : source.entryInfoList(QDir::Files))
        if (!f.isExecutable() && !QFile::copy(f.filePath(), dir + "/" + f.fileName()))
            return false;
    return QFile::link(source.filePath(QStringLiteral("ephems")), dir + "/ephems") &&
           QDir(dir).mkdir(QStringLiteral("reports"));
}

// The chart request every measure starts from: 10 Jan 1990 10:43 A.M., zone 5
// West, 74.00 West 40.43 North, against 21 Dec 2026 12:00 at Greenwich, in a
// program folder made ready as the start-up makes it.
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
        ephePath = QFile::encodeName(c.chart.EphemerisPath);
    }

    zen::Context c;
    SilentPrompt prompt;
    Entry natal, diurnal;
    Shell shell;
    QByteArray ephePath;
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
    // path is given and the files closed per moment as the driver does.
    double Floor() {
        const auto start = Clock::now();
        double sum = 0;
        for (int i = 0; i < kRequests; ++i)
            for (const Moment& m : {kNatal, kTransit})
                sum += Bare(m);
        sink += sum;
        return MillisecondsSince(start) / kRequests;
    }

    double sink = 0; // keeps the floor's results alive

private:
    double Bare(const Moment& m) {
        char serr[AS_MAXCH];
        double xx[6], cusps[13], ascmc[10];
        swe_set_ephe_path(ephePath.data());
        const double jdUT = swe_julday(m.year, m.month, m.day, m.hourUT, SE_GREG_CAL);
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
        swe_houses(jdUT, m.latitude, m.longitude, 'P', cusps, ascmc);
        swe_calc(jdEt, SE_ECL_NUT, 0, xx, serr);
        swe_close();
        return sum + cusps[1] + xx[0];
    }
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
            sum += Bare(jd0 + d);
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

    // One moment's library calls, as ChartMeasure::Bare makes them.
    double Bare(double jdUT) {
        char serr[AS_MAXCH];
        double xx[6], cusps[13], ascmc[10];
        swe_set_ephe_path(ephePath.data());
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
        swe_houses(jdUT, kTransit.latitude, kTransit.longitude, 'P', cusps, ascmc);
        swe_calc(jdEt, SE_ECL_NUT, 0, xx, serr);
        swe_close();
        return sum + cusps[1] + xx[0];
    }

    double firstDay = 0;
};

// ---- start-up ----

// Runs a program to its end; the milliseconds from its start, or -1.
double RunProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The platform's notes on stderr (offscreen has no raise()) are not ours.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return MillisecondsSince(start);
}

// The child side of "start-up": the program's start-up as its main() runs it,
// Continue pressed as soon as the notice is up; ends once both entry windows
// are on screen.
int StartupChild(int argc, char** argv, const QString& appPath, const QString& lockFolder) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zenolith"));
    QApplication::setQuitOnLastWindowClosed(false);
    zen::InstallFontSubstitutions();
    zen::Context c;
    SilentPrompt prompt;
    c.prompt = &prompt;
    zen::App app(c, lockFolder);
    if (!app.Begin(appPath))
        return 2;
    app.Notice()->cmdOK->click();
    app.WaitForNotice();
    app.Finish();
    auto shown = [](const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name))
                return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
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
        c.chart.OptionValues[230] = 1;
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

class StartupMeasure {
public:
    StartupMeasure(const QString& self, const QString& appPath)
        : self_(self.toStdString()), appPath_(appPath.toStdString()),
          window_((QFileInfo(self).path() + "/zen_bench_window").toStdString()) {}

    double Ours() {
        QTemporaryDir lockFolder; // a fresh single-copy lock each run
        return RunProcess({self_, "--start-up-child", appPath_, lockFolder.path().toStdString()});
    }
    double Floor() { return RunProcess({window_}); }

private:
    std::string self_, appPath_, window_;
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
    if (argc == 4 && std::string(argv[1]) == "--start-up-child") {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return StartupChild(argc, argv, QString::fromLocal8Bit(argv[2]),
                            QString::fromLocal8Bit(argv[3]));
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Text drawing needs the GUI application.
    QApplication application(argc, argv);

    QTemporaryDir folder;
    if (!folder.isValid() || !MakeProgramFolder(folder.path())) {
        std::fprintf(stderr, "zen_bench: cannot lay out a program folder from %s\n", ZEN_APP_DIR);
        return 1;
    }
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
    StartupMeasure startup(QCoreApplication::applicationFilePath(), folder.path());

    const std::vector<Measure> measures = {
        {"chart", 31, [&] { return chart.Ours(); }, [&] { return chart.Floor(); }},
        {"transit report 366 days", 11, [&] { return transitReport.Ours(); },
         [&] { return transitReport.Floor(); }},
        {"wheel redraw", 31, [&] { return wheelRedraw.Ours(); },
         [&] { return wheelRedraw.Floor(); }},
        {"dial redraw", 31, [&] { return dialRedraw.Ours(); }, [&] { return dialRedraw.Floor(); }},
        {"start-up", 11, [&] { return startup.Ours(); }, [&] { return startup.Floor(); }},
    };

    std::vector<std::string> wanted(argv + 1, argv + argc);
    bool ok = true;
    for (const Measure& m : measures)
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), m.name) != wanted.end())
            ok = Run(m) && ok;
    return ok ? 0 : 1;
}
