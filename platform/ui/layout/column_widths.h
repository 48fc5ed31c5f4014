#pragma once
// The widths of a page's columns: shared out by what each needs, and widened for a text field
// that would be narrower than what it holds.
#include <vector>

#include "platform/ui/layout/dialog_page.h"

namespace platform::layout {

// Columns that need more than an equal share of `total` take what they need; the others share
// what is left.
std::vector<int> ShareColumns(const std::vector<int>& need, int total);

// The widths of columns that share `total` (each block's column in `column`, their widths now in
// `now`) where a text field is narrower than what it holds: each column as wide as its rows need
// under the label rule (the labels it keeps beside their fields on one line, the others over
// them, every field at its least width) and its text fields whole, where all of that fits; else
// the texts' columns take what the others leave, where that is more than they have. `now` where
// no text is cut.
std::vector<int> WidthsForTexts(const Page& p, const std::vector<int>& column, const std::vector<int>& now, int total);

// How much more than `now` holds the columns (as for WidthsForTexts) want where a text field of
// one is cut at the widths they have now: the columns that do not need all they have give it to
// the texts first. A text that would be cut still with `limit` more is left out. 0 where none is
// cut.
int TextsShortfall(const Page& p, const std::vector<int>& column, const std::vector<int>& now, int limit);

} // namespace platform::layout
