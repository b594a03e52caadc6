#pragma once
// A frame of option buttons that stands for one option-button array of the
// meanings and keyword-system windows: every button carries the array's
// name as objectName and its index in the property "index". A button that
// receives the focus (by a click or the arrow keys) reports GotFocus(index);
// a double click on it reports DblClick(index) after that.

#include <QGroupBox>
#include <QList>

class QRadioButton;

namespace zen {

class OptionGroup : public QGroupBox {
    Q_OBJECT
public:
    // Buttons in one column, `rowHeight` twips apart, `width` twips wide.
    OptionGroup(QWidget* parent, const char* name, const QString& caption,
                const QStringList& captions, int rowHeight, int width);

    // Selects option `index` without running a handler.
    void Select(int index);
    QList<QRadioButton*> buttons;

signals:
    void GotFocus(int index);
    void DblClick(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zen
