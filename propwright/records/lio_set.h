#pragma once
// The objects of one level objects file, in file order, indexed by id.
#include "library/record_add_result.h"
#include "propwright/records/lio_record.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LioSet {
public:
    static constexpr int kCapacity = 2000;
    static constexpr int32_t kIdSlots = 2048; // ids 0 to 2047

    // kBadId: outside 0 to 2047.
    using AddResult = RecordAddResult;

    LioSet();
    // Reads the file; one that cannot be read gives an empty set.
    explicit LioSet(const std::filesystem::path& path);
    LioSet(const LioSet&) = delete;
    LioSet& operator=(const LioSet&) = delete;

    // Appends the records of a file: lines that begin with a digit and build a record the set
    // takes; every other line is skipped. False when the file cannot be read.
    bool ReadFile(const std::filesystem::path& path);
    // Builds one record from a line, type code first; null for a type code outside 1 to 10.
    static std::unique_ptr<LioRecord> CreateRecord(std::string_view line);
    // Appends and indexes the record. A record the set refuses is deleted and the set stays as
    // it was: the first record with an id keeps it.
    AddResult Add(std::unique_ptr<LioRecord> record);
    // Removes and deletes the record indexed under the id; later records keep their order.
    void RemoveById(int32_t id);
    // Indexes every record under its id again (after ids were edited); a later record with an
    // id takes its slot.
    void RebuildIndex();
    // Every record's line at the current version, CR-LF, saved safely. False (with `error`) when
    // the file could not be written; the old file then stays as it was.
    bool WriteFile(const std::filesystem::path& path, std::string* error = nullptr) const;

    int Count() const { return static_cast<int>(records_.size()); }
    bool IsFull() const { return Count() >= kCapacity; }
    LioRecord* At(int i) const { return records_[static_cast<size_t>(i)].get(); }
    // The record indexed under the id, or null.
    LioRecord* FindById(int32_t id) const;

private:
    static bool IdInRange(int32_t id) { return id >= 0 && id < kIdSlots; }

    std::vector<std::unique_ptr<LioRecord>> records_;
    std::array<LioRecord*, kIdSlots> index_{};
};
