#pragma once
// Compile-time checks over a program's ids and dialog templates, and the look-up of a template
// by id that happens while compiling, so that an id without a template does not build:
//
//     static_assert(platform::IdsDistinct(kCommandIds));
//     static_assert(platform::TemplatesDistinct(kDialogs));
//     Dialog(platform::TemplateOf<kDialogs, kAboutDialog>())
#include <cstddef>
#include <span>

#include "platform/ui/layout/dialog_template.h"

namespace platform {

// True when no value appears twice.
constexpr bool IdsDistinct(std::span<const int> ids)
{
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            if (ids[i] == ids[j]) {
                return false;
            }
        }
    }
    return true;
}

// True when no two controls share an id; labels and layout marks have none and don't count.
constexpr bool ControlIdsDistinct(std::span<const ControlSpec> controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id == kNoControlId) {
            continue;
        }
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[j].id == controls[i].id) {
                return false;
            }
        }
    }
    return true;
}

// True when the templates' ids are distinct and so are the control ids within each template.
constexpr bool TemplatesDistinct(std::span<const DialogTemplate> table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!ControlIdsDistinct(table[i].controls)) {
            return false;
        }
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (table[j].id == table[i].id) {
                return false;
            }
        }
    }
    return true;
}

// The index of the template with this id; -1 when there is none.
constexpr int IndexOfTemplate(std::span<const DialogTemplate> table, int id)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The template `Id` of `Table`, found while compiling.
template <const auto& Table, int Id>
constexpr const DialogTemplate& TemplateOf()
{
    constexpr int index = IndexOfTemplate(Table, Id);
    static_assert(index >= 0, "no dialog template has this id");
    return Table[index];
}

} // namespace platform
