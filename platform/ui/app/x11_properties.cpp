#include "platform/ui/app/x11_properties.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace platform {
namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The atom of `name`, asked of the server once it exists: a property is read only where its atom
// exists, and written with it made.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name, bool make)
{
    static std::map<std::string, xcb_atom_t> known;
    if (const auto it = known.find(name); it != known.end()) {
        return it->second;
    }
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, make ? 0 : 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    if (atom != XCB_ATOM_NONE) {
        known.emplace(name, atom);
    }
    return atom;
}

// The 32-bit values of the window's property `atom` of `type`, at most `most` of them; none where
// the property is not so set.
std::optional<std::vector<uint32_t>> Read(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom,
                                          xcb_atom_t type, uint32_t most)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, atom, type, 0, most), nullptr);
    std::optional<std::vector<uint32_t>> values;
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.emplace(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

void Write(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom, xcb_atom_t type,
           const std::vector<uint32_t>& values)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, type, 32, static_cast<uint32_t>(values.size()),
                        values.data());
    xcb_flush(connection);
}

} // namespace

std::optional<QMargins> StatedFrame(WId window)
{
    xcb_connection_t* connection = Connection();
    const xcb_atom_t atom = connection ? Atom(connection, "_NET_FRAME_EXTENTS", false) : xcb_atom_t(XCB_ATOM_NONE);
    if (atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const std::optional<std::vector<uint32_t>> v =
        Read(connection, static_cast<xcb_window_t>(window), atom, XCB_ATOM_CARDINAL, 4);
    if (!v || v->size() != 4) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    return QMargins(int((*v)[0]), int((*v)[2]), int((*v)[1]), int((*v)[3]));
}

void ShowUnasked(WId window)
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window);
    Write(connection, id, Atom(connection, "_NET_WM_USER_TIME", true), XCB_ATOM_CARDINAL, {0});
    // Added to the states Qt sets as it maps the window, which it keeps.
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE", true);
    const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR", true);
    std::vector<uint32_t> states = Read(connection, id, state, XCB_ATOM_ATOM, 64).value_or(std::vector<uint32_t>());
    if (std::find(states.begin(), states.end(), skip) == states.end()) {
        states.push_back(skip);
        Write(connection, id, state, XCB_ATOM_ATOM, states);
    }
}

void KeepOffTaskbar(WId window)
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE", true);
    const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR", true);
    const std::vector<uint32_t> states =
        Read(connection, id, state, XCB_ATOM_ATOM, 64).value_or(std::vector<uint32_t>());
    if (std::find(states.begin(), states.end(), skip) != states.end()) {
        return;
    }
    // Add the state, asked by an application.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = state;
    message.data.data32[0] = 1;
    message.data.data32[1] = skip;
    message.data.data32[3] = 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

void SetTakesInput(WId window, bool takes)
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return;
    }
    // Flags, input, initial state, icon pixmap, icon window, icon x and y, icon mask, window
    // group: the input field counts where the flags' first bit is set.
    constexpr uint32_t kInputHint = 1;
    const auto id = static_cast<xcb_window_t>(window);
    std::vector<uint32_t> hints =
        Read(connection, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 9).value_or(std::vector<uint32_t>());
    hints.resize(9, 0);
    hints[0] |= kInputHint;
    hints[1] = takes ? 1 : 0;
    Write(connection, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, hints);
    // A window that takes no input but offers to be told it has the focus (WM_TAKE_FOCUS) is still
    // one the window manager focuses: it names it the active window. Without the offer it takes
    // none at all; the other protocols stay as they were.
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS", true);
    const xcb_atom_t takeFocus = Atom(connection, "WM_TAKE_FOCUS", true);
    std::vector<uint32_t> offered =
        Read(connection, id, protocols, XCB_ATOM_ATOM, 32).value_or(std::vector<uint32_t>());
    const auto at = std::find(offered.begin(), offered.end(), takeFocus);
    if (!takes && at != offered.end()) {
        offered.erase(at);
    } else if (takes && at == offered.end()) {
        offered.push_back(takeFocus);
    } else {
        return;
    }
    Write(connection, id, protocols, XCB_ATOM_ATOM, offered);
}

void HearStatedWorkArea()
{
    xcb_connection_t* connection = Connection();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!connection || screens.isEmpty() || !std::all_of(screens.begin(), screens.end(), [](const QScreen* s) {
            return s->availableGeometry() == s->geometry();
        })) {
        return;
    }
    const xcb_atom_t workArea = Atom(connection, "_NET_WORKAREA", false);
    if (workArea == XCB_ATOM_NONE) {
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Left, top, width and height of the first desktop, as Qt reads it.
    const std::optional<std::vector<uint32_t>> area = Read(connection, screen->root, workArea, XCB_ATOM_CARDINAL, 4);
    if (!area || area->size() != 4 ||
        (*area == std::vector<uint32_t>{0, 0, screen->width_in_pixels, screen->height_in_pixels})) {
        return;
    }
    // The event as the server sends it on a change: sent events are 32 bytes whatever their kind.
    xcb_property_notify_event_t notify{};
    notify.response_type = XCB_PROPERTY_NOTIFY;
    notify.window = screen->root;
    notify.atom = workArea;
    notify.time = XCB_CURRENT_TIME;
    notify.state = XCB_PROPERTY_NEW_VALUE;
    char event[32] = {};
    static_assert(sizeof(notify) <= sizeof(event));
    std::memcpy(event, &notify, sizeof(notify));
    xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE, event);
    xcb_flush(connection);
}

std::optional<bool> WindowManagerRuns()
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return std::nullopt;
    }
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK", false);
    if (check == XCB_ATOM_NONE) {
        return false;
    }
    // The root's window names itself: a window manager that ended leaves a stale one behind.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::optional<std::vector<uint32_t>> own = Read(connection, root, check, XCB_ATOM_WINDOW, 1);
    if (!own || own->size() != 1) {
        return false;
    }
    const std::optional<std::vector<uint32_t>> self = Read(connection, (*own)[0], check, XCB_ATOM_WINDOW, 1);
    return self && self->size() == 1 && (*self)[0] == (*own)[0];
}

} // namespace platform
