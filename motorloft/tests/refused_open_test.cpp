// A vehicle file Motorloft refuses changes nothing, whichever way it was opened; a save it refuses loses nothing.
#include "editorui/testing/record_refused_open.h"
#include "motorloft/tests/motorloft_fixture.h"

namespace motorloft {
namespace {

class MotorloftOpening
    : public RecordEditorOpening<MotorloftTest, CMotorloftApp, vehicles::VehicleSet, vehicles::VehicleFileTraits> {
protected:
    QString WriteDocument()
    {
        CopyFixture(QStringLiteral("vehicles.itm"));
        CopyFixture(QStringLiteral("vehicles.rpg"));
        return CopyFixture(QStringLiteral("vehicles.veh"));
    }
};

} // namespace
} // namespace motorloft

namespace platform::testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Motorloft, RefusedOpenTest, motorloft::MotorloftOpening);
INSTANTIATE_TYPED_TEST_SUITE_P(Motorloft, RefusedSaveTest, motorloft::MotorloftOpening);
} // namespace platform::testing_support
