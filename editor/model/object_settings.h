#pragma once
// The settings of one placed object as the Object Characteristics dialog shows them, read from
// and written into the fields of its record.
#include "levels/level_object_record.h"

namespace editor::model {

struct ObjectSettings {
    static constexpr int kLightColors = 4;
    static constexpr int kIntensities = 24;
    // The largest valid shading level: colour 3, intensity 23.
    static constexpr int kMaxShading = kLightColors * kIntensities - 1;

    int animationTime = 0;
    int timeDelta = 0;
    int extraData = 0;
    // 0: the extra data is a loop delay; 1: a height adjustment.
    int heightFlag = 0;
    int paletteShift = 0;
    int intensity = 0;
    int lightColor = 0;
    int hue = 0;
    int saturation = 0;
    int value = 0;
    int translucency = 0;
    int drawOrder = 0;
    int detail = 0;
    int smartTranslucency = 0;

    // A shading level past the last colour is read as 0.
    static ObjectSettings Read(const levels::LevelObjectRecord& record);
    // Every field as the user typed it; the window writes them so, as they are accepted.
    void WriteTyped(levels::LevelObjectRecord& record) const;
    // Every field, the palette offset being the shift only while it leaves the sprite's solid
    // colours alone (MaxSolidIndex + shift below 256), else 0.
    void Write(levels::LevelObjectRecord& record, int maxSolidIndex) const;

    // Every field the dialog edits, from `from` into `to`; the position stays.
    static void CopyFields(const levels::LevelObjectRecord& from, levels::LevelObjectRecord& to);
};

} // namespace editor::model
