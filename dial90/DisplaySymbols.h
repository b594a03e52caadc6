#pragma once
// The symbol window "Symbols": the dial's key. It lists every entry of the
// planet list with the glyph or two-digit number the dial shows it by and
// its name (DialSymbolKey) in a locked text box in the dial face Quorvexd;
// its two commands rebuild the key with each entry's natal or transit
// position in the zodiac. Closing the window releases it; the next showing
// creates it afresh. Esc hands the focus to the main window.

#include <QWidget>

class QAction;
class QMenuBar;
class QPlainTextEdit;

namespace zen {
struct Context;

class display_symbols : public QWidget {
    Q_OBJECT
public:
    display_symbols(Context& c, QWidget* owner);

    // Hourglass; shows the window; Text1 emptied, set in Quorvexd 12 and
    // given DialSymbolKey; top 675 and height 6360 twips.
    void Form_Load();
    // The key with the natal (transit) positions, into Text1. With fewer
    // than 27 computed entries nothing changes.
    void mnuDisplayNatal_Click();
    void mnuDisplayTransit_Click();
    // Esc: the main window gets the focus and true (the key is discarded).
    bool Form_KeyPress(int key);

    QPlainTextEdit* Text1 = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction *mnuDisplayNatal = nullptr, *mnuDisplayTransit = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowKey();
    Context& c;
};

// The dial window's "&Display symbols": unloads an open symbol window and
// shows a new one, modeless, owned by `owner` (the main window). Also makes
// the symbol window the one ComputeDialPositions closes.
display_symbols* ShowSymbolWindow(Context& c, QWidget* owner);
// Unloads the symbol window when it is open.
void UnloadSymbolWindow(Context& c);

} // namespace zen
