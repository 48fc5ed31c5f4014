/*
 * Builds a toolbar from a list of command ids and signals a press by its id. Each id is stored as
 * a property on its action, and lookups scan the actions for it, so a button and the control that
 * replaces it are found the same way. Buttons must be loaded before a control is placed, since the
 * control takes over a button's position.
 */
#include "platform/ui/app/tool_bar.h"

#include <QAction>

#include "platform/ui/app/button_icons.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/services/framework_strings.h"

namespace platform {

namespace {

constexpr const char* kCommandProperty = "kesToolCommand";

int CommandOfAction(const QAction* action)
{
    // Without the property, the invalid variant converts to 0, the separator's id.
    return action->property(kCommandProperty).toInt();
}

} // namespace

ToolBar::ToolBar(int barId, const QString& title, QWidget* parent) : QToolBar(title, parent), barId_(barId)
{
    setObjectName(QStringLiteral("ToolBar%1").arg(barId));
}

bool ToolBar::LoadButtons(std::span<const int> buttons)
{
    setIconSize(QSize(kIconSize, kIconSize));
    bool pictured = true;
    for (int command : buttons) {
        if (command == 0) {
            addSeparator();
            continue;
        }
        QString tip = FrameworkStrings::ToolTip(command);
        QString prompt = FrameworkStrings::Prompt(command);
        QAction* action = addAction(tip.isEmpty() ? prompt : tip);
        QIcon picture = ButtonIcons::For(command);
        // One missing picture makes the answer false, yet the remaining buttons are still added.
        pictured = pictured && !picture.isNull();
        action->setIcon(picture);
        action->setProperty(kCommandProperty, command);
        action->setToolTip(tip);
        action->setStatusTip(prompt);
        connect(action, &QAction::triggered, this, [this, command] { emit CommandTriggered(command); });
    }
    return pictured;
}

std::vector<int> ToolBar::Commands() const
{
    std::vector<int> commands;
    for (const QAction* a : actions()) {
        commands.push_back(a->isSeparator() ? 0 : CommandOfAction(a));
    }
    return commands;
}

QAction* ToolBar::ButtonAction(int command) const
{
    for (QAction* a : actions()) {
        if (!a->isSeparator() && CommandOfAction(a) == command) {
            return a;
        }
    }
    return nullptr;
}

QAction* ToolBar::PlaceControl(int command, QWidget* control, int width)
{
    QAction* button = ButtonAction(command);
    if (!button) {
        return nullptr;
    }
    control->setFixedWidth(width);
    SetControlId(control, command);
    // Inserted before the button, so the button must still be in the bar here.
    QAction* holder = insertWidget(button, control);
    holder->setProperty(kCommandProperty, command);
    removeAction(button);
    // Removing an action only detaches it; the toolbar would otherwise own it until destroyed.
    button->deleteLater();
    return holder;
}

QWidget* ToolBar::Control(int command) const
{
    QAction* a = ButtonAction(command);
    // For a button not replaced, this is the tool button Qt made for it.
    return a ? widgetForAction(a) : nullptr;
}

} // namespace platform
