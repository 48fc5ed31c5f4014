// Values of the level objects file beyond what Propwright's pages take never trap the user.
#include "editorui/testing/record_file_values.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "propwright/door_prop_page.h"
#include "propwright/lio_long_prop_page.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/lio_set.h"
#include "propwright/tests/propwright_fixture.h"

namespace propwright {
namespace {

using platform::DataExchange;

struct PropwrightFileValues {
    class Fixture : public PropwrightTest {
    public:
        bool OpenFile(const QString& file)
        {
            CopyBesideCompanions(file);
            return Start({QStringLiteral("-b:") + kBlobs, path});
        }
        CPropwrightDoc* Document() const { return Doc(); }
    };

    static QString SamplePath() { return QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.lio"); }
    static QString FileName() { return QStringLiteral("kestrion.lio"); }
    using Set = records::LioSet;
    static std::vector<FileValueCase> Cases()
    {
        const QStringList gate = {"Doors", "North Gate"};
        const QStringList entry = {"Warps", "Entry"};
        return {
            {gate, "General", LioLongPropPage::kXEdit, "\"North Gate\",320,", "\"North Gate\",-100,", "-100", entry,
             "-101", DataExchange::IntRangeMessage(0, 32767)},
            {gate, "Door", DoorPropPage::kOpenOddsEdit, "-3,    0,0,64,16, 0,", "-3,    0,0,64,16, -5,", "-5", entry,
             "-6", DataExchange::IntRangeMessage(0, 32767)},
        };
    }
};

using FileValueReportTest = PropwrightTest;

// Numbers wider than their 16-bit fields are cut as the file format cuts them, and said once at
// the open, in one message naming the record as the tree does: the field, what was read and what
// is kept, which a save then writes.
TEST_F(FileValueReportTest, NumbersWiderThanTheirFieldsAreReportedInOneMessageAtOpen)
{
    const QString file = dir.filePath(QStringLiteral("kestrion.lio"));
    services.messages.Expect(platform::testing_support::MessageExpectation{
        "The file " + file +
            " holds values this editor cannot take as they are:\n"
            "Line 11, object 11 \"Far Door\", field 5: 500000 does not fit 16 bits, kept as -24288.\n"
            "Line 11, object 11 \"Far Door\", field 6: 70000 does not fit 16 bits, kept as 4464.",
        QStringLiteral("Propwright"), platform::MessageIcon::kExclamation});
    StartOnSampleWith("1,v25,11,\"Far Door\",500000,70000,64,16,0,-3,    0,0,64,16, 0,0,0,0, items,gate,0,0,0,0,0,0,"
                      "sounds,chime,1,0,sounds,chime,1,0\r\n");
    services.Verify();
    ShowActive(*frame);
    Select({"Doors", "Far Door"}, records::DoorLio::kTypeCode);
    EXPECT_EQ(Set()->FindById(11)->x, -24288);
    EXPECT_EQ(Set()->FindById(11)->y, 4464);
    EXPECT_TRUE(Tree().SelectItem(Node({"Doors", "North Gate"})));
    TypeKey(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(ReadFile(path).contains("\"Far Door\",-24288,4464,"));
}

} // namespace
} // namespace propwright

INSTANTIATE_TYPED_TEST_SUITE_P(Propwright, FileValueTest, propwright::PropwrightFileValues);
