#pragma once
// The frames of statics, pictures and swatches, drawn on whole device pixels. At a fractional
// scale (1.25, 1.5) the line Qt draws one logical pixel in from a widget's right or bottom edge
// can fall on a device pixel the widget's clip leaves out, and the frame loses that edge; these
// lines lie on the outermost pixels the widget shows, at every scale. At a scale of 1 they are
// the pixels Qt's own frames of the same look draw.
class QFrame;
class QPainter;
class QWidget;

namespace platform {

enum class FrameLook {
    kNone,
    kBox,    // one line in the text colour
    kSunken, // a sunken panel: dark above and left, light below and right
    kEtched, // an etched line: dark and light rings
};

// Gives the frame the look in place of a frame of Qt's own: its contents keep the room a QFrame
// of that look leaves them (a label's text the indent). The widget paints the look with
// PaintFrameLook, and gives it again when its font changes.
void SetFrameLook(QFrame& frame, FrameLook look);
FrameLook FrameLookOf(const QWidget& widget);

// Paints the widget's look over what the painter, made on the widget, already drew.
void PaintFrameLook(QPainter& painter, const QWidget& widget);

// The line the style draws round a list, a tree or a multi-line edit (a styled panel), drawn
// again on the widget's outermost device pixels in the style's colour; the widget calls it once
// it painted its frame.
void RepaintStyledOutline(QFrame& frame);

} // namespace platform
