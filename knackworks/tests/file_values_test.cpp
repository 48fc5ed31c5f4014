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
        return {
            {{"Combat", "000002 Gunnery"},
             "",
             SkillForm::kPrice,
             "v6,2,150,",
             "v6,2,20000000,",
             "20000000",
             {"Piloting", "000001 Driving"},
             "20000001",
             platform::DataExchange::IntRangeMessage(-1000000, 10000000)},
        };
    }
};

} // namespace
} // namespace knackworks

INSTANTIATE_TYPED_TEST_SUITE_P(Knackworks, FileValueTest, knackworks::KnackworksFileValues);
