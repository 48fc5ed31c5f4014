#pragma once
// The picture of a dialog's preview frame.
class QWidget;

namespace platform {
class DisplayWidget;
}

namespace editorui::display {

// A display widget over the contents of `frame`, letting mouse moves through to the dialog that
// tracks the pointer. Sprites' lights and shadows shade through the shade tables, which must
// exist while the preview draws: while `shadeTables` is false they are made for the desktop's
// pixel format and it is set, and the caller frees them (FreeShadeTables) when it goes.
platform::DisplayWidget* MakePreviewPicture(QWidget* frame, bool& shadeTables);

} // namespace editorui::display
