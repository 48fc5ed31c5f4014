/*
 * Translates between a placed object's record and the plain integers a dialog edits. Read unpacks
 * the record, and WriteTyped packs the integers back without range checks; Write runs WriteTyped
 * and then corrects the palette offset. CopyFields bypasses the integers and works on whole
 * records.
 */
#include "editor/model/object_settings.h"

using namespace levels;

namespace editor::model {

ObjectSettings ObjectSettings::Read(const LevelObjectRecord& record)
{
    ObjectSettings s;
    s.animationTime = static_cast<int>(record.AnimationTime());
    s.timeDelta = static_cast<int>(record.AnimationPhase());
    s.extraData = static_cast<int>(record.HeightOrPause());
    s.heightFlag = record.HeightFlag() ? 1 : 0;
    s.paletteShift = record.PaletteOffset();
    // Colour and intensity share one level, 24 intensities to a colour: level 50 splits into
    // colour 2 and intensity 2, and WriteTyped rebuilds it as 2 * 24 + 2.
    const int shading = record.ShadingLevel() > kMaxShading ? 0 : static_cast<int>(record.ShadingLevel());
    s.lightColor = shading / kIntensities;
    s.intensity = shading % kIntensities;
    s.hue = static_cast<int8_t>(record.HueShift());
    s.saturation = record.SaturationShift();
    s.value = record.ValueShift();
    s.translucency = static_cast<int>(record.DrawMode());
    s.drawOrder = static_cast<int>(record.DrawLayer());
    s.detail = static_cast<int>(record.DetailLevel());
    s.smartTranslucency = record.SeeThrough() ? 1 : 0;
    return s;
}

void ObjectSettings::WriteTyped(LevelObjectRecord& record) const
{
    record.SetAnimationTime(static_cast<uint32_t>(animationTime));
    record.SetAnimationPhase(static_cast<uint32_t>(timeDelta));
    record.SetHeightOrPause(static_cast<uint32_t>(extraData));
    record.SetHeightFlag(heightFlag != 0);
    record.SetShadingLevel(static_cast<uint32_t>(lightColor * kIntensities + intensity));
    // Each goes in as a byte; the hue's field keeps seven bits of it.
    record.SetValueShift(static_cast<int8_t>(value));
    record.SetSaturationShift(static_cast<int8_t>(saturation));
    record.SetHueShift(static_cast<uint8_t>(hue));
    record.SetDrawMode(static_cast<uint32_t>(translucency));
    record.SetDrawLayer(static_cast<uint32_t>(drawOrder));
    record.SetDetailLevel(static_cast<uint32_t>(detail));
    record.SetSeeThrough(smartTranslucency != 0);
    record.SetPaletteOffset(static_cast<uint8_t>(paletteShift));
}

void ObjectSettings::Write(LevelObjectRecord& record, int maxSolidIndex) const
{
    WriteTyped(record);
    // Must follow WriteTyped, which has already stored the shift. With a highest solid index of
    // 200, a shift of 55 stays (255) and 56 is replaced by 0 (256).
    if (maxSolidIndex + paletteShift >= 256)
        record.SetPaletteOffset(0);
}

void ObjectSettings::CopyFields(const LevelObjectRecord& from, LevelObjectRecord& to)
{
    const int16_t x = to.X(), y = to.Y();
    // Saved before the assignment below overwrites the whole record: the low 20 bits of the sprite
    // word stay the target's own, while the upper 12 come from the source.
    const uint32_t sprite = to.SpriteWord() & 0xFFFFF;
    to = from;
    to.SetX(x);
    to.SetY(y);
    to.SetSpriteWord((from.SpriteWord() & ~0xFFFFFu) | sprite);
}

} // namespace editor::model
