#pragma once
// The area a page's flowing blocks take: an automatic page's width from its widest row, a fixed
// page's from its template (wider where a text needs it), less the margins and the button bar;
// and the widths of the columns the template breaks itself.
#include <QRect>
#include <vector>

#include "platform/ui/layout/dialog_page.h"

namespace platform::layout {

struct FlowArea {
    QSize client;
    QRect area;
    std::vector<int> columnWidths; // empty where the flow makes its own columns
};

// A page of fixed width `grow` wider than its template, where its texts need it.
FlowArea ChooseFlowArea(const Page& p, int grow = 0);

} // namespace platform::layout
