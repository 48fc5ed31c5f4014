#pragma once
// A push button its dialog draws (owner-drawn): each paint reports kDrawItem with the button's
// rectangle, and a click, Space or Return reports kClicked. The button draws its focus frame
// over the dialog's picture itself, so a focused button always shows it. Owner-drawn buttons
// that follow one another in a template form a group (the toolkit's button groups), which is
// one Tab stop, as a grid of cells is: Tab reaches the button of the group focused last (the
// first, before any), and the arrow keys move through the group, each to the nearest button
// that way.
#include <QAbstractButton>

namespace platform {

class OwnerDrawButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit OwnerDrawButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The enabled, shown button of the group nearest this one in the arrow's direction; null
    // at the group's edge.
    QAbstractButton* Neighbour(int key) const;
};

} // namespace platform
