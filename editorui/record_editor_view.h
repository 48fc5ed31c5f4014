#pragma once
// What the frame and the document of a record editor ask of its view: the layout the frame is
// sized to, the commits before closing and saving, the blob member lists of the pickers and
// the previews to pause while the program is inactive.
#include <QPointer>
#include <QRect>

#include "editorui/blob_member_list.h"
#include "editorui/display/preview_frame_view.h"
#include "platform/ui/app/view.h"

namespace editorui {

class RecordEditorView : public platform::View, public editorui::display::PreviewFrameView {
    Q_OBJECT
public:
    explicit RecordEditorView(QWidget* parent = nullptr);

    // (0, 0, width, height) of the tree and the sheets with their margins.
    QRect GetLayoutSize() const override = 0;
    // Validates, compares and stores the record on show; 0 when a field failed its check.
    int CommitForClose() override = 0;
    // Before a save: validates the record on show and writes it without the compare step; 0 when
    // a field failed its check (after its message), and then nothing was written.
    virtual int CommitForSave() = 0;
    // The pickers' lists; null when the view has none.
    virtual const BlobMemberList* GraphicBlobList() const { return nullptr; }
    virtual const BlobMemberList* SoundBlobList() const { return nullptr; }
    // The blob directory changed: rebuild the lists and refresh the pages that show them.
    virtual void RefreshBlobLists() {}

    // The width the view has to show its panes in: that of the viewport it scrolls in, else its own.
    int ViewportWidth() const;

protected:
    // The view's viewport took another width (the start, the window manager's frame, a resize, a
    // new font or screen): the panes are laid out again at it. Told once the event loop turns, once
    // for all the changes meanwhile.
    virtual void OnViewportWidth(int width) { (void)width; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ViewportWidthSoon();

    QPointer<QWidget> viewport_;
    bool told_ = false;
};

} // namespace editorui
