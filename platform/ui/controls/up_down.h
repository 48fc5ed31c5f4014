#pragma once
// An up-down control beside its buddy edit. Each step asks first (kDeltaPos, refusable), then
// writes the new position into the buddy as a decimal number and reports kScroll. The position
// is read back from the buddy's text, so a number typed there is where the next step starts.
// At the end of the range it stops, or wraps round to the other end when made to wrap. The Up
// and Down keys in the buddy step as the arrows do.
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(bool wrap, QWidget* parent = nullptr);

    void SetBuddy(QWidget* buddy);
    QWidget* Buddy() const { return buddy_; }

    // The first bound is the top arrow's end: a range of 100 to 0 counts down going up.
    void SetRange(int lower, int upper);
    int Lower() const { return lower_; }
    int Upper() const { return upper_; }
    // Clamped into the range; the buddy shows it.
    void SetPos(int pos);
    // The buddy's number when it holds one in range, else the last position set.
    int GetPos() const;

    // One step towards the upper (+1) or lower (-1) bound, as a click on an arrow.
    void Step(int direction);

    QSize sizeHint() const override { return QSize(16, 22); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool wrap_;
    int lower_ = 0;
    int upper_ = 100;
    int pos_ = 0;
    int held_ = 0; // the arrow held down: +1 top, -1 bottom
    QPointer<QWidget> buddy_;
    QTimer repeat_;
};

} // namespace platform
