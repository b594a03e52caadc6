/*
 * Lets the user pick a sign, house, planet, aspect kind and second planet, and lists the
 * interpretation of the chosen combination. The five option groups report a pick through GotFocus,
 * which stores its index in the shared choice; a button or a double click then builds a lookup
 * from that choice and hands it to RunMeaningLookup. ShowMeanings must call Form_Load after
 * construction, since it sets the starting choice, places the window and shows it.
 */
#include "textout/MEANINGS.h"

#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "textout/OptionGroup.h"
#include "textout/OutputD1.h"

#include <QPushButton>

namespace zen {

namespace {

// Takes an array of any length and keeps its order, which matters because a caption's position
// becomes the index stored in choice.
template <std::size_t N>
QStringList Captions(const std::array<const char*, N>& captions) {
    QStringList l;
    for (const char* s : captions)
        l << QString::fromLatin1(s);
    return l;
}

constexpr int kRow = 255; // twips between option buttons
constexpr int kFrameWidth = 1455;
constexpr int kFrameTop = 120;

} // namespace

MEANINGS::MEANINGS(Context& ctx, OutputD1* data, QWidget* owner)
    : QWidget(owner, FixedWindowFlags(Qt::Tool)), c(ctx), dataWindow(data) {
    c.windows.Add(this);
    setObjectName(QStringLiteral("MEANINGS"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Natal Chart Meanings"));
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(8.25);
    setFont(sans);

    Option1 = new OptionGroup(this, "Option1", QStringLiteral("Sign/Asc Sign"),
                              Captions(kSignCaptions), kRow, kFrameWidth);
    Option2 = new OptionGroup(this, "Option2", QStringLiteral("Houses"), Captions(kHouseCaptions),
                              kRow, kFrameWidth - 300);
    Option3 = new OptionGroup(this, "Option3", QStringLiteral("Planets"), Captions(kMeaningPlanets),
                              kRow, kFrameWidth);
    Option4 = new OptionGroup(this, "Option4", QStringLiteral("Aspects"),
                              Captions(kMeaningAspectKinds), kRow, kFrameWidth);
    Option5 = new OptionGroup(this, "Option5", QStringLiteral("2nd Planet"),
                              Captions(kMeaningPlanets), kRow, kFrameWidth);
    // Lays the frames out from left to right with gaps of 120 twips, using the width each really
    // got in pixels. With the design widths, left runs 120, 1695, 2970, 4545, 6120 and ends at
    // 7695, one gap past the last frame, which serves as the window's width.
    int left = 120;
    for (OptionGroup* g : {Option1, Option2, Option3, Option4, Option5}) {
        g->move(Twips(left), Twips(kFrameTop));
        left += PixelsToTwips(g->width()) + 120;
    }
    const int width = left;
    // The depth of the whole row is taken from Option1, so no other group may have more captions:
    // one extra row of 255 twips would cross the gap of 180 and reach the buttons.
    const int buttonsTop = kFrameTop + PixelsToTwips(Option1->height()) + 180;

    // Holds the address of the member pointer, so that the loop below can fill OKRisingSign and
    // the others.
    struct ButtonSpec {
        QPushButton** button;
        const char* name;
        const char* caption;
    };
    const ButtonSpec specs[] = {{&OKRisingSign, "OKRisingSign", "&Rising sign"},
                                {&OKSigns, "OKSigns", "Planet in &sign"},
                                {&OKHouses, "OKHouses", "Planet &house"},
                                {&OKAspects, "OKAspects", "&Aspects"},
                                {&Command1, "Command1", "Hel&p"}};
    // Takes off the left margin and five gaps, then shares the rest. For a width of 7695 this
    // gives 6975 / 5 = 1395, and the fifth button ends at 7575, in line with the last frame.
    const int buttonWidth = (width - 120 - 5 * 120) / 5;
    int x = 120;
    for (const ButtonSpec& s : specs) {
        auto* b = new QPushButton(QString::fromLatin1(s.caption), this);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setGeometry(TwipsRect(x, buttonsTop, buttonWidth, 375));
        *s.button = b;
        x += buttonWidth + 120;
    }
    setFixedSize(Twips(width), Twips(buttonsTop + 375 + 180));

    // The connections have to follow the loops above, as the button members are null until then.
    connect(Option1, &OptionGroup::GotFocus, this, &MEANINGS::Option1_GotFocus);
    connect(Option2, &OptionGroup::GotFocus, this, &MEANINGS::Option2_GotFocus);
    connect(Option3, &OptionGroup::GotFocus, this, &MEANINGS::Option3_GotFocus);
    connect(Option4, &OptionGroup::GotFocus, this, &MEANINGS::Option4_GotFocus);
    connect(Option5, &OptionGroup::GotFocus, this, &MEANINGS::Option5_GotFocus);
    // The double click slots take no index. OptionGroup emits GotFocus before DblClick, so choice
    // already holds the clicked option when the lookup runs.
    connect(Option1, &OptionGroup::DblClick, this, &MEANINGS::Option1_DblClick);
    connect(Option2, &OptionGroup::DblClick, this, &MEANINGS::Option2_DblClick);
    connect(Option4, &OptionGroup::DblClick, this, &MEANINGS::Option4_DblClick);
    connect(OKRisingSign, &QPushButton::clicked, this, &MEANINGS::OKRisingSign_Click);
    connect(OKSigns, &QPushButton::clicked, this, &MEANINGS::OKSigns_Click);
    connect(OKHouses, &QPushButton::clicked, this, &MEANINGS::OKHouses_Click);
    connect(OKAspects, &QPushButton::clicked, this, &MEANINGS::OKAspects_Click);
    connect(Command1, &QPushButton::clicked, this, &MEANINGS::Command1_Click);
}

void MEANINGS::Option1_GotFocus(int index) { choice.MeaningSign = index; }
void MEANINGS::Option2_GotFocus(int index) { choice.MeaningHouse = index; }
void MEANINGS::Option3_GotFocus(int index) { choice.MeaningPlanet = index; }
void MEANINGS::Option4_GotFocus(int index) { choice.MeaningAspectKind = index; }
void MEANINGS::Option5_GotFocus(int index) { choice.MeaningSecondPlanet = index; }
void MEANINGS::Option1_DblClick() { OKRisingSign_Click(); }
void MEANINGS::Option2_DblClick() { OKHouses_Click(); }
void MEANINGS::Option4_DblClick() { OKAspects_Click(); }

// Select only ticks a button and runs no handler, so choice is set here directly and the buttons
// are made to match it. Keep both in step when adding a group.
void MEANINGS::Form_Load() {
    choice = MeaningChoice{};
    Option1->Select(choice.MeaningSign);
    Option2->Select(choice.MeaningHouse);
    Option3->Select(choice.MeaningPlanet);
    Option4->Select(choice.MeaningAspectKind);
    Option5->Select(choice.MeaningSecondPlanet);
    // Beside the data window, which is loaded hidden when it is not open.
    if (dataWindow)
        PlaceWindowAt(this, QRect(Twips(dataWindow->LeftTwips() + dataWindow->WidthTwips()),
                                  Twips(c.text.DataWindowTop), width(), height()));
    show();
}

// These four read choice at the moment of the click, so picks made in any order count.
void MEANINGS::OKRisingSign_Click() { RunMeaningLookup(c, RisingSignLookup(choice)); }
void MEANINGS::OKSigns_Click() { RunMeaningLookup(c, PlanetInSignLookup(choice)); }
void MEANINGS::OKHouses_Click() { RunMeaningLookup(c, PlanetInHouseLookup(choice)); }
void MEANINGS::OKAspects_Click() { RunMeaningLookup(c, AspectLookup(choice)); }

void MEANINGS::Command1_Click() {
    const QString crlf = c.shell.Crlf;
    c.MsgBox(QStringLiteral("1. Double-click on Sign/Asc Sign for interpretation.") + crlf +
                 QStringLiteral("2. Double-click on House for interpretation.") + crlf +
                 QStringLiteral("3. Double-click on Aspect for interpretation."),
             Prompt::Information, QStringLiteral("Helpful Hints"));
}

MEANINGS* ShowMeanings(Context& c, OutputD1* dataWindow, QWidget* owner) {
    auto* w = new MEANINGS(c, dataWindow, owner);
    w->Form_Load();
    return w;
}

} // namespace zen
