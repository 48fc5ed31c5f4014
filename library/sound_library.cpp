/*
 * Finds a sound by archive and member name, creating it on first request and answering the held
 * one afterwards. The blob library keeps the keys and archives, and its item numbers index the
 * list of sounds here.
 */
#include "library/sound_library.h"

#include "library/record_line.h"
#include "platform/core/path_resolver.h"

#include <string>

namespace library {

Sound* SoundLibrary::Find(std::string_view baseFolder, std::string_view archive, std::string_view sound, int voices,
                          bool threeD)
{
    BlobLibrary::Slot slot;
    if (platform::EqualsNoCase(archive, "NOSOUND") || !blobs_.Locate(baseFolder, archive, sound, ".wav", slot))
        return nullptr;
    if (slot.item >= 0)
        return items_[slot.item].get();
    // Checked before anything is stored, so a missing member leaves no entry behind.
    if (!slot.archive->HasMember(slot.memberFile))
        return nullptr;
    items_.push_back(std::make_unique<Sound>(device_, slot.archive, slot.memberFile, voices, threeD));
    // Key and sound are added together, because a later lookup uses the key's item number as an
    // index into items_.
    blobs_.AddKey(slot);
    return items_.back().get();
}

Sound* SoundLibrary::FindByRef(std::string_view baseFolder, std::string_view ref, int voices, bool threeD)
{
    RecordLine line(ref);
    std::string archive, sound;
    ReadCsvField(archive, line);
    ReadCsvField(sound, line);
    return Find(baseFolder, archive, sound, voices, threeD);
}

} // namespace library
