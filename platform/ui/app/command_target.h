#pragma once
// Something that answers numeric commands: handlers and update handlers are declared by id
// (or by a range of ids), and a command visits a route of targets (view, document, frame,
// application) until one of them handles it.
//
//     OnCommand(cmd::kAppAbout, [this] { OnAppAbout(); });
//     OnUpdateCommand(32787, [this](CommandUi& ui) { ui.Enable(HasFindText()); });
#include <functional>
#include <vector>

#include "platform/ui/app/command_ui.h"

namespace platform {

class CommandTarget {
public:
    using Handler = std::function<void()>;
    using RangeHandler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(CommandUi& ui)>;

    CommandTarget() = default;
    virtual ~CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;

    // A second declaration for the same id (or the same range) replaces the first.
    void OnCommand(int id, Handler handler);
    void OnCommandRange(int first, int last, RangeHandler handler);
    void OnUpdateCommand(int id, UpdateHandler handler);
    void OnUpdateCommandRange(int first, int last, UpdateHandler handler);

    // Sends the command along the route to the first target that handles it; answers whether
    // one did. Nothing checks whether the command is enabled.
    bool ExecuteCommand(int id);
    // Whether some target of the route has a handler for the command.
    bool HasCommandHandler(int id);
    // Runs the command's update handlers along the route: the first one that does not ask to
    // continue routing decides. With `disableIfNoHandler`, a command that no update handler
    // enabled or disabled is enabled exactly when it has a handler (as menus and toolbars
    // show it); status panes leave that out.
    CommandUi UpdateCommand(int id, bool disableIfNoHandler = true);

    // The targets a command visits, in order, this one among them. The default: this alone.
    virtual void AppendRoute(std::vector<CommandTarget*>& route);

private:
    template <typename F>
    struct Entry {
        int first;
        int last;
        F handler;
    };
    template <typename F>
    static void Declare(std::vector<Entry<F>>& entries, int first, int last, F handler);
    template <typename F>
    static const Entry<F>* Find(const std::vector<Entry<F>>& entries, int id);

    std::vector<CommandTarget*> Route();

    std::vector<Entry<RangeHandler>> commands_;
    std::vector<Entry<UpdateHandler>> updates_;
};

} // namespace platform
