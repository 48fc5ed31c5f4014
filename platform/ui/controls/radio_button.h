#pragma once
// A radio button of a group (the dialog builder groups consecutive radio buttons). The user's
// click reports kClicked; checking by program is silent. A group's choice is the index of its
// checked button, -1 for none.
#include <QRadioButton>

namespace platform {

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(const QString& text, QWidget* parent = nullptr);

    // The index of the checked button of this button's group, or -1.
    int GroupChoice() const;
    // Checks the group's button of this index; -1 (or an index past the group) clears them all.
    void SetGroupChoice(int index);
};

} // namespace platform
