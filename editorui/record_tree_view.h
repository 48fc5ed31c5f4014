#pragma once
// The view of a record editor with a tree: the tree on the left, the embedded record sheets on
// the right, the blob member lists the graphics and sounds pages pick from, and the tree's
// selection notices passed to the program's commit and show.
#include <QPoint>
#include <string>
#include <vector>

#include "editorui/blob_member_list.h"
#include "editorui/embedded_sheets.h"
#include "editorui/record_editor_view.h"
#include "platform/ui/notification_sink.h"

class RecordEditorFrame;

namespace platform {
class TreeControl;
}

// Archive file names the program's lists never read (letter case ignored).
struct BlobListExclusions {
    std::vector<std::string> graphics;
    std::vector<std::string> sounds;
};

class RecordTreeView : public RecordEditorView, public platform::NotificationSink {
    Q_OBJECT
public:
    static constexpr int kTreeId = 3000;
    static constexpr int kTreeLeft = 10;
    static constexpr int kTreeWidth = 350;
    static inline const QPoint kSheetOrigin{370, 10};

    explicit RecordTreeView(BlobListExclusions exclusions);
    ~RecordTreeView() override;

    RecordEditorFrame* MainFrame() const;

    // RecordEditorView
    QRect GetLayoutSize() const override;
    const BlobMemberList* GraphicBlobList() const override { return &graphics_; }
    const BlobMemberList* SoundBlobList() const override { return &sounds_; }

    // The graphic list; an empty blob directory is asked for first.
    void ListBlobGraphics();
    // The sound list; with an empty blob directory the working folder is read, after a message.
    void ListBlobSounds();

    platform::TreeControl* Tree() const { return tree_; }
    EmbeddedSheets& Embedded() { return embedded_; }

protected:
    // The tree, `height` high beside the sheets, made once.
    void CreateTree(int height);
    // Before the selection leaves a node: false keeps it there.
    virtual bool CommitSelection() = 0;
    // After the selection moved.
    virtual void ShowSelection() = 0;
    // The host's handlers reach the program's tree: it stops reporting before that goes.
    void DetachTree();

private:
    BlobListExclusions exclusions_;
    BlobMemberList graphics_;
    BlobMemberList sounds_;
    EmbeddedSheets embedded_;
    platform::TreeControl* tree_ = nullptr; // a child of the view
};
