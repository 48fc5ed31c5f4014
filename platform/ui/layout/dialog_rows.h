#pragma once
// Part of deciding a dialog's layout: the controls sorted into rows and blocks, and each block
// shaped at a column width: every group of rows that shares a label column gets one label width,
// each row its label's side and the room its field gets, and nothing narrower than what it must
// show.
#include <QRect>
#include <map>
#include <vector>

#include "platform/ui/layout/dialog_measures.h"
#include "platform/ui/layout/row_shape.h"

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

// The label placement of a group of rows: each label where its row needs it; every label over
// its field; or every label beside its field wherever the field leaves room, over as many lines
// as it takes.
enum class Labels { kEach, kAllAbove, kBeside };

// What every step reads: the measurements, the controls sorted into flowing blocks, fixed
// rectangles and the button bar, and the spacing in pixels.
struct Page {
    explicit Page(const DialogMeasures& measures);
    int BarFoot() const { return !bar.empty() && !barRight ? barButton.height() + 2 * rowGap : 0; }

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
};

struct BlockShape {
    std::vector<RowShape> rows; // each at its place in the block
    int height = 0;
    int right = 0; // the right edge of what the rows hold, from the block's left
};

// The least width of a row's controls, and of a block's rows, a group box's sides included.
int LeastRowWidth(const Page& p, const Row& row);
int LeastBlockWidth(const Page& p, const Block& block);

// The blocks' shapes at each column width the flow tries, each width shaped once. At a width,
// each group of rows takes one label placement of its own, from its measurements: labels beside
// their fields; in a column beside another, where a field leaves its label no room at its left,
// every label of the group beside its field over as many lines as it takes, or, where even that
// leaves a field no room, every label over its field; and where one group puts every label over
// its field, the others at that width do too. `areaWidth`: the width the columns share.
class Shapes {
public:
    Shapes(const Page& p, int areaWidth) : p_(p), areaWidth_(areaWidth) {}
    const BlockShape& At(size_t b, int width) const;

private:
    const Page& p_;
    int areaWidth_;
    mutable std::map<int, std::vector<BlockShape>> byWidth_;
};

} // namespace platform::layout
