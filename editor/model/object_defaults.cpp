/*
 * Holds the default records and flag grids of object sprites and carries them between ".dft" files
 * and the catalogue's numbering. Files know a sprite by archive and member name, callers by index:
 * Load turns names into indices, Split turns an index back into names. Find and Set then look for
 * the group and the entry in it, and go to AddEntry when one is missing. The catalogue must be
 * filled before Load, which drops what it cannot find there. Save writes only groups whose changed
 * mark is set.
 */
#include "editor/model/object_defaults.h"

#include "editor/model/sprite_catalogue.h"
#include "library/message_sink.h"
#include "library/sprite.h"
#include "library/text_routines.h"
#include "platform/core/byte_reader.h"
#include "platform/core/c_locale.h"
#include "platform/core/path_resolver.h"
#include "platform/core/safe_save.h"

#include <cctype>
#include <system_error>
#include <vector>

using namespace library;
using namespace levels;

namespace editor::model {

namespace {

// ".blo" to ".dft" and back as the file system matches names, ignoring case; each letter keeps
// its case, so that "O_PROPS.BLO" has "O_PROPS.DFT" and the round trip gives the name back.
std::string SwapExtension(std::string name, const char* from, const char* to)
{
    // The new letters overwrite the old in place, so both extensions need the same length; a name
    // without `from` comes back unchanged. "Props.Dft" becomes "Props.Blo": in the extension only
    // the D was a capital, so only its replacement is raised.
    if (const char* at = FindNoCase(name.c_str(), from)) {
        const auto start = static_cast<size_t>(at - name.c_str());
        for (size_t i = 0; to[i] && start + i < name.size(); ++i) {
            const auto was = static_cast<unsigned char>(name[start + i]);
            name[start + i] =
                std::isupper(was) ? static_cast<char>(std::toupper(static_cast<unsigned char>(to[i]))) : to[i];
        }
    }
    return name;
}

} // namespace

// Groups are added in front of those already held; nothing is cleared first.
void ObjectDefaults::Load(const std::filesystem::path& folder)
{
    for (const std::filesystem::path& path : platform::ListFiles(folder, "*.dft")) {
        const std::string archive = SwapExtension(path.filename().string(), ".dft", ".blo");
        std::vector<uint8_t> bytes;
        std::string error;
        std::vector<ObjectDefaultEntry> entries;
        // The magic first: a file without it is refused before the rest is read.
        const bool read =
            platform::ReadFileAfterHead(path, bytes, ObjectDefaultsFile::kMaxFileBytes, ObjectDefaultsFile::kMagicBytes,
                                        ObjectDefaultsFile::NeededBytes, &error);
        // A failed read without an error text is passed over silently; one with a text is reported
        // below without being parsed.
        if (!read && error.empty())
            continue;
        if (!read || !ObjectDefaultsFile::Parse(bytes, entries, error)) {
            ReportMessage("%s", DamagedFileText("object defaults", path.string(), error).c_str());
            continue;
        }
        if (entries.empty())
            continue;
        ObjectDefaultsGroup group{archive, false, {}};
        // Catalogue names read "archive,member", with nothing before the comma for a sprite
        // without an archive: member "Chair" of the fake archive is looked up as ",Chair".
        const std::string prefix = archive == kFakeArchive ? std::string(",") : archive + ",";
        for (ObjectDefaultEntry& entry : entries) {
            const int index = catalogue_.FindObject(prefix + entry.member);
            const Sprite* sprite = index >= 0 ? catalogue_.ObjectSprite(static_cast<uint32_t>(index)) : nullptr;
            if (!sprite || static_cast<int>(entry.record.AnimationRow()) >= sprite->Header().rows)
                continue;
            // The member name decides which sprite is meant; the index stored in the file is
            // overwritten.
            entry.record.SetSpriteIndex(static_cast<uint32_t>(index));
            // File order is kept, so that writing the group again gives the same file.
            group.entries.push_back(std::move(entry));
        }
        groups_.push_front(std::move(group));
    }
}

bool ObjectDefaults::Save(const std::filesystem::path& folder, std::string* error) const
{
    std::string failures;
    std::error_code ec;
    bool ready = false;
    for (const ObjectDefaultsGroup& group : groups_) {
        if (!group.changed || group.entries.empty())
            continue;
        // The folder is made only once a group needs writing. is_directory is asked first because
        // create_directories also answers false for a folder that exists. Without a folder no
        // group can be written, so the loop ends.
        if (!ready && !std::filesystem::is_directory(folder, ec) && !std::filesystem::create_directories(folder, ec)) {
            failures += platform::CFormat("The folder %s could not be created: %s.\n", folder.string().c_str(),
                                          ec.message().c_str());
            break;
        }
        ready = true;
        const std::string name = SwapExtension(group.archive, ".blo", ".dft");
        if (!platform::IsSafeMemberName(name)) {
            failures +=
                platform::CFormat("The defaults of %s were not saved: not a file name.\n", group.archive.c_str());
            continue;
        }
        // Write takes a span, which needs contiguous entries, while the group holds a list.
        const std::vector<ObjectDefaultEntry> entries(group.entries.begin(), group.entries.end());
        const std::vector<uint8_t> bytes = ObjectDefaultsFile::Write(entries);
        // A file of the name in another letter case is the same file.
        const std::filesystem::path target = platform::ResolvePath(folder, name);
        std::string why;
        if (!platform::SafeSave(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                &why))
            failures +=
                platform::CFormat("The defaults file %s was not saved: %s.\n", target.string().c_str(), why.c_str());
    }
    if (error)
        *error = failures;
    return failures.empty();
}

// "A.blo,Chair" gives "A.blo" and "Chair", ",Chair" gives the fake archive and "Chair", and a name
// without a comma is all archive with an empty member. The archive is not empty on success, which
// matters to FindGroup, where an empty one would match the first group.
bool ObjectDefaults::Split(uint32_t spriteIndex, std::string& archive, std::string& member) const
{
    const std::string& name = catalogue_.ObjectName(spriteIndex);
    if (name.empty())
        return false;
    const size_t comma = name.find(',');
    archive = comma == 0 ? std::string(kFakeArchive) : name.substr(0, comma);
    member = comma == std::string::npos ? std::string() : name.substr(comma + 1);
    return true;
}

ObjectDefaultsGroup* ObjectDefaults::FindGroup(std::string_view archive)
{
    // The group's name may come from its file's name, in another letter case.
    for (ObjectDefaultsGroup& group : groups_)
        if (group.archive.size() >= archive.size() &&
            platform::EqualsNoCase(std::string_view(group.archive).substr(0, archive.size()), archive))
            return &group;
    return nullptr;
}

// The member is compared as a prefix and in exact case; the match nearest the front wins.
ObjectDefaultEntry* ObjectDefaults::FindEntry(ObjectDefaultsGroup& group, std::string_view member, uint32_t row)
{
    for (ObjectDefaultEntry& entry : group.entries)
        if (entry.member.starts_with(member) && entry.record.AnimationRow() == row)
            return &entry;
    return nullptr;
}

// A new group starts out changed whatever `markChanged` says; the flag only matters for a group
// that exists. The returned entry stays at its address as others are added, since both containers
// are lists.
ObjectDefaultEntry& ObjectDefaults::AddEntry(const std::string& archive, ObjectDefaultEntry entry, bool markChanged)
{
    ObjectDefaultsGroup* group = FindGroup(archive);
    if (!group) {
        groups_.push_front(ObjectDefaultsGroup{archive, true, {}});
        group = &groups_.front();
    }
    if (markChanged)
        group->changed = true;
    group->entries.push_front(std::move(entry));
    return group->entries.front();
}

ObjectDefaultEntry* ObjectDefaults::Find(uint32_t spriteIndex, uint32_t row, bool create)
{
    std::string archive, member;
    if (!Split(spriteIndex, archive, member))
        return nullptr;
    if (ObjectDefaultsGroup* group = FindGroup(archive))
        if (ObjectDefaultEntry* entry = FindEntry(*group, member, row))
            return entry;
    if (!create)
        return nullptr;
    // In a group that is not marked, Save passes the new entry over until Set or MarkChanged marks
    // the group.
    ObjectDefaultEntry entry;
    entry.member = member;
    entry.record.SetSpriteIndex(spriteIndex);
    entry.record.SetAnimationRow(row);
    entry.record.SetDrawLayer(kDefaultLayer);
    return &AddEntry(archive, std::move(entry), false);
}

void ObjectDefaults::Set(const LevelObjectRecord& record)
{
    std::string archive, member;
    if (!Split(record.SpriteIndex(), archive, member))
        return;
    if (ObjectDefaultsGroup* group = FindGroup(archive))
        if (ObjectDefaultEntry* entry = FindEntry(*group, member, record.AnimationRow())) {
            // Only the record is replaced; the entry's flag grid stays as it was.
            entry->record = record;
            group->changed = true;
            return;
        }
    ObjectDefaultEntry entry;
    entry.member = member;
    entry.record = record;
    AddEntry(archive, std::move(entry), true);
}

void ObjectDefaults::MarkChanged(uint32_t spriteIndex)
{
    std::string archive, member;
    if (!Split(spriteIndex, archive, member))
        return;
    if (ObjectDefaultsGroup* group = FindGroup(archive))
        group->changed = true;
}

} // namespace editor::model
