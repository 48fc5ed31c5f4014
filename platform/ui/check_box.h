#pragma once
// A check box. The user's click reports kClicked; SetCheck is silent.
#include <QCheckBox>

namespace platform {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);

    // 0 clear, 1 ticked.
    int GetCheck() const { return isChecked() ? 1 : 0; }
    void SetCheck(int check) { setChecked(check != 0); }
};

} // namespace platform
