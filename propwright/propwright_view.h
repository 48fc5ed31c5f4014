#pragma once
// Propwright's view: the tree of the document's level objects by kind on the left, the embedded
// sheet of the selected object on the right, the blob member lists of the pickers and the
// companion item, vehicle, skill and level files the pages read.
#include <QRect>
#include <memory>
#include <vector>

#include "editorui/blob_member_list.h"
#include "editorui/companion_file.h"
#include "editorui/embedded_sheets.h"
#include "editorui/record_commands.h"
#include "editorui/record_editor_view.h"
#include "library/item_set.h"
#include "library/skill_set.h"
#include "platform/ui/notification_sink.h"
#include "propwright/lio_page_host.h"
#include "propwright/records/lio_set.h"
#include "vehicles/vehicle_set.h"

class BlankPropSheet;
class RecordEditorFrame;

namespace platform {
class TreeControl;
}

namespace propwright {

class CPropwrightDoc;
class LioPropSheet;
class LioTree;

class CPropwrightView : public RecordEditorView, public platform::NotificationSink, public LioPageHost {
    Q_OBJECT
public:
    static constexpr int kTreeId = 3000;

    CPropwrightView();
    ~CPropwrightView() override;

    CPropwrightDoc* GetDocument() const;
    RecordEditorFrame* MainFrame() const;

    void OnInitialUpdate() override;

    // RecordEditorView
    QRect GetLayoutSize() const override;
    int CommitForClose() override;
    int CommitForSave() override;
    const BlobMemberList* GraphicBlobList() const override { return &graphics_; }
    const BlobMemberList* SoundBlobList() const override { return &sounds_; }
    void RefreshBlobLists() override;
    void EnableGraphicPreviews(int on) override;

    int IsRecordSelected() const;
    // Adds the object to the set and the tree (an id of 0 or outside the index replaced by the
    // lowest free one from 1) and selects it; false when it was refused (it is gone).
    bool InsertRecord(std::unique_ptr<LioRecord> record);

    // The view's clipboard.
    using LioCommands = RecordCommands<LioSet>;
    LioCommands* Commands() const { return commands_.get(); }
    void OnCopy();
    void OnCut();
    void OnPaste();
    int HasClipboardRecord() const;

    void ListBlobGraphics();
    void ListBlobSounds();

    platform::TreeControl* Tree() const { return tree_; }
    LioTree* Objects() const { return objects_.get(); }
    LioSet* Set() const { return set_; }
    BlankPropSheet* BlankSheet() const { return blank_.get(); }
    EmbeddedSheets& Embedded() { return embedded_; }
    // The embedded sheet of a kind; null for a type code without one.
    LioPropSheet* KindSheetOf(int typeCode) const;

    // LioPageHost
    const LioSet* PageSet() const override { return set_; }
    const platform::Document* PageDocument() const override;
    ItemSet* RequestItems(QString& fileName) override;
    VehicleSet* RequestVehicles(QString& fileName) override;
    SkillSet* RequestSkills(QString& fileName) override;
    SkillSet* HeldSkills(QString& fileName) override;
    QString RequestLevelFile() override;
    void ReportLevelFailure() override;
    SlotPageHost* PageSlotHost() override;

private:
    void CreateSheets();
    void CreateTree(int height);

    LioSet* set_ = nullptr;
    BlobMemberList graphics_;
    BlobMemberList sounds_;
    CompanionSet<ItemSet> items_;
    CompanionSet<VehicleSet> vehicles_;
    CompanionSet<SkillSet> skills_;
    CompanionFile level_;
    EmbeddedSheets embedded_;
    std::unique_ptr<BlankPropSheet> blank_;
    std::vector<std::unique_ptr<LioPropSheet>> sheets_;
    platform::TreeControl* tree_ = nullptr; // a child of the view
    std::unique_ptr<LioTree> objects_;
    std::unique_ptr<LioCommands> commands_;
};

} // namespace propwright
