/*
 * Carries a text file's content between disk and an edit box, leaving messages, the check before
 * saving and the follow-up steps to virtual methods of the derived window. The constructor only
 * builds the controls; Form_Load must then read the file, and the caption is set only if that
 * succeeds. SetText and Text convert line breaks on the way in and out.
 */
#include "platform/TextFileWindow.h"

#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "platform/files.h"
#include "platform/prompt.h"

#include <QCloseEvent>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <optional>

namespace zen {

namespace {

const QString kWarningTitle = QStringLiteral("Warning!");

} // namespace

QFont TextFileWindow::ButtonFont() {
    return DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}

// The path is resolved once, so loading, saving and the messages all refer to the same path_.
TextFileWindow::TextFileWindow(WindowRegistry& windows, const QString& objectName,
                               const QString& path, const QString& caption, QWidget* owner)
    : QWidget(owner, FixedWindowFlags(Qt::Tool)), path_(ResolvePath(path)), caption_(caption) {
    windows.Add(this);
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips(9480), Twips(6795));
    PlaceWindowAt(this, TwipsRect(60, 345, 9480, 6795));

    txtContent = new QPlainTextEdit(this);
    txtContent->setObjectName(QStringLiteral("txtContent"));
    txtContent->setGeometry(TwipsRect(120, 120, 9240, 6060));
    txtContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtContent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtContent->setFont(DesignFont(QStringLiteral("Courier New"), 9));

    btnSave = new QPushButton(QStringLiteral("Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setGeometry(TwipsRect(120, 6300, 1335, 375));
    btnSave->setFont(ButtonFont());
    btnQuit = new QPushButton(QStringLiteral("Quit"), this);
    btnQuit->setObjectName(QStringLiteral("btnQuit"));
    btnQuit->setGeometry(TwipsRect(8025, 6300, 1335, 375));
    btnQuit->setFont(ButtonFont());

    connect(btnSave, &QPushButton::clicked, this, &TextFileWindow::btnSave_Click);
    connect(btnQuit, &QPushButton::clicked, this, &TextFileWindow::btnQuit_Click);
}

bool TextFileWindow::Form_Load() {
    QString text;
    bool loaded;
    {
        // The optional lives in this inner block so that the hourglass is gone before the message
        // box below comes up.
        std::optional<Hourglass> hourglass;
        if (hourglassOnLoad_)
            hourglass.emplace();
        loaded = LoadEditorText(path_, text);
        if (loaded)
            SetText(text);
    }
    if (!loaded) {
        Message(QStringLiteral("The file ") + QDir::toNativeSeparators(path_) +
                    QStringLiteral(" cannot be opened, so it cannot be edited."),
                Prompt::Information, kWarningTitle);
        return false;
    }
    setWindowTitle(caption_);
    return true;
}

void TextFileWindow::btnSave_Click() {
    // Read once, so that the text checked is exactly the text written.
    const QString text = Text();
    if (!SaveAllowed(text))
        return;
    QString error;
    if (!SaveEditorText(path_, text, &error)) {
        Message(QStringLiteral("The file ") + QDir::toNativeSeparators(path_) +
                    QStringLiteral(" could not be saved (") + error +
                    QStringLiteral("). It keeps its previous content, and your text is "
                                   "still in the editor."),
                Prompt::Exclamation, kWarningTitle);
        return;
    }
    SaveAlso();
}

void TextFileWindow::btnQuit_Click() {
    // closeEvent runs inside close(), but Qt puts off the deletion asked for by WA_DeleteOnClose
    // until control is back in the event loop, so QuitAlso can still use the object.
    close();
    QuitAlso();
}

QString TextFileWindow::Text() const {
    // The raw text keeps every character as typed (a non-breaking space stays
    // one); blocks are separated by paragraph separators.
    QString text = txtContent->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    // Line separators are soft breaks inside one block, such as Shift+Enter makes; they are
    // written as ordinary line breaks too.
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

void TextFileWindow::SetText(const QString& text) {
    QString t = text;
    // The pairs must go first: replacing lone CRs before them would turn each CR LF into two line
    // breaks and double-space the text.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    txtContent->setPlainText(t);
}

void TextFileWindow::closeEvent(QCloseEvent* event) {
    // The window outlives its closing for a short while; this flag makes FindOpenTextFileWindow
    // pass over it, so that asking for the file again opens a new window instead of raising a
    // dying one.
    closed_ = true;
    QWidget::closeEvent(event);
}

} // namespace zen
