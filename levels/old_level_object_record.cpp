/*
 * Rebuilds a current object record from a 14-byte one, clearing the shade word before setting
 * level and offset.
 */
#include "levels/old_level_object_record.h"

#include <algorithm>

namespace levels {

void UpgradeOldLevelObject(LevelObjectRecord& record, const OldLevelObjectRecord& old)
{
    std::copy_n(old.bytes.begin(), 12, record.bytes.begin());
    record.SetShadeWord(0);
    record.SetShadingLevel(old.bytes[13] & 0x7F);
    record.SetPaletteOffset(old.bytes[12]);
}

} // namespace levels
