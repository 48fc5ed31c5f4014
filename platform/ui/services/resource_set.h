#pragma once
// A program's resources: its string table, dialog templates, menus and accelerator tables as
// C++ tables, and its images, cursors and raw data ("CFS", "WAVE") as files of Qt's resource
// system (a .qrc in the program's folder) named here by id.
#include <span>

#include "platform/ui/services/accelerator_table.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/services/menu_table.h"

namespace platform {

// The images of the program's icon and of its documents' icon.
constexpr int kProgramIcon = 128;
constexpr int kDocumentIcon = 129;

struct StringEntry {
    int id = 0;
    const char* text = ""; // UTF-8
};

struct ImageResource {
    int id = 0;
    const char* path = ""; // ":/program/name.bmp"
    int hotX = 0;          // the hot spot, when the image serves as a cursor
    int hotY = 0;
};

// The picture of a toolbar button: the desktop theme's icon of that standard name where the
// theme has one, else the picture at `path` (empty: the suite's own picture of the name).
struct ButtonIcon {
    int command = 0;
    const char* themeName = ""; // "list-add"; empty: none
    const char* path = "";      // ":/editor/icons/grid-display.svg"
};

struct DataResource {
    const char* type = ""; // "CFS", "WAVE"
    int id = 0;
    const char* path = "";
};

struct ResourceSet {
    std::span<const StringEntry> strings;
    std::span<const DialogTemplate> dialogs;
    std::span<const MenuResource> menus;
    std::span<const AccelResource> accelerators;
    std::span<const ImageResource> images;
    std::span<const DataResource> data;
    // The pictures of the program's own toolbar buttons; the framework's commands have theirs.
    std::span<const ButtonIcon> buttons;
};

} // namespace platform
