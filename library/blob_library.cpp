#include "library/blob_library.h"

#include "platform/core/path_resolver.h"

namespace library {

namespace {

bool NamesNone(std::string_view archive)
{
    return archive.empty() || archive == "0" || platform::EqualsNoCase(archive, "NONE");
}

// A name that fits its field and names nothing outside the folder it is looked up in.
bool Usable(std::string_view name)
{
    return name.size() <= BlobLibrary::kMaxNameLength && platform::IsSafeMemberName(name);
}

} // namespace

int BlobLibrary::FindArchive(std::string_view name) const
{
    for (size_t i = 0; i < archives_.size(); ++i)
        if (platform::EqualsNoCase(archives_[i].name, name))
            return static_cast<int>(i);
    return -1;
}

bool BlobLibrary::Locate(std::string_view baseFolder, std::string_view archive, std::string_view member,
                         std::string_view extension, Slot& slot)
{
    slot = Slot{};
    // Only the archive name can stand for none; an empty member is looked up as it is.
    if (NamesNone(archive) || !Usable(archive) || (!member.empty() && !Usable(member)))
        return false;
    slot.member = std::string(member);
    slot.memberFile = slot.member + std::string(extension);

    int index = FindArchive(archive);
    if (index < 0) {
        if (ArchiveCount() >= kMaxArchives)
            return false;
        std::filesystem::path folder = platform::ResolvePath({}, baseFolder);
        archives_.push_back(
            {std::string(archive), std::make_unique<BlobArchive>((folder / std::string(archive)).string(), true)});
        index = ArchiveCount() - 1;
    }
    slot.archiveIndex = index;
    slot.archive = archives_[index].blob.get();

    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].archive == index && platform::EqualsNoCase(keys_[i].member, member)) {
            slot.item = static_cast<int>(i);
            return true;
        }
    }
    return ItemCount() < kMaxItems;
}

void BlobLibrary::AddKey(const Slot& slot)
{
    keys_.push_back({static_cast<uint8_t>(slot.archiveIndex), slot.member});
}

} // namespace library
