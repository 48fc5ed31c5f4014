#include "platform/ui/layout/row_rules.h"

#include <algorithm>

namespace platform::layout {

bool Forced(const Page& p, const Row& row, LabelPolicy policy)
{
    return policy == LabelPolicy::kAllAbove || p.m.Spec(row.field).Has(dlg::kLabelAbove);
}

bool LabelGoesAbove(const Page& p, const Row& row, const LabelDecision& labels, int width)
{
    if (!row.labelled) {
        return false;
    }
    if (Forced(p, row, labels.policy) || p.m.LabelSize(row.field, labels.width).width() > labels.width) {
        return true;
    }
    // On a widened page the label column as it was in the narrower column decides over or beside;
    // the widened one must still leave the field its room.
    const int least = p.labelGap + LeastRowWidth(p, row);
    return labels.width + least > width || std::min(labels.width, labels.atWithin) + least > labels.within;
}

int FieldWidth(const Page& p, int field, const LabelDecision& labels, int room)
{
    const ControlSpec& c = p.m.Spec(field);
    const ControlMeasure& m = p.m[field];
    if (c.width != dlg::kAuto) {
        // A width the room holds in units stays inside it in pixels, though the two round apart
        // (the room's corners are rounded, the width alone); a number keeps its whole value.
        const bool holds = p.m.Units().ToUnitsX(room) >= c.width;
        // A picture area may give way, down to what it gives.
        return holds ? std::min(m.natural.width(), std::max(room, m.number ? m.content : 0))
                     : std::min(m.natural.width(), std::max(room, m.natural.width() - m.gives));
    }
    if (!roles::Fills(c)) {
        return std::min(m.natural.width(), room);
    }
    if (m.number) {
        return std::max(m.content, std::min(labels.numbers, room));
    }
    if (c.kind == ControlKind::kComboBox) {
        return PickerWidth(p, field, 0, room);
    }
    return m.content > 0 && c.kind == ControlKind::kEdit ? std::min(room, m.content) : room;
}

int PickerWidth(const Page& p, int picker, int own, int room)
{
    // A picker of the kind's width is measured as wide as its widest line.
    const ControlMeasure& m = p.m[picker];
    const int widest = p.m.Spec(picker).width == dlg::kAuto ? m.natural.width() : m.lineWidth;
    return std::min(room, std::max(own, widest));
}

bool NamedBeside(const Page& p, const Row& row, const LabelDecision& labels)
{
    if (row.labelled || row.attached.size() != 1 || !roles::NamesField(p.m.Spec(row.field))) {
        return false;
    }
    const ControlSpec& field = p.m.Spec(row.attached.front());
    return roles::IsField(field) && !roles::TakesLabel(field) && labels.width > 0 &&
        p.m[row.field].natural.width() <= labels.width;
}

bool IsText(const Page& p, int field)
{
    const ControlSpec& f = p.m.Spec(field);
    const ControlMeasure& m = p.m[field];
    return f.kind == ControlKind::kEdit && !f.Has(dlg::kMultiLine) && !m.number && m.content > m.least;
}

int AttachedWidth(const Page& p, const Row& row)
{
    int width = 0;
    for (int a : row.attached) {
        width += p.m.AttachedWidth(a);
    }
    return width;
}

} // namespace platform::layout
