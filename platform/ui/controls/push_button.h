#pragma once
// A push button; a click reports kClicked.
#include <QPushButton>

namespace platform {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace platform
