/*
 * Turns a document into a loaded level: file_ settles which file to read and remembers it, and
 * scene_ holds what the last successful request read from it.
 */
#include "propwright/coord/level_scene_file.h"

#include "levels/level_scene.h"
#include "platform/ui/file_path.h"

namespace {

CompanionFileKind LevelKind()
{
    CompanionFileKind kind;
    kind.extension = QStringLiteral(".lvl");
    kind.filter = QStringLiteral("Level Files (*.lvl)|*.lvl||");
    kind.dialogTitle = QStringLiteral("Select the level file (.lvl) to open");
    kind.pickMessage =
        QStringLiteral("You have to pick a level file to be able to visually edit the objects location.");
    kind.failMessage = QStringLiteral("We couldn't load the level file for some unknown reason.");
    return kind;
}

} // namespace

LevelSceneFile::LevelSceneFile() : file_(LevelKind())
{
}

// Defined here, where LevelScene is a complete type, as unique_ptr needs that to delete it.
LevelSceneFile::~LevelSceneFile() = default;

LevelScene* LevelSceneFile::Request(const platform::Document& document, const std::filesystem::path& blobFolder,
                                    QWidget* owner)
{
    // The old scene goes first, so a pointer from an earlier request is dead from here on, even
    // when this request fails.
    scene_.reset();
    if (!file_.Locate(document, owner)) {
        file_.Forget();
        return nullptr;
    }
    auto scene = std::make_unique<LevelScene>(platform::ToFilePath(file_.Path()), blobFolder);
    if (!scene->Loaded()) {
        file_.ReportFailure(owner);
        file_.Forget();
        return nullptr;
    }
    // Kept only once loaded, so Get gives null after a failed request.
    scene_ = std::move(scene);
    return scene_.get();
}

void LevelSceneFile::Forget()
{
    scene_.reset();
    file_.Forget();
}
