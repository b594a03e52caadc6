#pragma once
// The data window: shows the current page of the data line buffer (as
// written to REPORTS\LASTPAGE.TXT) in a read-only plain-text box, keeps its
// font and placement in the text cells, saves the whole buffer with page breaks and
// offers the print, More and Help commands.
//
// The object stands for the window for the whole run: it is registered as the
// context's data window and loads itself (Form_Load, hidden) on the first use
// of any member after creation or after Unload, as the data line buffer and
// the other windows expect.

#include "context/context.h"
#include "textout/datasave.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace zen {

class OutputD1 : public QWidget, public DataWindowPort {
    Q_OBJECT
public:
    explicit OutputD1(Context& c, QWidget* owner = nullptr);
    ~OutputD1() override;

    // Replaceable services: the Save dialog (Dlog; the report window uses it
    // too) and giving the focus to the main window. Help opens through the
    // context's showHelpFile.
    SaveDialogFn saveDialog;
    std::function<void()> focusMainWindow;

    // Runs the Save dialog (Dlog) with this window as its parent.
    QString ShowSaveDialog(const SaveDialogSetup& setup);
    // The common file dialog as the program uses it.
    static QString RunFileDialog(QWidget* parent, const SaveDialogSetup& setup);

    // DataWindowPort.
    void EnsureLoaded() override;
    void SetScaleModeCharacters() override;
    int ScaleHeight() override;
    void HideMoreMenu() override;
    void HideMoreNewDate() override;
    void LoadPageFile(const QString& path, const QString& text) override;
    void ShowWindow() override;
    void SetCaption(const QString& caption) override;

    // Shows the More menu and its New Date item (daily transit interpretations).
    void ShowMoreMenu() override;
    // Closes the window; the next use loads it again.
    void Unload();
    bool IsLoaded() const { return loaded; }
    // Left edge and width in twips (the meanings windows place themselves
    // beside it).
    int LeftTwips();
    int WidthTwips();

    QPlainTextEdit* RichText1 = nullptr;

public slots:
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFontsIncrease_Click();
    void mnuFontsDecrease_Click();
    void mnuFontsBold_Click();
    void mnuFontsItalic_Click();
    void mnuClearBuffer_Click();
    void mnuPrint_Click();
    void mnuPrintData_Click();
    void mnuMoreZForward_Click();
    void mnuMoreBackward_Click();
    void mnuMoreNewDate_Click();
    void mnuHelp_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void RichText1_KeyPress(int keyAscii, bool& consumed);
    void RichText1_MouseUp(Qt::MouseButton button);
    void RefreshDataPage();
    void ApplyTextFont();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& key);

    Context& c;
    bool loaded = false;
    bool scaleCharacters = false;
    int DataWindowLoading = 0;
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuFonts = nullptr;
    QMenu* mnuMore = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFontsIncrease = nullptr;
    QAction* mnuFontsDecrease = nullptr;
    QAction* mnuFontsBold = nullptr;
    QAction* mnuFontsItalic = nullptr;
    QAction* mnuClearBuffer = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrintData = nullptr;
    QAction* mnuMoreZForward = nullptr;
    QAction* mnuMoreBackward = nullptr;
    QAction* mnuMoreNewDate = nullptr;
    QAction* mnuHelp = nullptr;
};

} // namespace zen
