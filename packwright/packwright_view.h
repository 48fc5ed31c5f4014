#pragma once
// Packwright's view: the member list pane at the left and, beside it, the preview of the
// selected member: a sprite, a sound, or the blank pane. A poll of the list's selection picks
// the preview.
#include "editorui/display/preview_frame_view.h"
#include "packwright/archive/archive_list_view.h"
#include "packwright/blank_pane.h"
#include "packwright/blob_list_pane.h"
#include "packwright/graphic_preview_pane.h"
#include "packwright/sound_preview_pane.h"
#include "platform/ui/app/view.h"

#include <QRect>
#include <array>
#include <cstdio>
#include <memory>
#include <span>

namespace packwright {

class CPackwrightDoc;
namespace archive {
class ArchiveModel;
}

class CPackwrightView : public platform::View,
                        public packwright::archive::ArchiveListView,
                        public editorui::display::PreviewFrameView {
    Q_OBJECT
public:
    // The room round each pane, in pixels.
    static constexpr int kMargin = 10;

    CPackwrightView();
    ~CPackwrightView() override;

    CPackwrightDoc* GetDocument() const;

    void OnInitialUpdate() override;

    // ArchiveListView.
    void AddListItem(const packwright::archive::ArchiveMember& member) override;
    void ClearList() override;

    // The frame's size for the view: both panes side by side with their margins.
    QRect GetLayoutSize() const override;
    // The program became active or inactive.
    void OnActivateApp(bool active);
    void EnableGraphicPreviews(int on) override { OnActivateApp(on != 0); }

    // One tick of the preview poll.
    void OnPreviewTimer();

    // The list item of the member, or -1.
    int FindListItem(archive::MemberId member) const;

    BlobListPane& ListPane() { return listPane_; }
    BlankPane& Blank() { return blankPane_; }
    GraphicPreviewPane& GraphicPane() { return graphicPane_; }
    SoundPreviewPane& SoundPane() { return soundPane_; }
    // The preview pane shown now.
    platform::Dialog* ShownPane() const { return shown_; }

private:
    // Renames the member behind a label that was edited; answers whether the label stays.
    bool RenameMember(archive::MemberId member, const QString& newName);
    void ShowPane(platform::Dialog* pane);
    // The blank, graphic and sound panes.
    std::array<platform::Dialog*, 3> Panes();
    void Preview(archive::MemberId id);
    // A new temporary file holding `data`, rewound; null when it could not be written.
    static std::FILE* WriteTempFile(std::span<const uint8_t> data, std::string& path);

    BlobListPane listPane_;
    BlankPane blankPane_;
    GraphicPreviewPane graphicPane_;
    SoundPreviewPane soundPane_;
    platform::Dialog* shown_ = nullptr;
    archive::MemberId lastPreviewed_ = archive::kNoMember;
};

} // namespace packwright
