/*
 * Builds the topic grid and turns a click in it into a message box. ShowKeywords constructs the
 * window first and then calls Form_Load, which needs the grid the constructor made. A click
 * travels through the current cell: its text goes to ComposeKeywordText, the result is read back
 * from c.text.KeywordText, and the same cell gives the box its title. The window deletes itself on
 * closing, so the pointer ShowKeywords returns must not be used after that.
 */
#include "textout/Keywords.h"

#include "platform/GuiSetup.h"
#include "platform/SunkenFrame.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "textout/keywordtexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>

namespace zen {

namespace {

QFont Verdana(bool bold) { return DesignFont(QStringLiteral("Verdana"), 9, bold); }

// A QLabel is transparent unless autoFillBackground is set, so the grey Window colour would have
// no effect without that call.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QColor& ink,
                  bool bold, const QRect& place) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(Verdana(bold));
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::WindowText, ink);
    l->setPalette(pal);
    l->setAutoFillBackground(true);
    l->setGeometry(place);
    return l;
}

} // namespace

Keywords::Keywords(Context& ctx, QWidget* owner)
    : QWidget(owner, FixedWindowFlags(Qt::Tool)), c(ctx) {
    c.windows.Add(this);
    setObjectName(QStringLiteral("Keywords"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Keywords"));
    setFixedSize(Twips(5295), Twips(4440));
    PlaceWindowAt(this, TwipsRect(4245, 1860, 5295, 4440));
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(8.25);
    setFont(sans);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);

    // One label heads all four columns. The runs of spaces place the words over them, so a change
    // of font or column width means spacing the caption anew.
    Label2 = MakeLabel(this, "Label2",
                       QStringLiteral("    Planet          Sign             House         Quality"),
                       Qt::black, true, TwipsRect(240, 240, 4815, 255));

    grdOutput = new QTableWidget(kKeywordRows, kKeywordColumns, this);
    grdOutput->setObjectName(QStringLiteral("grdOutput"));
    grdOutput->setGeometry(TwipsRect(240, 600, 4815, 3135));
    grdOutput->horizontalHeader()->hide();
    grdOutput->verticalHeader()->hide();
    grdOutput->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOutput->setSelectionMode(QAbstractItemView::SingleSelection);
    grdOutput->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdOutput->setWordWrap(false);
    // The painted sunken frame is the grid's border, so the four columns fit
    // its width without a scroll bar.
    grdOutput->setFrameShape(QFrame::NoFrame);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("NOTE: Click on a topic for information"),
                       QColor(0xFF, 0x00, 0x00), false, TwipsRect(360, 3960, 4575, 255));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The signal's row and column are dropped, because the mouse press has already made the
    // clicked cell the current one.
    connect(grdOutput, &QTableWidget::cellClicked, this, [this] { grdOutput_Click(); });
}

void Keywords::Form_Load() {
    for (int r = 0; r < kKeywordRows; ++r)
        grdOutput->setRowHeight(r, Twips(250));
    // Four columns of 1200 twips take 4800 of the grid's 4815.
    for (int k = 0; k < kKeywordColumns; ++k)
        grdOutput->setColumnWidth(k, Twips(1200));
    // KeywordTopic counts from 1, so the top left cell asks for (1, 1) and the last for (12, 4).
    // The table owns the items it is given.
    for (int r = 0; r < kKeywordRows; ++r)
        for (int k = 0; k < kKeywordColumns; ++k)
            grdOutput->setItem(r, k, new QTableWidgetItem(KeywordTopic(r + 1, k + 1)));
    show();
}

void Keywords::Form_Paint() {
    QPainter p(this);
    DrawSunkenFrame(p, *grdOutput);
    DrawSunkenFrame(p, *Label1);
}

void Keywords::paintEvent(QPaintEvent*) { Form_Paint(); }

// With no current cell, row and column are -1 and item() gives null, which becomes an empty text.
QString Keywords::CurrentCellText() const {
    const QTableWidgetItem* item =
        grdOutput->item(grdOutput->currentRow(), grdOutput->currentColumn());
    return item ? item->text() : QString();
}

void Keywords::grdOutput_Click() {
    if (ComposeKeywordText(c, CurrentCellText()))
        DisplayMsgBox();
}

// Reads the title from the grid again, so the current cell must still be the one whose text was
// composed.
void Keywords::DisplayMsgBox() {
    c.MsgBox(c.text.KeywordText, Prompt::OkOnly | Prompt::Information, CurrentCellText());
}

Keywords* ShowKeywords(Context& c, QWidget* owner) {
    auto* w = new Keywords(c, owner);
    w->Form_Load();
    return w;
}

} // namespace zen
