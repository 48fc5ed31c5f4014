#pragma once
// The vehicles of one vehicle file (.veh), kept in ascending order of id so that a vehicle is
// found by binary search. At most 500 vehicles; no vehicle is ever deleted to make room for
// another, and an id already held is refused.
#include "library/message_sink.h"
#include "library/record_add_result.h"
#include "library/record_file.h"
#include "library/vehicle_lookup.h"
#include "vehicles/vehicle_record.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace library {
class ItemSet;
}

namespace vehicles {

struct VehicleFileTraits {
    using Record = VehicleRecord;
    // Ids as the editors take them: other records name a vehicle in 16 bits.
    using Ids = library::SortedIds<VehicleRecord, -32767, 32767>;
    static constexpr int32_t kCapacity = 500;
    static constexpr const char* kKind = "vehicle";
    static constexpr const char* kRecords = "vehicles";
    static constexpr const char* kLine = "vehicle";
    static constexpr bool kReportsBadId = true;
    static constexpr bool kNamedByCategory = false;
    static bool IsRecordLine(std::string_view line) { return library::StartsWithDigit(line); }
    static std::unique_ptr<VehicleRecord> Create(std::string_view line);
    static const std::string* NestedFile(const VehicleRecord& record);
    // The Nested page takes no negative id.
    static constexpr library::KindIdRange kNestedIds{"nested vehicle", 0, 32767};
    static const library::KindIdRange* KindIds(const VehicleRecord& record);
};

class VehicleSet : public library::VehicleLookup, private library::RecordFile<vehicles::VehicleFileTraits> {
public:
    static constexpr int32_t kCapacity = vehicles::VehicleFileTraits::kCapacity;

    using AddResult = library::RecordAddResult;
    // What ChangeId did.
    enum class Outcome {
        kDone,
        kNoRecord, // no record given, or none with the id to change
        kIdTaken,  // another vehicle holds the id
        kFull,     // the set holds kCapacity vehicles
    };

    VehicleSet() = default;
    // Reads the file (see ReadFile).
    explicit VehicleSet(const std::filesystem::path& path, std::ostream& report = library::ReportStream());
    VehicleSet(const VehicleSet&) = delete;
    VehicleSet& operator=(const VehicleSet&) = delete;

    // Builds the kind of the line's leading type code from the rest of the line; null for a code
    // that names no kind.
    static std::unique_ptr<VehicleRecord> CreateRecord(std::string_view line);
    // Orders a key id against a record's id: negative, zero or positive.
    static int CompareVehicleId(int32_t key, const VehicleRecord& record);

    // Adds every record line of the file (a line that begins with a decimal digit) at its place
    // by id. A record whose id is held already is dropped (the first line with an id wins); one
    // whose id is outside -32767 to 32767, or beyond the capacity, is dropped and reported on
    // `report`. False when the file cannot be read.
    using RecordFile::ReadFile;
    // Writes every record's line, CR-LF ended, in ascending order of id; the old file stays as it
    // was unless the whole file was written. False, with `error` filled, when it was not.
    using RecordFile::WriteFile;
    // The file's text as WriteFile writes it.
    using RecordFile::FileText;
    // Reads the vehicle files that nested vehicles name into this set, nested vehicles of those
    // files included; each file once. A name is taken against the folder of the file that holds
    // the nested vehicle, then the working folder; a file that is not found adds nothing and is
    // not reported (the editors read the files again on every request).
    using RecordFile::ReadNestedFiles;

    // Inserts the record at its place by id; kBadId for an id outside -32767 to 32767. A record
    // that is not stored is deleted.
    using RecordFile::Add;
    // Gives the vehicle `oldId` the id `newId` and moves it to its place; refused, with nothing
    // changed, when another vehicle holds `newId`.
    Outcome ChangeId(int32_t oldId, int32_t newId);
    // Removes and deletes the vehicle with the id; false when there is none.
    using RecordFile::RemoveById;
    // Puts the records back in order of id after ids were edited in place. Records that now share
    // an id all stay, in their previous order (FindById answers the first); answers how many
    // records share an id with one before them, 0 when every id is unique.
    int32_t Resort();

    // The vehicle with the id, or null.
    using RecordFile::FindById;
    // The first vehicle, in order of id, whose name equals `name` ignoring letter case.
    using RecordFile::FindByName;
    bool HasVehicle(int32_t id) const override { return FindById(id) != nullptr; }

    // The sum of every record's Checksum with the key, wrapping at 32 bits; 0 for an empty set.
    using RecordFile::Checksum;
    // Checks the vehicles of this set and the items `record` refers to; each problem is one
    // "VEH ERROR(" line on `report`. Answers 1 when every check passed, else 0. The record is not
    // changed.
    int Validate(const VehicleRecord& record, const library::ItemSet& items, std::ostream& report = std::cout) const;
    // Runs Validate on every record against this set and the items, none skipped; 1 when every
    // one passed, else 0.
    int ValidateAll(const library::ItemSet& items, std::ostream& report = library::ReportStream()) const;

    using RecordFile::At;
    using RecordFile::Count;
    using RecordFile::IsFull;
    using RecordFile::MarkUnread;
    using RecordFile::Unread;
};

} // namespace vehicles
