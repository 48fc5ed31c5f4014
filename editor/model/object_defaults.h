#pragma once
// The defaults of the object sprites, per animation row: the record a newly placed object
// starts from and the flag grid it stamps around itself. Kept by blob archive, newest group
// first, read from and written to one ".dft" file per archive in the "defaults" folder.
#include "editor/model/object_defaults_file.h"

#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <string_view>

namespace editor::model {

class SpriteCatalogue;

struct ObjectDefaultsGroup {
    std::string archive;
    // Only changed groups are written.
    bool changed = false;
    // Newest first.
    std::list<ObjectDefaultEntry> entries;
};

class ObjectDefaults {
public:
    // Sprites without an archive keep their defaults under this name.
    static constexpr std::string_view kFakeArchive = "FakeBloFile.blo";
    static constexpr int kDefaultLayer = 4;

    // The catalogue names the sprites; it is borrowed and must outlive the store.
    explicit ObjectDefaults(const SpriteCatalogue& catalogue) : catalogue_(catalogue) {}

    // Reads every "*.dft" of `folder`. Records of sprites the catalogue no longer has, or of a
    // row the sprite no longer has, are dropped. A file that does not begin with the magic is
    // reported through the message sink and passed over.
    void Load(const std::filesystem::path& folder);
    // Writes every changed group that has entries, each to its archive's name with ".dft" for
    // ".blo", creating the folder when needed. False, with every failure in `error`, when a
    // file was not written; a file that failed keeps its old contents.
    bool Save(const std::filesystem::path& folder, std::string* error = nullptr) const;

    // The entry of a sprite and row, or null. With `create`, a missing entry is made (draw
    // layer 4, everything else zero but the sprite and row) at the front of its group; a new
    // group is marked changed, an existing group's mark stays.
    ObjectDefaultEntry* Find(uint32_t spriteIndex, uint32_t row, bool create);
    // Stores a copy of the record as the default of its sprite and row; its group is changed.
    void Set(const levels::LevelObjectRecord& record);
    // The flag grid editors call this after changing a grid they found.
    void MarkChanged(uint32_t spriteIndex);

    const std::list<ObjectDefaultsGroup>& Groups() const { return groups_; }

private:
    // The archive and member of a catalogued sprite; false for an index without a name.
    bool Split(uint32_t spriteIndex, std::string& archive, std::string& member) const;
    ObjectDefaultsGroup* FindGroup(std::string_view archive);
    static ObjectDefaultEntry* FindEntry(ObjectDefaultsGroup& group, std::string_view member, uint32_t row);
    // The entry made in front of the group of `archive`, a new changed group when there is none.
    ObjectDefaultEntry& AddEntry(const std::string& archive, ObjectDefaultEntry entry, bool markChanged);

    const SpriteCatalogue& catalogue_;
    std::list<ObjectDefaultsGroup> groups_;
};

} // namespace editor::model
