/*
 * Loads sprites from archives into fixed-size object and floor tables and looks them up by index
 * or name. Catalogued entries grow from index 0 up, while names without a sprite are kept from the
 * top down; the count and the lowest kept index bound the free space between them, and neither
 * side may cross the other. The working folder is read on construction, further folders are
 * appended by AddFolder, and earlier indexes never change. Sorting by draw order reaches the
 * object sprites through one shared pointer, which must be set first.
 */
#include "editor/model/sprite_catalogue.h"

#include "levels/draw_level_objects.h"
#include "levels/level_object_record.h"
#include "library/blob_archive.h"
#include "library/message_sink.h"
#include "library/sprite.h"
#include "library/text_routines.h"
#include "platform/core/path_resolver.h"

#include <algorithm>

using namespace library;
using namespace levels;

namespace editor::model {

namespace {

const std::string kNoName;
// Not owned: the catalogue must outlive the sorting or be replaced here before it goes.
const SpriteCatalogue* g_drawOrderCatalogue = nullptr;

// Cuts the joined name at 63 characters; an archive name of 31 leaves 31 for the member after the
// comma.
std::string NameFor(std::string_view archive, std::string_view member)
{
    std::string name;
    name.reserve(archive.size() + 1 + member.size());
    name.append(archive).append(",").append(member);
    return name.substr(0, SpriteCatalogue::kMaxNameLength);
}

} // namespace

SpriteCatalogue::SpriteCatalogue(const std::filesystem::path& folder)
    : folder_(folder)
    , objectSprites_(kObjectCapacity, nullptr)
    , objectNames_(kObjectCapacity)
    , floorSprites_(kFloorCapacity, nullptr)
    , floorNames_(kFloorCapacity)
{
    // The last object index stays without a sprite: an object whose sprite has no name keeps
    // it, and the 13-bit sprite index could not hold the count of a full table.
    folders_.push_back(folder);
    // The limit is objectKept_, still 8191 here, so catalogued objects end at index 8190 at the
    // latest.
    objectCount_ = AddArchives(folder, "o_", true, objectSprites_, objectNames_, 0, objectKept_);
    floorCount_ = AddArchives(folder, "f_", true, floorSprites_, floorNames_, 0, floorKept_);
    objectTable_ = SpriteTable(objectSprites_);
}

SpriteCatalogue::~SpriteCatalogue()
{
    FreeSprites();
}

void SpriteCatalogue::AddFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    // Compares the folders themselves rather than their spelling, so another path to a known
    // folder is recognised. A failed comparison counts as a different folder.
    for (const std::filesystem::path& known : folders_)
        if (std::filesystem::equivalent(known, folder, ec))
            return;
    if (!std::filesystem::is_directory(folder, ec))
        return;
    // Recorded only once it is known to be a directory, so a folder missing now can be added
    // later.
    folders_.push_back(folder);
    // Passing the lowest kept index as the limit stops new sprites from overwriting kept names.
    objectCount_ = AddArchives(folder, "o_", false, objectSprites_, objectNames_, objectCount_, objectKept_);
    floorCount_ = AddArchives(folder, "f_", false, floorSprites_, floorNames_, floorCount_, floorKept_);
}

int SpriteCatalogue::AddArchives(const std::filesystem::path& folder, std::string_view prefix, bool defaultFirst,
                                 std::span<Sprite*> sprites, std::span<std::string> names, int count, int limit)
{
    limit = std::min<int>({limit, static_cast<int>(sprites.size()), static_cast<int>(names.size())});
    // An archive is catalogued from the first folder that has it, its name compared ignoring case.
    auto firstOfItsName = [this](const std::string& archive) {
        if (std::ranges::any_of(archives_,
                                [&](const std::string& known) { return platform::EqualsNoCase(known, archive); }))
            return false;
        archives_.push_back(archive);
        return true;
    };
    // Makes the message appear once per call, however many sprites are left over.
    bool full = false;
    auto add = [&](BlobArchive& archive, std::string_view member, std::string name) {
        if (count >= limit) {
            if (!full)
                ReportMessage("Too many sprites: %s and the sprites after it are not catalogued.", name.c_str());
            full = true;
            return;
        }
        // The table owns the sprite until FreeSprites deletes it.
        sprites[static_cast<size_t>(count)] = new Sprite(&archive, member, true);
        names[static_cast<size_t>(count)] = std::move(name);
        ++count;
    };

    const std::string defaultName = std::string(prefix) + "default.blo";
    std::filesystem::path found;
    // Done before the listing so that the default sprite gets index 0, as the constructor passes a
    // count of 0. Only default.cfs is taken from this archive.
    if (defaultFirst && platform::FindFile(folder, defaultName, &found)) {
        firstOfItsName(defaultName);
        BlobArchive archive(found.string(), true);
        add(archive, "default.cfs", NameFor(defaultName, "default.cfs"));
    }

    for (const std::filesystem::path& path : platform::ListFiles(folder, std::string(prefix) + "*.blo")) {
        const std::string archiveName = path.filename().string();
        // firstOfItsName comes last because it records the name: an archive passed over for its
        // length must not be entered as catalogued.
        if ((defaultFirst && platform::EqualsNoCase(archiveName, defaultName)) ||
            archiveName.size() > kMaxArchiveNameLength || !firstOfItsName(archiveName))
            continue;
        BlobArchive archive(path.string(), true);
        for (const BlobEntry& entry : archive.Entries())
            if (FindNoCase(entry.name.c_str(), ".cfs"))
                add(archive, entry.name, NameFor(archiveName, entry.name));
    }
    return count;
}

int SpriteCatalogue::KeepMissingObject(std::string_view name)
{
    return KeepMissing(name, objectNames_, objectCount_, objectKept_);
}

int SpriteCatalogue::KeepMissingFloor(std::string_view name)
{
    return KeepMissing(name, floorNames_, floorCount_, floorKept_);
}

// Looks through the names already kept, then takes the index just below them. In a fresh object
// table the first missing name gets 8190 and the next new one 8189.
int SpriteCatalogue::KeepMissing(std::string_view name, std::span<std::string> names, int count, int& kept)
{
    if (name.empty())
        return -1;
    const int end = static_cast<int>(names.size());
    for (int i = kept; i < end; ++i)
        if (names[static_cast<size_t>(i)] == name)
            return i;
    // The kept names have come down to the catalogued entries, so no index is free.
    if (kept <= count)
        return -1;
    names[static_cast<size_t>(--kept)] = std::string(name.substr(0, kMaxNameLength));
    return kept;
}

// Each pass covers the whole catalogue before the next starts, so a full name at a high index wins
// over an info text at a low one. Kept names lie past the count and are not found.
int SpriteCatalogue::Find(std::string_view name, std::span<Sprite* const> sprites, std::span<const std::string> names,
                          int count)
{
    for (int i = 0; i < count; ++i)
        if (platform::EqualsNoCase(names[i], name))
            return i;
    for (int i = 0; i < count; ++i)
        if (sprites[i] && platform::EqualsNoCase(sprites[i]->Header().Info(), name))
            return i;
    if (name.find(',') != std::string_view::npos)
        return -1;
    // A bare member name finds that member in whichever archive holds it.
    const std::string pattern = ".blo," + std::string(name);
    // With the archive ending and comma in the pattern, "a.cfs" finds "o_rocks.blo,a.cfs" but not
    // a member called "lava.cfs".
    for (int i = 0; i < count; ++i)
        if (FindNoCase(names[i].c_str(), pattern.c_str()))
            return i;
    return -1;
}

int SpriteCatalogue::FindObject(std::string_view name) const
{
    return Find(name, objectSprites_, objectNames_, objectCount_);
}

int SpriteCatalogue::FindFloor(std::string_view name) const
{
    return Find(name, floorSprites_, floorNames_, floorCount_);
}

// Clearing each pointer lets the destructor run this again after an explicit call, and makes
// lookups by index answer null.
void SpriteCatalogue::FreeSprites()
{
    for (auto* table : {&objectSprites_, &floorSprites_})
        for (Sprite*& sprite : *table) {
            delete sprite;
            sprite = nullptr;
        }
}

const std::string& SpriteCatalogue::ObjectName(uint32_t index) const
{
    // Returns a reference, so an index past the table needs a string that outlives the call.
    return index < objectNames_.size() ? objectNames_[index] : kNoName;
}

const std::string& SpriteCatalogue::FloorName(uint32_t index) const
{
    return index < floorNames_.size() ? floorNames_[index] : kNoName;
}

void SetDrawOrderCatalogue(const SpriteCatalogue* catalogue)
{
    g_drawOrderCatalogue = catalogue;
}

// The callback receives only the two records, so the sprites come from the shared catalogue
// pointer; while that is null, an empty table stands in. Both pointers must point to
// LevelObjectRecord objects, since the casts are unchecked.
int CompareDrawOrder(void* a, void* b)
{
    static const SpriteTable kNoSprites;
    return DrawOrder(*static_cast<const LevelObjectRecord*>(a), *static_cast<const LevelObjectRecord*>(b),
                     g_drawOrderCatalogue ? g_drawOrderCatalogue->ObjectTable() : kNoSprites,
                     MissingSpriteOrder::kUnordered);
}

} // namespace editor::model
