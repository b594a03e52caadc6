#pragma once
// A fresh context on a temporary program folder, for tests.

#include "chart/context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zen::test {

struct TempApp {
    QTemporaryDir dir;
    Context c;
    TempApp() {
        c.shell.AppPath = dir.path();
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
