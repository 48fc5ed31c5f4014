/*
 * Reads a sprite reference from the fields of a record line and writes it back as text. Reading
 * takes fields off the caller's RecordLine in a fixed order, so the caller's next read starts
 * right behind the reference. Writing puts out all eight fields, so the text has to be read back
 * with kFull.
 */
#include "library/graphic_ref.h"

#include "library/number_text.h"
#include "library/record_text.h"
#include "platform/core/c_locale.h"

namespace library {

int32_t PackHsv(int hue, int saturation, int value)
{
    // The masks keep a negative part's sign bits out of its neighbours: -1, 2, 3 packs to
    // 0xFF0203.
    return static_cast<int32_t>((static_cast<uint32_t>(hue) & 0xFF) << 16 |
                                (static_cast<uint32_t>(saturation) & 0xFF) << 8 |
                                (static_cast<uint32_t>(value) & 0xFF));
}

void ReadGraphicRef(GraphicRef& ref, RecordLine& line, GraphicRefForm form)
{
    ref.blobName = ReadNameField(line, GraphicRef::kNameWidth);
    ref.graphicName = ReadNameField(line, GraphicRef::kNameWidth);
    ReadCsvInt(line, ref.lightPermutation);
    ReadCsvInt(line, ref.paletteOffset);
    // Cleared before the early return, so a reused ref keeps no values from an earlier read.
    ref.hsv = 0;
    ref.animationTime = 0;
    if (form == GraphicRefForm::kShort)
        return;
    int hue = ReadCsvInt(line);
    int saturation = ReadCsvInt(line);
    int value = ReadCsvInt(line);
    ref.hsv = PackHsv(hue, saturation, value);
    if (form == GraphicRefForm::kFull)
        ReadCsvInt(line, ref.animationTime);
}

void NameNumberedGraphic(GraphicRef& ref)
{
    // A name of "12" becomes "gfx00012".
    ref.graphicName = platform::CFormat("gfx%05d", platform::ParseLeadingInt(ref.graphicName));
}

void AppendGraphicRef(std::string& out, const GraphicRef& ref)
{
    const uint32_t hsv = static_cast<uint32_t>(ref.hsv);
    AppendName(out, ref.blobName, GraphicRef::kNameWidth);
    out += ',';
    AppendName(out, ref.graphicName, GraphicRef::kNameWidth);
    // The int8_t casts bring back the sign that packing cut off: byte 0xFF is written as -1, not
    // 255.
    for (int64_t n :
         {int64_t{ref.lightPermutation}, int64_t{ref.paletteOffset}, int64_t{static_cast<int8_t>(hsv >> 16)},
          int64_t{static_cast<int8_t>(hsv >> 8)}, int64_t{static_cast<int8_t>(hsv)}, int64_t{ref.animationTime}}) {
        out += ',';
        AppendInt(out, n);
    }
}

std::string FormatGraphicRef(const GraphicRef& ref)
{
    std::string out;
    AppendGraphicRef(out, ref);
    return out;
}

} // namespace library
