#pragma once
// The tip-of-the-day window "Tip of the Day": one short tip at a time from
// TIPOFDAY.TXT in the program folder, with Next and Go Back to step through
// them. Modeless; OK (also Enter and Esc) unloads it: the window deletes
// itself, and the next showing loads and reads the file afresh.

#include "context/context.h"
#include "textout/tips.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace zen {

class frmTip : public QWidget {
    Q_OBJECT
public:
    explicit frmTip(Context& c, QWidget* owner = nullptr);

    // Fills the tip list from the file at `path` and shows the first tip;
    // false when the file cannot be used.
    bool LoadTips(const QString& path);
    // Shows tip TipIndex in lblTipText; nothing changes when there are no tips.
    void DisplayCurrentTip();
    // Steps back one tip and shows it.
    void GoBackTip();
    // Steps forward one tip and shows it.
    void ShowNextTip();

    const TipState& Tips() const { return tips_; }
    // False once the window has been unloaded (closed, about to be deleted).
    bool IsLoaded() const { return loaded_; }

    void Form_Load();
    void cmdNextTip_Click();
    void Command1_Click();
    void cmdOK_Click();

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTipText = nullptr;
    QLabel* lblLabel2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Context& c;
    TipState tips_;
    bool loaded_ = true;
};

// Loads and shows the tip window, a top-level window owned by `owner`, or
// brings forward the one that is open (there is one at a time).
frmTip* ShowTipWindow(Context& c, QWidget* owner);

} // namespace zen
