#pragma once
// A program's resources: its string table, dialog templates, menus and accelerator tables as
// C++ tables, and its images, cursors and raw data ("CFS", "WAVE") as files of Qt's resource
// system (a .qrc in the program's folder) named here by id.
#include <span>

#include "platform/ui/accelerator_table.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu_table.h"

namespace platform {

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
};

} // namespace platform
