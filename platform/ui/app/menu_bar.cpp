#include "platform/ui/app/menu_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace platform {

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &MenuBar::ToggleKeyboardMode);
}

void MenuBar::ToggleKeyboardMode()
{
    // The toolkit's own way in is a bare Alt, pressed and let go where the focus is: the bar
    // watches for it. F10 goes the same way, so both leave the bar in one state.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window();
    QKeyEvent over(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    over.ignore();
    QApplication::sendEvent(target, &over);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    // The style highlights only a menu that is open; a bar holding the keys shows the menu they
    // are on the same way.
    if (hasFocus() && (option->state & QStyle::State_Selected)) {
        option->state |= QStyle::State_Sunken;
    }
}

} // namespace platform
