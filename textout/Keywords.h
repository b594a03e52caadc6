#pragma once
// The keyword grid "Keywords": a small reference window of topic names (the
// planets, signs, houses, elements and qualities and a few general topics)
// in a 12 x 4 grid. Clicking a topic shows its built-in text in a message
// box titled with the topic. Modeless; closing it unloads it (the window
// deletes itself).

#include "context/context.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace zen {

class Keywords : public QWidget {
    Q_OBJECT
public:
    explicit Keywords(Context& c, QWidget* owner = nullptr);

    // Sizes the grid's rows (250 twips) and columns (1200 twips), writes the
    // 48 topic cells and shows the window.
    void Form_Load();
    // Draws the sunken frames round grdOutput and Label1.
    void Form_Paint();
    // The current cell's topic: its text into KeywordText, then the message
    // box; a cell that names no topic shows nothing.
    void grdOutput_Click();
    // The message box with KeywordText, titled with the current cell's text.
    void DisplayMsgBox();

    QTableWidget* grdOutput = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString CurrentCellText() const;

    Context& c;
};

// Loads a fresh keyword grid, a top-level window owned by `owner`, which
// shows it. The caller unloads any open one first.
Keywords* ShowKeywords(Context& c, QWidget* owner);

} // namespace zen
