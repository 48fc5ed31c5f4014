#pragma once
// Knackworks' view: the skill tree by category on the left, the skill form (or the blank pane)
// on the right, the New Skill, Delete, Copy, Cut and Paste commands, and the lists the form's
// pickers use: the categories, the companion item and vehicle files and the graphic archives.
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "editorui/blob_member_list.h"
#include "editorui/companion_file.h"
#include "editorui/embedded_sheets.h"
#include "editorui/tree_beside_panes.h"
#include "editorui/record_editor_view.h"
#include "knackworks/skill_form_host.h"
#include "library/item_set.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/controls/notification_sink.h"
#include "vehicles/vehicle_set.h"

namespace editorui {
class RecordEditorFrame;
}
namespace library {
class SkillRecord;
class SkillSet;
} // namespace library

namespace platform {
class Dialog;
class TreeControl;
} // namespace platform

namespace knackworks {

class CKnackworksDoc;
class SkillForm;
class SkillTree;

class CKnackworksView : public editorui::RecordEditorView, public platform::NotificationSink, public SkillFormHost {
    Q_OBJECT
public:
    static constexpr int kTreeId = 4000;

    static const platform::DialogTemplate kBlankTemplate; // the pane shown while no skill is chosen

    CKnackworksView();
    ~CKnackworksView() override;

    CKnackworksDoc* GetDocument() const;
    editorui::RecordEditorFrame* MainFrame() const;

    void OnInitialUpdate() override;

    // RecordEditorView
    QRect GetLayoutSize() const override;
    int CommitForClose() override;
    int CommitForSave() override;
    const editorui::BlobMemberList* GraphicBlobList() const override { return &graphics_; }
    void RefreshBlobLists() override { ListBlobGraphics(); }

    // The Edit commands. New Skill and Paste do nothing while a field of the form fails its check.
    int OnNewSkill();
    void NewSkillCommand() { OnNewSkill(); }
    void OnDeleteSkill();
    void OnCopySkill();
    void OnCutSkill();
    void OnPasteSkill();
    // Their enablers.
    bool IsSkillSelected() const;
    bool HasClipboardSkill() const { return clipboard_ != nullptr; }
    bool CanAddSkill() const;
    bool CanPasteSkill() const { return CanAddSkill() && HasClipboardSkill(); }
    bool HasSkills() const;

    void ListBlobGraphics();

    // SkillFormHost
    std::vector<std::string>& CategoryList() override { return categories_; }
    library::ItemSet* LoadItemFile(QString& fileName, QString& path) override;
    vehicles::VehicleSet* LoadVehicleFile(QString& fileName, QString& path) override;
    editorui::SlotPageHost* ThumbHost() override;

    // The tree's width where the room allows.
    static constexpr int kTreeWidth = 250;

    platform::TreeControl* Tree() const { return tree_; }
    SkillTree* Skills() const { return skills_.get(); }
    SkillForm* Form() const { return form_.get(); }
    editorui::EmbeddedSheets& Embedded() { return embedded_; }
    const platform::Dialog* BlankPane() const { return blank_.get(); }

protected:
    // The tree gives way to the form where the view is short, down to its top-level names whole.
    void OnViewportWidth(int width) override;

private:
    void CreatePanes();
    void CreateTree(int height);
    void BuildCategoryList();
    // The form's copy of the selection's record, for the clipboard; null when no skill is selected.
    std::unique_ptr<library::SkillRecord> CopySelected() const;
    // Adds the record with the lowest free id and selects it.
    void AddSkill(std::unique_ptr<library::SkillRecord> record);

    library::SkillSet* set_ = nullptr;
    std::vector<std::string> categories_;
    editorui::CompanionSet<library::ItemSet> items_;
    editorui::CompanionSet<vehicles::VehicleSet> vehicles_;
    editorui::BlobMemberList graphics_;
    editorui::EmbeddedSheets embedded_;
    editorui::TreeBesideFixedPanes sharing_;
    std::unique_ptr<platform::Dialog> blank_;
    std::unique_ptr<SkillForm> form_;
    platform::TreeControl* tree_ = nullptr; // a child of the view
    std::unique_ptr<SkillTree> skills_;
    std::unique_ptr<library::SkillRecord> clipboard_;
};

} // namespace knackworks
