#include "motorloft/motorloft_view.h"

#include "editorui/blank_prop_sheet.h"
#include "editorui/record_editor_frame.h"
#include "motorloft/motorloft_doc.h"
#include "motorloft/vehicle_kind.h"
#include "motorloft/vehicle_prop_sheet.h"
#include "motorloft/vehicle_tree.h"
#include "platform/ui/tree_control.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/nested_vehicle.h"

namespace motorloft {

namespace {

// The sheets whose graphics and sounds pages follow a new blob directory, in this order.
constexpr int kRefreshOrder[] = {ComputerVehicle::kTypeCode, CarVehicle::kTypeCode, DependentVehicle::kTypeCode};

CompanionFileKind ItemFileKind()
{
    return {QStringLiteral(".itm"),
            QStringLiteral("Item Files (*.itm)|*.itm||"),
            QStringLiteral("Select the item file (.itm) to open"),
            QString(),
            QStringLiteral("You have to pick a item file to be able to edit item ids."),
            QStringLiteral("We couldn't load the item file (.itm) for some unknown reason.")};
}

} // namespace

CMotorloftView::CMotorloftView()
    : RecordTreeView(BlobListExclusions{{"uiart.blo"}, {"uiwav.blo"}})
    , items_(ItemFileKind(), [](ItemSet& set) { set.ReadNestedFiles(); })
    , skills_(SkillFileKind())
{
}

CMotorloftView::~CMotorloftView()
{
    // The tree's handlers reach the host: it goes before the tree.
    DetachTree();
    commands_.reset();
    vehicles_.reset();
}

CMotorloftDoc* CMotorloftView::GetDocument() const
{
    return static_cast<CMotorloftDoc*>(View::GetDocument());
}

void CMotorloftView::OnInitialUpdate()
{
    View::OnInitialUpdate();
    ListBlobGraphics();
    ListBlobSounds();
    skills_.Forget();
    items_.Forget();
    set_ = GetDocument() ? GetDocument()->GetVehicleSet() : nullptr;
    if (!blank_) {
        CreateSheets();
    }
    Embedded().Arrange(kSheetOrigin, blank_.get());
    if (!vehicles_) {
        CreateTree(blank_->Window()->height());
        vehicles_ = std::make_unique<VehicleTree>(*Tree(), Embedded());
        commands_ = std::make_unique<VehicleCommands>(
            *vehicles_,
            RecordCommandTexts{QStringLiteral("No matching vehicle found"), int(VehicleRecord::kNameWidth) - 1});
        vehicles_->SetBlankSheet(blank_.get());
        for (const auto& sheet : vehicleSheets_) {
            vehicles_->SetKindSheet(sheet->Spec().typeCode, KindSheet<VehicleRecord>::Of(sheet.get()));
        }
        vehicles_->SetKindSheet(NestedVehicle::kTypeCode, KindSheet<VehicleRecord>::Of(nested_.get()));
    }
    vehicles_->Attach(set_, GetDocument());
    commands_->Reset();
    vehicles_->Fill();
    Tree()->setFocus();
}

void CMotorloftView::CreateSheets()
{
    blank_ = std::make_unique<BlankPropSheet>(QStringLiteral("Blank"));
    Embedded().Add(blank_.get());
    for (const VehicleSheetSpec& spec : VehicleSheetSpecs()) {
        vehicleSheets_.push_back(std::make_unique<VehiclePropSheet>(
            spec, QLatin1String(FindVehicleKind(spec.typeCode)->sheetCaption), this));
        Embedded().Add(vehicleSheets_.back().get());
    }
    nested_ = std::make_unique<NestedVehicleSheet>(NestedVehicleStyle(), QStringLiteral("Nested"));
    Embedded().Add(nested_.get());
}

VehiclePropSheet* CMotorloftView::VehicleSheet(int typeCode) const
{
    for (const auto& sheet : vehicleSheets_) {
        if (sheet->Spec().typeCode == typeCode) {
            return sheet.get();
        }
    }
    return nullptr;
}

bool CMotorloftView::CommitSelection()
{
    return !vehicles_ || vehicles_->CommitSelection();
}

void CMotorloftView::ShowSelection()
{
    if (vehicles_) {
        vehicles_->ShowSelection();
    }
}

int CMotorloftView::CommitForClose()
{
    return CommitSelection() ? 1 : 0;
}

void CMotorloftView::CommitForSave()
{
    if (vehicles_) {
        vehicles_->CommitForSave();
    }
}

void CMotorloftView::RefreshBlobLists()
{
    ListBlobGraphics();
    ListBlobSounds();
    for (int typeCode : kRefreshOrder) {
        if (VehiclePropSheet* sheet = VehicleSheet(typeCode)) {
            sheet->RefreshBlobLists();
        }
    }
}

void CMotorloftView::EnableGraphicPreviews(int on)
{
    if (!vehicles_) {
        return;
    }
    for (const auto& [typeCode, sheet] : vehicles_->KindSheets()) {
        if (sheet.pane == Embedded().Shown()) {
            sheet.enablePreviewTimer(on);
        }
    }
}

int CMotorloftView::IsVehicleSelected() const
{
    return vehicles_ && vehicles_->IsRecordSelected() ? 1 : 0;
}

bool CMotorloftView::InsertVehicle(std::unique_ptr<VehicleRecord> vehicle)
{
    return vehicles_ && vehicles_->Insert(std::move(vehicle));
}

void CMotorloftView::CopyVehicle()
{
    if (commands_) {
        commands_->Copy();
    }
}

void CMotorloftView::CutVehicle()
{
    if (commands_) {
        commands_->Cut();
    }
}

void CMotorloftView::PasteVehicle()
{
    if (commands_) {
        commands_->Paste();
    }
}

int CMotorloftView::HasClipboardVehicle() const
{
    return commands_ && commands_->HasClipboardRecord() ? 1 : 0;
}

int CMotorloftView::LoadItemFile()
{
    return GetDocument() && items_.Request(*GetDocument(), this) ? 1 : 0;
}

int CMotorloftView::LoadSkillFile()
{
    return GetDocument() && skills_.Request(*GetDocument(), this) ? 1 : 0;
}

ItemSet* CMotorloftView::RequestItems(QString& fileName)
{
    if (!LoadItemFile()) {
        return nullptr;
    }
    fileName = items_.File().Name();
    return items_.Get();
}

SkillSet* CMotorloftView::RequestSkills(QString& fileName)
{
    if (!LoadSkillFile()) {
        return nullptr;
    }
    fileName = skills_.File().Name();
    return skills_.Get();
}

SlotPageHost* CMotorloftView::PageSlotHost()
{
    return MainFrame();
}

} // namespace motorloft
