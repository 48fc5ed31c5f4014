/*
 * Runs the main view of the item editor: it connects the document's item set to a tree and to one
 * embedded property sheet per item kind, and serves as the pages' host. OnInitialUpdate resets the
 * state for a document, and its callbacks create the sheets and map them to type codes. Pages get
 * the category list and the skill and vehicle sets from here. Request methods may prompt for a
 * file, while Held methods return what is already there.
 */
#include "gearsmith/gearsmith_view.h"

#include <QCoreApplication>
#include <QDir>
#include <utility>

#include "editorui/blank_prop_sheet.h"
#include "editorui/blob_member_scan.h"
#include "editorui/record_editor_frame.h"
#include "gearsmith/gearsmith_doc.h"
#include "gearsmith/item_prop_sheet.h"
#include "gearsmith/item_kind.h"
#include "gearsmith/item_tree.h"
#include "library/skill_item.h"
#include "library/skill_set.h"
#include "library/vehicle_maker_item.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/services.h"
#include "platform/ui/controls/tree_control.h"
#include "vehicles/vehicle_set.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace gearsmith {

namespace {

// The orders in which the record sheets are addressed.
constexpr int kPreviewOrder[] = {6, 14, 13, 8, 7, 11, 1, 4, 12, 15, 16, 17};
// Both orders hold the same twelve type codes. A kind missing from one of them is skipped by the
// loop that uses it, so a new kind with graphics or sounds belongs in both.
constexpr int kRefreshOrder[] = {6, 16, 14, 8, 15, 13, 7, 12, 11, 17, 1, 4};

} // namespace

CGearsmithView::CGearsmithView()
    : RecordTreeView(BlobListRules{{"FAKE"}, {"FAKE"}})
    , skills_(SkillFileKind())
    , vehicles_(VehicleFileKind(QStringLiteral("You have to pick a vehicle file to be able to edit the vehicle Id."),
                                QStringLiteral("The current vehicle file will not be changed.")),
                NestedFiles::kRead)
{
    // An answer about either file can change what a page may show, so the embedded sheets are
    // shown again.
    skills_.SetOnAnswer([this] { Embedded().ShowAgain(); });
    vehicles_.SetOnAnswer([this] { Embedded().ShowAgain(); });
}

CGearsmithView::~CGearsmithView() = default;

CGearsmithDoc* CGearsmithView::GetDocument() const
{
    return static_cast<CGearsmithDoc*>(View::GetDocument());
}

void CGearsmithView::OnInitialUpdate()
{
    View::OnInitialUpdate();
    // The skill and vehicle files held for an earlier document are dropped, so that the next
    // request is made for this one.
    skills_.Forget();
    vehicles_.Forget();
    ListBlobGraphics();
    ListBlobSounds();
    // The set must be in place before RebuildCategoryList, which reads it; without a document it
    // is null and the list holds just the unknown category.
    set_ = GetDocument() ? GetDocument()->GetItemSet() : nullptr;
    RebuildCategoryList();
    ShowSet(
        set_, GetDocument(), [this] { CreateSheets(); },
        [this](platform::TreeControl& tree, EmbeddedSheets& sheets) {
            // This callback reads nested_ and itemSheets_, so it depends on CreateSheets having
            // run. The type codes given here are the keys that RefreshBlobLists and
            // EnableGraphicPreviews look up.
            auto items = std::make_unique<ItemTree>(tree, sheets);
            items->SetKindSheet(kNestedTypeCode, KindSheet<ItemRecord>::Of(nested_.get()));
            for (const auto& sheet : itemSheets_) {
                items->SetKindSheet(sheet->Spec().typeCode, KindSheet<ItemRecord>::Of(sheet.get()));
            }
            return items;
        },
        RecordCommandTexts{QStringLiteral("No matching item found"), 31});
}

// The view owns the nested and item sheets through unique pointers, and Embedded() gets plain
// ones. Growth of itemSheets_ moves the pointers but not the sheets, so those addresses stay
// valid. A spec's type code must be known to FindItemKind, whose result is used at once.
void CGearsmithView::CreateSheets()
{
    SetBlankSheet(std::make_unique<BlankPropSheet>(QStringLiteral("Blank")));
    nested_ = std::make_unique<NestedItemSheet>(NestedItemStyle(), QStringLiteral("Nested"));
    Embedded().Add(nested_.get());
    for (const ItemSheetSpec& spec : ItemSheetSpecs()) {
        itemSheets_.push_back(
            std::make_unique<ItemPropSheet>(spec, QString::fromUtf8(FindItemKind(spec.typeCode)->sheetCaption), this));
        Embedded().Add(itemSheets_.back().get());
    }
}

ItemTree* CGearsmithView::Items() const
{
    // The cast holds because the tree host is the ItemTree made in OnInitialUpdate. Callers test
    // for null, as there may be no tree yet.
    return static_cast<ItemTree*>(TreeHost());
}

ItemPropSheet* CGearsmithView::ItemSheet(int typeCode) const
{
    for (const auto& sheet : itemSheets_) {
        if (sheet->Spec().typeCode == typeCode) {
            return sheet.get();
        }
    }
    return nullptr;
}

SkillSet* CGearsmithView::RequestSkills(QString& fileName)
{
    if (!GetSkillSet()) {
        return nullptr;
    }
    // The name is read after the request, which may have changed the file. On failure fileName is
    // left as it was.
    fileName = skills_.File().Name();
    return skills_.Get();
}

SkillSet* CGearsmithView::HeldSkills(QString& fileName)
{
    fileName = skills_.File().Name();
    return skills_.Get();
}

VehicleSet* CGearsmithView::RequestVehicles(QString& fileName)
{
    if (!GetVehicleSet()) {
        return nullptr;
    }
    return HeldVehicles(fileName);
}

VehicleSet* CGearsmithView::HeldVehicles(QString& fileName)
{
    fileName = vehicles_.File().Name();
    return vehicles_.Get();
}

bool CGearsmithView::TakeFirstVehicleShow()
{
    // Returns the flag and clears it in one step, so a second call gives false unless the flag has
    // been set again.
    return std::exchange(firstVehicleShow_, false);
}

SlotPageHost* CGearsmithView::PageSlotHost()
{
    return MainFrame();
}

// New categories go to the front, so the list runs from the latest first appearance to the
// earliest: items in A, B, A give B, A. If no item is in the unknown category, it is then put
// ahead of them.
void CGearsmithView::RebuildCategoryList()
{
    categories_.clear();
    bool unknown = false;
    for (int i = 0; set_ && i < set_->Count(); ++i) {
        const std::string& category = set_->At(i)->category;
        unknown = unknown || category == kUnknownCategory;
        if (std::find(categories_.begin(), categories_.end(), category) == categories_.end()) {
            categories_.insert(categories_.begin(), category);
        }
    }
    if (!unknown) {
        categories_.insert(categories_.begin(), kUnknownCategory);
    }
}

void CGearsmithView::RefreshBlobLists()
{
    // The lists are renewed before the sheets are told, so that the sheets refill from current
    // names.
    ListBlobGraphics();
    ListBlobSounds();
    if (!Items()) {
        return;
    }
    for (int typeCode : kRefreshOrder) {
        auto found = Items()->KindSheets().find(typeCode);
        if (found != Items()->KindSheets().end()) {
            found->second.refreshBlobLists();
        }
    }
}

void CGearsmithView::EnableGraphicPreviews(int on)
{
    if (!Items()) {
        return;
    }
    for (int typeCode : kPreviewOrder) {
        auto found = Items()->KindSheets().find(typeCode);
        if (found != Items()->KindSheets().end()) {
            found->second.enablePreviewTimer(on);
        }
    }
}

void CGearsmithView::ChooseSkillFile()
{
    // The skill sheet is refreshed whether or not it is on show, unlike the vehicle sheet in
    // ChooseVehicleFile, which is refreshed only while shown.
    if (skills_.Choose(this)) {
        if (ItemPropSheet* sheet = ItemSheet(SkillItem::kTypeCode)) {
            sheet->RefreshSkillLists();
        }
    }
}

int CGearsmithView::GetSkillSet()
{
    return GetDocument() && skills_.Request(*GetDocument(), this) ? 1 : 0;
}

void CGearsmithView::ChooseVehicleFile()
{
    if (vehicles_.Choose(this)) {
        ItemPropSheet* sheet = ItemSheet(VehicleMakerItem::kTypeCode);
        if (sheet && Embedded().Shown() == sheet) {
            sheet->RefreshVehicleLists();
        }
    }
}

int CGearsmithView::GetVehicleSet()
{
    // Without a document the result is 0 and no request is made.
    return GetDocument() && vehicles_.Request(*GetDocument(), this) ? 1 : 0;
}

} // namespace gearsmith
