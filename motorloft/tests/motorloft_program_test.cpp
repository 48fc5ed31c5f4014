// Motorloft as a whole: its start, its file type, the sounds pages' binding, the nested page's
// id, the program's activation and the Add wizards reaching only the sheet on show, and a file
// of more vehicles than the set holds.
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "editorui/blank_prop_sheet.h"
#include "editorui/graphic_prop_page.h"
#include "editorui/sound_prop_page.h"
#include "editorui/testing/slot_page_fixture.h"
#include "motorloft/vehicle_prop_sheet.h"
#include "motorloft_fixture.h"
#include "platform/testing/window_look.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/nested_vehicle.h"
#include "editorui/display/testing/preview_frame_sinks.h"

using namespace library;
using namespace vehicles;
using namespace editorui::display;
using namespace editorui;

namespace motorloft {
namespace {

const QString kSampleBlobs = QStringLiteral(KES_TEST_DATA "/../../../samples/blobs");

class MotorloftProgramTest : public MotorloftTest {
protected:
    void Select(const QStringList& path) { ASSERT_TRUE(Tree().SelectItem(Node(path))); }
    VehiclePropSheet* Sheet(int typeCode) const { return view->VehicleSheet(typeCode); }
    GraphicPreview& PreviewOf(int typeCode) const
    {
        return dynamic_cast<GraphicPropPage<VehicleRecord>&>(*Sheet(typeCode)->GraphicsPage()).Slots().Preview();
    }
};

// Without a file: a new empty document, the five folders in order and the blank sheet; the
// vehicle files are registered as the program's document type.
TEST_F(MotorloftProgramTest, StartsEmptyAndRegistersVehicleFiles)
{
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(Set()->Count(), 0);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_FALSE(Doc()->IsFull());
    EXPECT_EQ(Children({}),
              (QStringList{"Car VItems", "Computer VItems", "Dependent VItems", "Nested VItems", "Spectator VItems"}));
    EXPECT_EQ(view->Embedded().Shown(), static_cast<EmbeddedSheets::Pane>(view->BlankSheet()));
    EXPECT_EQ(frame->windowTitle(), "Untitled - Motorloft");

    const QString data = services.DataFolder();
    const QByteArray entry = ReadFile(data + "/applications/quillmarsh-motorloft.desktop");
    EXPECT_TRUE(entry.contains("Name=Motorloft\n")) << entry.constData();
    EXPECT_TRUE(entry.contains("MimeType=application/x-quillmarsh-motorloft-document;\n"));
    const QByteArray mime = ReadFile(data + "/mime/packages/x-quillmarsh-motorloft-document.xml");
    EXPECT_TRUE(mime.contains("<comment>Motorloft Document</comment>")) << mime.constData();
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.veh\"/>"));
}

// The settings are written once as the program ends, however it is asked to end.
TEST_F(MotorloftProgramTest, EachEndingWritesTheSettingsOnce)
{
    ExpectEachEndingWritesTheSettingsOnce({});
}

// However a user ends the program, with keys typed on after the ending, it ends cleanly: the
// frame's sound output closes while the window round it is whole. A few runs a way: a start takes
// long here.
TEST_F(MotorloftProgramTest, EveryEndingIsCleanWithKeysTypedOn)
{
    ExpectEveryEndingIsCleanWithKeysTypedOn({}, editorui::display::testing_support::kPreviewFrameSinks, {}, 5);
}

// A car's four sound slots and a dependent's two, each bound to its own reference; a dependent
// without an elevate sound shows None and takes the one chosen.
TEST_F(MotorloftProgramTest, SoundsPagesBindEachKindsSlots)
{
    StartOnVehicles(kSampleBlobs);
    auto* carSounds = Sheet(CarVehicle::kTypeCode)->SoundsPage();
    ASSERT_NE(carSounds, nullptr);
    EXPECT_EQ(carSounds->SlotCount(), 4);
    ASSERT_NE(Sheet(DependentVehicle::kTypeCode)->SoundsPage(), nullptr);
    EXPECT_EQ(Sheet(DependentVehicle::kTypeCode)->SoundsPage()->SlotCount(), 2);
    EXPECT_EQ(Sheet(4)->SoundsPage(), nullptr);
    EXPECT_EQ(Sheet(5)->SoundsPage(), nullptr);

    CarVehicle car;
    DependentVehicle dependent;
    const SoundRef* carRefs[] = {&car.idleSound, &car.thrustSound, &car.rotateSound, &car.deathSound};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(VehicleSoundRef(car, slot), carRefs[slot]) << slot;
    }
    EXPECT_EQ(VehicleSoundRef(dependent, 0), &dependent.rotateSound);
    EXPECT_EQ(VehicleSoundRef(dependent, 1), &dependent.elevateSound);
    EXPECT_EQ(VehicleSoundRef(dependent, 2), nullptr);
    EXPECT_EQ(VehicleSoundRef(car, 4), nullptr);

    auto* turret = static_cast<DependentVehicle*>(Set()->FindById(2));
    turret->elevateSound = SoundRef();
    Select(kTurret);
    Sheet(DependentVehicle::kTypeCode)->SetActivePage(Sheet(DependentVehicle::kTypeCode)->GetPageCount() - 1);
    QWidget* page = Sheet(DependentVehicle::kTypeCode)->SoundsPage()->Window();
    slot_page_fixture::Choose(Control(page, SoundSlots::kSlotCombo), "Elevate");
    EXPECT_EQ(platform::ControlText(Control(page, SoundSlots::kBlobCombo)), "None");
    EXPECT_EQ(platform::ControlText(Control(page, SoundSlots::kSoundCombo)), "None");
    slot_page_fixture::Choose(Control(page, SoundSlots::kBlobCombo), "sounds");
    slot_page_fixture::Choose(Control(page, SoundSlots::kSoundCombo), "boom");
    Select(kRover);
    EXPECT_EQ(turret->elevateSound.blobName, "sounds");
    EXPECT_EQ(turret->elevateSound.soundName, "boom");
    EXPECT_EQ(turret->rotateSound.soundName, "hum");
    EXPECT_TRUE(Doc()->IsModified());
}

// A nested vehicle's new id is stored when the selection leaves it, and the set follows it.
TEST_F(MotorloftProgramTest, NestedIdChangeKeepsTheSetInOrder)
{
    StartOnVehicles();
    Select(kExtras);
    platform::SetControlText(Control(view->NestedSheet()->Window(), kNestedIdEdit), "77");
    Select(kRover);
    EXPECT_EQ(Set()->FindById(5), nullptr);
    ASSERT_NE(Set()->FindById(77), nullptr);
    EXPECT_EQ(Set()->FindById(77)->name, "Extra Vehicles");
    EXPECT_EQ(Set()->At(Set()->Count() - 2)->id, 77);
    view->Commands()->FindById(77);
    EXPECT_EQ(Tree().GetSelectedItem(), Node(kExtras));
}

// Help/About: the program's icon beside its texts, in the grey of the body and of the sheet.
TEST_F(MotorloftProgramTest, AboutBoxShowsTheIconInTheWindowsGrey)
{
    StartOnVehicles();
    Select(kRover);
    platform::testing_support::ExpectOneGreyAndTheAboutBox(
        services.modal, *frame, *view, view->Embedded().Window(view->Embedded().Shown()), "About Motorloft", true);
}

// Switching programs pauses and resumes the preview of the sheet on show only, and only while
// its graphics page is the active one.
TEST_F(MotorloftProgramTest, ActivationReachesOnlyTheShownSheet)
{
    StartOnVehicles(kSampleBlobs);
    VehiclePropSheet* dependent = Sheet(DependentVehicle::kTypeCode);
    VehiclePropSheet* car = Sheet(CarVehicle::kTypeCode);
    Select(kTurret);
    dependent->SetActivePage(dependent->GetPageCount() - 2);
    ASSERT_EQ(dependent->GetActivePage(), dependent->GraphicsPage());
    EXPECT_TRUE(PreviewOf(DependentVehicle::kTypeCode).IsTicking());
    Select(kRover);
    EXPECT_FALSE(PreviewOf(DependentVehicle::kTypeCode).IsTicking());

    services.activation.SetActive(false);
    services.activation.SetActive(true);
    EXPECT_FALSE(PreviewOf(DependentVehicle::kTypeCode).IsTicking());

    car->SetActivePage(car->GetPageCount() - 2);
    ASSERT_TRUE(PreviewOf(CarVehicle::kTypeCode).IsTicking());
    services.activation.SetActive(false);
    EXPECT_FALSE(PreviewOf(CarVehicle::kTypeCode).IsTicking());
    services.activation.SetActive(true);
    EXPECT_TRUE(PreviewOf(CarVehicle::kTypeCode).IsTicking());
    EXPECT_FALSE(PreviewOf(DependentVehicle::kTypeCode).IsTicking());
}

// An Add wizard pauses the shown sheet's preview; once it closes, cancelled or not, the preview
// runs again.
TEST_F(MotorloftProgramTest, PreviewRunsAgainAfterAnAddWizard)
{
    StartOnVehicles(kSampleBlobs);
    VehiclePropSheet* car = Sheet(CarVehicle::kTypeCode);
    Select(kRover);
    car->SetActivePage(car->GetPageCount() - 2);
    ASSERT_TRUE(PreviewOf(CarVehicle::kTypeCode).IsTicking());
    services.modal.Expect(QStringLiteral("Add Nested"), [this](QDialog& d) {
        EXPECT_FALSE(PreviewOf(CarVehicle::kTypeCode).IsTicking());
        static_cast<platform::SheetWindow&>(d).Button(platform::kIdCancel)->click();
    });
    frame->SendCommand(kAddNested);
    EXPECT_TRUE(PreviewOf(CarVehicle::kTypeCode).IsTicking());
}

// A file of more vehicles than the set holds gives one message naming how many were not read.
TEST_F(MotorloftProgramTest, VehiclesBeyondTheCapacityGiveOneMessage)
{
    QByteArray text;
    for (int id = 1; id <= VehicleSet::kCapacity + 10; ++id) {
        text += "4,v53," + QByteArray::number(id) + ",\"Watcher\"\r\n";
    }
    const QString path = WriteFile(QStringLiteral("big.veh"), text);
    services.messages.Expect(platform::testing_support::MessageExpectation{
        "The vehicle file " + path + " holds more than 500 vehicles: 10 vehicle lines were not read.",
        QStringLiteral("Motorloft"), platform::MessageIcon::kExclamation});
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, path}));
    EXPECT_EQ(Set()->Count(), VehicleSet::kCapacity);
}

// A vehicle whose id the editors cannot take (the General - 1 and Nested pages check 16 bits) is
// not stored: one message at the open names its line and id, and the user moves freely between
// the vehicles that were read.
TEST_F(MotorloftProgramTest, AVehicleIdBeyondTheEditorsRangeIsReportedAtOpenAndNeverTraps)
{
    NestedVehicle far;
    far.id = 40000;
    far.name = "Far Nest";
    far.nestedFile = "far.veh";
    for (const char* ext : {"itm", "rpg"}) {
        ASSERT_TRUE(
            QFile::copy(CopyFixture(QStringLiteral("vehicles.") + ext), dir.filePath(QStringLiteral("wide.") + ext)));
    }
    const QString path =
        WriteFile(QStringLiteral("wide.veh"),
                  "4,v53,3,\"Watcher\"\r\n" + QByteArray::fromStdString(far.Line()) + "\r\n4,v53,7,\"Lookout\"\r\n");
    services.messages.Expect(platform::testing_support::MessageExpectation{
        "The file " + path +
            " holds values this editor cannot take as they are:\n"
            "Line 2, vehicle 40000 \"Far Nest\": the id is outside -32767 to 32767, the line was not read and a save "
            "leaves it out.",
        QStringLiteral("Motorloft"), platform::MessageIcon::kExclamation, std::nullopt, platform::kIdOk, std::nullopt});
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, path}));
    services.Verify();
    EXPECT_EQ(Children({"Nested VItems"}), QStringList());
    EXPECT_EQ(Children({"Spectator VItems"}), (QStringList{"Lookout", "Watcher"}));
    ShowActive(*frame);
    Tree().expandItem(Node({"Spectator VItems"}));
    for (const char* name : {"Watcher", "Lookout", "Watcher"}) {
        platform::TreeItem* node = Node({"Spectator VItems", name});
        ASSERT_NE(node, nullptr);
        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualItemRect(node).center());
        EXPECT_EQ(Tree().GetSelectedItem(), node) << name;
    }
    EXPECT_FALSE(Doc()->IsModified());
}

} // namespace
} // namespace motorloft
