// Values of the skill file beyond what Knackworks' form takes never trap the user.
#include <QFile>

#include "editorui/testing/record_file_values.h"
#include "knackworks/tests/knackworks_fixture.h"
#include "platform/ui/dialogs/data_exchange.h"

namespace knackworks {
namespace {

struct KnackworksFileValues {
    class Fixture : public KnackworksTest {
    public:
        bool OpenFile(const QString& path)
        {
            for (const QString& ext : {QStringLiteral(".itm"), QStringLiteral(".veh")}) {
                QFile::copy(Sample("kestrion" + ext), dir.filePath("kestrion" + ext));
            }
            return Start(path);
        }
        CKnackworksDoc* Document() const { return Doc(); }
    };

    static QString SamplePath() { return QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.rpg"); }
    static QString FileName() { return QStringLiteral("kestrion.rpg"); }
    using Set = library::SkillSet;
    static void Opened(Set& set)
    {
        for (int i = 0; i < set.Count(); ++i) {
            SkillTree::Tidy(*set.At(i));
        }
    }
    static std::vector<FileValueCase> Cases()
    {
        const QStringList gunnery = {"Combat", "000002 Gunnery"};
        const QStringList driving = {"Piloting", "000001 Driving"};
        return {
            {gunnery, "", SkillForm::kPrice, "v6,2,150,", "v6,2,20000000,", "20000000", driving, "20000001",
             platform::DataExchange::IntRangeMessage(-1000000, 10000000)},
            // A reset choice the picker does not list shows no line and stays as it was.
            {gunnery, "", SkillForm::kResetSkills, "v6,2,150,-1,0,", "v6,2,150,-1,9,", "", driving},
            // Numbers wider than their fields: each said in the one message of the open, and kept cut.
            {gunnery, "", SkillForm::kQuantity, "v6,2,150,-1,0,  0,0,0,", "v6,2,3000000000,70000,0,  0,0,70000,",
             "4464", driving, "32768", platform::DataExchange::IntRangeMessage(-32768, 32767),
             "The file %1 holds values this editor cannot take as they are:\n"
             "Line 2, skill 2 \"Gunnery\", field 3: 3000000000 does not fit 32 bits, kept as -1294967296.\n"
             "Line 2, skill 2 \"Gunnery\", field 4: 70000 does not fit 16 bits, kept as 4464.\n"
             "Line 2, skill 2 \"Gunnery\", field 8: 70000 does not fit 16 bits, kept as 4464."},
        };
    }
};

} // namespace
} // namespace knackworks

INSTANTIATE_TYPED_TEST_SUITE_P(Knackworks, FileValueTest, knackworks::KnackworksFileValues);
