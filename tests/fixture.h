#pragma once
// Test helpers: a fresh context on a temporary program folder, and a prompt
// service that records what was shown and answers from a script.

#include "chart/optionnumbers.h"
#include "context/context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <ostream>
#include <vector>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (const QString& s : l)
        *os << '"' << s.toStdString() << "\" ";
    *os << '}';
}

namespace zen::test {

struct RecordingPrompt : Prompt {
    struct Shown {
        QString text;
        int style;
        QString title;
    };
    std::vector<Shown> shown;
    std::deque<int> answers;    // results for MsgBox, in order; Ok when empty
    std::deque<QString> inputs; // results for InputBox, in order; "" when empty
    int MsgBox(const QString& text, int style, const QString& title) override {
        shown.push_back({text, style, title});
        if (answers.empty())
            return Ok;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    QString InputBox(const QString& prompt, const QString& title, const QString&) override {
        shown.push_back({prompt, -1, title});
        if (inputs.empty())
            return QString();
        QString a = inputs.front();
        inputs.pop_front();
        return a;
    }
    QStringList texts() const {
        QStringList l;
        for (const auto& s : shown)
            l << s.text;
        return l;
    }
};

// The home place of the entry windows' tests, as the options file gives it:
// zone 5, 75 deg 10 min West, 39 deg 45 min North.
inline void SetTestHomePlace(Context& c) {
    auto& o = c.chart.OptionValues;
    o[kOptionHomeZone] = 5;
    o[kOptionHomeLongitudeDeg] = 75;
    o[kOptionHomeLongitudeMin] = 10;
    o[kOptionHomeEast] = 0;
    o[kOptionHomeLatitudeDeg] = 39;
    o[kOptionHomeLatitudeMin] = 45;
    o[kOptionHomeSouth] = 0;
}

struct TempApp {
    QTemporaryDir dir;
    Context c;
    RecordingPrompt prompt;
    TempApp() {
        c.AppPath = dir.path();
        c.prompt = &prompt;
        QDir(dir.path()).mkdir("reports");
    }
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    void write(const QString& name, const QByteArray& data) const {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

} // namespace zen::test
