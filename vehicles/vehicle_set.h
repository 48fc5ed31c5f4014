#pragma once
// The vehicles of one vehicle file (.veh), kept in ascending order of id so that a vehicle is
// found by binary search. At most 500 vehicles; no vehicle is ever deleted to make room for
// another, and an id already held is refused.
#include "library/record_add_result.h"
#include "library/vehicle_lookup.h"
#include "vehicles/vehicle_record.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ItemSet;

class VehicleSet : public VehicleLookup {
public:
    static constexpr int kCapacity = 500;

    using AddResult = RecordAddResult;
    // What ChangeId did.
    enum class Outcome {
        kDone,
        kNoRecord, // no record given, or none with the id to change
        kIdTaken,  // another vehicle holds the id
        kFull,     // the set holds kCapacity vehicles
    };

    VehicleSet() = default;
    // Reads the file (see ReadFile).
    explicit VehicleSet(const std::filesystem::path& path);
    VehicleSet(const VehicleSet&) = delete;
    VehicleSet& operator=(const VehicleSet&) = delete;

    // Builds the kind of the line's leading type code from the rest of the line; null for a code
    // that names no kind.
    static std::unique_ptr<VehicleRecord> CreateRecord(std::string_view line);
    // Orders a key id against a record's id: negative, zero or positive.
    static int CompareVehicleId(int32_t key, const VehicleRecord& record);

    // Adds every record line of the file (a line that begins with a decimal digit) at its place
    // by id. A record whose id is held already is dropped (the first line with an id wins); one
    // beyond the capacity is dropped and reported (ReportMessage). False when the file cannot be
    // read.
    bool ReadFile(const std::filesystem::path& path);
    // Writes every record's line, CR-LF ended, in ascending order of id; the old file stays as it
    // was unless the whole file was written. False, with `error` filled, when it was not.
    bool WriteFile(const std::filesystem::path& path, std::string* error = nullptr) const;
    // The file's text as WriteFile writes it.
    std::string FileText() const;
    // Reads the vehicle files that nested vehicles name into this set, nested vehicles of those
    // files included; each file once. A name is taken against the folder of the file that holds
    // the nested vehicle, then the working folder; a file that is not found is reported
    // (ReportMessage) and the rest go on.
    void ReadNestedFiles();

    // Inserts the record at its place by id. A record that is not stored is deleted.
    AddResult Add(std::unique_ptr<VehicleRecord> record);
    // Gives the vehicle `oldId` the id `newId` and moves it to its place; refused, with nothing
    // changed, when another vehicle holds `newId`.
    Outcome ChangeId(int32_t oldId, int32_t newId);
    // Removes and deletes the vehicle with the id; false when there is none.
    bool RemoveById(int32_t id);
    // Puts the records back in order of id after ids were edited in place. Records that now share
    // an id all stay, in their previous order (FindById answers the first); answers how many
    // records share an id with one before them, 0 when every id is unique.
    int Resort();

    // The vehicle with the id, or null.
    VehicleRecord* FindById(int32_t id) const;
    // The first vehicle, in order of id, whose name equals `name` ignoring letter case.
    VehicleRecord* FindByName(std::string_view name) const;
    bool HasVehicle(int32_t id) const override { return FindById(id) != nullptr; }

    // The sum of every record's Checksum with the key, wrapping at 32 bits; 0 for an empty set.
    int32_t Checksum(uint32_t key) const;
    // Runs every record's Validate against this set and the items, none skipped; 1 when every
    // one passed, else 0.
    int ValidateAll(const ItemSet& items, std::ostream& report = std::cout) const;

    int Count() const { return static_cast<int>(records_.size()); }
    bool IsFull() const { return Count() >= kCapacity; }
    VehicleRecord* At(int index) const { return records_[static_cast<size_t>(index)].get(); }

private:
    // Where a record with the id stands or would be inserted; `found` tells which.
    size_t Place(int32_t id, bool& found) const;

    std::vector<std::unique_ptr<VehicleRecord>> records_;
    // The folder of the file each nested vehicle was read from, and the files read so far.
    std::map<const VehicleRecord*, std::filesystem::path> nestedFolders_;
    std::set<std::filesystem::path> filesRead_;
};
