#pragma once
// Fills a menu bar or a menu from a menu table. Every item becomes an action that carries its
// command id and calls the handler with it.
#include <QAction>
#include <functional>
#include <span>

#include "platform/ui/services/menu_table.h"

class QMenu;
class QMenuBar;

namespace platform {

class MenuBuilder {
public:
    using CommandHandler = std::function<void(int command)>;

    static void Fill(QMenuBar* bar, std::span<const MenuEntry> entries, const CommandHandler& onCommand);
    static void Fill(QMenu* menu, std::span<const MenuEntry> entries, const CommandHandler& onCommand);

    // The command id an action was made for; 0 for others.
    static int CommandOf(const QAction* action);
    // The first action of the command among the menus below `root`; null when there is none.
    static QAction* FindAction(const QWidget* root, int command);
};

} // namespace platform
