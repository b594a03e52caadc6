/*
 * Edits the dial's planet list as plain text on top of TextFileWindow. ShowOptions90 first checks
 * that the file opens, then passes ShowTextFileWindow a function that builds the editor. The
 * overrides supply the dial's part of a save: SaveAllowed counts the entries, and SaveAlso reloads
 * the list and closes the symbol window. Restoring defaults bypasses SaveAlso, so it changes the
 * file and the editor text but not the list in use.
 */
#include "dial90/Options90.h"

#include "chart/basic.h"
#include "dial90/dialkey.h"
#include "dial90/dialpositions.h"
#include "dial90/dialsetup.h"
#include "platform/Twips.h"
#include "platform/files.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace zen {

namespace {

// The main window's check before it shows the editor: whether OPTIONS_90.OPT
// can be opened for reading; when it cannot, the message "File Not Found"
// (title "Warning!", information icon).
bool DialPlanetListOpens(Context& c) {
    if (FileOpensForReading(c.AppFile(QStringLiteral("\\OPTIONS_90.OPT"))))
        return true;
    c.MsgBox(QStringLiteral("File Not Found"), Prompt::Information, QStringLiteral("Warning!"));
    return false;
}

} // namespace

options_90::options_90(Context& ctx, QWidget* owner)
    : TextFileWindow(ctx.windows, QStringLiteral("options_90"),
                     ctx.AppFile(QStringLiteral("\\OPTIONS_90.OPT")),
                     QStringLiteral("Edit: OPTIONS_90.OPT"), owner),
      c(ctx) {
    // All in twips. The restore button sits between the other two: Save ends at 1560 + 972 = 2532,
    // Restore runs from 3360 to 5775, and Quit starts at 6600.
    txtContent->setGeometry(TwipsRect(240, 240, 9015, 5535));
    btnSave->setGeometry(TwipsRect(1560, 6000, 972, 492));
    btnQuit->setGeometry(TwipsRect(6600, 6000, 972, 492));
    cmdRestoreDefault = new QPushButton(QStringLiteral("Restore Default Settings"), this);
    cmdRestoreDefault->setObjectName(QStringLiteral("cmdRestoreDefault"));
    cmdRestoreDefault->setGeometry(TwipsRect(3360, 6000, 2415, 495));
    cmdRestoreDefault->setFont(btnSave->font());
    connect(cmdRestoreDefault, &QPushButton::clicked, this, &options_90::cmdRestoreDefault_Click);
}

void options_90::cmdRestoreDefault_Click() {
    QString text;
    // The copy must succeed before the file is read back. If the copy works but the reading fails,
    // the file on disk is already replaced while the editor keeps its old text, because SetText is
    // not reached.
    if (!CopyFileOver(c.AppFile(QStringLiteral("\\OPTIONS_90.MST")),
                      c.AppFile(QStringLiteral("\\OPTIONS_90.OPT"))) ||
        !LoadEditorText(FilePath(), text)) {
        c.MsgBox(QStringLiteral("Error in operation. Cannot restore your defaults."),
                 Prompt::Critical, QStringLiteral("Cannot restore your defaults"));
        return;
    }
    SetText(text);
}

int options_90::Message(const QString& text, int style, const QString& title) {
    return c.MsgBox(text, style, title);
}

bool options_90::SaveAllowed(const QString& text) {
    // Counts the entries in the editor's text, not in the file. The message spells out 27, so it
    // must be kept in step with kDialGlyphEntries.
    const int n = DialListEntries(text);
    if (n >= kDialGlyphEntries)
        return true;
    c.MsgBox(QStringLiteral("The planet list holds ") + CStr(n) +
                 QLatin1String(n == 1 ? " entry" : " entries") +
                 QStringLiteral(", but the dial needs at least 27, one for each of its "
                                "symbols. The list was not saved; OPTIONS_90.OPT keeps its "
                                "previous content, and your text is still in the editor."),
             Prompt::Exclamation, QStringLiteral("Warning!"));
    return false;
}

void options_90::SaveAlso() {
    // The reload comes before the symbol window is closed. That callback is tested first because
    // it is ShowSymbolWindow that assigns it.
    LoadDialPlanetList(c);
    // The symbol key's names and positions belong to the list the dial was
    // computed for; its window closes rather than mix the two lists.
    if (c.dial.closeSymbolWindow)
        c.dial.closeSymbolWindow();
}

options_90* ShowOptions90(Context& c, QWidget* owner) {
    // Runs even when an editor is already open, so an unreadable file also keeps that editor from
    // being brought forward.
    if (!DialPlanetListOpens(c))
        return nullptr;
    return ShowTextFileWindow<options_90>(c.windows,
                                          [&c, owner] { return new options_90(c, owner); });
}

} // namespace zen
