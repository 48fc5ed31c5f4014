#pragma once
// What every step of deciding a dialog's layout reads: the measurements, the controls sorted into
// rows and flowing blocks, the fixed rectangles and the button bar, and the spacing in pixels.
#include <map>
#include <tuple>
#include <vector>

#include "platform/ui/layout/dialog_measures.h"
#include "platform/ui/layout/label_decision.h"

namespace platform::layout {

// A field, its label and the controls set beside it.
struct Row {
    int field = -1;
    bool labelled = false;
    std::vector<int> attached;
};

// What flows as one: a loose row, a group box and its rows, or a break into the next column.
struct Block {
    enum Kind { kRow, kGroup, kBreak } kind = kRow;
    int group = -1;
    std::vector<Row> rows;
};

struct Page {
    explicit Page(const DialogMeasures& measures);
    // The width `columns` columns share in an area `areaWidth` wide, the gaps between them taken off.
    int ColumnsShare(int areaWidth, int columns) const { return areaWidth - (columns - 1) * columnGap; }
    int BarFoot() const { return !bar.empty() && !barRight ? barButton.height() + 2 * rowGap : 0; }
    // The rows of block `b`'s label column: a group's own, or the loose rows, which share one.
    const std::vector<Row>& RowsOfColumn(size_t b) const
    {
        return blocks[b].kind == Block::kGroup ? blocks[b].rows : loose;
    }

    const DialogMeasures& m;
    const DialogTemplate& dialog;
    std::vector<Block> blocks;
    std::vector<int> fixed;
    std::vector<int> bar;
    std::vector<Row> loose; // the rows outside group boxes, which share one label column
    bool explicitBreaks = false;
    const bool child;
    const bool barRight;
    const bool autoWidth;
    const bool autoHeight;
    const int margin;
    const int marginY;
    const int rowGap;
    const int columnGap;
    const int labelGap;
    const int aboveGap;
    const int groupSide;
    const int groupTitle; // a group box's title line and the gap below it
    const int groupBottom;
    const int line; // a one-line field's height
    const int leastField;
    QSize barButton;
    // What the label rule decided, by width, neighbourhood and the width it decides within
    // (PageLabels): each decided once.
    mutable std::map<std::tuple<int, bool, int>, std::vector<LabelDecision>> decidedLabels;

private:
    void Sort();
};

// The least width of a row's controls, and of a block's rows, a group box's sides included.
int LeastRowWidth(const Page& p, const Row& row);
int LeastBlockWidth(const Page& p, const Block& block);

} // namespace platform::layout
