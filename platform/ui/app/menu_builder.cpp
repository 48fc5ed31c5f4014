/*
 * Turns a flat menu table into nested Qt menus and finds actions again by command id. FillFrom
 * walks the table once with a stack of open popups: a popup entry pushes, an end entry pops, and
 * items and separators go to the innermost popup or, with none open, to the top. The id is stored
 * as a property on the action, which CommandOf and FindAction read back.
 */
#include "platform/ui/app/menu_builder.h"

#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace platform {

namespace {

constexpr const char* kCommandProperty = "kesCommand";

// Adds the entries to `top` and the popups opened below it.
template <typename Top>
void FillFrom(Top* top, std::span<const MenuEntry> entries, const MenuBuilder::CommandHandler& onCommand)
{
    std::vector<QMenu*> open; // the popups being filled, innermost last
    for (const MenuEntry& e : entries) {
        QString text = QString::fromUtf8(e.text);
        switch (e.kind) {
        case MenuEntryKind::kPopup:
            open.push_back(open.empty() ? top->addMenu(text) : open.back()->addMenu(text));
            break;
        case MenuEntryKind::kEndPopup:
            // An end entry with no popup open is ignored.
            if (!open.empty()) {
                open.pop_back();
            }
            break;
        case MenuEntryKind::kSeparator:
            if (open.empty()) {
                top->addSeparator();
            } else {
                open.back()->addSeparator();
            }
            break;
        case MenuEntryKind::kItem: {
            QAction* action = open.empty() ? top->addAction(text) : open.back()->addAction(text);
            action->setProperty(kCommandProperty, e.id);
            int id = e.id;
            // The handler is captured by value, so the caller's object need not outlive the call
            // to Fill.
            QObject::connect(action, &QAction::triggered, action, [onCommand, id] {
                if (onCommand) {
                    onCommand(id);
                }
            });
            break;
        }
        }
    }
}

} // namespace

void MenuBuilder::Fill(QMenuBar* bar, std::span<const MenuEntry> entries, const CommandHandler& onCommand)
{
    FillFrom(bar, entries, onCommand);
}

void MenuBuilder::Fill(QMenu* menu, std::span<const MenuEntry> entries, const CommandHandler& onCommand)
{
    FillFrom(menu, entries, onCommand);
}

int MenuBuilder::CommandOf(const QAction* action)
{
    // An action without the property gives an invalid variant, which converts to 0.
    return action->property(kCommandProperty).toInt();
}

QAction* MenuBuilder::FindAction(const QWidget* root, int command)
{
    std::vector<const QWidget*> menus{root};
    for (QMenu* m : root->findChildren<QMenu*>()) {
        menus.push_back(m);
    }
    for (const QWidget* w : menus) {
        for (QAction* a : w->actions()) {
            // Separators and popup titles also report 0, so a search for 0 must match nothing.
            if (CommandOf(a) == command && command != 0) {
                return a;
            }
        }
    }
    return nullptr;
}

} // namespace platform
