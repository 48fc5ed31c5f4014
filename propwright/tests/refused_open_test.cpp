// A level object file Propwright refuses changes nothing, whichever way it was opened; a save it refuses loses nothing.
#include "editorui/testing/record_refused_open.h"
#include "propwright/tests/propwright_fixture.h"

namespace propwright {
namespace {

class PropwrightOpening : public RecordEditorOpening<PropwrightTest, CPropwrightApp, propwright::records::LioSet,
                                                     propwright::records::LioFileTraits> {
protected:
    QString WriteDocument() { return CopyBesideCompanions(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.lio")); }
};

} // namespace
} // namespace propwright

namespace platform::testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Propwright, RefusedOpenTest, propwright::PropwrightOpening);
INSTANTIATE_TYPED_TEST_SUITE_P(Propwright, RefusedSaveTest, propwright::PropwrightOpening);
} // namespace platform::testing_support
