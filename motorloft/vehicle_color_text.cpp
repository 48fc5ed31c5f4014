/*
 * Converts vehicle colours between integers and the hexadecimal text shown for editing; the way
 * back goes through the record reader's integer field.
 */
#include "motorloft/vehicle_color_text.h"

#include <cstdio>

#include "library/record_line.h"

using namespace library;

namespace motorloft {

namespace {

std::string Hex(const char* format, int32_t color)
{
    // The longest result, "0x" with eight digits and the terminator, takes 11 bytes.
    char text[16];
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(color));
    return text;
}

int32_t FieldValue(const std::string& field)
{
    RecordLine line(field);
    return ReadCsvInt(line);
}

} // namespace

std::string RadarColorText(int32_t color)
{
    // As unsigned, -1 would print as 0xffffffff.
    return color == -1 ? std::string("-1") : Hex("0x%06x", color);
}

int32_t RadarColorValue(const std::string& text)
{
    return FieldValue(text);
}

std::string DotColorText(int32_t color)
{
    return Hex("%06x", color);
}

int32_t DotColorValue(const std::string& text)
{
    return FieldValue("0x" + text);
}

} // namespace motorloft
