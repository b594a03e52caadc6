/*
 * Builds the keyword window, where a sign, house or planet is picked and the matching text file is
 * listed. The constructor lays out three option groups, a column of chapter buttons and one choice
 * button under each group. Focus in a group stores its index, and the choice button or a
 * double-click turns that stored index into a file for ListKeywordFile. Form_Load has to follow
 * construction, as it sets the first choices, places the window beside the data window and shows
 * it.
 */
#include "textout/KEY_WORD.h"

#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "textout/OptionGroup.h"
#include "textout/OutputD1.h"

#include <QPushButton>

namespace zen {

namespace {

// The array length is a template parameter, so one function serves caption lists of different
// sizes.
template <std::size_t N>
QStringList Captions(const std::array<const char*, N>& captions) {
    QStringList l;
    for (const char* s : captions)
        l << QString::fromLatin1(s);
    return l;
}

// These measures are in twips and have to be converted before they go to Qt.
constexpr int kRow = 255;
constexpr int kFrameWidth = 1455;
constexpr int kFrameTop = 120;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;

} // namespace

KEY_WORD::KEY_WORD(Context& ctx, OutputD1* data, QWidget* owner)
    : QWidget(owner, FixedWindowFlags(Qt::Tool)), c(ctx), dataWindow(data) {
    // Adds the window to the shared list of open windows. With deletion on close set below, a
    // pointer to it is good only until the window closes.
    c.windows.Add(this);
    setObjectName(QStringLiteral("KEY_WORD"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Delineation by Keywords"));
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(8.25);
    setFont(sans);

    Option1 = new OptionGroup(this, "Option1", QStringLiteral("Sign"), Captions(kSignCaptions),
                              kRow, kFrameWidth);
    // The house frame is 300 narrower than the others, 1155 instead of 1455.
    Option2 = new OptionGroup(this, "Option2", QStringLiteral("House"), Captions(kHouseCaptions),
                              kRow, kFrameWidth - 300);
    Option3 = new OptionGroup(this, "Option3", QStringLiteral("Planet"), Captions(kKeywordPlanets),
                              kRow, kFrameWidth);
    int left = 120;
    for (OptionGroup* g : {Option1, Option2, Option3}) {
        g->move(Twips(left), Twips(kFrameTop));
        // The next place comes from the width the group really has, converted back to twips. If
        // the groups keep the widths asked for, the frames start at 120, 1695 and 2970, and left
        // ends at 4545, where the chapter column begins.
        left += PixelsToTwips(g->width()) + 120;
    }
    const int frameHeight = PixelsToTwips(Option1->height());

    // One row per button: where to store the pointer, the object name, the caption and the click
    // handler. Holding the address of the member pointer lets one loop create the buttons and fill
    // the fields.
    struct ButtonSpec {
        QPushButton** button;
        const char* name;
        const char* caption;
        void (KEY_WORD::*handler)();
    };
    // The chapters in a column right of the frames; the choice buttons below
    // their frames.
    const ButtonSpec chapters[] = {
        {&OKIntro1, "OKIntro1", "Intro", &KEY_WORD::OKIntro1_Click},
        {&OKIntro2, "OKIntro2", "Steps", &KEY_WORD::OKIntro2_Click},
        {&OKGeneral1, "OKGeneral1", "General", &KEY_WORD::OKGeneral1_Click},
        {&OKKey1, "OKKey1", "Key", &KEY_WORD::OKKey1_Click},
        {&OKExample1, "OKExample1", "Example", &KEY_WORD::OKExample1_Click},
        {&OKExample2, "OKExample2", "Summary", &KEY_WORD::OKExample2_Click},
        {&OKAspects, "OKAspects", "Aspects", &KEY_WORD::OKAspects_Click},
        {&Command2, "Command2", "Help", &KEY_WORD::Command2_Click}};
    // The column starts at 240 and moves down 435 per button, so the eighth sits at 3285 and y
    // ends at 3720.
    int y = kFrameTop + 120;
    for (const ButtonSpec& s : chapters) {
        auto* b = new QPushButton(QString::fromLatin1(s.caption), this);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setGeometry(TwipsRect(left, y, kButtonWidth, kButtonHeight));
        connect(b, &QPushButton::clicked, this, s.handler);
        *s.button = b;
        y += kButtonHeight + 60;
    }
    // With the column at 4545 the window becomes 4545 + 1095 + 120 = 5760 twips wide.
    const int width = left + kButtonWidth + 120;
    const int below = kFrameTop + frameHeight + 120;
    const ButtonSpec choices[] = {{&OKSign1, "OKSign1", "Sign", &KEY_WORD::OKSign1_Click},
                                  {&OKHouse1, "OKHouse1", "House", &KEY_WORD::OKHouse1_Click},
                                  {&OKPlanet1, "OKPlanet1", "Planet", &KEY_WORD::OKPlanet1_Click}};
    // The counter pairs each choice with its frame by position, so the list must stay in the order
    // sign, house, planet.
    int k = 0;
    for (const ButtonSpec& s : choices) {
        OptionGroup* frame = (k == 0 ? Option1 : k == 1 ? Option2 : Option3);
        auto* b = new QPushButton(QString::fromLatin1(s.caption), this);
        b->setObjectName(QString::fromLatin1(s.name));
        // The frame's x and width are already pixels, so only the top and the height are
        // converted.
        b->setGeometry(QRect(frame->x(), Twips(below), frame->width(), Twips(kButtonHeight)));
        connect(b, &QPushButton::clicked, this, s.handler);
        *s.button = b;
        ++k;
    }
    // The height follows whichever reaches lower, the choice row or the chapter column, with a
    // margin of 180 below.
    setFixedSize(Twips(width), Twips(std::max(below + kButtonHeight, y) + 180));

    connect(Option1, &OptionGroup::GotFocus, this, &KEY_WORD::Option1_GotFocus);
    connect(Option2, &OptionGroup::GotFocus, this, &KEY_WORD::Option2_GotFocus);
    connect(Option3, &OptionGroup::GotFocus, this, &KEY_WORD::Option3_GotFocus);
    // A double-click brings no index to its handler; the handler uses the one stored when the
    // option got the focus.
    connect(Option1, &OptionGroup::DblClick, this, &KEY_WORD::Option1_DblClick);
    connect(Option2, &OptionGroup::DblClick, this, &KEY_WORD::Option2_DblClick);
    connect(Option3, &OptionGroup::DblClick, this, &KEY_WORD::Option3_DblClick);
}

// These three only remember the choice. Nothing is listed until a button or a double-click asks
// for it.
void KEY_WORD::Option1_GotFocus(int index) { KeywordSign = index; }
void KEY_WORD::Option2_GotFocus(int index) { KeywordHouse = index; }
void KEY_WORD::Option3_GotFocus(int index) { KeywordPlanet = index; }
// A double-click goes through the button's handler, so both ways list the same file.
void KEY_WORD::Option1_DblClick() { OKSign1_Click(); }
void KEY_WORD::Option2_DblClick() { OKHouse1_Click(); }
void KEY_WORD::Option3_DblClick() { OKPlanet1_Click(); }

void KEY_WORD::Form_Load() {
    // The fields are set here as well as the options, so the choice buttons have a valid index
    // before the user touches a group.
    KeywordSign = 6;
    KeywordHouse = 6;
    KeywordPlanet = 4;
    Option1->Select(KeywordSign);
    Option2->Select(KeywordHouse);
    Option3->Select(KeywordPlanet);
    // The next Save of the data window asks for a file name.
    c.shell.SaveFileName.clear();
    // Without a data window the position is left to the system. Otherwise the left edge is the
    // data window's left plus its width, which puts the two side by side.
    if (dataWindow)
        PlaceWindowAt(this, QRect(Twips(dataWindow->LeftTwips() + dataWindow->WidthTwips()),
                                  Twips(c.text.DataWindowTop), width(), height()));
    // Shown last, so the window does not appear first in one place and then jump to another.
    show();
}

// A chapter has a fixed file, so the chapter buttons ignore the choices in the groups.
void KEY_WORD::OKIntro1_Click() { ListKeywordFile(c, KeywordChapterFile(KeywordChapter::Intro1)); }
void KEY_WORD::OKIntro2_Click() { ListKeywordFile(c, KeywordChapterFile(KeywordChapter::Intro2)); }
void KEY_WORD::OKGeneral1_Click() {
    ListKeywordFile(c, KeywordChapterFile(KeywordChapter::General1));
}
void KEY_WORD::OKKey1_Click() { ListKeywordFile(c, KeywordChapterFile(KeywordChapter::Key1)); }
void KEY_WORD::OKExample1_Click() {
    ListKeywordFile(c, KeywordChapterFile(KeywordChapter::Example1));
}
void KEY_WORD::OKExample2_Click() {
    ListKeywordFile(c, KeywordChapterFile(KeywordChapter::Example2));
}
void KEY_WORD::OKAspects_Click() {
    ListKeywordFile(c, KeywordChapterFile(KeywordChapter::Aspects));
}
// The file is worked out at the click, from the index the sign group reported last; house and
// planet work the same way.
void KEY_WORD::OKSign1_Click() { ListKeywordFile(c, KeywordSignFile(KeywordSign)); }
void KEY_WORD::OKHouse1_Click() { ListKeywordFile(c, KeywordHouseFile(KeywordHouse)); }
void KEY_WORD::OKPlanet1_Click() { ListKeywordFile(c, KeywordPlanetFile(KeywordPlanet)); }

void KEY_WORD::Command2_Click() {
    const QString crlf = c.shell.Crlf;
    c.MsgBox(QStringLiteral("1. Double-click on Sign for further study.") + crlf +
                 QStringLiteral("2. Double-click on House for further study.") + crlf +
                 QStringLiteral("3. Double-click on Planet for further study."),
             Prompt::Information, QStringLiteral("Helpful Hints"));
}

// Each call makes a new window, without looking for one that is already open. The caller must not
// delete it, because it deletes itself when closed.
KEY_WORD* ShowKeyWord(Context& c, OutputD1* dataWindow, QWidget* owner) {
    auto* w = new KEY_WORD(c, dataWindow, owner);
    w->Form_Load();
    return w;
}

} // namespace zen
