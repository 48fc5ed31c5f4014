#pragma once
// A page of groups, one per entry of a table: a row of four column labels over a row of four
// controls, 75 units wide each, and the help line below them all.
#include <array>
#include <cstddef>

#include "platform/ui/layout/dialog_template.h"

namespace editorui {

// `makeRow(entry)` answers the entry's four controls; they are sized and set on one row here.
template <class Entry, size_t N, class MakeRow>
constexpr auto FourColumnGroups(const Entry (&entries)[N], const std::array<const char*, 4>& labels, MakeRow makeRow,
                                int helpLine)
{
    using namespace platform::dlg;
    constexpr int kWidth = 75;
    std::array<platform::ControlSpec, N * 10 + 1> controls{};
    size_t n = 0;
    for (const Entry& entry : entries) {
        controls[n++] = Group(entry.group);
        for (size_t i = 0; i < labels.size(); ++i) {
            controls[n++] = Label(labels[i], i ? kSameRow : 0).Size(kWidth, 8);
        }
        const std::array<platform::ControlSpec, 4> row = makeRow(entry);
        for (size_t i = 0; i < row.size(); ++i) {
            platform::ControlSpec control = row[i];
            control.style |= i ? kSameRow : 0;
            controls[n++] = control.Size(kWidth, 12);
        }
        controls[n++] = EndGroup();
    }
    controls[n++] = HelpLine(helpLine);
    return controls;
}

} // namespace editorui
