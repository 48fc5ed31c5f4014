#pragma once
// A push button its dialog draws (owner-drawn): each paint reports kDrawItem with the button's
// rectangle, and a click, Space or Return reports kClicked. The button draws its focus frame
// over the dialog's picture itself, so a focused button always shows it. Owner-drawn buttons
// that follow one another in a template form a group the arrow keys move through, each arrow
// to the nearest button that way (the toolkit's button groups).
#include <QAbstractButton>

namespace platform {

class OwnerDrawButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit OwnerDrawButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
