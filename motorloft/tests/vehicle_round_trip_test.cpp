#include <gtest/gtest.h>

#include <QFile>

#include "editorui/table_prop_sheet.h"
#include "motorloft/vehicle_prop_sheet.h"
#include "motorloft/vehicle_sheet_table.h"
#include "vehicles/car_vehicle.h"
#include "platform/ui/services/file_path.h"
#include "vehicle_page_fixture.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

std::string FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ::testing::PrintToString(path);
    return file.readAll().toStdString();
}

// The rows of this program's pages; the graphics and sounds pages, which are the kit's, are left
// out (loading a slot gives an empty graphic the name None).
const VehiclePageSpec& OwnPageSpecOf(VehiclePageKind kind)
{
    static const auto rows = [] {
        std::vector<VehiclePageSpec> specs;
        for (int k = 0; k <= int(VehiclePageKind::kSounds); ++k) {
            VehiclePageSpec spec = VehiclePageSpecOf(VehiclePageKind(k));
            if (spec.kind == VehiclePageKind::kGraphics || spec.kind == VehiclePageKind::kSounds) {
                spec.make = nullptr;
            }
            specs.push_back(spec);
        }
        return specs;
    }();
    return rows[size_t(kind)];
}

using OwnPagesSheet = VehiclePropSheet;

class VehicleRoundTripTest : public VehiclePageTest {
protected:
    // The file's vehicles through the sheets of their kinds; with `windows` every page of a
    // sheet shows each vehicle (and its checks must pass), else the pages keep no window.
    // `stored` gives a vehicle the values the pages store for what it holds.
    int RoundTrip(const QString& path, bool windows, void (*stored)(VehicleRecord&) = nullptr)
    {
        SCOPED_TRACE(::testing::PrintToString(path));
        host.vehicles.~VehicleSet();
        new (&host.vehicles) VehicleSet();
        EXPECT_TRUE(host.vehicles.ReadFile(platform::ToFilePath(path)));
        EXPECT_EQ(host.vehicles.FileText(), FileBytes(path));
        for (int i = 0; stored && i < host.vehicles.Count(); ++i) {
            stored(*host.vehicles.At(i));
        }
        const std::string bytes = host.vehicles.FileText();

        QWidget parent;
        std::vector<std::unique_ptr<OwnPagesSheet>> sheets;
        for (const VehicleSheetSpec& spec : VehicleSheetSpecs()) {
            sheets.push_back(
                std::make_unique<OwnPagesSheet>(spec, QStringLiteral("Vehicle"), &host, false, 0, OwnPageSpecOf));
            if (windows) {
                sheets.back()->Create(&parent);
            }
        }
        parent.show();
        int shown = 0;
        for (int i = 0; i < host.vehicles.Count(); ++i) {
            VehicleRecord& vehicle = *host.vehicles.At(i);
            const VehicleSheetSpec* spec = FindVehicleSheetSpec(vehicle.TypeCode());
            if (!spec) {
                continue;
            }
            SCOPED_TRACE(vehicle.name);
            OwnPagesSheet& sheet = *sheets[size_t(spec - VehicleSheetSpecs().data())];
            const std::string line = vehicle.Line();
            sheet.LoadRecord(vehicle);
            for (int page = 0; windows && page < sheet.GetPageCount(); ++page) {
                EXPECT_TRUE(sheet.SetActivePage(page));
            }
            if (windows) {
                EXPECT_TRUE(sheet.SetActivePage(0));
                EXPECT_EQ(sheet.StoreRecord(vehicle, kStoreValidate), 1);
            }
            EXPECT_EQ(sheet.StoreRecord(vehicle, kStoreCompare), 0);
            EXPECT_EQ(sheet.StoreRecord(vehicle, kStoreWrite), 0);
            EXPECT_EQ(vehicle.Line(), line);
            ++shown;
        }
        EXPECT_EQ(host.vehicles.FileText(), bytes);
        return shown;
    }
};

// Every vehicle of the sample files, shown through every page of its kind's sheet, passes the
// checks, compares unchanged, and the file written after storing it is the file read.
TEST_F(VehicleRoundTripTest, EverySampleVehicleComesBackUnchanged)
{
    ASSERT_TRUE(host.items.ReadFile(platform::ToFilePath(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.itm"))));
    EXPECT_EQ(RoundTrip(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.veh"), true), 4);
    EXPECT_EQ(RoundTrip(QStringLiteral(KES_SOURCE_DIR "/samples/extras.veh"), true), 1);
}

// The golden file's vehicles hold every field at an odd value, some beyond what the pages
// accept: loaded into the pages and stored back, none changes but the two yes-or-no fields the
// pages store as 0 or 1.
TEST_F(VehicleRoundTripTest, EveryGoldenVehicleComesBackUnchanged)
{
    auto switches = [](VehicleRecord& vehicle) {
        vehicle.shareSiblingKills = vehicle.shareSiblingKills != 0 ? 1 : 0;
        if (auto* car = dynamic_cast<CarVehicle*>(&vehicle)) {
            car->portalGravity = car->portalGravity != 0 ? 1 : 0;
        }
    };
    EXPECT_EQ(RoundTrip(QStringLiteral(KES_SOURCE_DIR "/vehicles/tests/data/every_kind.veh"), false, switches), 4);
}

} // namespace

} // namespace motorloft
