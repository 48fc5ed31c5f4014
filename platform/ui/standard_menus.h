#pragma once
// The pieces of a main menu that every document program writes alike, and the join that puts a
// program's menu together from them and its own entries.
//
//     constexpr MenuEntry kOwn[] = {Popup("&Help"), Item(cmd::kAppAbout, "&About..."), EndPopup()};
//     constexpr auto kMainMenu = menu::Join(menu::kFileMenuHead, menu::kFileMenuTail, kOwn);
#include <array>
#include <cstddef>

#include "platform/ui/accelerator_table.h"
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

// The keys of a record editor: New, Open, Save, Copy, Cut and Paste (with their Insert and Delete
// forms), Find and the program's own Find Again.
template <int FindAgain>
inline constexpr AccelEntry kRecordEditorKeys[] = {
    Accel(Qt::CTRL | Qt::Key_N, cmd::kFileNew),
    Accel(Qt::CTRL | Qt::Key_O, cmd::kFileOpen),
    Accel(Qt::CTRL | Qt::Key_S, cmd::kFileSave),
    Accel(Qt::CTRL | Qt::Key_C, cmd::kEditCopy),
    Accel(Qt::CTRL | Qt::Key_Insert, cmd::kEditCopy),
    Accel(Qt::CTRL | Qt::Key_X, cmd::kEditCut),
    Accel(Qt::SHIFT | Qt::Key_Delete, cmd::kEditCut),
    Accel(Qt::CTRL | Qt::Key_V, cmd::kEditPaste),
    Accel(Qt::SHIFT | Qt::Key_Insert, cmd::kEditPaste),
    Accel(Qt::CTRL | Qt::Key_F, cmd::kEditFind),
    Accel(Qt::CTRL | Qt::Key_G, FindAgain),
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
