// A skill file Knackworks refuses changes nothing, whichever way it was opened; a save it refuses loses nothing.
#include "editorui/testing/record_refused_open.h"
#include "knackworks/tests/knackworks_fixture.h"

namespace knackworks {
namespace {

class KnackworksOpening
    : public RecordEditorOpening<KnackworksTest, CKnackworksApp, library::SkillSet, library::SkillFileTraits> {
protected:
    QString WriteDocument()
    {
        const QString path = dir.filePath(QStringLiteral("kestrion.rpg"));
        return QFile::exists(path) ? path : CopySample();
    }
};

} // namespace
} // namespace knackworks

namespace platform::testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Knackworks, RefusedOpenTest, knackworks::KnackworksOpening);
INSTANTIATE_TYPED_TEST_SUITE_P(Knackworks, RefusedSaveTest, knackworks::KnackworksOpening);
} // namespace platform::testing_support
