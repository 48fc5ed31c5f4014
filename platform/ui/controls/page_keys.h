#pragma once
// Ctrl+PageDown and Ctrl+PageUp turn the page of the sheet that holds the focus. A control that
// holds a value (a drop-down, a slider) leaves them to its window rather than taking them as its
// own page keys, so that they never change the value, whether a sheet is there to turn or not.
class QKeyEvent;

namespace platform {

bool IsPageTurnKey(const QKeyEvent& event);

} // namespace platform
