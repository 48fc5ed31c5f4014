#pragma once
// What the label rule decides for each block at a column width, and the block's rows shaped under
// it, from the measures alone: the flow weighs column counts and widths by the shapes' heights,
// and the page takes the shapes of the widths the flow chose as they are.
#include <map>
#include <vector>

#include "platform/ui/layout/dialog_page.h"
#include "platform/ui/layout/label_decision.h"
#include "platform/ui/layout/row_shapes.h"

namespace platform::layout {

class BlockDecisions {
public:
    // `areaWidth`: the width the columns share; a narrower column stands beside another.
    // `decideWithin`: on a page wider than its template, the widest column of the template's
    // width; a wider column places its labels over or beside their fields as one that wide, with
    // the room it has for those beside (PageLabels). 0 on a page of its template's width.
    BlockDecisions(const Page& p, int areaWidth, int decideWithin = 0)
        : p_(p)
        , areaWidth_(areaWidth)
        , decideWithin_(decideWithin)
    {
    }
    const LabelDecision& Labels(size_t b, int width) const { return At(width).labels[b]; }
    // A break's is empty.
    const BlockShape& Shape(size_t b, int width) const { return At(width).shapes[b]; }
    int Height(size_t b, int width) const { return Shape(b, width).height; }

private:
    struct AtWidth {
        std::vector<LabelDecision> labels;
        std::vector<BlockShape> shapes;
    };
    // Each width decided once.
    const AtWidth& At(int width) const;

    const Page& p_;
    int areaWidth_;
    int decideWithin_;
    mutable std::map<int, AtWidth> byWidth_;
};

} // namespace platform::layout
