#pragma once
// A record's reference to a sound in a blob archive.
#include "library/record_line.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace library {

class SoundRef {
public:
    static constexpr size_t kNameWidth = 24;

    std::string blobName;     // archive without extension; empty = none
    std::string soundName;    // member inside the archive
    int16_t simultaneous = 0; // how many may play at once
    int16_t spare = 0;        // kept as read, always written as 0

    bool operator==(const SoundRef&) const = default;
};

void ReadSoundRef(SoundRef& ref, RecordLine& line);
// Lines older than version 3 held the sound's number where its member name now stands: the name
// becomes "wav" and the number in five digits.
void NameNumberedSound(SoundRef& ref);

// "%s,%s,%d,%d": names, simultaneous, 0.
std::string FormatSoundRef(const SoundRef& ref);
void AppendSoundRef(std::string& out, const SoundRef& ref);

} // namespace library
