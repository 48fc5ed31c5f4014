// Every vehicle sheet turns its pages by keyboard.
#include "editorui/testing/sheet_keys.h"
#include "motorloft/tests/motorloft_fixture.h"

namespace motorloft {
namespace {

struct MotorloftSheets {
    class Fixture : public MotorloftTest {
    public:
        void StartOnEveryKind() { StartOnVehicles(); }
    };
};

} // namespace
} // namespace motorloft

INSTANTIATE_TYPED_TEST_SUITE_P(Motorloft, SheetKeysTest, motorloft::MotorloftSheets);
