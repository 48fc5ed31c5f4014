/*
 * Connects the main window's commands to the item view and to the add and import dialogs. The
 * constructor binds handlers and enabling rules, and these look up the active view when they run
 * because it can change or be absent. Adding goes from a row of kAddCommands to OnAddItem, which
 * makes the record and runs its sheet as a wizard. Importing hands the shared import a command
 * whose callbacks sort records into folders and extend the view's category list.
 */
#include "gearsmith/main_frame.h"

#include <QFileInfo>
#include <algorithm>

#include "editorui/add_record_wizard.h"
#include "editorui/record_frame_commands.h"
#include "gearsmith/gearsmith_doc.h"
#include "gearsmith/gearsmith_resources.h"
#include "gearsmith/gearsmith_view.h"
#include "gearsmith/item_kind.h"
#include "gearsmith/item_prop_sheet.h"
#include "library/ammo_item.h"
#include "library/cash_item.h"
#include "library/control_item.h"
#include "library/item_maker_item.h"
#include "library/multi_use_item.h"
#include "library/nested_item.h"
#include "library/projectile_item.h"
#include "library/repair_item.h"
#include "library/skill_item.h"
#include "library/upgrade_item.h"
#include "library/utility_item.h"
#include "library/vehicle_maker_item.h"
#include "library/warp_item.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/services/file_dialog_service.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/services.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

namespace cmd = platform::cmd;

// Each row ties a command id to a caption, a type code and the maker of that type. The code picks
// the sheet and the maker picks the record class, so the two must name the same class: OnAddItem
// casts on the strength of it.
const AddItemCommand kAddCommands[] = {
    {kAddMultiItem, "Add Cash", CashItem::kTypeCode, MakeRecord<ItemRecord, CashItem>},
    {kAddAmmo, "Add Ammo", AmmoItem::kTypeCode, MakeRecord<ItemRecord, AmmoItem>},
    {kAddProjectile, "Add Projectile", ProjectileItem::kTypeCode, MakeRecord<ItemRecord, ProjectileItem>},
    {kAddVehicleMaker, "Add Vehicle Maker Item", VehicleMakerItem::kTypeCode, MakeRecord<ItemRecord, VehicleMakerItem>},
    {kAddMultiUse, "Add Multi Use Item", MultiUseItem::kTypeCode, MakeRecord<ItemRecord, MultiUseItem>},
    {kAddRepair, "Add Repair Item", RepairItem::kTypeCode, MakeRecord<ItemRecord, RepairItem>},
    {kAddControl, "Add Control Item", ControlItem::kTypeCode, MakeRecord<ItemRecord, ControlItem>},
    {kAddUtility, "Add Utility Item", UtilityItem::kTypeCode, MakeRecord<ItemRecord, UtilityItem>},
    {kAddItemMaker, "Add Item Maker", ItemMakerItem::kTypeCode, MakeRecord<ItemRecord, ItemMakerItem>},
    {kAddUpgrade, "Add Upgrade Item", UpgradeItem::kTypeCode, MakeRecord<ItemRecord, UpgradeItem>},
    {kAddSkillItem, "Add Skill Item", SkillItem::kTypeCode, MakeRecord<ItemRecord, SkillItem>},
    {kAddWarp, "Add Warp Item", WarpItem::kTypeCode, MakeRecord<ItemRecord, WarpItem>},
    {kAddNested, "Add Nested Item", NestedItem::kTypeCode, MakeRecord<ItemRecord, NestedItem>},
};

using namespace platform::dlg;

constexpr auto kFindControls = FindRecordDialog::Controls("Find what:", "Find by Item Id");
// A control id used twice in the template stops the build here.
static_assert(platform::ControlIdsDistinct(kFindControls));
constexpr platform::DialogTemplate kFindTemplate{151, "Find item", 187, 83, kPopup | kCaption, kFindControls};

// Projectiles with this probability are vehicle weapons, listed apart.
constexpr int kSpecialProjectileFolder = -1;

const platform::DialogTemplate kImportTemplate{
    149, "Import Items", 338, 260, kPopup | kCaption | kModalFrame | kCentered, ImportRecordsDialog::Controls()};

// The numbers are the folder keys that the describe callback of ImportCommand returns: type codes,
// plus -1 for the special projectiles. A folder added here needs a record that maps to its number.
const ImportRecordsSpec& ImportSpec()
{
    // Static because the import command keeps only its address.
    static const ImportRecordsSpec spec{
        &kImportTemplate,
        "Items in %1",
        {{1, "Cash Items"},
         {4, "Ammo Items"},
         {6, "Projectile Items"},
         {7, "Vehicle Maker Items"},
         {8, "Multi-Use Items"},
         {11, "Repair Items"},
         {12, "Control Items"},
         {13, "Utility Items"},
         {14, "Item Maker"},
         {15, "Upgrade Items"},
         {16, "Skill Items"},
         {17, "Warp Items"},
         {kSpecialProjectileFolder, "Special Projectile Items"}},
        "Import all items in the import list into the current file.",
        "Cancel Import.",
        "Add selected items to import list.",
        "Delete selected items from import list.",
    };
    return spec;
}

// The result refers to the caller's category list, which must outlive it.
RecordImportCommand<ItemSet> ImportCommand(std::vector<std::string>& categories)
{
    RecordImportCommand<ItemSet> command;
    command.title = QStringLiteral("Select the .itm to import from");
    command.filter = QStringLiteral("Item Files (*.itm)|*.itm||");
    command.dialog = &ImportSpec();
    command.describe = [](const ItemRecord& record) {
        // The type code is the folder, except for one kind of projectile: with probability -1 it
        // goes to folder -1, with probability 0 it stays under its type code.
        int folder = int(record.TypeCode());
        if (folder == ProjectileItem::kTypeCode && record.probability == -1) {
            folder = kSpecialProjectileFolder;
        }
        return ImportSource{platform::FromFileText(record.name), folder};
    };
    // A category not yet known goes to the front of the list, once. With "Ammo" in the list, a
    // copy of category "Armor" gives "Armor", "Ammo", and a second "Armor" copy changes nothing.
    command.beforeInsert = [&categories](ItemRecord& copy) {
        if (std::find(categories.begin(), categories.end(), copy.category) == categories.end()) {
            categories.insert(categories.begin(), copy.category);
        }
    };
    command.texts = RecordImportTexts{
        QStringLiteral("Duplicate item id for import item %1 %2.\n\nThe program can generate a new unique id number\n"
                       "for you, but this may not work all the time because\nof interrelationships between items.\n\n"
                       "Do you want a new unique id generated?\nNo will skip this import item."),
        QStringLiteral("Duplicate item name for import item %1 %2.\n\nThe program can generate a new unique name for "
                       "you.\n\nDo you want a new unique name generated?\nNo will skip this import item."),
        QStringLiteral("The import item %1 %2 has an id outside 0 to 5100 and cannot be imported."),
        QStringLiteral("The file is full: %1 items were not imported."),
        ItemSet::kMaxId,
    };
    return command;
}

void AlwaysEnabled(platform::CommandUi& ui)
{
    ui.Enable(true);
}

} // namespace

CMainFrame::CMainFrame() : RecordEditorFrame(RecordEditorFrameSpec{kRecordEditorToolBar<kFindAgain>, true, true})
{
    // The view is fetched at the time of the command. The command stays enabled even without one,
    // so the handler has to test for null itself.
    OnCommand(gearsmith::kChangeSkillFile, [this] {
        if (CGearsmithView* view = View()) {
            view->ChooseSkillFile();
        }
    });
    OnUpdateCommand(gearsmith::kChangeSkillFile, AlwaysEnabled);
    OnCommand(gearsmith::kChangeVehicleFile, [this] {
        if (CGearsmithView* view = View()) {
            view->ChooseVehicleFile();
        }
    });
    OnUpdateCommand(gearsmith::kChangeVehicleFile, AlwaysEnabled);
    BindBlobDirectoryCommand(gearsmith::kChangeBlobDirectory);

    for (const AddItemCommand& add : kAddCommands) {
        // The handler keeps a reference to the table row. This holds because kAddCommands has
        // static storage; a reference to a local copy would dangle once the constructor returns.
        OnCommand(add.id, [this, &add] { OnAddItem(add); });
        // An upgrade item can be added only when the set already has two records; the other kinds
        // need none.
        const int records = add.typeCode == UpgradeItem::kTypeCode ? 2 : 0;
        OnUpdateCommand(add.id, [this, records](platform::CommandUi& ui) {
            // HasOpenFile comes first: it proves the view, the document and the set that the later
            // terms dereference.
            ui.Enable(HasOpenFile() && !View()->GetDocument()->IsFull() && View()->Set()->Count() >= records);
        });
    }

    // The second callback answers true without an open file as well as with a full one, and its
    // first term keeps it from reaching for a document that isn't there.
    BindRecordFrameCommands<ItemSet>(
        *this, this,
        RecordFrameCommands<ItemSet>{[this] { return View() ? View()->Commands() : nullptr; },
                                     [this] { return !HasOpenFile() || View()->GetDocument()->IsFull(); },
                                     &kFindTemplate, kFindAgain});

    OnCommand(kImportItems, [this] { OnImportItems(); });
    OnUpdateCommand(kImportItems, [this](platform::CommandUi& ui) { ui.Enable(HasOpenFile()); });
}

CGearsmithView* CMainFrame::View() const
{
    // Null when there is no active view or it is of another class, so callers test the result.
    return qobject_cast<CGearsmithView*>(GetActiveView());
}

// True only when the view, its document and its set all exist. Code that dereferences any of them
// relies on this check.
bool CMainFrame::HasOpenFile() const
{
    CGearsmithView* view = View();
    return view && view->GetDocument() && view->Set();
}

void CMainFrame::OnAddItem(const AddItemCommand& command)
{
    const ItemKind* kind = FindItemKind(command.typeCode);
    CGearsmithView* view = View();
    // Without a view the wizard still runs, with an empty target.
    const AddWizardTarget<ItemRecord> target = view ? view->AddTarget() : AddWizardTarget<ItemRecord>{};
    // Nested items have a page style and a sheet class of their own, so they leave before the
    // sheet table is consulted.
    if (command.typeCode == kNestedTypeCode) {
        NestedItemSheet sheet(NestedItemStyle(), QString::fromUtf8(command.caption));
        // The maker returns a base pointer. Ownership is released and taken up again as
        // NestedItem, which is right only while the nested row of kAddCommands makes a NestedItem.
        std::unique_ptr<NestedItem> record(static_cast<NestedItem*>(command.make().release()));
        RunAddWizard<ItemRecord>(sheet, std::move(record), this, AddWizardRun<NestedItem>{}, target);
        return;
    }
    // A type code needs both an item kind and a sheet; lacking either, the command does nothing.
    const ItemSheetSpec* spec = kind ? FindItemSheetSpec(command.typeCode) : nullptr;
    if (!spec) {
        return;
    }
    ItemPropSheet sheet(*spec, QString::fromUtf8(command.caption), view);
    AddWizardRun<ItemRecord> run;
    // Vehicle makers get the unknown category when the wizard finishes, whatever category the
    // record had until then.
    if (command.typeCode == VehicleMakerItem::kTypeCode) {
        run.onFinish = [](ItemRecord& record) { record.category = kUnknownCategory; };
    }
    RunAddWizard<ItemRecord>(sheet, command.make(), this, run, target);
}

void CMainFrame::OnImportItems()
{
    CGearsmithView* view = View();
    // HasOpenFile is false for a null view, so the view is dereferenced only after that test.
    if (!HasOpenFile() || !view->Commands()) {
        return;
    }
    // The command borrows the view's category list by reference, so categories met during the
    // import land in the view's own list.
    RunRecordImport<ItemSet>(this, *view->Commands(), *view->GetDocument(), ImportCommand(view->CategoryList()),
                             [this] {
                                 // Looks up the view at each call instead of using the one from
                                 // the start, and answers false once no document with room is
                                 // active.
                                 CGearsmithView* active = View();
                                 return active && active->GetDocument() && !active->GetDocument()->IsFull();
                             });
}

std::vector<const platform::DialogTemplate*> CMainFrame::Dialogs()
{
    return {&kFindTemplate, &kImportTemplate};
}

} // namespace gearsmith
