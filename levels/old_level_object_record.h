#pragma once
// The 14-byte object record of map and level files older than version 3, and its upgrade.
#include "levels/level_object_record.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace levels {

class OldLevelObjectRecord {
public:
    static constexpr size_t kSize = 14;

    // int16 x, int16 y, the sprite word and the timing word of the current record, the palette
    // offset, and a byte whose bits 0-6 are the shading level.
    std::array<uint8_t, kSize> bytes{};
};

static_assert(sizeof(OldLevelObjectRecord) == OldLevelObjectRecord::kSize);

// Position and both words are copied whole; the old record had no tint, no height flag.
void UpgradeOldLevelObject(LevelObjectRecord& record, const OldLevelObjectRecord& old);

} // namespace levels
