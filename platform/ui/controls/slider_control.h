#pragma once
// A slider (track bar). The user's moves report kScroll with the new position; positions set
// by the program are silent. Ctrl+PageDown and Ctrl+PageUp go to the window (page_keys.h).
#include <QSlider>

namespace platform {

class SliderControl : public QSlider {
    Q_OBJECT
public:
    SliderControl(Qt::Orientation orientation, bool ticks, QWidget* parent = nullptr);

    void SetRange(int lower, int upper);
    void SetPos(int pos);
    int GetPos() const { return value(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool quiet_ = false;
};

} // namespace platform
