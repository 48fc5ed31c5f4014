#pragma once
// What a row does under its group's label decision: where its label goes and how wide its field
// is. Both the decision, weighing its choices, and the shaping of the rows read these.
#include "platform/ui/layout/dialog_page.h"
#include "platform/ui/layout/label_decision.h"

namespace platform::layout {

// Whether the row's label stands over its field whatever the decision: asked for, or every label
// of its group does.
bool Forced(const Page& p, const Row& row, LabelPolicy policy);

// Whether a row's label goes over its field: forced, a word wider than the label column, or a
// field beside it pressed below its least width in `width`.
bool LabelGoesAbove(const Page& p, const Row& row, const LabelDecision& labels, int width);

// The width a field takes of the room its row leaves it: a number as wide as the widest of its
// group where the room allows, never narrower than its widest value; a text no wider than its
// widest value; a picker no wider than its widest line; any other field that fills, the room.
int FieldWidth(const Page& p, int field, const LabelDecision& labels, int room);

// Whether a row is a text of the template's own and the one field it names beside it, with no
// label of its own, where the text fits the label column: it reads as a labelled row.
bool NamedBeside(const Page& p, const Row& row, const LabelDecision& labels);

// The width a picker takes of `room`: no wider than its widest line (a name, where it is filled
// later), as a form keeps a combo box at its size hint, and never narrower than `own`, the width it
// has without the room.
int PickerWidth(const Page& p, int picker, int own, int room);

// A one-line text field that would show more the wider it is.
bool IsText(const Page& p, int field);

// The width the controls beside a row's field take.
int AttachedWidth(const Page& p, const Row& row);

} // namespace platform::layout
