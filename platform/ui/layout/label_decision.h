#pragma once
// What the layout decides for a group of rows that shares a label column, from the measures
// alone: where its labels stand and how wide the column is. The rows are shaped from it.

namespace platform {

// Each label where its row needs it; every label over its field; or every label beside its field
// wherever the field leaves room, over as many lines as it takes.
enum class LabelPolicy { kEach, kAllAbove, kBeside };

struct LabelDecision {
    LabelPolicy policy = LabelPolicy::kEach;
    int width = 0;   // the label column; 0 where every label stands over its field
    int numbers = 0; // the width the group's numbers share where the room allows
    // On a page wider than its template, the widest column at the template's width: the labels
    // stand over or beside their fields as in a column that wide, at every font alike, while the
    // label column takes the room of the width the page has.
    int within = 1 << 24;
    int atWithin = 0; // the label column in a column `within` wide, which sets over or beside
    bool operator==(const LabelDecision&) const = default;
};

} // namespace platform
