#pragma once
// A colour swatch: its colour fills it inside a one-pixel margin; a click reports kClicked, and
// so do Space and Return, for the swatch is a Tab stop: reached by the keys it draws its focus
// frame over the colour.
#include <QFrame>
#include <cstdint>

namespace platform {

class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    // A colour as the programs store it (0x00BBGGRR).
    void SetColor(uint32_t color);
    uint32_t Color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    uint32_t color_ = 0;
};

} // namespace platform
