/*
 * Stores handlers by id range in two lists, one for running commands and one for updates, and
 * looks ids up along the route that AppendRoute collects. A single id is kept as a range of one,
 * so the same search serves both kinds of declaration. The route is built afresh on each call, so
 * it follows the targets as they are at that moment.
 */
#include "platform/ui/app/command_target.h"

#include <utility>

namespace platform {

template <typename F>
void CommandTarget::Declare(std::vector<Entry<F>>& entries, int first, int last, F handler)
{
    // Overlapping ranges that are not identical stay side by side, and Find takes the one declared
    // first: after 10 to 20, a later 15 to 15 does not get id 15.
    for (Entry<F>& e : entries) {
        if (e.first == first && e.last == last) {
            e.handler = std::move(handler);
            return;
        }
    }
    entries.push_back({first, last, std::move(handler)});
}

template <typename F>
const CommandTarget::Entry<F>* CommandTarget::Find(const std::vector<Entry<F>>& entries, int id)
{
    for (const Entry<F>& e : entries) {
        if (id >= e.first && id <= e.last) {
            return &e;
        }
    }
    return nullptr;
}

void CommandTarget::OnCommand(int id, Handler handler)
{
    Declare<RangeHandler>(commands_, id, id, [handler = std::move(handler)](int) { handler(); });
}

void CommandTarget::OnCommandRange(int first, int last, RangeHandler handler)
{
    Declare(commands_, first, last, std::move(handler));
}

void CommandTarget::OnUpdateCommand(int id, UpdateHandler handler)
{
    Declare(updates_, id, id, std::move(handler));
}

void CommandTarget::OnUpdateCommandRange(int first, int last, UpdateHandler handler)
{
    Declare(updates_, first, last, std::move(handler));
}

void CommandTarget::AppendRoute(std::vector<CommandTarget*>& route)
{
    route.push_back(this);
}

std::vector<CommandTarget*> CommandTarget::Route()
{
    std::vector<CommandTarget*> route;
    AppendRoute(route);
    return route;
}

bool CommandTarget::ExecuteCommand(int id)
{
    for (CommandTarget* target : Route()) {
        if (const Entry<RangeHandler>* e = Find(target->commands_, id)) {
            // A copy: the handler may end the target that holds it.
            RangeHandler handler = e->handler;
            handler(id);
            return true;
        }
    }
    return false;
}

bool CommandTarget::HasCommandHandler(int id)
{
    for (CommandTarget* target : Route()) {
        if (Find(target->commands_, id)) {
            return true;
        }
    }
    return false;
}

CommandUi CommandTarget::UpdateCommand(int id, bool disableIfNoHandler)
{
    CommandUi ui(id);
    for (CommandTarget* target : Route()) {
        if (const Entry<UpdateHandler>* e = Find(target->updates_, id)) {
            e->handler(ui);
            // Taking the request also clears it, so the next target's handler must ask again to
            // pass the update on.
            if (!ui.TakeContinueRouting()) {
                break;
            }
        }
    }
    // A handler that set just a check or text leaves the enabled state open, so it is still
    // decided here.
    if (disableIfNoHandler && !ui.EnabledSet()) {
        ui.Enable(HasCommandHandler(id));
    }
    return ui;
}

} // namespace platform
