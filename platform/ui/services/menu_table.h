#pragma once
// Menus as tables: popups holding items (a command id and its text, the shortcut shown after a
// tab) and separators, nested as the menu is.
//
//     constexpr MenuEntry kMainMenu[] = {
//         Popup("&File"), Item(57600, "&New\tCtrl+N"), Separator(), Item(57665, "E&xit"), EndPopup(),
//     };
#include <span>

namespace platform {

enum class MenuEntryKind { kPopup, kEndPopup, kItem, kSeparator };

struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::kItem;
    int id = 0;
    const char* text = "";
};

struct MenuResource {
    int id = 0;
    std::span<const MenuEntry> entries;
};

namespace menu {

constexpr MenuEntry Popup(const char* text)
{
    return {MenuEntryKind::kPopup, 0, text};
}
constexpr MenuEntry EndPopup()
{
    return {MenuEntryKind::kEndPopup, 0, ""};
}
constexpr MenuEntry Item(int id, const char* text)
{
    return {MenuEntryKind::kItem, id, text};
}
constexpr MenuEntry Separator()
{
    return {MenuEntryKind::kSeparator, 0, ""};
}

} // namespace menu

} // namespace platform
