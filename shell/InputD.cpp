/*
 * Builds the natal entry window and links its controls to the handlers. The constructor lays out
 * the boxes, options, buttons and labels, gathers the moment's controls in moment_ for the shared
 * routines of EntryWindow, and registers the window as c.natalEntry, which the destructor takes
 * back. The first show fills in the present moment and brings up the names and transit windows.
 * Later actions either change the boxes through moment_ or pass the context on to the calculating
 * and saving code.
 */
#include "shell/InputD.h"

#include "chart/databuffer.h"
#include "chart/driver.h"
#include "platform/SunkenFrame.h"
#include "shell/SelectFIle.h"
#include "shell/recordsave.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace zen {

InputD::InputD(Context& ctx, QWidget* parent) : EntryWindow(ctx, parent) {
    setObjectName(QStringLiteral("InputD"));
    PlaceWindow(45, 345, 3495, 6795, QStringLiteral("Natal Input Data"));

    // The numbers are left, top, width and height of the box, then label width and label drop. For
    // txtTZ the box spans 3000 to 3285; its label starts at 3000 + 30 = 3030 and, being 255 high,
    // ends at 3285 too.
    const BoxRow rows[] = {
        {"txtName", "lblName", "Name", 960, 120, 2410, 360, 615, 60},
        {"txtMonth", "lblMonth", "Birth Month", 1680, 720, 612, 360, 1335, 60},
        {"txtDay", "lblDay", "Birth Day", 1680, 1080, 612, 360, 1335, 60},
        {"txtYear", "lblYear", "Birth Year", 1680, 1440, 612, 360, 1335, 60},
        {"txtBirthHour", "lblBirthHour", "Birth Hour", 1680, 1920, 612, 360, 1335, 60},
        {"txtBirthMinute", "lblBirthMinute", "Birth Minute", 1680, 2400, 612, 360, 1335, 60},
        {"txtTZ", "lblBirthTZ", "Time Zone", 1680, 3000, 615, 285, 1335, 30},
        {"txtLongDeg", "lblLongDeg", "Long Degrees", 1680, 3480, 612, 360, 1335, 60},
        {"txtLongMin", "lblLongMin", "Long Minutes", 1680, 3840, 612, 360, 1335, 60},
        {"txtLatDeg", "lblLatDeg", "Lat Degrees", 1680, 4440, 612, 360, 1335, 60},
        {"txtLatMin", "lblLatMin", "Lat Minutes", 1680, 4800, 612, 360, 1335, 60},
        {"txtEmail", "lblEmail", "E-mail", 840, 6360, 2535, 360, 615, 60},
    };
    QList<QLineEdit*> boxes;
    QList<QLabel*> labels;
    AddBoxRows(rows, boxes, labels);
    // The indexes follow the order of rows, so a row inserted above shifts each index after it,
    // here and in framedLabels_.
    txtName = boxes[0], txtMonth = boxes[1], txtDay = boxes[2], txtYear = boxes[3];
    txtBirthHour = boxes[4], txtBirthMinute = boxes[5], txtTZ = boxes[6];
    txtLongDeg = boxes[7], txtLongMin = boxes[8], txtLatDeg = boxes[9], txtLatMin = boxes[10];
    txtEmail = boxes[11];

    // Each pair has a frame of its own, so choosing PM clears AM but leaves East/West and
    // North/South alone. Option positions count from the frame: optAM at 120, 240 lies at 2640,
    // 2160 in the window.
    QGroupBox* ampm = AddFrame(QStringLiteral("Am/Pm"), 2520, 1920, 855, 735);
    optAM = AddOption(ampm, QStringLiteral("optAM"), QStringLiteral("AM"), 120, 240, 612, 192);
    optPM = AddOption(ampm, QStringLiteral("optPM"), QStringLiteral("PM"), 120, 480, 612, 192);
    QGroupBox* eastWest = AddFrame(QStringLiteral("Ea/We"), 2520, 3480, 852, 735);
    optEast =
        AddOption(eastWest, QStringLiteral("optEast"), QStringLiteral("E"), 120, 240, 492, 192);
    optWest =
        AddOption(eastWest, QStringLiteral("optWest"), QStringLiteral("W"), 120, 480, 492, 192);
    QGroupBox* northSouth = AddFrame(QStringLiteral("No/So"), 2520, 4440, 852, 735);
    optNorth =
        AddOption(northSouth, QStringLiteral("optNorth"), QStringLiteral("N"), 120, 240, 492, 192);
    optSouth =
        AddOption(northSouth, QStringLiteral("optSouth"), QStringLiteral("S"), 120, 480, 492, 192);
    // The starting choices are set directly, not through SelectOption, which would run the click
    // handlers and re-sign the zone box.
    optAM->setChecked(true);
    optWest->setChecked(true);
    optNorth->setChecked(true);

    cmdOK = AddButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), 1920, 5400, 1335, 855);
    cmdOK->setDefault(true);
    cmdSave =
        AddButton(QStringLiteral("cmdSave"), QStringLiteral("Save to disk"), 240, 5400, 1455, 375);
    cmdNow = AddButton(QStringLiteral("cmdNow"), QStringLiteral("NOW"), 240, 5880, 1455, 375);

    Label1 =
        AddCommandLabel(QStringLiteral("Label1"), QStringLiteral("TZ Help"), 2520, 3000, 855, 255);
    Label2 = AddCommandLabel(QStringLiteral("Label2"), QStringLiteral("ACS Atlas"), 2520, 1080, 855,
                             255);
    AddLine(QStringLiteral("Line6"), 600, 3615);
    AddLine(QStringLiteral("Line2"), 2880, 3615);
    AddLine(QStringLiteral("Line3"), 3360, 3615);
    AddLine(QStringLiteral("Line5"), 5280, 3615);

    // The labels framed by the paint handler, in its order.
    framedLabels_ = labels.mid(0, 11);
    // The e-mail label, index 11, comes last, after the two command labels; the eleven before it
    // run from Name to Lat Minutes.
    framedLabels_ << Label1 << Label2 << labels[11];

    // The shared routines reach the controls only through this bundle, so it is filled before
    // FilterMomentKeys and before the first load. Name and e-mail are not in it, and those
    // routines leave them alone.
    moment_ = {.month = txtMonth,
               .day = txtDay,
               .year = txtYear,
               .hour = txtBirthHour,
               .minute = txtBirthMinute,
               .zone = txtTZ,
               .longDeg = txtLongDeg,
               .longMin = txtLongMin,
               .latDeg = txtLatDeg,
               .latMin = txtLatMin,
               .am = optAM,
               .pm = optPM,
               .east = optEast,
               .west = optWest,
               .north = optNorth,
               .south = optSouth};
    FilterMomentKeys(moment_);

    // The arrow chain runs from the hour down to the e-mail box, each step reversible with Up;
    // nullptr marks both ends. Name, month, day and year are not part of it.
    MoveOnArrows(txtBirthHour, txtBirthMinute, nullptr);
    MoveOnArrows(txtBirthMinute, txtTZ, txtBirthHour);
    MoveOnArrows(txtTZ, txtLongDeg, txtBirthMinute);
    MoveOnArrows(txtLongDeg, txtLongMin, txtTZ);
    MoveOnArrows(txtLongMin, txtLatDeg, txtLongDeg);
    MoveOnArrows(txtLatDeg, txtLatMin, txtLongMin);
    MoveOnArrows(txtLatMin, txtEmail, txtLatDeg);
    MoveOnArrows(txtEmail, nullptr, txtLatMin);

    // Tab goes through the boxes in the order of rows, then the options, then the buttons.
    // setTabOrder links one pair at a time, so the pairs have to be set from first to last.
    QList<QWidget*> tabOrder;
    for (QLineEdit* box : boxes)
        tabOrder << box;
    tabOrder << optAM << optPM << optEast << optWest << optNorth << optSouth << cmdOK << cmdSave
             << cmdNow;
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // textChanged also fires for writes from code, so NOW and the lists that fill the hour box run
    // the same handler as typing does.
    connect(txtBirthHour, &QLineEdit::textChanged, this, &InputD::txtBirthHour_Change);
    connect(cmdOK, &QPushButton::clicked, this, &InputD::cmdOK_Click);
    connect(cmdSave, &QPushButton::clicked, this, &InputD::cmdSave_Click);
    connect(cmdNow, &QPushButton::clicked, this, &InputD::cmdNow_Click);

    // Registered last, when the controls that others look up by name all exist.
    c.natalEntry = this;
}

InputD::~InputD() {
    // Clears the port only if it still points here; a window registered since then keeps its
    // place.
    if (c.natalEntry == this)
        c.natalEntry = nullptr;
}

// Going through the button emits clicked and so runs cmdOK_Click as a user's press does; a
// disabled button would do nothing.
void InputD::PressOK() { cmdOK->click(); }

// The window's own boxes are filled before the other two windows come up. The port is no QWidget
// by type, hence the cast, which gives null when there is no transit window.
void InputD::Form_Load() {
    FillPresentMoment();
    if (c.showNamesWindow)
        c.showNamesWindow();
    if (auto* transit = dynamic_cast<QWidget*>(c.diurnalEntry))
        transit->show();
}

void InputD::Form_Paint(QPainter& p) {
    for (QLabel* label : framedLabels_)
        DrawSunkenFrame(p, *label);
}

void InputD::Form_MouseUp(Qt::MouseButton button) {
    if (button == Qt::RightButton && c.activateMainWindow)
        c.activateMainWindow();
}

// Only East and West have a click handler, because they affect the zone; the AM/PM and North/South
// buttons fall through and simply keep their state.
void InputD::OptionClick(QRadioButton* button) {
    if (button == optEast)
        optEast_Click();
    else if (button == optWest)
        optWest_Click();
}

void InputD::LabelClick(QLabel* label) {
    if (label == Label1)
        Label1_Click();
    else if (label == Label2)
        Label2_Click();
}

QPushButton* InputD::DefaultButton() { return cmdOK; }

// Serves both the first load and the NOW button. The e-mail box keeps its text.
void InputD::FillPresentMoment() {
    SetText(txtName, QStringLiteral("Now"));
    SetMomentToNow(moment_);
}

void InputD::cmdOK_Click() { CalculateNewRequest(c); }

// A saveChartRecord hook in the context takes the whole job over; otherwise the record is saved
// here, with a callback that asks for the names file by pattern.
void InputD::cmdSave_Click() {
    if (c.saveChartRecord) {
        c.saveChartRecord();
        return;
    }
    SaveChartRecord(c, [this](const QString& pattern) { return PickNamesFile(c, pattern); });
}

void InputD::cmdNow_Click() { FillPresentMoment(); }

// "TZ Help": the list's choice goes to the natal zone; the list's right edge
// lies on the transit window's right edge, so that this window stays free.
void InputD::Label1_Click() {
    c.shell.TimeZoneTarget = 0;
    auto* transit = dynamic_cast<QWidget*>(c.diurnalEntry);
    if (c.showTimeZoneWindow && transit) {
        // x + width is the edge just past the frame: at x = 300 and width 400 it gives 700, where
        // QRect::right() would give 699. Without a transit window no list opens, though the target
        // is already set.
        const QRect t = transit->frameGeometry();
        c.showTimeZoneWindow(t.x() + t.width(), true);
    }
}

// "ACS Atlas": an accepted answer of the atlas into the natal zone and place.
void InputD::Label2_Click() { LookUpAtlasInto(moment_); }

void InputD::AtlasFill(double zone, const QString& longitudeText, const QString& latitudeText) {
    FillFromAtlas(moment_, zone, longitudeText, latitudeText);
}

// SelectOption runs this even if East is selected already, so code that fills in a place writes
// the zone after the direction, as the cities list does.
void InputD::optEast_Click() { ResignZoneBox(txtTZ, true); }

void InputD::optWest_Click() { ResignZoneBox(txtTZ, false); }

// Only optPM is passed on: an hour past 12 selects it, which clears AM in the same frame.
void InputD::txtBirthHour_Change() {
    FoldHourBox(txtBirthHour, optPM, QStringLiteral("Please fill in a value for birth hour."));
}

} // namespace zen
