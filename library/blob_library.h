#pragma once
// The archives and item keys that the sprite and sound libraries share: archives are opened once
// per name, items are keyed by (archive, member) with letter case ignored, and both tables are
// bounded. The libraries keep the items themselves, in the order of the keys.
#include "library/blob_archive.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace library {

class BlobLibrary {
public:
    static constexpr int kMaxItems = 2048;
    static constexpr int kMaxArchives = 256;
    // Archive and member names are kept in fields of 28 characters.
    static constexpr size_t kMaxNameLength = 27;

    // Where a lookup stands: the index of the held item, or the archive and the member file to
    // load a new one from.
    struct Slot {
        int item = -1;
        int archiveIndex = -1;
        BlobArchive* archive = nullptr;
        std::string member;
        std::string memberFile;
    };

    BlobLibrary() = default;
    BlobLibrary(const BlobLibrary&) = delete;
    BlobLibrary& operator=(const BlobLibrary&) = delete;

    // False for a name that stands for none ("", "0", "NONE"), a name too long or holding a path,
    // an archive beyond the table, or a new item when the item table is full. Otherwise opens the
    // archive on first use (under `baseFolder`, loose files allowed; it stays held even when it
    // cannot be opened) and fills `slot`; `extension` makes the member file name.
    bool Locate(std::string_view baseFolder, std::string_view archive, std::string_view member,
                std::string_view extension, Slot& slot);
    // Keys the item just loaded for `slot`; its index is the item count before the call.
    void AddKey(const Slot& slot);

    int ItemCount() const { return static_cast<int>(keys_.size()); }
    int ArchiveCount() const { return static_cast<int>(archives_.size()); }

private:
    struct Key {
        uint8_t archive;
        std::string member;
    };
    struct Archive {
        std::string name;
        std::unique_ptr<BlobArchive> blob;
    };

    int FindArchive(std::string_view name) const;

    std::vector<Archive> archives_;
    std::vector<Key> keys_;
};

} // namespace library
