#pragma once
// A check box. The user's click reports kClicked; SetCheck is silent. A box tall enough for more
// than one line of text wraps a caption too long for its width at word breaks.
#include <QCheckBox>

namespace platform {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);

    // 0 clear, 1 ticked.
    int GetCheck() const { return isChecked() ? 1 : 0; }
    void SetCheck(int check) { setChecked(check != 0); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // The caption needs more than one line and the box has room for them.
    bool Wraps() const;
};

} // namespace platform
