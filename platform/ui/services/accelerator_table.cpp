#include "platform/ui/services/accelerator_table.h"

#include <QShortcut>
#include <QWidget>

namespace platform {

namespace {

// Shift+Tab comes as Shift+Backtab from some window systems and as Shift+Tab from X11 (whose
// shifted Tab is Backtab without the Shift): the key answers to both.
QList<QKeySequence> KeysOf(QKeyCombination key)
{
    const bool shifted = key.keyboardModifiers() == Qt::ShiftModifier;
    if (shifted && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)) {
        return {QKeySequence(Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)};
    }
    return {QKeySequence(key)};
}

} // namespace

QList<QShortcut*> AcceleratorTable::Install(QWidget* window, std::span<const AccelEntry> entries,
                                            const std::function<void(int command)>& onCommand)
{
    QList<QShortcut*> shortcuts;
    for (const AccelEntry& e : entries) {
        auto* shortcut = new QShortcut(window);
        shortcut->setKeys(KeysOf(QKeyCombination::fromCombined(e.key)));
        shortcut->setContext(Qt::WindowShortcut);
        int command = e.command;
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [onCommand, command] {
            if (onCommand) {
                onCommand(command);
            }
        });
        shortcuts << shortcut;
    }
    return shortcuts;
}

} // namespace platform
