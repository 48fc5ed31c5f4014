#include "platform/ui/app/x11_properties.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace platform {
namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The atom of `name`, asked of the server once: a property is read only where its atom exists,
// and written with it made.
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
    known.emplace(name, atom);
    return atom;
}

} // namespace

std::optional<std::vector<uint32_t>> ReadCardinals(WId window, const char* name, std::size_t count)
{
    xcb_connection_t* connection = Connection();
    const xcb_atom_t atom = connection ? Atom(connection, name, false) : xcb_atom_t(XCB_ATOM_NONE);
    if (atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), atom,
                                                XCB_ATOM_CARDINAL, 0, static_cast<uint32_t>(count)),
                               nullptr);
    std::optional<std::vector<uint32_t>> values;
    if (reply && reply->format == 32 && std::size_t(xcb_get_property_value_length(reply)) == count * 4) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.emplace(v, v + count);
    }
    std::free(reply);
    return values;
}

void WriteCardinals(WId window, const char* name, const std::vector<uint32_t>& values)
{
    xcb_connection_t* connection = Connection();
    const xcb_atom_t atom = connection ? Atom(connection, name, true) : xcb_atom_t(XCB_ATOM_NONE);
    if (atom == XCB_ATOM_NONE) {
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), atom, XCB_ATOM_CARDINAL,
                        32, static_cast<uint32_t>(values.size()), values.data());
    xcb_flush(connection);
}

} // namespace platform
