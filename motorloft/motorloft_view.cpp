/*
 * Connects one vehicle set to the tree, the embedded sheets and the companion files.
 * OnInitialUpdate takes the set from the document and passes ShowSet two callbacks, one that makes
 * the sheets and one that makes the tree and joins it to them by type code. The view owns the
 * sheets, and as the pages' host it answers their requests for items, skills and the file's
 * vehicles.
 */
#include "motorloft/motorloft_view.h"

#include "editorui/blank_prop_sheet.h"
#include "editorui/record_editor_frame.h"
#include "motorloft/motorloft_doc.h"
#include "motorloft/vehicle_kind.h"
#include "motorloft/vehicle_prop_sheet.h"
#include "motorloft/vehicle_tree.h"
#include "platform/ui/controls/tree_control.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/nested_vehicle.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

// The sheets whose graphics and sounds pages follow a new blob directory, in this order.
constexpr int kRefreshOrder[] = {ComputerVehicle::kTypeCode, CarVehicle::kTypeCode, DependentVehicle::kTypeCode};

} // namespace

CMotorloftView::CMotorloftView()
    : RecordTreeView(BlobListRules{{"uiart.blo"}, {"uiwav.blo"}})
    , items_(ItemFileKind(QStringLiteral("You have to pick a item file to be able to edit item ids.")),
             NestedFiles::kRead)
    , skills_(SkillFileKind())
{
    // An answer about a companion file shows the embedded sheet again; ProducePropPage, for one,
    // rebuilds its lists when shown.
    items_.SetOnAnswer([this] { Embedded().ShowAgain(); });
    skills_.SetOnAnswer([this] { Embedded().ShowAgain(); });
}

// Defined here because the header only forward-declares VehiclePropSheet, and destroying the owned
// sheets needs the full class.
CMotorloftView::~CMotorloftView() = default;

CMotorloftDoc* CMotorloftView::GetDocument() const
{
    return static_cast<CMotorloftDoc*>(View::GetDocument());
}

void CMotorloftView::OnInitialUpdate()
{
    View::OnInitialUpdate();
    ListBlobGraphics();
    ListBlobSounds();
    // The companions are forgotten before the set changes, so a new document does not start with
    // the previous one's skills and items.
    skills_.Forget();
    items_.Forget();
    set_ = GetDocument() ? GetDocument()->GetVehicleSet() : nullptr;
    ShowSet(
        set_, GetDocument(), [this] { CreateSheets(); },
        [this](platform::TreeControl& tree, EmbeddedSheets& sheets) {
            // Relies on vehicleSheets_ and nested_ being filled already, so CreateSheets has to
            // run before this callback.
            auto vehicles = std::make_unique<VehicleTree>(tree, sheets);
            for (const auto& sheet : vehicleSheets_) {
                vehicles->SetKindSheet(sheet->Spec().typeCode, KindSheet<VehicleRecord>::Of(sheet.get()));
            }
            vehicles->SetKindSheet(NestedVehicle::kTypeCode, KindSheet<VehicleRecord>::Of(nested_.get()));
            return vehicles;
        },
        RecordCommandTexts{QStringLiteral("No matching vehicle found"), int(VehicleRecord::kNameWidth) - 1});
}

void CMotorloftView::CreateSheets()
{
    SetBlankSheet(std::make_unique<BlankPropSheet>(QStringLiteral("Blank")));
    for (const VehicleSheetSpec& spec : VehicleSheetSpecs()) {
        // Each spec's type code needs an entry in the vehicle kind table, since the caption is
        // read straight from the result.
        vehicleSheets_.push_back(std::make_unique<VehiclePropSheet>(
            spec, QLatin1String(FindVehicleKind(spec.typeCode)->sheetCaption), this));
        Embedded().Add(vehicleSheets_.back().get());
    }
    nested_ = std::make_unique<NestedVehicleSheet>(NestedVehicleStyle(), QStringLiteral("Nested"));
    Embedded().Add(nested_.get());
}

VehicleTree* CMotorloftView::Vehicles() const
{
    // The cast holds because the callback given to ShowSet builds a VehicleTree.
    return static_cast<VehicleTree*>(TreeHost());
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

void CMotorloftView::RefreshBlobLists()
{
    // The view's own lists are read first, so the sheets refresh after the new directory has been
    // listed.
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
    EnableShownSheetPreview(on);
}

int CMotorloftView::LoadItemFile()
{
    return GetDocument() && items_.Request(*GetDocument(), this) ? 1 : 0;
}

int CMotorloftView::LoadSkillFile()
{
    return GetDocument() && skills_.Request(*GetDocument(), this) ? 1 : 0;
}

ItemSet* CMotorloftView::RequestItems(QString& path)
{
    if (!LoadItemFile()) {
        return nullptr;
    }
    // Reached only after a successful load, so a failed request leaves the caller's path
    // untouched.
    path = items_.File().Path();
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
