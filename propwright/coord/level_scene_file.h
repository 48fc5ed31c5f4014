#pragma once
// The compiled level the coordinate editor shows: chosen once per document (by default the
// document's path with ".lvl", else through a file dialog) and read again from that file at
// every request, its archives looked up in the blob folder.
#include <QString>
#include <filesystem>
#include <memory>

#include "editorui/companion_file.h"

class LevelScene;
class QWidget;

namespace platform {
class Document;
}

class LevelSceneFile {
public:
    LevelSceneFile();
    ~LevelSceneFile();

    // The scene read afresh, or null after the message: the chooser was cancelled (the file is
    // then forgotten) or the file could not be read as a level (forgotten too, so the next
    // request asks again). Nothing else is touched either way.
    LevelScene* Request(const platform::Document& document, const std::filesystem::path& blobFolder, QWidget* owner);
    LevelScene* Get() const { return scene_.get(); }
    const CompanionFile& File() const { return file_; }
    // A new document: no scene, no file.
    void Forget();

private:
    CompanionFile file_;
    std::unique_ptr<LevelScene> scene_;
};
