/*
 * Runs the external atlas and turns the files it leaves behind into a place the user can accept.
 * LookUpPlaceInAtlas drives the rest: it notes the answer file's time, finds and runs the program,
 * asks for another folder as long as the start fails, then follows PCATPATH.TXT to TSRTEMP.TXT.
 * The results travel in c.shell, where ChildStarted ends the retry loop and AtlasStatus 0 reports
 * failure.
 */
#include "shell/atlas.h"

#include <QDateTime>
#include <QFileInfo>

#include "chart/basic.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace zen {

namespace {

const QString kProgramName = QStringLiteral("ATLAS.EXE");
const QString kWarning = QStringLiteral("Warning!");

// The execute permission is checked only in the PATH search; a file in a folder the user named is
// returned without it, and a failing start is then reported with the process's own error text.
bool IsProgramFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// Why the atlas could not be started, for the message before the folder prompt.
QString StartFailure(const QString& atlasDir, const QString& program, const QString& error) {
    if (program.isEmpty()) {
        if (atlasDir.isEmpty())
            return QStringLiteral("Cannot find ATLAS.EXE on the program search path.");
        return QStringLiteral("Cannot find ATLAS.EXE in the ") + atlasDir +
               QStringLiteral(" directory.");
    }
    return QStringLiteral("Cannot start ") + QDir::toNativeSeparators(program) +
           QStringLiteral(": ") + error;
}

} // namespace

QString AtlasFolderFromAnswer(const QString& answer) {
    QString folder = answer;
    folder.replace(u'\\', u'/');
    // An empty answer would come out as "/", the root folder, so LookUpPlaceInAtlas gives up on
    // one before calling this.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString FileInFolder(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    QString path = folder;
    path.replace(u'\\', u'/');
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + name;
}

QString FindAtlasProgram(const QString& atlasDir) {
    if (!atlasDir.isEmpty()) {
        const QString path = ResolvePath(FileInFolder(atlasDir, kProgramName));
        // A folder that is set is the only one searched; there is no fallback to PATH.
        return QFileInfo(path).isFile() ? QFileInfo(path).absoluteFilePath() : QString();
    }
    const QString searchPath = QProcessEnvironment::systemEnvironment().value("PATH");
    for (const QString& dir : searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        const QString path = ResolvePath(FileInFolder(dir, kProgramName));
        if (IsProgramFile(path))
            return QFileInfo(path).absoluteFilePath();
    }
    return QString();
}

void RunAndWait(Context& c, const QString& program, QString* error) {
    c.shell.ChildStarted = 0;
    if (program.isEmpty()) {
        if (error)
            *error = QStringLiteral("no program");
        return;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    // The -1 lifts QProcess's default limit of 30 seconds, here and in the wait for the end. Both
    // waits block the calling thread.
    if (!process.waitForStarted(-1)) {
        if (error)
            *error = process.errorString();
        return;
    }
    // Stays 1 after the program has ended: it records that the start worked, and the exit code is
    // not looked at.
    c.shell.ChildStarted = 1;
    process.waitForFinished(-1);
}

namespace {

// The answer file the atlas would write, as far as its folder is known now.
QString AnswerFile(const ShellState& sh) {
    QStringList lines;
    if (!ReadTextLines(ResolvePath(FileInFolder(sh.AtlasDir, QStringLiteral("PCATPATH.TXT"))),
                       lines) ||
        lines.isEmpty())
        return QString();
    return ResolvePath(FileInFolder(lines[0], QStringLiteral("TSRTEMP.TXT")));
}

// An invalid time stands for a missing file, and also for the empty path AnswerFile gives when
// PCATPATH.TXT can't be read.
QDateTime Stamp(const QString& path) {
    QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

} // namespace

void LookUpPlaceInAtlas(Context& c) {
    ShellState& sh = c.shell;
    // An answer left by an earlier run must not be offered as this run's.
    QString oldAnswer = AnswerFile(sh);
    QDateTime oldStamp = Stamp(oldAnswer);
    for (;;) {
        const QString program = FindAtlasProgram(sh.AtlasDir);
        QString error;
        RunAndWait(c, program, &error);
        if (sh.ChildStarted != 0)
            break;
        c.MsgBox(StartFailure(sh.AtlasDir, program, error), Prompt::Critical, kWarning);
        // Cleared before the question, so giving no folder leaves AtlasDir empty and the next
        // lookup searches PATH again.
        sh.AtlasDir.clear();
        QString answer;
        if (c.prompt)
            answer = c.prompt->InputBox(
                QStringLiteral("Enter the complete path for where ATLAS.EXE resides: ") + sh.Crlf +
                    sh.Crlf +
                    QStringLiteral(
                        "(Example: c:\\atlas OR c:\\charts\\atlas OR d:\\windows\\atlas\\)"),
                QStringLiteral("Where do I find ATLAS.EXE?"), QString());
        // Also true when c.prompt is null, which keeps the loop from repeating without end.
        if (answer.isEmpty()) {
            sh.AtlasStatus = 0;
            return;
        }
        sh.AtlasDir = AtlasFolderFromAnswer(answer);
        // Another folder can point to another answer file, so the comparison time is taken anew
        // before the next start.
        oldAnswer = AnswerFile(sh);
        oldStamp = Stamp(oldAnswer);
    }

    QStringList lines;
    if (!ReadTextLines(ResolvePath(FileInFolder(sh.AtlasDir, QStringLiteral("PCATPATH.TXT"))),
                       lines) ||
        lines.isEmpty()) {
        c.MsgBox(QStringLiteral("Cannot find the file called PCATPATH in the ") + sh.AtlasDir +
                     QStringLiteral(" directory."),
                 Prompt::Critical, kWarning);
        sh.AtlasStatus = 0;
        return;
    }
    sh.AtlasDataDir = lines[0];

    const QString answerFile =
        ResolvePath(FileInFolder(sh.AtlasDataDir, QStringLiteral("TSRTEMP.TXT")));
    // The file counts as old only if it is the same path, existed before the start and kept its
    // time: stamped 10:00 before and still 10:00 after, it is refused. A file that was missing
    // before has no valid old time and is accepted.
    const bool unchanged =
        answerFile == oldAnswer && oldStamp.isValid() && Stamp(answerFile) == oldStamp;
    // Five lines are the least, because lines[4] is read below.
    if (unchanged || !ReadTextLines(answerFile, lines) || lines.size() < 5) {
        c.MsgBox(QStringLiteral("Cannot find the file called TSRTEMP.TXT in the ") +
                     sh.AtlasDataDir + QStringLiteral(" directory."),
                 Prompt::Critical, kWarning);
        sh.AtlasStatus = 0;
        return;
    }
    sh.AtlasLatitudeText = lines[1];
    sh.AtlasLongitudeText = lines[2];
    sh.AtlasTimeZone = static_cast<float>(Val(lines[4]));

    sh.AtlasAnswer =
        c.MsgBox(QStringLiteral("Accept following data? ") + sh.Crlf + sh.Crlf +
                     QStringLiteral("Longitude = ") + sh.AtlasLongitudeText + sh.Crlf +
                     QStringLiteral("Latitude  = ") + sh.AtlasLatitudeText + sh.Crlf +
                     QStringLiteral("Time zone = ") + StrSingle(sh.AtlasTimeZone),
                 Prompt::YesNo + Prompt::Question, QStringLiteral("Accept or Reject data"));
}

} // namespace zen
