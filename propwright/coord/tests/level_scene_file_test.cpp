/*
 * Checks which level file is read for a document and what is remembered after a success, a
 * cancelled choice and a damaged file. Choosers and messages are queued beforehand through
 * services, so a request with nothing queued is one that must not ask. Within a test the requests
 * go through one LevelSceneFile, and each starts from what the last one left behind.
 */
#include <QDir>

// Qt's keyword macro would rename the palette cache's table of slots.
#undef slots
#include "levels/level_scene.h"
#include "levels/tests/small_level.h"
#include "platform/core/tests/test_dir.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/document.h"
#include "platform/ui/file_path.h"
#include "propwright/coord/level_scene_file.h"

namespace {

using platform::testing_support::TempDir;
using namespace small_level;

// Saves nothing; the tests need only the document's path and title.
class PlainDoc : public platform::Document {
public:
    bool OnSaveDocument(const QString&) override { return true; }
};

class LevelSceneFileTest : public platform::testing_support::UiTest {
protected:
    void SetUp() override
    {
        WriteArchives(dir.path() / "blobs");
        // Not named after the document, so with no objects.lvl in the folder the first request has
        // to ask.
        good = WriteLevel(dir.path(), Level(4, 4), "chosen.lvl");
        const std::string bytes = platform::testing_support::ReadAll(good);
        // The first half of a good level: the file is there, but does not load.
        damaged = dir.Write("damaged.lvl", bytes.substr(0, bytes.size() / 2));
        doc.SetPathName(platform::FromFilePath(dir.path() / "objects.lio"), false);
        doc.SetTitle("objects.lio");
    }

    static QString Q(const std::filesystem::path& p) { return platform::FromFilePath(p); }

    // Declared first and so destroyed last, after the scene in file that was read from it.
    TempDir dir;
    std::filesystem::path good, damaged;
    PlainDoc doc;
    LevelSceneFile file;
};

// Both texts must match those in LevelKind word for word.
const QString kPick = "You have to pick a level file to be able to visually edit the objects location.";
const QString kFail = "We couldn't load the level file for some unknown reason.";

} // namespace

TEST_F(LevelSceneFileTest, TheDocumentsLevelIsTakenWhenItExistsElseTheUserChooses)
{
    services.fileDialogs.ExpectOpen(Q(good));
    LevelScene* scene = file.Request(doc, dir.path() / "blobs", nullptr);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->FloorSprite(0), nullptr) << "archives from the blob folder";
    // The chosen file is read again at the next request, without asking.
    EXPECT_NE(file.Request(doc, dir.path() / "blobs", nullptr), nullptr);
    EXPECT_EQ(file.File().Path(), Q(good));

    // A new document with a level beside it.
    file.Forget();
    // The default path for objects.lio, so no chooser is queued for the next request.
    std::filesystem::copy_file(good, dir.path() / "objects.lvl");
    EXPECT_NE(file.Request(doc, dir.path() / "blobs", nullptr), nullptr);
    EXPECT_EQ(file.File().Path(), Q(dir.path() / "objects.lvl"));
}

TEST_F(LevelSceneFileTest, ACancelledChoiceOrADamagedLevelGivesNoSceneAndAsksAgainNextTime)
{
    services.fileDialogs.ExpectOpen(std::nullopt);
    services.messages.Expect({kPick, std::nullopt, platform::MessageIcon::kStop});
    EXPECT_EQ(file.Request(doc, dir.path() / "blobs", nullptr), nullptr);
    EXPECT_FALSE(file.File().IsChosen());

    // The cancelled choice left no path, so the chooser comes up again, and once more after the
    // damaged file.
    services.fileDialogs.ExpectOpen(Q(damaged));
    services.messages.Expect({kFail, std::nullopt, platform::MessageIcon::kStop});
    EXPECT_EQ(file.Request(doc, dir.path() / "blobs", nullptr), nullptr);
    EXPECT_EQ(file.Get(), nullptr);
    EXPECT_FALSE(file.File().IsChosen());

    services.fileDialogs.ExpectOpen(Q(good));
    EXPECT_NE(file.Request(doc, dir.path() / "blobs", nullptr), nullptr);
}
