#include "editor/model/object_defaults.h"

#include "editor/model/sprite_catalogue.h"
#include "library/message_sink.h"
#include "library/sprite.h"
#include "library/text_routines.h"
#include "platform/core/byte_reader.h"
#include "platform/core/c_locale.h"
#include "platform/core/path_resolver.h"
#include "platform/core/safe_save.h"

#include <system_error>
#include <vector>

void ObjectDefaults::Load(const std::filesystem::path& folder)
{
    for (const std::filesystem::path& path : platform::ListFiles(folder, "*.dft")) {
        std::string archive = path.filename().string();
        ReplaceFirst(archive, ".dft", ".blo");
        std::vector<uint8_t> bytes;
        std::string error;
        std::vector<ObjectDefaultEntry> entries;
        const bool read = platform::ReadWholeFile(path, bytes, ObjectDefaultsFile::kMaxFileBytes, &error);
        if (!read && error.empty())
            continue;
        if (!read || !ObjectDefaultsFile::Parse(bytes, entries, error)) {
            ReportMessage("The object defaults file %s is damaged and was not read: %s.", path.string().c_str(),
                          error.c_str());
            continue;
        }
        if (entries.empty())
            continue;
        ObjectDefaultsGroup group{archive, false, {}};
        const std::string prefix = archive == kFakeArchive ? std::string(",") : archive + ",";
        for (ObjectDefaultEntry& entry : entries) {
            const int index = catalogue_.FindObject(prefix + entry.member);
            const Sprite* sprite = index >= 0 ? catalogue_.ObjectSprite(static_cast<uint32_t>(index)) : nullptr;
            if (!sprite || static_cast<int>(entry.record.AnimationRow()) >= sprite->Header().rows)
                continue;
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
        if (!ready && !std::filesystem::is_directory(folder, ec) && !std::filesystem::create_directories(folder, ec)) {
            failures += platform::CFormat("The folder %s could not be created: %s.\n", folder.string().c_str(),
                                          ec.message().c_str());
            break;
        }
        ready = true;
        std::string name = group.archive;
        ReplaceFirst(name, ".blo", ".dft");
        if (!platform::IsSafeMemberName(name)) {
            failures +=
                platform::CFormat("The defaults of %s were not saved: not a file name.\n", group.archive.c_str());
            continue;
        }
        const std::vector<ObjectDefaultEntry> entries(group.entries.begin(), group.entries.end());
        const std::vector<uint8_t> bytes = ObjectDefaultsFile::Write(entries);
        std::string why;
        if (!platform::SafeSave(folder / name,
                                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why))
            failures += platform::CFormat("The defaults file %s was not saved: %s.\n", (folder / name).string().c_str(),
                                          why.c_str());
    }
    if (error)
        *error = failures;
    return failures.empty();
}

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
    for (ObjectDefaultsGroup& group : groups_)
        if (group.archive.starts_with(archive))
            return &group;
    return nullptr;
}

ObjectDefaultEntry* ObjectDefaults::FindEntry(ObjectDefaultsGroup& group, std::string_view member, uint32_t row)
{
    for (ObjectDefaultEntry& entry : group.entries)
        if (entry.member.starts_with(member) && entry.record.AnimationRow() == row)
            return &entry;
    return nullptr;
}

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
