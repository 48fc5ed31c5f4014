#pragma once
// One interactive object of a level objects file (".lio"): the fields every kind shares, and the
// line each kind reads and writes.
#include "library/graphic_ref.h"
#include "library/record_line.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace propwright::records {

class LioRecord {
public:
    // Lines are always written at this version.
    static constexpr int32_t kCurrentVersion = 25;
    static constexpr size_t kNameWidth = 32;

    virtual ~LioRecord() = default;

    virtual int32_t TypeCode() const = 0;
    // CRC-32 of the key and the common fields; a kind adds the checksum of its own fields.
    virtual uint32_t Checksum(uint32_t key) const;
    // The whole line at the current version, without a line end.
    virtual std::string WriteLine() const = 0;
    // The files the record refers to, comma-separated.
    virtual std::string WriteFileNames() const { return {}; }

    int32_t id = 0;
    std::string name;
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    int16_t relativeId = 0;
    int32_t huntFrequency = -3;
    // Version of the line the record was read from; 0 for a new record.
    int32_t version = 0;

protected:
    LioRecord() = default;
    LioRecord(const LioRecord&) = default;
    LioRecord& operator=(const LioRecord&) = default;

    // Reads the version field, id, name and position; then what the version carries of the
    // region, relativeId and huntFrequency.
    void ReadCommon(library::RecordLine& line);
    // Reads the version field, id and name only.
    void ReadVersionIdName(library::RecordLine& line);
    // The common part of a line: type code, version, id, name, position and region.
    std::string CommonLine() const;
    // A graphic in the form that the line's version carries.
    void ReadGraphicByVersion(library::GraphicRef& ref, library::RecordLine& line) const;
    // Names joined by commas, for WriteFileNames.
    static std::string JoinFileNames(std::initializer_list<std::string_view> names);
};

// The old size field of lines before version 14: a negative size counts as 30000.
int16_t OldSizeOrLarge(int32_t size);
// The absolute value of an old size, kept to 16 bits.
int16_t OldSizeMagnitude(int32_t size);

} // namespace propwright::records
