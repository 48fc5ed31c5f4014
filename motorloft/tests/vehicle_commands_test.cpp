// The Vehicle menu's Add wizards, Paste's names, the import's clash questions and list, and the
// blob lists: where Motorloft's rules differ from the other record editors'.
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "editorui/import_records_dialog.h"
#include "editorui/testing/blob_archive_bytes.h"
#include "editorui/testing/wizard_walk.h"
#include "motorloft/v_item_gen_prop_page.h"
#include "motorloft_fixture.h"
#include "platform/testing/tree_nodes.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "vehicles/car_vehicle.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace motorloft {
namespace {

namespace cmd = platform::cmd;

class VehicleCommandsTest : public MotorloftTest {
protected:
    void Select(const QStringList& path) { ASSERT_TRUE(Tree().SelectItem(Node(path))); }
    QString SelectedText() const
    {
        platform::TreeItem* node = Tree().GetSelectedItem();
        return node ? Tree().GetItemText(node) : QString();
    }
    // A copy of the open file's vehicle with another id and name.
    std::unique_ptr<VehicleRecord> Variant(int fromId, int id, const std::string& name) const
    {
        std::unique_ptr<VehicleRecord> vehicle = VehicleSet::CreateRecord(Set()->FindById(fromId)->Line());
        vehicle->id = id;
        vehicle->name = name;
        return vehicle;
    }
    QString WriteSource(const std::vector<std::unique_ptr<VehicleRecord>>& vehicles)
    {
        QByteArray bytes;
        for (const auto& vehicle : vehicles) {
            bytes += QByteArray::fromStdString(vehicle->Line()) + "\r\n";
        }
        return WriteFile("source.veh", bytes);
    }
    const VehicleRecord* Named(const std::string& name) const
    {
        for (int i = 0; i < Set()->Count(); ++i) {
            if (Set()->At(i)->name == name) {
                return Set()->At(i);
            }
        }
        return nullptr;
    }
    static QString IdQuestion(int id, const QString& name)
    {
        return QStringLiteral("Duplicate vehicle item id for import vehicle %1 %2.\n\nThe program can generate a new "
                              "unique id number\nfor you, but this may not work all the time because\nof "
                              "interrelationships between items.\n\nDo you want a new unique id generated?\nNo will "
                              "skip this import item.")
            .arg(id)
            .arg(name);
    }
    static QString NameQuestion(int id, const QString& name)
    {
        return QStringLiteral("Duplicate item name for import vehicle %1 %2.\n\nThe program can generate a new unique "
                              "name for you.\n\nDo you want a new unique name generated?\nNo will skip this import "
                              "vehicle.")
            .arg(id)
            .arg(name);
    }
};

void WorkWizard(QDialog& d, const QString& name, bool cancel)
{
    WalkWizard(d, name, cancel, {VItemGenPropPage::kNameEdit, kNestedNameEdit});
}

// Each Add command runs over a vehicle at its defaults: Cancel and an untouched Finish add
// nothing; Finish with a name adds the vehicle under the first free id of its kind, selected.
TEST_F(VehicleCommandsTest, AddWizards)
{
    struct Case {
        int command;
        const char* caption;
        int typeCode;
        int newId;
    };
    const Case cases[] = {
        {kAddCar, "Add Car", 2, 100},           {kAddDependent, "Add Dependent Vehicle", 3, 500},
        {kAddSpectator, "Add Spectator", 4, 6}, {kAddComputer, "Add Computer", 5, 400},
        {kAddNested, "Add Nested", 6, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        StartOnVehicles();
        const VehicleRecord* added = RunAddCommand(services, *frame, *Set(), *Doc(), c.command, c.caption, c.newId,
                                                   WorkWizard, "Wizard Vehicle");
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->TypeCode(), c.typeCode);
        EXPECT_EQ(added->name, "Wizard Vehicle");
        EXPECT_EQ(SelectedText(), "Wizard Vehicle");
    }
}

// An Add wizard starts with no pickup item, as its General - 1 page does, and a vehicle added
// without choosing one keeps none.
TEST_F(VehicleCommandsTest, AddWizardsStartWithNoPickupItem)
{
    struct Case {
        int command;
        const char* caption;
        int newId;
    };
    const Case cases[] = {
        {kAddCar, "Add Car", 100},
        {kAddDependent, "Add Dependent Vehicle", 500},
        {kAddSpectator, "Add Spectator", 6},
        {kAddComputer, "Add Computer", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        StartOnVehicles();
        QString shown;
        services.modal.Expect(c.caption, [&shown](QDialog& d) {
            QCoreApplication::processEvents();
            shown = platform::ControlText(platform::FindControl(&d, VItemGenPropPage::kPickupCombo));
            WorkWizard(d, QStringLiteral("Wizard Vehicle"), false);
        });
        ASSERT_TRUE(frame->SendCommand(c.command));
        EXPECT_EQ(shown, VItemGenPropPage::kNoPickup);
        const VehicleRecord* added = Set()->FindById(c.newId);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->pickupItemId, -1);
    }
}

// Ctrl+S typed into the window after the Add Spectator wizard left the activation elsewhere.
TEST_F(VehicleCommandsTest, KeysWorkAfterAWizard)
{
    StartOnVehicles();
    ShowActive(*frame);
    services.modal.Expect("Add Spectator", [this](QDialog& d) {
        WorkWizard(d, QStringLiteral("Wizard Vehicle"), false);
        LoseActivation();
    });
    ASSERT_TRUE(frame->SendCommand(kAddSpectator));
    ASSERT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    TypeKey(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(ReadFile(vehiclesPath).contains("Wizard Vehicle"));
}

// Paste names the copy "<name> Copy (n)" with the first n no vehicle bears exactly, cut to the
// name field; a search that finds nothing says so in the vehicle editor's words.
TEST_F(VehicleCommandsTest, PasteNamesAndFindMessages)
{
    StartOnVehicles();
    Set()->FindById(2)->name = "Rover Copy (1)";
    Set()->FindById(3)->name = "rover copy (2)";
    Select(kRover);
    ASSERT_TRUE(frame->SendCommand(cmd::kEditCopy));
    ASSERT_TRUE(frame->SendCommand(cmd::kEditPaste));
    ASSERT_TRUE(frame->SendCommand(cmd::kEditPaste));
    EXPECT_EQ(Set()->FindById(100)->name, "Rover Copy (2)");
    EXPECT_EQ(Set()->FindById(102)->name, "Rover Copy (3)");

    Set()->FindById(1)->name = std::string(39, 'L');
    view->Vehicles()->Fill();
    Select({"Car VItems", QString(39, 'L')});
    ASSERT_TRUE(frame->SendCommand(cmd::kEditCopy));
    ASSERT_TRUE(frame->SendCommand(cmd::kEditPaste));
    EXPECT_EQ(Set()->FindById(103)->name, std::string(30, 'L') + " Copy (1)");

    services.messages.Expect("No matching vehicle found");
    view->Commands()->FindByName("Nothing");
    EXPECT_FALSE(frame->UpdateCommand(kFindAgain).Enabled());
}

// A free id imports as it is, whatever names the file holds; a taken id asks, and the name is
// asked about only when the vehicle holding that id has exactly the same name.
TEST_F(VehicleCommandsTest, ImportAsksAboutNamesOnlyAfterAnIdClash)
{
    StartOnVehicles();
    std::vector<std::unique_ptr<VehicleRecord>> vehicles;
    vehicles.push_back(Variant(1, 1, "Rover"));           // id and exact name clash
    vehicles.push_back(Variant(101, 2, "ROVER TURRET"));  // id clash, name in other letters
    vehicles.push_back(Variant(101, 150, "Bolt Tower"));  // free id, a name the file holds
    vehicles.push_back(Variant(101, 101, "Scout Buggy")); // both clash, skipped at the name
    vehicles.push_back(Variant(1, 3, "Observer"));        // id clash, skipped at the id
    vehicles.push_back(Variant(5, 9, "Deeper"));          // nested: listed with the unknown
    const QString source = WriteSource(vehicles);

    services.fileDialogs.ExpectOpen(source);
    services.modal.Expect("Import Items", [&](QDialog& d) {
        EXPECT_EQ(platform::ControlText(platform::FindControl(&d, ImportRecordsDialog::kSourceLabel)),
                  "Vehicles in source.veh");
        auto* tree = qobject_cast<platform::TreeControl*>(platform::FindControl(&d, ImportRecordsDialog::kTree));
        EXPECT_EQ(
            platform::testing_support::ChildTextsAt(*tree, {}),
            (QStringList{"Car VItems", "Computer VItems", "Dependent VItems", "Spectator VItems", "Unknown VItems"}));
        EXPECT_EQ(platform::testing_support::ChildTextsAt(*tree, {"Unknown VItems"}), QStringList{"Deeper"});
        auto* list = qobject_cast<platform::ListBox*>(platform::FindControl(&d, ImportRecordsDialog::kList));
        auto* add = qobject_cast<QPushButton*>(platform::FindControl(&d, ImportRecordsDialog::kAdd));
        auto* del = qobject_cast<QPushButton*>(platform::FindControl(&d, ImportRecordsDialog::kDel));
        // The nested vehicle goes to the list and, with << Del, out of both.
        tree->SelectItem(platform::testing_support::NodeAt(*tree, {"Unknown VItems", "Deeper"}));
        services.timers.Fire(ImportRecordsDialog::kTimer);
        add->click();
        list->SetSel(0, true);
        services.timers.Fire(ImportRecordsDialog::kTimer);
        del->click();
        EXPECT_EQ(list->GetCount(), 0);
        EXPECT_TRUE(platform::testing_support::ChildTextsAt(*tree, {"Unknown VItems"}).isEmpty());
        for (const QStringList& path :
             {QStringList{"Car VItems", "Rover"}, QStringList{"Car VItems", "ROVER TURRET"},
              QStringList{"Car VItems", "Bolt Tower"}, QStringList{"Car VItems", "Scout Buggy"},
              QStringList{"Car VItems", "Observer"}}) {
            tree->SelectItem(platform::testing_support::NodeAt(*tree, path));
            services.timers.Fire(ImportRecordsDialog::kTimer);
            add->click();
        }
        ASSERT_EQ(list->GetCount(), 5);
        qobject_cast<QPushButton*>(platform::FindControl(&d, platform::kIdOk))->click();
    });
    // In list order: Bolt Tower, Observer, Rover, ROVER TURRET, Scout Buggy.
    services.messages.Expect(IdQuestion(3, "Observer"), platform::kIdNo);
    services.messages.Expect(IdQuestion(1, "Rover"), platform::kIdYes);
    services.messages.Expect(NameQuestion(1, "Rover"), platform::kIdYes);
    services.messages.Expect(IdQuestion(2, "ROVER TURRET"), platform::kIdYes);
    services.messages.Expect(IdQuestion(101, "Scout Buggy"), platform::kIdYes);
    services.messages.Expect(NameQuestion(101, "Scout Buggy"), platform::kIdNo);
    const int count = Set()->Count();
    ASSERT_TRUE(frame->SendCommand(kImportVehicles));

    EXPECT_EQ(Set()->Count(), count + 3);
    ASSERT_NE(Set()->FindById(150), nullptr);
    EXPECT_EQ(Set()->FindById(150)->name, "Bolt Tower");
    ASSERT_NE(Named("Rover (imported 001)"), nullptr);
    EXPECT_EQ(Named("Rover (imported 001)")->id, 100);
    ASSERT_NE(Named("ROVER TURRET"), nullptr);
    EXPECT_EQ(Named("ROVER TURRET")->id, 102);
    EXPECT_EQ(Set()->FindById(3)->name, "Observer");
}

// The graphic list never reads "uiart.blo", the sound list never "uiwav.blo"; each reads the other.
TEST_F(VehicleCommandsTest, BlobListsLeaveOutTheInterfaceArchives)
{
    WriteFile("blobs/uiart.blo", QByteArray::fromStdString(Archive(1, {"button.cfs", "click.wav"})));
    WriteFile("blobs/uiwav.blo", QByteArray::fromStdString(Archive(1, {"panel.cfs", "beep.wav"})));
    WriteFile("blobs/weapons.blo", QByteArray::fromStdString(Archive(2, {"gun.cfs", "bang.wav"})));
    StartOnVehicles();
    auto archives = [](const BlobMemberList* list) {
        QStringList names;
        for (const BlobMemberEntry& entry : *list) {
            names << platform::FromFileText(entry.archiveName);
        }
        names.sort();
        return names;
    };
    EXPECT_EQ(archives(view->GraphicBlobList()), (QStringList{"None", "uiwav", "weapons"}));
    EXPECT_EQ(archives(view->SoundBlobList()), (QStringList{"None", "uiart", "weapons"}));
}

// Add and Paste stop at 500 vehicles; Import stays enabled.
TEST_F(VehicleCommandsTest, FullFileDisablesAddAndPaste)
{
    StartOnVehicles();
    Select(kRover);
    ASSERT_TRUE(frame->SendCommand(cmd::kEditCopy));
    for (int id = 1000; Set()->Count() < VehicleSet::kCapacity; ++id) {
        ASSERT_EQ(Set()->Add(VehicleSet::CreateRecord("4,v53," + std::to_string(id) + ",\"Filler\"")),
                  RecordAddResult::kAdded);
    }
    EXPECT_TRUE(Doc()->IsFull());
    for (int command : {kAddCar, kAddDependent, kAddSpectator, kAddComputer, kAddNested, int(cmd::kEditPaste)}) {
        EXPECT_FALSE(frame->UpdateCommand(command).Enabled()) << command;
    }
    EXPECT_TRUE(frame->UpdateCommand(kImportVehicles).Enabled());
    Set()->RemoveById(1000);
    EXPECT_FALSE(Doc()->IsFull());
    EXPECT_TRUE(frame->UpdateCommand(cmd::kEditPaste).Enabled());
}

} // namespace
} // namespace motorloft
