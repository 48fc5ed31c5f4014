// Every item sheet turns its pages by keyboard.
#include "editorui/testing/sheet_keys.h"
#include "gearsmith/tests/gearsmith_fixture.h"

namespace gearsmith {
namespace {

struct GearsmithSheets {
    class Fixture : public GearsmithTest {
    public:
        void StartOnEveryKind()
        {
            itemsPath = CopyFixture(QStringLiteral("items.itm"));
            WriteCompanions(itemsPath);
            ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, itemsPath}));
        }
    };
};

} // namespace
} // namespace gearsmith

INSTANTIATE_TYPED_TEST_SUITE_P(Gearsmith, SheetKeysTest, gearsmith::GearsmithSheets);
