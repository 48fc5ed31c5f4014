/*
 * Turns a finished plan into the rectangles of a dialog's controls and their labels. Fixed
 * controls are copied as planned, while rows are stored relative to their block and shifted to
 * where it stands. Growth follows, because it moves and stretches what the blocks have put in a
 * column, and the button bar is set against the client area's edges. The result is then read off
 * in template order from arrays indexed by control.
 */
#include "platform/ui/layout/dialog_placement.h"

namespace platform {

namespace {

struct Placed {
    explicit Placed(size_t n) : rects(n), labels(n), column(n, -1) {}
    std::vector<QRect> rects;
    std::vector<QRect> labels;
    std::vector<int> column; // of a flowing control; -1 for the others
};

void PlaceBlock(const PlannedBlock& block, Placed& placed)
{
    auto put = [&](int i, const QRect& rect, const QRect& label) {
        // Rectangles in a block count from its own corner; adding `block.at` gives client
        // coordinates.
        placed.rects[size_t(i)] = rect.translated(block.at);
        placed.labels[size_t(i)] = label.isNull() ? QRect() : label.translated(block.at);
        placed.column[size_t(i)] = block.column;
    };
    if (block.group >= 0) {
        put(block.group, QRect(QPoint(0, 0), QSize(block.width, block.height)), QRect());
    }
    for (const RowShape& row : block.rows) {
        put(row.field, row.fieldRect, row.label);
        for (size_t k = 0; k < row.attached.size(); ++k) {
            put(row.attached[k], row.attachedRects[k], row.attachedLabels[k]);
        }
    }
}

// A field that takes the room left at its column's foot grows by its share, and what lies below
// it in its column moves down; a group box round it grows with it.
void Grow(int field, int share, const DialogMeasures& m, Placed& placed)
{
    const int column = placed.column[size_t(field)];
    // Read before the loop changes the field's own rectangle. With a bottom of 99 and a share of
    // 20, a control at top 104 moves to 124, while one beside the field stays.
    const int below = placed.rects[size_t(field)].bottom();
    for (size_t i = 0; i < placed.rects.size(); ++i) {
        if (placed.column[i] != column) {
            continue;
        }
        QRect& r = placed.rects[i];
        const bool group = m.Spec(int(i)).kind == ControlKind::kGroupBox;
        if (r.top() > below) {
            r.translate(0, share);
            // A group box that starts no lower than the field's foot and reaches it stretches; one
            // that ends higher is left alone.
            placed.labels[i].translate(0, placed.labels[i].isNull() ? 0 : share);
        } else if (int(i) == field || (group && r.bottom() >= below)) {
            r.setHeight(r.height() + share);
        }
    }
}

// The bar: OK, Cancel and the like across the foot at the right, or down the right side.
void PlaceBar(const DialogPlan& plan, const DialogMeasures& m, Placed& placed)
{
    const DialogUnits& u = m.Units();
    const int margin = u.ToPixelsX(spacing::kMargin);
    const int marginY = u.ToPixelsY(spacing::kMargin);
    const QSize button = plan.barButton;
    for (size_t k = 0; k < plan.bar.size(); ++k) {
        QPoint at;
        if (plan.barRight) {
            at = QPoint(plan.client.width() - margin - button.width(),
                        marginY + int(k) * (button.height() + u.ToPixelsY(spacing::kRowGap)));
        } else {
            // The last button stands at the margin: in a client 400 wide with margin 10, buttons
            // of 75 and gaps of 6, the third of three starts at 315 and the first at 315 - 2 * 81
            // = 153.
            const int fromRight = int(plan.bar.size() - 1 - k);
            at = QPoint(plan.client.width() - margin - button.width() -
                            fromRight * (button.width() + u.ToPixelsX(spacing::kLabelGap)),
                        plan.client.height() - marginY - button.height());
        }
        placed.rects[size_t(plan.bar[k])] = QRect(at, button);
    }
}

} // namespace

DialogLayoutResult PlaceControls(const DialogPlan& plan, const DialogMeasures& measures)
{
    Placed placed(measures.Count());
    for (const auto& [i, rect] : plan.fixed) {
        placed.rects[size_t(i)] = rect;
    }
    for (const auto& [i, rect] : plan.fixedLabels) {
        placed.labels[size_t(i)] = rect;
    }
    for (const PlannedBlock& block : plan.blocks) {
        PlaceBlock(block, placed);
    }
    // Each growth reads the rectangles the earlier ones left, so shares within one column add up.
    for (const auto& [field, share] : plan.growth) {
        Grow(field, share, measures, placed);
    }
    PlaceBar(plan, measures, placed);
    DialogLayoutResult result;
    result.size = plan.client;
    for (size_t i = 0; i < measures.Count(); ++i) {
        if (roles::IsMark(measures.Spec(int(i)))) {
            continue;
        }
        if (!placed.labels[i].isNull()) {
            result.controls.push_back({-1, int(i), placed.labels[i]});
        }
        result.controls.push_back({int(i), -1, placed.rects[i]});
    }
    return result;
}

} // namespace platform
