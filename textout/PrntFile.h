#pragma once
// The print preview "Data To Be Printed": shows PRNTFILE.XXX, as the data
// window's Print page or Print data wrote it, in an editable plain-text box.
// Print writes the box's text back to the file and prints it in "Courier New"
// at one size for the whole print (12, 10 or 8 points, from the longest lines
// of the file as loaded), breaking pages at form-feed lines and after option
// 30 lines; Cancel closes it without printing.
//
// Prints go to the default printer; where none is set up, to a new PDF file
// named after PRNTFILE.PDF in the program folder (PRNTFILE.PDF, PRNTFILE2.PDF
// ...), and the user is told that file's path.

#include "context/context.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPrinter;
class QPushButton;
class QTextEdit;

namespace zen {

class PrntFile : public QWidget {
    Q_OBJECT
public:
    explicit PrntFile(Context& c, QWidget* owner = nullptr);

    // Loads PRNTFILE.XXX into the box, sets PrintFontClass and shows the
    // window; also when it is open already.
    void ShowPreview();

    // Whether a default printer is set up; tests replace it so that prints go
    // to the PDF file.
    std::function<bool()> printerSetUp;
    // The printer set-up, when set: points the printer where the print goes
    // and returns the PDF file's path, or "" for a printer. Unset, the
    // default printer or a new PRNTFILE.PDF (tests set it).
    std::function<QString(QPrinter&)> choosePrinter;
    // Most characters the box takes (tests lower it).
    long textLimit;

    // The font class found at the last load: 0 (12 points), 1 (10), 2 (8).
    int PrintFontClass = 0;

    QTextEdit* RichtxtContent = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* Label1 = nullptr;

public slots:
    void btnPrint_Click();
    void btnCancel_Click();

private:
    void Form_Load();
    // Prints `lines` on `printer` in pages; false when the printer failed.
    bool PrintLines(QPrinter& printer, const QStringList& lines);

    Context& c;
};

} // namespace zen
