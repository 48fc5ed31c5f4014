#pragma once
// The frames of statics, pictures and swatches, drawn on whole device pixels. At a fractional
// scale (1.25, 1.5) the line Qt draws one logical pixel in from a widget's right or bottom edge
// can fall on a device pixel the widget's clip leaves out, and the frame loses that edge; these
// lines lie on the outermost pixels the widget shows, at every scale. At a scale of 1 they are
// the pixels Qt's own frames of the same look draw.
class QFrame;
class QWidget;

namespace platform {

enum class FrameLook {
    kNone,
    kBox,    // one line in the text colour
    kSunken, // a sunken panel: dark above and left, light below and right
    kEtched, // an etched line: dark and light rings
};

// The frames of the whole application are drawn so, from one event filter the application gets
// as it starts: after a frame painted itself, its look, or the line the style draws round a
// styled panel (a list, a tree, a multi-line edit), is drawn again on its outermost device
// pixels. No control paints a frame of its own.

// Gives the frame the look in place of a frame of Qt's own: its contents keep the room a QFrame
// of that look leaves them (a label's text the indent), again whenever its font changes.
void SetFrameLook(QFrame& frame, FrameLook look);
FrameLook FrameLookOf(const QWidget& widget);

// Whether the filter draws the widget's frame: a look, or a styled panel's line.
bool HasWholeFrame(const QWidget& widget);

} // namespace platform
