#pragma once
// What the natal and the transit entry window share: controls laid out in
// twips and found by objectName, writes from code that run the control's
// handler as a user's action would, the key filters of the numeric boxes,
// the arrow-key moves, whole-text selection on focus, loading at the first
// show, the default button and the mouse on the window's bare surface.

#include "context/context.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <span>
#include <utility>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;

namespace zen {

// "MS Sans Serif" at 8.25 points, the designed font of the entry and list windows.
QFont DesignFont(bool bold, bool italic = false);

// The objectNames of the moment, place and e-mail controls of the natal window
// and of the transit window's second-person fields, for the lists that fill
// them by name.
struct EntryNames {
    QLatin1String month, day, year, hour, minute, am, pm, zone;
    QLatin1String longDeg, longMin, east, west, latDeg, latMin, north, south, email;
};
inline constexpr EntryNames kNatalNames{.month = QLatin1String("txtMonth"),
                                        .day = QLatin1String("txtDay"),
                                        .year = QLatin1String("txtYear"),
                                        .hour = QLatin1String("txtBirthHour"),
                                        .minute = QLatin1String("txtBirthMinute"),
                                        .am = QLatin1String("optAM"),
                                        .pm = QLatin1String("optPM"),
                                        .zone = QLatin1String("txtTZ"),
                                        .longDeg = QLatin1String("txtLongDeg"),
                                        .longMin = QLatin1String("txtLongMin"),
                                        .east = QLatin1String("optEast"),
                                        .west = QLatin1String("optWest"),
                                        .latDeg = QLatin1String("txtLatDeg"),
                                        .latMin = QLatin1String("txtLatMin"),
                                        .north = QLatin1String("optNorth"),
                                        .south = QLatin1String("optSouth"),
                                        .email = QLatin1String("txtEmail")};
inline constexpr EntryNames kSecondPersonNames{.month = QLatin1String("txtDiurnalMonth"),
                                               .day = QLatin1String("txtDiurnalDay"),
                                               .year = QLatin1String("txtDiurnalYear"),
                                               .hour = QLatin1String("txtDiurnalHour"),
                                               .minute = QLatin1String("txtDiurnalMinute"),
                                               .am = QLatin1String("optDiurnalAM"),
                                               .pm = QLatin1String("optDiurnalPM"),
                                               .zone = QLatin1String("txtDiurnalTZ"),
                                               .longDeg = QLatin1String("txtDiurnalLongDeg"),
                                               .longMin = QLatin1String("txtDiurnalLongMin"),
                                               .east = QLatin1String("optDiurnalEast"),
                                               .west = QLatin1String("optDiurnalWest"),
                                               .latDeg = QLatin1String("txtDiurnalLatDeg"),
                                               .latMin = QLatin1String("txtDiurnalLatMin"),
                                               .north = QLatin1String("optDiurnalNorth"),
                                               .south = QLatin1String("optDiurnalSouth"),
                                               .email = QLatin1String("txtDiurnalEmail")};

class EntryWindow : public QWidget, public EntryPort {
    Q_OBJECT
public:
    EntryWindow(Context& c, QWidget* parent);

    // EntryPort: the text of a text box, the caption of a check box.
    QString Text(const QString& control) override;
    // EntryPort: whether an option button or a check box is chosen.
    bool Value(const QString& control) override;

    // Writes from code by control name; each runs the control's handler as the
    // user's action does: a text box's change handler when its text changes,
    // an option button's click handler also when it is selected already, a
    // check box's click handler when its state changes. Unknown names do nothing.
    void SetText(const QString& control, const QString& text);
    void SelectOption(const QString& control);
    void SetCheck(const QString& control, bool ticked);
    // The caption of a check box or label (no handler runs).
    void SetCaption(const QString& control, const QString& caption);

    // Runs the window's load once; the first show does so too.
    void Load();

protected:
    void SetText(QLineEdit* box, const QString& text);
    void SelectOption(QRadioButton* button);
    void SetCheck(QCheckBox* box, bool ticked);

    // The window's handlers that the shared machinery calls.
    virtual void Form_Load() {}
    virtual void Form_Paint(QPainter&) {}
    // A mouse button released over the window's surface (not over a control).
    virtual void Form_MouseUp(Qt::MouseButton) {}
    // The click handler of an option button, a command-like label.
    virtual void OptionClick(QRadioButton*) {}
    virtual void LabelClick(QLabel*) {}
    // The button Enter presses when the focus is not on a command button.
    virtual QPushButton* DefaultButton() { return nullptr; }

    // Builders; geometry in twips, relative to the window (or the frame).
    void PlaceWindow(int left, int top, int width, int height, const QString& caption);
    QLineEdit* AddBox(const QString& name, int left, int top, int width, int height);
    QLabel* AddLabel(const QString& name, const QString& caption, int left, int top, int width,
                     int height);
    // A label that acts as a button: light gray, red caption, centred, regular font.
    QLabel* AddCommandLabel(const QString& name, const QString& caption, int left, int top,
                            int width, int height);
    QGroupBox* AddFrame(const QString& caption, int left, int top, int width, int height);
    QRadioButton* AddOption(QGroupBox* frame, const QString& name, const QString& caption, int left,
                            int top, int width, int height);
    QCheckBox* AddCheck(const QString& name, const QString& caption, int left, int top, int width,
                        int height);
    QPushButton* AddButton(const QString& name, const QString& caption, int left, int top,
                           int width, int height);
    // A white separator line from x = 0 to x2 at height y.
    QFrame* AddLine(const QString& name, int y, int x2);
    // Admits only digits, Backspace and the characters of extra.
    void FilterKeys(QLineEdit* box, const QString& extra);
    // Down and Up move the focus to these boxes (nullptr: the focus stays).
    void MoveOnArrows(QLineEdit* box, QLineEdit* down, QLineEdit* up);

    // A text box with its label: the label stands at left 120, `labelDrop`
    // lower than the box, 255 high.
    struct BoxRow {
        const char* box;
        const char* label;
        const char* caption;
        int left, top, width, height, labelWidth, labelDrop;
    };
    // Each row's label, then its box; both appended in the rows' order.
    void AddBoxRows(std::span<const BoxRow> rows, QList<QLineEdit*>& boxes, QList<QLabel*>& labels);

    // The boxes and option buttons of one moment and place, as both windows
    // have them under their own names.
    struct MomentControls {
        QLineEdit *month, *day, *year, *hour, *minute, *zone;
        QLineEdit *longDeg, *longMin, *latDeg, *latMin;
        QRadioButton *am, *pm, *east, *west, *north, *south;
    };
    // The key filters of the moment's boxes: digits only, with the minus sign
    // for the year, the point for the minute, both for the zone.
    void FilterMomentKeys(const MomentControls& m);
    // The present moment (c.now) and the home place of options 18 to 24.
    void SetMomentToNow(const MomentControls& m);
    // The hour box's change handler: folds the 12-hour clock (selecting pm
    // when the hour passes 12), asks for a value with emptyMessage when the
    // box is empty, and selects a text that is no number for retyping.
    void FoldHourBox(QLineEdit* box, QRadioButton* pm, const QString& emptyMessage);
    // The East (east = true) or West click handler: re-signs the zone box.
    void ResignZoneBox(QLineEdit* zone, bool east);
    // An answer of the atlas into the moment's place: zone in hours (West
    // positive), place texts such as 075W10 and 39N45. A text without its
    // direction letters leaves that coordinate as it is.
    void FillFromAtlas(const MomentControls& m, double zone, const QString& longitudeText,
                       const QString& latitudeText);
    // "ACS Atlas": asks the atlas; an accepted answer goes into the moment's place.
    void LookUpAtlasInto(const MomentControls& m);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Context& c;

private:
    QHash<QLineEdit*, QString> filters_;
    QHash<QLineEdit*, std::pair<QLineEdit*, QLineEdit*>> arrows_;
    bool loaded_ = false;
};

} // namespace zen
