#include "platform/ui/controls/button_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace platform {

namespace {

bool IsReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Return has an owner besides the focused button: a dialog's (its default button, or nothing, as
// the dialog has it), a default button of the window, or the button itself, taking Return as its
// own.
bool ReturnHasOwner(const QAbstractButton& focused)
{
    if (const auto* push = qobject_cast<const QPushButton*>(&focused);
        push && (push->autoDefault() || push->isDefault()))
        return true;
    for (const QWidget* w = &focused; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (qobject_cast<const QDialog*>(w))
            return true;
    }
    for (const QPushButton* b : focused.window()->findChildren<QPushButton*>()) {
        if (b->isDefault() && b->isVisible() && b->isEnabled())
            return true;
    }
    return false;
}

class ButtonKeys : public QObject {
public:
    explicit ButtonKeys(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget != QApplication::focusWidget() || !ButtonTakesKey(*widget, *key)) {
            return false;
        }
        if (type == QEvent::ShortcutOverride) {
            // The key is the button's: no shortcut takes it, and the press comes to the button.
            event->accept();
            return true;
        }
        if (IsReturn(key->key())) {
            static_cast<QAbstractButton*>(widget)->click();
            return true;
        }
        return false;
    }
};

} // namespace

bool ButtonTakesKey(const QWidget& widget, const QKeyEvent& key)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (!button || !button->isEnabled() || key.isAutoRepeat()) {
        return false;
    }
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) {
        return false;
    }
    if (key.key() == Qt::Key_Space) {
        return true;
    }
    const bool pressedAlone = qobject_cast<const QToolButton*>(button) || qobject_cast<const QPushButton*>(button);
    return IsReturn(key.key()) && pressedAlone && !ReturnHasOwner(*button);
}

void InstallButtonKeys()
{
    static QPointer<ButtonKeys> installed;
    if (installed || !QCoreApplication::instance()) {
        return;
    }
    installed = new ButtonKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

} // namespace platform
