// Every level object sheet turns its pages by keyboard.
#include "editorui/testing/sheet_keys.h"
#include "propwright/tests/propwright_fixture.h"

namespace propwright {
namespace {

struct PropwrightSheets {
    class Fixture : public PropwrightTest {
    public:
        void StartOnEveryKind() { StartOnSample(); }
    };
};

} // namespace
} // namespace propwright

INSTANTIATE_TYPED_TEST_SUITE_P(Propwright, SheetKeysTest, propwright::PropwrightSheets);
