#pragma once
// Propwright's view: the tree of the document's level objects by kind on the left, the embedded
// sheet of the selected object on the right, the blob member lists of the pickers and the
// companion item, vehicle, skill and level files the pages read.
#include <QRect>
#include <memory>
#include <vector>

#include "editorui/companion_file.h"
#include "editorui/record_tree_view.h"
#include "library/item_set.h"
#include "library/skill_set.h"
#include "propwright/lio_page_host.h"
#include "propwright/lio_tree.h"
#include "propwright/records/lio_set.h"
#include "vehicles/vehicle_set.h"

namespace editorui {
class RecordEditorFrame;
}

namespace propwright {

class CPropwrightDoc;
class LioPropSheet;

class CPropwrightView : public editorui::RecordTreeView<propwright::records::LioSet>, public LioPageHost {
    Q_OBJECT
public:
    CPropwrightView();
    ~CPropwrightView() override;

    CPropwrightDoc* GetDocument() const;

    // The blank sheet's empty page, shown while no object is chosen.
    static const platform::DialogTemplate kBlankPageTemplate;

    void OnInitialUpdate() override;

    // RecordEditorView
    void RefreshBlobLists() override;
    void EnableGraphicPreviews(int on) override;

    LioTree* Objects() const;
    propwright::records::LioSet* Set() const { return set_; }
    // The embedded sheet of a kind; null for a type code without one.
    LioPropSheet* KindSheetOf(int typeCode) const;

    // LioPageHost
    const propwright::records::LioSet* PageSet() const override { return set_; }
    library::ItemSet* RequestItems(QString& fileName) override;
    vehicles::VehicleSet* RequestVehicles(QString& fileName) override;
    library::SkillSet* RequestSkills(QString& fileName) override;
    QString RequestLevelFile() override;
    void RejectLevelFile() override;
    editorui::SlotPageHost* PageSlotHost() override;

private:
    void CreateSheets();

    propwright::records::LioSet* set_ = nullptr;
    editorui::CompanionSet<library::ItemSet> items_;
    editorui::CompanionSet<vehicles::VehicleSet> vehicles_;
    editorui::CompanionSet<library::SkillSet> skills_;
    editorui::CompanionFile level_;
    std::vector<std::unique_ptr<LioPropSheet>> sheets_;
};

} // namespace propwright
