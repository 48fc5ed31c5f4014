// An item file Gearsmith refuses changes nothing, whichever way it was opened; a save it refuses loses nothing.
#include "editorui/testing/record_refused_open.h"
#include "gearsmith/tests/gearsmith_fixture.h"

namespace gearsmith {
namespace {

class GearsmithOpening
    : public RecordEditorOpening<GearsmithTest, CGearsmithApp, library::ItemSet, library::ItemFileTraits> {
protected:
    QString WriteDocument() { return CopyFixture(QStringLiteral("items.itm")); }
};

} // namespace
} // namespace gearsmith

namespace platform::testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Gearsmith, RefusedOpenTest, gearsmith::GearsmithOpening);
INSTANTIATE_TYPED_TEST_SUITE_P(Gearsmith, RefusedSaveTest, gearsmith::GearsmithOpening);
} // namespace platform::testing_support
