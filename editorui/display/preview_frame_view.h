#pragma once
// What a preview frame asks of its view: the layout the frame is sized to, the commit before the
// window closes and the previews to pause while the program is inactive.
#include <QRect>

namespace editorui::display {

class PreviewFrameView {
public:
    virtual ~PreviewFrameView() = default;

    // (0, 0, width, height): the client area the frame is sized to.
    virtual QRect GetLayoutSize() const = 0;
    // Stores what is being edited before the window closes; 0 when that failed and the window
    // stays open.
    virtual int CommitForClose() { return 1; }
    // The program became active (1) or inactive (0).
    virtual void EnableGraphicPreviews(int on) { (void)on; }
};

} // namespace editorui::display
