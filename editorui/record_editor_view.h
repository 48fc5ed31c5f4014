#pragma once
// What the frame and the document of a record editor ask of its view: the layout the frame is
// sized to, the commits before closing and saving, the blob member lists of the pickers and
// the previews to pause while the program is inactive.
#include <QRect>

#include "editorui/blob_member_list.h"
#include "editorui/display/preview_frame_view.h"
#include "platform/ui/app/view.h"

namespace editorui {

class RecordEditorView : public platform::View, public editorui::display::PreviewFrameView {
    Q_OBJECT
public:
    using View::View;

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
};

} // namespace editorui
