#include "shell/DataFileEditor.h"

#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "platform/files.h"
#include "shell/editors.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <optional>

namespace zen {

namespace {

QFont ButtonFont() { return DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

const QString kWarningTitle = QStringLiteral("Warning!");

} // namespace

DataFileEditor::DataFileEditor(Context& ctx, const QString& objectName, const QString& path,
                               const QString& caption, QWidget* owner)
    : QWidget(owner, FixedWindowFlags(Qt::Tool)), c(ctx), path_(ResolvePath(path)),
      caption_(caption) {
    c.windows.Add(this);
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

    connect(btnSave, &QPushButton::clicked, this, &DataFileEditor::btnSave_Click);
    connect(btnQuit, &QPushButton::clicked, this, &DataFileEditor::btnQuit_Click);
}

QString DataFileEditor::PathCaption(const QString& path) {
    return QStringLiteral("Edit: ") + QDir::toNativeSeparators(ResolvePath(path));
}

void DataFileEditor::AddClipboardHint() {
    auto* l = new QLabel(QStringLiteral("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste."), this);
    l->setObjectName(QStringLiteral("Label1"));
    l->setGeometry(TwipsRect(1575, 6360, 6330, 255));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(ButtonFont());
}

bool DataFileEditor::Form_Load() {
    QString text;
    bool loaded;
    {
        std::optional<Hourglass> hourglass;
        if (hourglassOnLoad_)
            hourglass.emplace();
        loaded = LoadEditorText(path_, text);
        if (loaded)
            SetText(text);
    }
    if (!loaded) {
        c.MsgBox(QStringLiteral("The file ") + QDir::toNativeSeparators(path_) +
                     QStringLiteral(" cannot be opened, so it cannot be edited."),
                 Prompt::Information, kWarningTitle);
        return false;
    }
    setWindowTitle(caption_);
    return true;
}

void DataFileEditor::btnSave_Click() {
    const QString text = Text();
    if (!SaveAllowed(text))
        return;
    QString error;
    if (!SaveEditorText(path_, text, &error)) {
        c.MsgBox(QStringLiteral("The file ") + QDir::toNativeSeparators(path_) +
                     QStringLiteral(" could not be saved (") + error +
                     QStringLiteral("). It keeps its previous content, and your text is "
                                    "still in the editor."),
                 Prompt::Exclamation, kWarningTitle);
        return;
    }
    SaveAlso();
}

void DataFileEditor::btnQuit_Click() {
    close();
    QuitAlso();
}

QString DataFileEditor::Text() const {
    // The raw text keeps every character as typed (a non-breaking space stays
    // one); blocks are separated by paragraph separators.
    QString text = txtContent->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

void DataFileEditor::SetText(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    txtContent->setPlainText(t);
}

void DataFileEditor::closeEvent(QCloseEvent* event) {
    closed_ = true;
    QWidget::closeEvent(event);
}

} // namespace zen
