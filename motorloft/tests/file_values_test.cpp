// Values of the vehicle file beyond what Motorloft's pages take never trap the user.
#include "editorui/testing/record_file_values.h"
#include "motorloft/tests/motorloft_fixture.h"
#include "motorloft/v_item_gen_prop_page.h"
#include "platform/ui/dialogs/data_exchange.h"

namespace motorloft {
namespace {

using platform::DataExchange;

// The fixture's line of the vehicle with that description up to its 26 zeros after the weight
// (the class id, the armour and the barrel length), then `tail`.
QByteArray Line(const char* description, const char* head, const char* tail)
{
    return "\"" + QByteArray(description) + "\",  " + head + QByteArray("0,").repeated(26) + tail;
}

struct MotorloftFileValues {
    class Fixture : public MotorloftTest {
    public:
        bool OpenFile(const QString& path)
        {
            CopyFixture(QStringLiteral("vehicles.itm"));
            CopyFixture(QStringLiteral("vehicles.rpg"));
            return Start({QStringLiteral("-b:") + blobs, path});
        }
        CMotorloftDoc* Document() const { return Doc(); }
    };

    static QString SamplePath() { return QStringLiteral(KES_TEST_DATA "/vehicles.veh"); }
    static QString FileName() { return QStringLiteral("vehicles.veh"); }
    using Set = vehicles::VehicleSet;
    static std::vector<FileValueCase> Cases()
    {
        const char* rover = "A light rover with a turret.";
        const char* observer = "Watches the game.";
        return {
            {kRover, "General - 1", VItemGenPropPage::kWeightEdit, Line(rover, "400,100000,", ""),
             Line(rover, "400,2000000000,", ""), "2000000", kScout, "2000001",
             DataExchange::NumberRangeMessage(-100000, 100000)},
            {kRover, "General - 1", VItemGenPropPage::kDisplayHealthEdit,
             Line(rover, "400,100000,", "  0,10,0,1,1,0,1,  0,0,0,1,  1,0,0,0,  0,"),
             Line(rover, "400,100000,", "  0,10,0,1,1,0,1,  0,0,0,1,  1,0,0,0,  -5,"), "-5", kTurret, "-6",
             DataExchange::IntRangeMessage(0, 32767)},
            {kObserver, "General - 1", VItemGenPropPage::kLowZEdit,
             Line(observer, "1,100000,", "  0,10,0,1,1,0,1,  0,"),
             Line(observer, "1,100000,", "  0,10,0,1,1,0,1,  -32768,"), "-32768", kRover, "-32769",
             DataExchange::IntRangeMessage(-32767, 32767)},
            // A nested vehicle's id below its page's range: said once at the open, never a trap.
            {kExtras, "", kNestedIdEdit, "6,v53,5,\"Extra Vehicles\"", "6,v53,-5,\"Extra Vehicles\"", "-5", kScout,
             "-6", DataExchange::IntRangeMessage(0, 32767),
             "The file %1 holds values this editor cannot take as they are:\n"
             "Line 5, nested vehicle -5 \"Extra Vehicles\": the id is outside 0 to 32767, kept as read."},
        };
    }
};

} // namespace
} // namespace motorloft

INSTANTIATE_TYPED_TEST_SUITE_P(Motorloft, FileValueTest, motorloft::MotorloftFileValues);
