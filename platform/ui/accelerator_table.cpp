/*
 * Turns each table entry into a shortcut owned by the window, all of them passing their command
 * ids to one callback.
 */
#include "platform/ui/accelerator_table.h"

#include <QShortcut>
#include <QWidget>

namespace platform {

QList<QShortcut*> AcceleratorTable::Install(QWidget* window, std::span<const AccelEntry> entries,
                                            const std::function<void(int command)>& onCommand)
{
    QList<QShortcut*> shortcuts;
    for (const AccelEntry& e : entries) {
        auto* shortcut = new QShortcut(QKeySequence(QKeyCombination::fromCombined(e.key)), window);
        shortcut->setContext(Qt::WindowShortcut);
        int command = e.command;
        // The lambda runs long after this call, so it copies the callback and the id instead of
        // referring to them.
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
