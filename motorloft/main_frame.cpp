/*
 * Wires the main window's commands to the active view and its document. One table of add commands
 * drives the handlers, their enabling and the wizards; a type code with no sheet spec and no
 * branch of its own opens nothing. Adding runs a wizard over a fresh record, and importing hands
 * the view's record commands and document to a shared import dialog. The view is looked up at each
 * use instead of stored, because there may be none.
 */
#include "motorloft/main_frame.h"

#include "editorui/add_record_wizard.h"
#include "editorui/record_frame_commands.h"
#include "motorloft/motorloft_doc.h"
#include "motorloft/motorloft_resources.h"
#include "motorloft/motorloft_view.h"
#include "motorloft/nested_vehicle_style.h"
#include "motorloft/v_item_gen_prop_page.h"
#include "motorloft/vehicle_prop_sheet.h"
#include "platform/ui/layout/dialog_template.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/spectator_vehicle.h"
#include "platform/ui/layout/template_table.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

namespace cmd = platform::cmd;

// Each row pairs a type code with the maker of that same class, and OnAddVehicle casts on the
// strength of that pairing. The constructor's handlers keep references to the rows, so the table
// needs static storage.
const AddVehicleCommand kAddCommands[] = {
    {kAddCar, "Add Car", CarVehicle::kTypeCode, MakeRecord<VehicleRecord, CarVehicle>},
    {kAddDependent, "Add Dependent Vehicle", DependentVehicle::kTypeCode, MakeRecord<VehicleRecord, DependentVehicle>},
    {kAddSpectator, "Add Spectator", SpectatorVehicle::kTypeCode, MakeRecord<VehicleRecord, SpectatorVehicle>},
    {kAddComputer, "Add Computer", ComputerVehicle::kTypeCode, MakeRecord<VehicleRecord, ComputerVehicle>},
    {kAddNested, "Add Nested", NestedVehicle::kTypeCode, MakeRecord<VehicleRecord, NestedVehicle>},
};

using namespace platform::dlg;

constexpr auto kFindControls = FindRecordDialog::Controls("Find What:", "Find by Vehicle Id");
static_assert(platform::ControlIdsDistinct(kFindControls));
constexpr platform::DialogTemplate kFindTemplate{
    136, "Find vehicle with matching name", 187, 83, kPopup | kCaption, kFindControls};

// Nested vehicles are listed with the vehicles of no kind, and << Del does not put them back.
constexpr int kUnknownFolder = -1;

const platform::DialogTemplate kImportTemplate{
    154, "Import Items", 338, 260, kPopup | kCaption | kModalFrame | kCentered, ImportRecordsDialog::Controls()};

// Built once on the first call and kept for the run, because the import command stores its
// address. The folder keys must match the kinds that ImportCommand's describe callback returns.
const ImportRecordsSpec& ImportSpec()
{
    static const ImportRecordsSpec spec{
        &kImportTemplate,
        "Vehicles in %1",
        {{CarVehicle::kTypeCode, "Car VItems"},
         {DependentVehicle::kTypeCode, "Dependent VItems"},
         {SpectatorVehicle::kTypeCode, "Spectator VItems"},
         {ComputerVehicle::kTypeCode, "Computer VItems"},
         {kUnknownFolder, "Unknown VItems"}},
        "Import all vehicles in the import list into the current file.",
        "Cancel Import.",
        "Add selected vehicles to import list.",
        "Delete selected vehicles from import list.",
    };
    return spec;
}

RecordImportCommand<VehicleSet> ImportCommand()
{
    RecordImportCommand<VehicleSet> command;
    command.title = QStringLiteral("Select the .veh to import from");
    command.filter = QStringLiteral("Vehicle Files (*.veh)|*.veh||");
    command.dialog = &ImportSpec();
    command.describe = [](const VehicleRecord& vehicle) {
        const int kind = vehicle.TypeCode();
        // The range test takes CarVehicle's code as the lowest and ComputerVehicle's as the
        // highest of the kinds with a folder. A record outside it, such as a nested vehicle, gets
        // folder -1 and false as the last member.
        const bool ownFolder = kind >= CarVehicle::kTypeCode && kind <= ComputerVehicle::kTypeCode;
        return ImportSource{platform::FromFileText(vehicle.name), ownFolder ? kind : kUnknownFolder, ownFolder};
    };
    command.texts = RecordImportTexts{
        QStringLiteral("Duplicate vehicle item id for import vehicle %1 %2.\n\nThe program can generate a new unique "
                       "id number\nfor you, but this may not work all the time because\nof interrelationships "
                       "between items.\n\nDo you want a new unique id generated?\nNo will skip this import item."),
        QStringLiteral("Duplicate item name for import vehicle %1 %2.\n\nThe program can generate a new unique name "
                       "for you.\n\nDo you want a new unique name generated?\nNo will skip this import vehicle."),
        QString(),
        QStringLiteral("The file is full: %1 vehicles were not imported."),
        INT_MAX,
        INT_MIN,
        ImportNameClash::kIdHolderExactly,
    };
    return command;
}

} // namespace

CMainFrame::CMainFrame() : RecordEditorFrame(RecordEditorFrameSpec{kRecordEditorToolBar<kFindAgain>, true, true})
{
    BindBlobDirectoryCommand(kChangeBlobDirectory);

    for (const AddVehicleCommand& add : kAddCommands) {
        OnCommand(add.id, [this, &add] { OnAddVehicle(add); });
        // HasOpenFile comes first so that && stops before a missing view or document is
        // dereferenced.
        OnUpdateCommand(
            add.id, [this](platform::CommandUi& ui) { ui.Enable(HasOpenFile() && !View()->GetDocument()->IsFull()); });
    }

    // The second callback is the add commands' condition turned round: it answers true with no
    // open file or a full document.
    BindRecordFrameCommands<VehicleSet>(
        *this, this,
        RecordFrameCommands<VehicleSet>{[this] { return View() ? View()->Commands() : nullptr; },
                                        [this] { return !HasOpenFile() || View()->GetDocument()->IsFull(); },
                                        &kFindTemplate, kFindAgain});

    OnCommand(kImportVehicles, [this] { OnImportVehicles(); });
    OnUpdateCommand(kImportVehicles, [this](platform::CommandUi& ui) { ui.Enable(HasOpenFile()); });
}

CMotorloftView* CMainFrame::View() const
{
    return qobject_cast<CMotorloftView*>(GetActiveView());
}

bool CMainFrame::HasOpenFile() const
{
    CMotorloftView* view = View();
    // Set() stays null until the view's OnInitialUpdate has taken the document's set, so a view
    // with a document can still count as having no file.
    return view && view->GetDocument() && view->Set();
}

void CMainFrame::OnAddVehicle(const AddVehicleCommand& command)
{
    CMotorloftView* view = View();
    const AddWizardTarget<VehicleRecord> target = view ? view->AddTarget() : AddWizardTarget<VehicleRecord>{};
    const QString caption = QLatin1String(command.caption);
    // Nested vehicles have a sheet class of their own, so they are handled before the search of
    // the sheet specs.
    if (command.typeCode == NestedVehicle::kTypeCode) {
        NestedVehicleSheet sheet(NestedVehicleStyle(), caption);
        // release() hands the record over to the new pointer, so it has one owner throughout; the
        // cast holds because the row with this type code makes a NestedVehicle.
        std::unique_ptr<NestedVehicle> vehicle(static_cast<NestedVehicle*>(command.make().release()));
        RunAddWizard<VehicleRecord>(sheet, std::move(vehicle), this, AddWizardRun<NestedVehicle>{}, target);
        return;
    }
    if (const VehicleSheetSpec* spec = FindVehicleSheetSpec(command.typeCode)) {
        VehiclePropSheet sheet(*spec, caption, view, true);
        std::unique_ptr<VehicleRecord> vehicle = command.make();
        // The wizard starts with no pickup item, as its General - 1 page does.
        vehicle->pickupItemId = VItemGenPropPage::kNoPickupId;
        RunAddWizard<VehicleRecord>(sheet, std::move(vehicle), this, AddWizardRun<VehicleRecord>{}, target);
    }
}

void CMainFrame::OnImportVehicles()
{
    CMotorloftView* view = View();
    if (!HasOpenFile() || !view->Commands()) {
        return;
    }
    // The callback looks the view up again at each call, so it answers false once the view is gone
    // or the document has filled up.
    RunRecordImport<VehicleSet>(this, *view->Commands(), *view->GetDocument(), ImportCommand(), [this] {
        CMotorloftView* active = View();
        return active && active->GetDocument() && !active->GetDocument()->IsFull();
    });
}

std::vector<const platform::DialogTemplate*> CMainFrame::Dialogs()
{
    return {&kFindTemplate, &kImportTemplate};
}

} // namespace motorloft
