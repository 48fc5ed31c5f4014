// The sample vehicle files through the program: every vehicle selected into its kind's sheet,
// its pickup an item of the sample item file or none, left again without a change, and the file
// saved back byte for byte.
#include <QFile>

#include "motorloft/v_item_gen_prop_page.h"
#include "motorloft_fixture.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/control_text.h"
#include "vehicles/nested_vehicle.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {
namespace {

// Works on copies in the test's own folder, since the test saves over the file it opened.
class ProgramRoundTripTest : public MotorloftTest {
protected:
    // Returns the path of the copy, which keeps the sample's name because the program finds an
    // item or skill file by the vehicle file's name.
    QString CopySample(const QString& name)
    {
        const QString path = dir.filePath(name);
        // QFile::copy does not overwrite, so a file already at that path would make it fail.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(KES_TEST_DATA "/../../../samples/") + name, path));
        // QFile::copy carries the source's permissions over, so a read-only sample would give a
        // copy that the save below could not write.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
};

TEST_F(ProgramRoundTripTest, SampleVehiclesComeBackUnchanged)
{
    CopySample(QStringLiteral("kestrion.itm"));
    CopySample(QStringLiteral("kestrion.rpg"));
    for (const char* name : {"kestrion.veh", "extras.veh"}) {
        SCOPED_TRACE(name);
        const QString path = CopySample(QString::fromLatin1(name));
        // Read before the program starts, so the comparison at the end is with the bytes as they
        // were on disk.
        const QByteArray bytes = ReadFile(path);
        // The companions are named after the open file.
        QFile::copy(dir.filePath(QStringLiteral("kestrion.itm")), dir.filePath(QStringLiteral("extras.itm")));
        // On the second pass the extras companions already exist, so both copies do nothing and
        // their results are not checked.
        QFile::copy(dir.filePath(QStringLiteral("kestrion.rpg")), dir.filePath(QStringLiteral("extras.rpg")));
        ASSERT_TRUE(Start({QStringLiteral("-b:" KES_TEST_DATA "/../../../samples/blobs"), path}));
        int shown = 0;
        for (const auto& entry : view->Vehicles()->Entries()) {
            // Selecting a vehicle also leaves the one before it, which is when a page's edits
            // would reach the record.
            ASSERT_TRUE(Tree().SelectItem(entry.node));
            const VehicleRecord* vehicle = view->Vehicles()->SelectedRecord();
            ASSERT_NE(vehicle, nullptr);
            EXPECT_NE(view->Embedded().Shown(), static_cast<EmbeddedSheets::Pane>(view->BlankSheet())) << vehicle->name;
            if (vehicle->TypeCode() != NestedVehicle::kTypeCode) {
                const QWidget* pickup = platform::FindControl(view->Embedded().Window(view->Embedded().Shown()),
                                                              VItemGenPropPage::kPickupCombo);
                ASSERT_NE(pickup, nullptr);
                EXPECT_FALSE(platform::ControlText(pickup).contains("Missing"))
                    << vehicle->name << ": " << platform::ControlText(pickup).toStdString();
            }
            ++shown;
        }
        // A vehicle of the set without an entry in the tree would otherwise go unchecked.
        EXPECT_EQ(shown, Set()->Count());
        // The last vehicle has no successor in the loop; moving to a folder makes the selection
        // leave it too, before the modified flag is read.
        ASSERT_TRUE(Tree().SelectItem(Node({"Car VItems"})));
        EXPECT_FALSE(Doc()->IsModified());
        ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileSave));
        EXPECT_EQ(ReadFile(path), bytes);
    }
}

} // namespace
} // namespace motorloft
