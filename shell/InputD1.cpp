/*
 * Builds the transit entry window and fills its fields from the present moment, the natal window
 * or the atlas. The constructor creates the controls and gathers the time and place ones in
 * moment_, which the shared moment helpers work on. Natal values are fetched by control name
 * through c.natalEntry, and this window registers itself as c.diurnalEntry so that others can read
 * it the same way. The state of "Use natal data" decides in FollowNatal between copying and the
 * present moment. Ticking or clearing "2nd Person" also rewrites menu captions in the shared
 * c.shell.Menus.
 */
#include "shell/InputD1.h"

#include "platform/SunkenFrame.h"
#include "shell/InputD.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace zen {

namespace {

const QString kSecondPerson = QStringLiteral("2nd Person");

} // namespace

InputD1::InputD1(Context& ctx, QWidget* parent) : EntryWindow(ctx, parent) {
    setObjectName(QStringLiteral("InputD1"));
    PlaceWindow(6135, 345, 3390, 6795, QStringLiteral("Diurnal Input Data"));

    // The row order is fixed by the index picks below: boxes[0] to boxes[10] go to the members in
    // this order, and labels[10] is taken to be the E-mail label. A row inserted in the middle
    // shifts the fields after it without a compile error.
    const BoxRow rows[] = {
        {"txtDiurnalMonth", "lblDiurnalMonth", "Diurnal Month", 1560, 120, 735, 360, 1335, 60},
        {"txtDiurnalDay", "lblDiurnalDay", "Diurnal Day", 1560, 480, 735, 360, 1335, 60},
        {"txtDiurnalYear", "lblDiurnalYear", "Diurnal Year", 1560, 840, 735, 360, 1335, 60},
        {"txtDiurnalHour", "lblDiurnalHour", "Diurnal Hour", 1560, 1320, 732, 360, 1335, 60},
        {"txtDiurnalMinute", "lblDiurnalMinute", "Diurnal Min.", 1560, 1680, 732, 360, 1335, 60},
        {"txtDiurnalTZ", "lblDiurnalTZ", "D. Time Zone", 1560, 2280, 735, 285, 1335, 30},
        {"txtDiurnalLongDeg", "lblDiurnalLongDeg", "D. Long Deg.", 1560, 2760, 735, 360, 1335, 60},
        {"txtDiurnalLongMin", "lblDiurnalLongMin", "D. Long Min.", 1560, 3120, 735, 360, 1335, 60},
        {"txtDiurnalLatDeg", "lblDiurnalLatDeg", "D. Lat Deg.", 1560, 3720, 735, 360, 1335, 60},
        {"txtDiurnalLatMin", "lblDiurnalLatMin", "D. Lat Min.", 1560, 4080, 735, 360, 1335, 60},
        {"txtDiurnalEmail", "lblDiurnalEmail", "E-mail", 840, 6360, 2415, 360, 615, 60},
    };
    QList<QLineEdit*> boxes;
    QList<QLabel*> labels;
    AddBoxRows(rows, boxes, labels);
    txtDiurnalMonth = boxes[0], txtDiurnalDay = boxes[1], txtDiurnalYear = boxes[2];
    txtDiurnalHour = boxes[3], txtDiurnalMinute = boxes[4], txtDiurnalTZ = boxes[5];
    txtDiurnalLongDeg = boxes[6], txtDiurnalLongMin = boxes[7], txtDiurnalLatDeg = boxes[8];
    txtDiurnalLatMin = boxes[9], txtDiurnalEmail = boxes[10];

    // Each pair of choices has a frame of its own because Qt makes radio buttons with a common
    // parent exclude one another; in a single frame, choosing East would clear AM.
    QGroupBox* ampm = AddFrame(QStringLiteral("Am/Pm"), 2400, 1320, 855, 735);
    optDiurnalAM =
        AddOption(ampm, QStringLiteral("optDiurnalAM"), QStringLiteral("AM"), 120, 240, 612, 192);
    optDiurnalPM =
        AddOption(ampm, QStringLiteral("optDiurnalPM"), QStringLiteral("PM"), 120, 480, 612, 192);
    QGroupBox* eastWest = AddFrame(QStringLiteral("Ea/We"), 2400, 2760, 855, 735);
    optDiurnalEast = AddOption(eastWest, QStringLiteral("optDiurnalEast"), QStringLiteral("E"), 120,
                               240, 492, 192);
    optDiurnalWest = AddOption(eastWest, QStringLiteral("optDiurnalWest"), QStringLiteral("W"), 120,
                               480, 492, 192);
    QGroupBox* northSouth = AddFrame(QStringLiteral("No/So"), 2400, 3720, 855, 735);
    optDiurnalNorth = AddOption(northSouth, QStringLiteral("optDiurnalNorth"), QStringLiteral("N"),
                                120, 240, 492, 192);
    optDiurnalSouth = AddOption(northSouth, QStringLiteral("optDiurnalSouth"), QStringLiteral("S"),
                                120, 480, 492, 192);
    optDiurnalAM->setChecked(true);
    optDiurnalWest->setChecked(true);
    optDiurnalNorth->setChecked(true);

    chkNatOrNow = AddCheck(QStringLiteral("chkNatOrNow"), QStringLiteral("Use natal data"), 120,
                           4770, 1815, 240);
    // Ticked before toggled is connected further down, so building the window does not run
    // chkNatOrNow_Click and overwrite the fields.
    chkNatOrNow->setChecked(true);
    chk2ndPerson = AddCheck(QStringLiteral("chk2ndPerson"), kSecondPerson, 120, 5100, 1815, 380);

    Label1 =
        AddCommandLabel(QStringLiteral("Label1"), QStringLiteral("TZ Help"), 2400, 2280, 855, 255);
    Label2 =
        AddCommandLabel(QStringLiteral("Label2"), QStringLiteral("ACS Atlas"), 2400, 480, 855, 255);
    AddLine(QStringLiteral("Line3"), 2160, 3510);
    AddLine(QStringLiteral("Line1"), 2640, 3510);
    AddLine(QStringLiteral("Line5"), 4560, 3510);

    // Rows 0 to 9 come first, then the two command labels, then the E-mail label from row 10: 13
    // labels in all, drawn in this order by Form_Paint.
    framedLabels_ = labels.mid(0, 10);
    framedLabels_ << Label1 << Label2 << labels[10];

    // These are pointers to the window's own controls, so a helper that is given moment_ changes
    // the window directly. E-mail and the two check boxes are not part of it and stay as they are
    // in such a fill. Designated initializers must keep the order in which MomentControls declares
    // its fields.
    moment_ = {.month = txtDiurnalMonth,
               .day = txtDiurnalDay,
               .year = txtDiurnalYear,
               .hour = txtDiurnalHour,
               .minute = txtDiurnalMinute,
               .zone = txtDiurnalTZ,
               .longDeg = txtDiurnalLongDeg,
               .longMin = txtDiurnalLongMin,
               .latDeg = txtDiurnalLatDeg,
               .latMin = txtDiurnalLatMin,
               .am = optDiurnalAM,
               .pm = optDiurnalPM,
               .east = optDiurnalEast,
               .west = optDiurnalWest,
               .north = optDiurnalNorth,
               .south = optDiurnalSouth};
    // Needs the filled moment_, so it cannot move above the assignment.
    FilterMomentKeys(moment_);

    QList<QWidget*> tabOrder;
    for (QLineEdit* box : boxes)
        tabOrder << box;
    tabOrder << optDiurnalAM << optDiurnalPM << optDiurnalEast << optDiurnalWest << optDiurnalNorth
             << optDiurnalSouth << chkNatOrNow << chk2ndPerson;
    // setTabOrder links two widgets at a time, so the chain is built from neighbours: 11 boxes and
    // 8 buttons give 19 widgets and 18 links. The loop starts at 1 because each step looks back at
    // i - 1.
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // textChanged also fires when code sets the text, unlike textEdited, so an hour copied from
    // the natal window passes through the handler just like a typed one.
    connect(txtDiurnalHour, &QLineEdit::textChanged, this, &InputD1::txtDiurnalHour_Change);
    connect(chkNatOrNow, &QCheckBox::toggled, this, &InputD1::chkNatOrNow_Click);
    connect(chk2ndPerson, &QCheckBox::toggled, this, &InputD1::chk2ndPerson_Click);

    // Registered last, when the controls that others ask for by name exist.
    c.diurnalEntry = this;
}

InputD1::~InputD1() {
    // Another window may have registered itself in the meantime; its pointer must survive the end
    // of this one.
    if (c.diurnalEntry == this)
        c.diurnalEntry = nullptr;
}

void InputD1::Form_Load() {
    // The present moment goes in before the names window opens, since selecting a locked name
    // there can call FollowNatal and replace it with natal values. In the other order those values
    // would be lost.
    SetDiurnalToNow();
    if (c.showNamesWindow)
        c.showNamesWindow();
}

void InputD1::Form_Paint(QPainter& p) {
    for (QLabel* label : framedLabels_)
        DrawSunkenFrame(p, *label);
}

void InputD1::Form_MouseUp(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        // A dynamic_cast of a null pointer gives null, so this one test covers both a missing
        // natal window and an entry window of another class.
        if (auto* natal = dynamic_cast<InputD*>(c.natalEntry))
            natal->PressOK();
    } else if (button == Qt::RightButton && c.activateMainWindow) {
        c.activateMainWindow();
    }
}

// Only East and West have a follow-up action, on the zone box; the other choices fall through.
void InputD1::OptionClick(QRadioButton* button) {
    if (button == optDiurnalEast)
        optDiurnalEast_Click();
    else if (button == optDiurnalWest)
        optDiurnalWest_Click();
}

void InputD1::LabelClick(QLabel* label) {
    if (label == Label1)
        Label1_Click();
    else if (label == Label2)
        Label2_Click();
}

void InputD1::SetDiurnalToNow() { SetMomentToNow(moment_); }

// The texts are copied before the choices because writing the hour runs txtDiurnalHour_Change,
// which works with the PM button; the natal AM or PM, copied later, has the last word. Without a
// natal window the fields stay as they are.
void InputD1::CopyNatalToDiurnal() {
    EntryPort* natal = c.natalEntry;
    if (!natal)
        return;
    // The right-hand names are looked up at run time, so renaming a natal control breaks this copy
    // without a compile error.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {txtDiurnalHour, "txtBirthHour"},  {txtDiurnalMinute, "txtBirthMinute"},
        {txtDiurnalLongDeg, "txtLongDeg"}, {txtDiurnalLongMin, "txtLongMin"},
        {txtDiurnalLatDeg, "txtLatDeg"},   {txtDiurnalLatMin, "txtLatMin"},
    };
    for (const auto& [box, from] : texts)
        SetText(box, natal->Text(QString::fromLatin1(from)));
    // Each choice takes its natal counterpart's state.
    const std::pair<QRadioButton*, const char*> choices[] = {
        {optDiurnalAM, "optAM"},     {optDiurnalPM, "optPM"},       {optDiurnalEast, "optEast"},
        {optDiurnalWest, "optWest"}, {optDiurnalNorth, "optNorth"}, {optDiurnalSouth, "optSouth"},
    };
    // Only the choice that is set is passed on; its partner clears itself. With optWest true and
    // optEast false, just optDiurnalWest is selected.
    for (const auto& [button, from] : choices)
        if (natal->Value(QString::fromLatin1(from)))
            SelectOption(button);
    // The zone is written after the direction, so it keeps the natal zone's own
    // sign (a West place on summer time, zone -1, stays -1 as in the natal window).
    SetText(txtDiurnalTZ, natal->Text(QStringLiteral("txtTZ")));
}

void InputD1::AtlasFill(double zone, const QString& longitudeText, const QString& latitudeText) {
    FillFromAtlas(moment_, zone, longitudeText, latitudeText);
}

// Also called by Names::FillNatal after a record has been filled in. Clearing the tick replaces
// the date as well, while setting it keeps the date already entered here.
void InputD1::FollowNatal() {
    if (chkNatOrNow->isChecked())
        CopyNatalToDiurnal();
    else
        SetDiurnalToNow();
}

void InputD1::chkNatOrNow_Click() { FollowNatal(); }

void InputD1::chk2ndPerson_Click() {
    const bool ticked = chk2ndPerson->isChecked();
    // Names::FillSecondPerson puts the chosen person's name in the caption, so clearing the tick
    // has to bring the neutral text back. Ticking leaves the caption alone until a name is picked.
    if (!ticked) {
        c.wheel.WheelSwitched = 0;
        chk2ndPerson->setText(kSecondPerson);
    }
    // Both branches set the same five captions, so each state fully undoes the other; a caption
    // added to one branch needs its counterpart in the other.
    MenuCaptions& m = c.shell.Menus;
    if (ticked) {
        m.mnuDataTransitData = QStringLiteral("&Natal Data - 2nd person");
        m.mnuDataTransitsAspectstoNatal = QStringLiteral("&Interchart Aspects");
        m.mnuDataTransitAspectsToTransits = QStringLiteral("Natal &Aspects - 2nd person");
        m.mnuWheelsSingleTransits = QStringLiteral("2nd &Person");
        m.mnuWheelsDualNatTran = QStringLiteral("2nd &Person Natal vs Natal");
    } else {
        m.mnuDataTransitData = QStringLiteral("Transit &Data");
        m.mnuDataTransitsAspectstoNatal = QStringLiteral("Transit &Aspects to Natal");
        m.mnuDataTransitAspectsToTransits = QStringLiteral("Transit Aspects to &Transits");
        m.mnuWheelsSingleTransits = QStringLiteral("&Transits");
        m.mnuWheelsDualNatTran = QStringLiteral("&Transits vs Natal");
    }
}

// "TZ Help": the list's choice goes to the transit zone; the list opens at the
// natal window's left edge, so that this window stays free.
void InputD1::Label1_Click() {
    c.shell.TimeZoneTarget = -1;
    // The natal window is known here only as an EntryPort, so a cast across to QWidget is needed
    // for its position. If there is none, the list does not open.
    auto* natal = dynamic_cast<QWidget*>(c.natalEntry);
    if (c.showTimeZoneWindow && natal)
        c.showTimeZoneWindow(natal->frameGeometry().x(), false);
}

// "ACS Atlas": an accepted answer of the atlas into the transit zone and place.
void InputD1::Label2_Click() { LookUpAtlasInto(moment_); }

// Choosing a direction rewrites the zone box, so code that sets both must write the zone
// afterwards, as CopyNatalToDiurnal and Names::FillEntry do.
void InputD1::optDiurnalEast_Click() { ResignZoneBox(txtDiurnalTZ, true); }

void InputD1::optDiurnalWest_Click() { ResignZoneBox(txtDiurnalTZ, false); }

void InputD1::txtDiurnalHour_Change() {
    FoldHourBox(txtDiurnalHour, optDiurnalPM,
                QStringLiteral("Please fill in a value for diurnal hour."));
}

} // namespace zen
