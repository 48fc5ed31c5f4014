#pragma once
// Sounds named by (archive, member), each archive opened once and each sound loaded once and kept
// until the library goes, all on one device. Archive names are resolved under the base folder
// each Find is given; an archive keeps the folder it was first opened in.
#include "library/blob_library.h"
#include "library/sound.h"

#include <memory>
#include <string_view>
#include <vector>

namespace library {

class SoundDevice;

class SoundLibrary {
public:
    // The device must outlive the library.
    explicit SoundLibrary(SoundDevice* device) : device_(device) {}
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // The sound of member "<sound>.wav", or null: for the archive names "", "0", "NONE" and
    // "NOSOUND", names of more than 27 characters or holding a path, a missing member, or full
    // tables. A sound already held is answered whatever voices or 3-D switch are asked.
    Sound* Find(std::string_view baseFolder, std::string_view archive, std::string_view sound, int voices, bool threeD);
    // `ref` is "archive,sound" (the first two comma fields).
    Sound* FindByRef(std::string_view baseFolder, std::string_view ref, int voices, bool threeD);

    int ItemCount() const { return blobs_.ItemCount(); }
    int ArchiveCount() const { return blobs_.ArchiveCount(); }

private:
    // Declared first so that the sounds go before their archives.
    BlobLibrary blobs_;
    std::vector<std::unique_ptr<Sound>> items_;
    SoundDevice* device_;
};

} // namespace library
