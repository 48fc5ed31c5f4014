#pragma once
// The common part of every item record: one line of an item file. A kind reads its own fields
// after its base class has read its part of the line, and writes them after the base's text.
#include "library/graphic_ref.h"
#include "library/item_lookup.h"
#include "library/record_line.h"
#include "library/sound_ref.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <ostream>
#include <string>

namespace library {

class VehicleLookup;

class ItemRecord {
public:
    static constexpr int kCurrentVersion = 57;
    static constexpr size_t kNameWidth = 32;
    static constexpr size_t kCategoryWidth = 24;
    static constexpr size_t kSkillLogicWidth = 64;

    virtual ~ItemRecord() = default;

    virtual int TypeCode() const = 0;
    virtual int IsUsable() const { return 0; }
    virtual int IsUtility() const { return 0; }

    // The record's line at the current version, without a line end, at most kMaxRecordLine
    // characters: when it would be longer, the description is shortened.
    void WriteLine(std::string& out) const;
    std::string Line() const;
    // The archives (or, for a nested item, the file) the record names, comma-separated.
    virtual void WriteFileNames(std::string& out) const;
    // A checksum of the record's data mixed with the caller's key; the description and the
    // version do not count.
    virtual int32_t Checksum(uint32_t key) const;
    // Checks the ids the record refers to; each problem is one "ITM ERROR(" line on `report`.
    // Answers 1 when every check passed, else 0.
    virtual int Validate(const VehicleLookup& vehicles, const ItemLookup& items,
                         std::ostream& report = std::cout) const;

    // Fields in declaration order (the line order differs: the description follows skillLogic).
    std::string description;
    int32_t id = 0;
    std::string name;
    std::string category;
    std::string skillLogic;
    int32_t weight = 0; // thousandths
    int32_t buyPrice = 0;
    int32_t probability = 0;
    int16_t droppable = 0;
    int16_t keyPreference = 0;
    int16_t recommended = 0;
    int16_t maxAllowed = 0;
    int16_t pickupMode = 0;
    int32_t sellPrice = 0;
    int32_t expireTimer = 0;
    int32_t radarColor = 0x00AF00;
    int32_t prizeBountyPoints = 1;
    int16_t relativeId = 0;
    int16_t heldCategoryType = 0;
    int16_t pruneDropPercent = 0;
    int16_t pruneOdds = 0;
    GraphicRef icon;
    int32_t version = 0; // of the line the record was read from

protected:
    ItemRecord() = default;
    // Reads the common part from the line that follows the type code.
    explicit ItemRecord(RecordLine& line);

    // Appends the record's line: the common part here, a kind's fields after it in overrides.
    virtual void AppendLine(std::string& out) const;

    // The graphic form lines of `version` hold: full from 33, without animation time from 17.
    static GraphicRefForm GraphicFormFor(int version);
    // A graphic or sound reference in the form lines of the record's version hold; lines older
    // than version 3 held a number where the member name now stands.
    void ReadItemGraphic(GraphicRef& ref, RecordLine& line) const;
    void ReadItemSound(SoundRef& ref, RecordLine& line) const;
    // WriteFileNames of a kind: one more archive name after a comma.
    static void AppendBlobName(std::string& out, const std::string& blobName);
    static void ReportError(std::ostream& report, int32_t id, const char* what, int64_t value);

private:
    // The common part up to the opening quote of the description.
    void AppendHead(std::string& out) const;
};

} // namespace library
