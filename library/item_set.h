#pragma once
// The records of one item file: in file order, with an index from item id to record.
#include "library/item_record.h"
#include "library/message_sink.h"
#include "library/record_add_result.h"

#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class VehicleLookup;

class ItemSet {
public:
    static constexpr int kCapacity = 2000;
    static constexpr int kMaxId = 5100;
    using AddResult = RecordAddResult;

    ItemSet() = default;
    // Reads the file; reading problems go to `report`, by default the message sink.
    explicit ItemSet(const std::filesystem::path& path, std::ostream& report = ReportStream());
    ItemSet(const ItemSet&) = delete;
    ItemSet& operator=(const ItemSet&) = delete;

    // Builds the kind of the line's leading type code from the rest of the line; null for a code
    // that names no kind.
    static std::unique_ptr<ItemRecord> CreateRecord(std::string_view line);

    // Adds every record line of the file (a line that begins with a decimal digit). A record whose
    // id is taken is dropped silently; one the set cannot hold (full, or an id outside 0 to 5100)
    // is dropped with a line on `report`. False when the file cannot be read.
    bool ReadFile(const std::filesystem::path& path, std::ostream& report = ReportStream());
    // Writes every record's line, CR-LF ended, in array order; the old file stays as it was
    // unless the whole file was written. False, with `error` filled, when it was not.
    bool WriteFile(const std::filesystem::path& path, std::string* error = nullptr) const;
    // The file's text as WriteFile writes it.
    std::string FileText() const;
    // Reads the item files that nested items name, nested items of those files included. A name
    // is taken against the folder of the file that holds the nested item, then the working
    // folder; a file that is not found is reported on `report`.
    void ReadNestedFiles(std::ostream& report = ReportStream());

    // Appends the record when the set has room and its id is free and within 0 to 5100; answers
    // why it was not stored (a record that was not is deleted).
    AddResult Add(std::unique_ptr<ItemRecord> record);
    // Removes and deletes the record with this id; the index slot is cleared in every case.
    void RemoveById(int32_t id);
    // Indexes every record again after ids were edited (a later record wins a shared id).
    void RebuildIndex();

    ItemRecord* FindById(int32_t id) const;
    // "name" or "category:name", letters compared without regard to case; the first match.
    ItemRecord* FindByName(std::string_view text) const;

    // The sum of every record's Checksum with the key, wrapping at 32 bits; 0 for an empty set.
    int32_t Checksum(uint32_t key) const;

    // Runs every record's validator, none skipped; 1 when all passed, else 0.
    int ValidateAll(const VehicleLookup& vehicles, std::ostream& report = std::cout) const;

    int Count() const { return static_cast<int>(records_.size()); }
    bool IsFull() const { return Count() >= kCapacity; }
    ItemRecord* At(int index) const { return records_[static_cast<size_t>(index)].get(); }

private:
    std::vector<std::unique_ptr<ItemRecord>> records_;
    std::array<ItemRecord*, kMaxId + 1> idIndex_{};
    // The folder of the file each nested item was read from, and the files read so far.
    std::unordered_map<const ItemRecord*, std::filesystem::path> nestedFolders_;
    std::set<std::filesystem::path> filesRead_;
};
