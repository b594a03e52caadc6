/*
 * Stacks radio buttons in a titled frame and reports picks by index. The event filter and the
 * clicked signal both lead to GotFocus, so one pick can report the same index twice and receivers
 * must bear that.
 */
#include "textout/OptionGroup.h"

#include "platform/Twips.h"

#include <QEvent>
#include <QRadioButton>

namespace zen {

OptionGroup::OptionGroup(QWidget* parent, const char* name, const QString& caption,
                         const QStringList& captions, int rowHeight, int width)
    : QGroupBox(caption, parent) {
    setObjectName(QString::fromLatin1(name) + QStringLiteral("Frame"));
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], this);
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty("index", i);
        // With rows of 255 twips, button 2 starts at 240 + 510 = 750.
        b->setGeometry(TwipsRect(120, 240 + i * rowHeight, width - 200, rowHeight));
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(this);
        // A click on a button that already has the focus gives no focus event.
        connect(b, &QRadioButton::clicked, this, [this, i] { emit GotFocus(i); });
        buttons << b;
    }
    setFixedSize(Twips(width), Twips(240 + int(captions.size()) * rowHeight + 120));
}

// setChecked does not emit clicked, so GotFocus stays silent. An index out of range changes
// nothing.
void OptionGroup::Select(int index) {
    if (index >= 0 && index < buttons.size())
        buttons[index]->setChecked(true);
}

bool OptionGroup::eventFilter(QObject* watched, QEvent* event) {
    // Other watched objects give -1 and go to the base class.
    const int i = buttons.indexOf(qobject_cast<QRadioButton*>(watched));
    if (i >= 0) {
        if (event->type() == QEvent::FocusIn)
            emit GotFocus(i);
        else if (event->type() == QEvent::MouseButtonDblClick) {
            // The index goes out first because DblClick receivers act on the stored choice.
            emit GotFocus(i);
            emit DblClick(i);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace zen
