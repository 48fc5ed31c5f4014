#include "editorui/record_tree_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QPalette>

#include "editorui/blob_member_scan.h"
#include "editorui/record_editor_frame.h"
#include "platform/ui/control_lookup.h"
#include "platform/ui/file_path.h"
#include "platform/ui/services.h"
#include "platform/ui/tree_control.h"

RecordTreeView::RecordTreeView(BlobListExclusions exclusions) : exclusions_(std::move(exclusions)), embedded_(this)
{
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    // Disabled labels in the darker grey that shows on that background.
    back.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    setPalette(back);
    setAutoFillBackground(true);
    platform::NotificationSink::Attach(this, this);
    On(kTreeId, platform::Notification::kSelChanging, [this](platform::NotifyEvent& event) {
        if (!CommitSelection()) {
            event.refuse = true;
        }
    });
    On(kTreeId, platform::Notification::kSelChanged, [this] { ShowSelection(); });
}

RecordTreeView::~RecordTreeView()
{
    DetachTree();
}

void RecordTreeView::DetachTree()
{
    platform::NotificationSink::Attach(this, nullptr);
}

RecordEditorFrame* RecordTreeView::MainFrame() const
{
    return dynamic_cast<RecordEditorFrame*>(GetParentFrame());
}

void RecordTreeView::CreateTree(int height)
{
    if (tree_) {
        return;
    }
    tree_ = new platform::TreeControl(true, this);
    platform::SetControlId(tree_, kTreeId);
    tree_->setGeometry(kTreeLeft, kSheetOrigin.y(), kTreeWidth, height);
    tree_->show();
}

QRect RecordTreeView::GetLayoutSize() const
{
    QSize sheet;
    if (QWidget* shown = embedded_.Window(embedded_.Shown())) {
        sheet = shown->size();
    }
    int treeWidth = tree_ ? tree_->width() : kTreeWidth;
    return QRect(0, 0, treeWidth + sheet.width() + 30, sheet.height() + 20);
}

void RecordTreeView::ListBlobGraphics()
{
    RecordEditorFrame* frame = MainFrame();
    if (frame && frame->BlobDirectory().empty()) {
        frame->ChooseBlobDirectory();
    }
    std::string folder = frame ? frame->BlobDirectory() : std::string();
    graphics_ = ScanBlobMembers(folder, BlobMemberScan{".cfs", exclusions_.graphics});
}

void RecordTreeView::ListBlobSounds()
{
    RecordEditorFrame* frame = MainFrame();
    std::string folder = frame ? frame->BlobDirectory() : std::string();
    if (folder.empty()) {
        platform::ShowMessage(
            this, QStringLiteral("No blob pathname was selected, the current directory will be used."),
            QCoreApplication::applicationName(), platform::MessageButtons::kOk, platform::MessageIcon::kInformation);
        folder = platform::EncodeFileName(QDir::currentPath());
    }
    sounds_ = ScanBlobMembers(folder, BlobMemberScan{".wav", exclusions_.sounds});
}
