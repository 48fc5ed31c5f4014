#pragma once
// The pieces of a main menu that every document program writes alike, and the join that puts a
// program's menu together from them and its own entries.
//
//     constexpr MenuEntry kOwn[] = {Popup("&Help"), Item(cmd::kAppAbout, "&About..."), EndPopup()};
//     constexpr auto kMainMenu = menu::Join(menu::kFileMenuHead, menu::kFileMenuTail, kOwn);
#include <array>
#include <cstddef>

#include "platform/ui/command_ids.h"
#include "platform/ui/menu_table.h"

namespace platform::menu {

// "&File" opened with New, Open, Save and Save As.
inline constexpr MenuEntry kFileMenuHead[] = {
    Popup("&File"),
    Item(cmd::kFileNew, "&New\tCtrl+N"),
    Item(cmd::kFileOpen, "&Open...\tCtrl+O"),
    Item(cmd::kFileSave, "&Save\tCtrl+S"),
    Item(cmd::kFileSaveAs, "Save &As..."),
};

// The recent files and Exit that close the File menu.
inline constexpr MenuEntry kFileMenuTail[] = {
    Separator(), Item(cmd::kFileMruFirst, "Recent File"), Separator(), Item(cmd::kAppExit, "E&xit"), EndPopup(),
};

template <size_t... N>
constexpr std::array<MenuEntry, (N + ...)> Join(const MenuEntry (&... parts)[N])
{
    std::array<MenuEntry, (N + ...)> joined{};
    size_t at = 0;
    auto append = [&](const auto& part) {
        for (const MenuEntry& e : part) {
            joined[at++] = e;
        }
    };
    (append(parts), ...);
    return joined;
}

} // namespace platform::menu
