#pragma once
// A control of the program's own: a palette of flags, a cell of colour, a canvas. It draws
// itself and takes the mouse and the keys. A program derives from it and overrides the hooks;
// what a hook is not overridden for goes to the control's dialog as a notification, so a plain
// custom control is drawn and worked by its dialog (owner-drawn):
//
//     dialog.On(id, Notification::kDrawItem, [](NotifyEvent& e) { e.painter->fillRect(e.rect, Qt::red); });
//     dialog.On(id, Notification::kClicked, [](NotifyEvent& e) { Pick(e.point); });
//
// A template entry names its kind (dlg::Custom(id, "FlagPalette")); the kinds a program
// registered with ControlKinds are made by their factory, any other is a plain CustomControl.
// The template's kHScroll and kVScroll give it scroll bars (ScrollBars()).
#include <QWidget>

#include "platform/ui/controls/notification.h"

namespace platform {

class WindowScrollBars;

class CustomControl : public QWidget {
    Q_OBJECT
public:
    explicit CustomControl(QWidget* parent = nullptr);

    WindowScrollBars& ScrollBars() { return *scrollBars_; }
    // The area inside the scroll bars.
    QRect ClientRect() const;

protected:
    // Each default reports to the dialog: kDrawItem with the client area.
    virtual void OnPaint(QPainter& painter, const QRect& dirty);
    // Left: kClicked, right: kRightClicked, each with the point.
    virtual void OnMouseDown(Qt::MouseButton button, const QPoint& point);
    virtual void OnMouseUp(Qt::MouseButton, const QPoint&) {}
    virtual void OnMouseMove(const QPoint&) {}
    // kDoubleClicked with the point.
    virtual void OnDoubleClick(Qt::MouseButton button, const QPoint& point);
    // kKeyDown; answers whether the key was taken (a handler ran and did not refuse it). A key
    // not taken goes on to the dialog's own OnKeyDown.
    virtual bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // kSize with the new client area.
    virtual void OnSize(const QRect& client);
    // kScroll with the bar, the code and the thumb's position.
    virtual void OnScroll(Qt::Orientation orientation, ScrollCode code, int position);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowScrollBars* scrollBars_;
};

} // namespace platform
