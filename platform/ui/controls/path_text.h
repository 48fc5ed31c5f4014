#pragma once
// A text that ends in a file's path, as a label or a group box's caption shows it: where the
// whole does not fit, the path's folders are elided in their middle so that the file name always
// shows; the whole text is the control's tooltip. The control keeps it fitted as it is resized or
// its font changes, until the program gives it another text.
#include <QString>

class QFontMetrics;
class QWidget;

namespace platform {

// A control that shows only the file's name (`path`) is given the whole path in `tipPath`, for
// its tooltip.
void ShowPathText(QWidget* control, const QString& before, const QString& path, const QString& tipPath = {});

// `before` and `path` in `width` pixels: whole where they fit; else the path's folders elided
// in their middle; where not even the file name fits beside `before` and `wrap` allows, the path
// on a line of its own; the file name itself elided only where nothing else is left.
QString FittedPathText(const QFontMetrics& metrics, const QString& before, const QString& path, int width, bool wrap);

} // namespace platform
