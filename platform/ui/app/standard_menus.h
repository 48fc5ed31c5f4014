#pragma once
// The pieces of a main menu, of the accelerators and of the toolbar that every document program writes alike, and
// the join that puts a program's table together from them and its own entries.
//
//     constexpr MenuEntry kOwn[] = {Popup("&Help"), Item(cmd::kAppAbout, "&About..."), EndPopup()};
//     constexpr auto kMainMenu = menu::Join(menu::kFileMenuHead, menu::kFileMenuTail, kOwn);
#include <QtCore/qnamespace.h>
#include <array>
#include <cstddef>
#include <type_traits>

#include "platform/ui/services/accelerator_table.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/menu_table.h"

namespace platform::menu {

inline constexpr MenuEntry kFilePopup[] = {Popup("&File")};
inline constexpr MenuEntry kFileNewOpen[] = {
    Item(cmd::kFileNew, "&New\tCtrl+N"),
    Item(cmd::kFileOpen, "&Open...\tCtrl+O"),
};
inline constexpr MenuEntry kFileOpenItem[] = {Item(cmd::kFileOpen, "&Open...\tCtrl+O")};
inline constexpr MenuEntry kFileSaveItems[] = {
    Item(cmd::kFileSave, "&Save\tCtrl+S"),
    Item(cmd::kFileSaveAs, "Save &As..."),
};

// The recent files and Exit that close the File menu.
inline constexpr MenuEntry kFileMenuTail[] = {
    Separator(), Item(cmd::kFileMruFirst, "Recent File"), Separator(), Item(cmd::kAppExit, "E&xit"), EndPopup(),
};

inline constexpr AccelEntry kNewKey[] = {Accel(Qt::CTRL | Qt::Key_N, cmd::kFileNew)};
inline constexpr AccelEntry kOpenSaveKeys[] = {
    Accel(Qt::CTRL | Qt::Key_O, cmd::kFileOpen),
    Accel(Qt::CTRL | Qt::Key_S, cmd::kFileSave),
};

// Cut, Copy and Paste, each with its Ctrl letter and its older Shift/Ctrl key.
inline constexpr AccelEntry kClipboardKeys[] = {
    Accel(Qt::CTRL | Qt::Key_X, cmd::kEditCut),   Accel(Qt::SHIFT | Qt::Key_Delete, cmd::kEditCut),
    Accel(Qt::CTRL | Qt::Key_C, cmd::kEditCopy),  Accel(Qt::CTRL | Qt::Key_Insert, cmd::kEditCopy),
    Accel(Qt::CTRL | Qt::Key_V, cmd::kEditPaste), Accel(Qt::SHIFT | Qt::Key_Insert, cmd::kEditPaste),
};

// "&Edit" opened with Cut, Copy and Paste and a separator.
inline constexpr MenuEntry kEditMenuHead[] = {
    Popup("&Edit"),
    Item(cmd::kEditCut, "Cu&t\tCtrl+X"),
    Item(cmd::kEditCopy, "&Copy\tCtrl+C"),
    Item(cmd::kEditPaste, "&Paste\tCtrl+V"),
    Separator(),
};

// "&Help" with the one item that shows the About box.
constexpr std::array<MenuEntry, 3> HelpMenu(const char* aboutText)
{
    return {Popup("&Help"), Item(cmd::kAppAbout, aboutText), EndPopup()};
}

// Toolbar buttons (0 is a gap): New, Open and Save; then a gap and Cut, Copy and Paste.
inline constexpr int kFileButtons[] = {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave};
inline constexpr int kClipboardButtons[] = {0, cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste};

template <class Part>
inline constexpr size_t kPartSize = std::tuple_size_v<Part>;
template <class T, size_t N>
inline constexpr size_t kPartSize<T[N]> = N;

// The parts one after the other: C arrays or std::arrays of one entry type.
template <class First, class... Rest>
constexpr auto Join(const First& first, const Rest&... rest)
{
    using Entry = std::remove_cvref_t<decltype(first[0])>;
    std::array<Entry, (kPartSize<First> + ... + kPartSize<Rest>)> joined{};
    size_t at = 0;
    auto append = [&](const auto& part) {
        for (const Entry& e : part) {
            joined[at++] = e;
        }
    };
    append(first);
    (append(rest), ...);
    return joined;
}

// "&File" opened with New, Open, Save and Save As.
inline constexpr auto kFileMenuHead = Join(kFilePopup, kFileNewOpen, kFileSaveItems);

// Ctrl+N, Ctrl+O and Ctrl+S.
inline constexpr auto kFileKeys = Join(kNewKey, kOpenSaveKeys);

// The keys of a record editor: New, Open, Save, Cut, Copy and Paste, Find and the program's own Find Again.
template <int FindAgain>
inline constexpr AccelEntry kFindKeys[] = {
    Accel(Qt::CTRL | Qt::Key_F, cmd::kEditFind),
    Accel(Qt::CTRL | Qt::Key_G, FindAgain),
};
template <int FindAgain>
inline constexpr auto kRecordEditorKeys = Join(kFileKeys, kClipboardKeys, kFindKeys<FindAgain>);

} // namespace platform::menu
