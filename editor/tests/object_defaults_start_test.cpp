// The object defaults are read from the working folder's "defaults" folder at start-up and
// the changed ones written back when the program ends.
#include <gtest/gtest.h>

#include <QFile>

#include "editor/model/object_defaults.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor_fixture.h"
#include "platform/ui/services/file_path.h"

using namespace levels;
using namespace editor::model;

namespace editor {
namespace {

class ObjectDefaultsStartTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        BlobImage props;
        props.Add("tree.cfs", FixtureSprite(16, 16, 2, 1, "tree", "", 2));
        props.Save(platform::EncodeFileName(dir.path() + QStringLiteral("/o_props.blo")));
    }
};

TEST_F(ObjectDefaultsStartTest, ChangedDefaultsAreWrittenAtExitAndReadAtTheNextStart)
{
    Start();
    ASSERT_EQ(Frame()->Catalogue()->ObjectCount(), 1);
    EXPECT_EQ(Frame()->Defaults()->Find(0, 1, false), nullptr);
    LevelObjectRecord record;
    record.SetSpriteIndex(0);
    record.SetAnimationRow(1);
    record.SetDrawLayer(6);
    Frame()->Defaults()->Set(record);
    Stop();
    EXPECT_TRUE(QFile::exists(Path("defaults/o_props.dft")));

    Start();
    const ObjectDefaultEntry* entry = Frame()->Defaults()->Find(0, 1, false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->record.DrawLayer(), 6u);
}

} // namespace
} // namespace editor
