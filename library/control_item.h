/*
 * Declares a usable item record that adds two integers, a graphic and a sound, and overrides the
 * base's text line, file names and checksum so that they cover these too.
 */
#pragma once
// Takes control of something.
#include "library/usable_item_record.h"

namespace library {

class ControlItem : public UsableItemRecord {
public:
    static constexpr int kTypeCode = 12;

    ControlItem() = default;
    explicit ControlItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    void WriteFileNames(std::string& out) const override;
    int32_t Checksum(uint32_t key) const override;

    int32_t controlDistance = 0;
    int32_t controlTime = 0;
    GraphicRef effectGraphic;
    SoundRef fireSound;

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
