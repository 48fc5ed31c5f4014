/*
 * Loads the sample items and vehicles, then takes the first vehicle of each listed type code
 * through its property sheet in a visible window. Pages are activated in order, and each one's
 * caption is collected before the window goes to ShowAndGrab. At the end the captions must equal
 * the expected list, and storing in validate mode must answer 1.
 */
#include <gtest/gtest.h>

#include "motorloft/vehicle_prop_sheet.h"
#include "platform/ui/services/file_path.h"
#include "vehicle_page_fixture.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

class VehicleSheetPicturesTest : public VehiclePageTest {};

// Each page of the Car and Computer sheets shows a sample vehicle; with KES_GRAB_DIR set, a
// picture of each is saved there to look at.
TEST_F(VehicleSheetPicturesTest, CarAndComputerSheetsShowEveryPage)
{
    ASSERT_TRUE(host.items.ReadFile(platform::ToFilePath(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.itm"))));
    ASSERT_TRUE(host.vehicles.ReadFile(platform::ToFilePath(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.veh"))));
    // typeCode selects both the vehicle and the sheet spec, name goes into failure traces and
    // picture names, and tabs holds the captions in page order.
    struct Sheet {
        int typeCode;
        const char* name;
        QStringList tabs;
    };
    const Sheet sheets[] = {
        {2,
         "car",
         {"General - 1", "General - 2", "Event Strings", "Held Categories", "Soccer", "Tickmark", "Car", "Armor",
          "Graphics", "Sounds"}},
        {5,
         "computer",
         {"General - 1", "General - 2", "Event Strings", "Held Categories", "Soccer", "Produce", "Computer", "Armor",
          "Graphics"}},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.name);
        VehicleRecord* vehicle = nullptr;
        // The search stops at the first match, so later vehicles of the same type are not shown.
        for (int i = 0; i < host.vehicles.Count() && !vehicle; ++i) {
            if (host.vehicles.At(i)->TypeCode() == s.typeCode) {
                vehicle = host.vehicles.At(i);
            }
        }
        ASSERT_TRUE(vehicle);
        QWidget window;
        window.resize(760, 760);
        VehiclePropSheet sheet(*FindVehicleSheetSpec(s.typeCode), QStringLiteral("Vehicle"), &host);
        sheet.Create(&window)->resize(window.size());
        sheet.ShowWindow(true);
        sheet.LoadRecord(*vehicle);
        QStringList tabs;
        for (int page = 0; page < sheet.GetPageCount(); ++page) {
            ASSERT_TRUE(sheet.SetActivePage(page));
            tabs << sheet.GetActivePage()->Caption();
            RunPosted();
            // Pages count from 0 but pictures from 1: the car sheet gives car-1 to car-10.
            ShowAndGrab(window, QStringLiteral("%1-%2").arg(QLatin1String(s.name)).arg(page + 1));
        }
        // Comparing whole lists catches a missing, extra or moved page.
        EXPECT_EQ(tabs, s.tabs);
        EXPECT_EQ(sheet.StoreRecord(*vehicle, kStoreValidate), 1);
    }
}

} // namespace

} // namespace motorloft
