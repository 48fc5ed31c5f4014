#pragma once
// The objects of one level objects file, in file order, indexed by id.
#include "library/message_sink.h"
#include "library/record_add_result.h"
#include "library/record_file.h"
#include "propwright/records/lio_record.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace propwright::records {

struct LioFileTraits {
    using Record = LioRecord;
    using Ids = library::SlotIds<LioRecord, 2048>;
    static constexpr int32_t kCapacity = 2000;
    static constexpr const char* kKind = "level objects";
    static constexpr const char* kRecords = "objects";
    static constexpr const char* kLine = "object";
    static constexpr bool kReportsBadId = false;
    static constexpr bool kNamedByCategory = false;
    static bool IsRecordLine(std::string_view line) { return library::StartsWithDigit(line); }
    static std::unique_ptr<LioRecord> Create(std::string_view line);
};

class LioSet : private library::RecordFile<propwright::records::LioFileTraits> {
public:
    static constexpr int32_t kCapacity = propwright::records::LioFileTraits::kCapacity;
    static constexpr int32_t kIdSlots = propwright::records::LioFileTraits::Ids::kMaxId + 1; // ids 0 to 2047

    // kBadId: outside 0 to 2047.
    using AddResult = library::RecordAddResult;

    LioSet() = default;
    // Reads the file; one that cannot be read gives an empty set.
    explicit LioSet(const std::filesystem::path& path, std::ostream& report = library::ReportStream());
    LioSet(const LioSet&) = delete;
    LioSet& operator=(const LioSet&) = delete;

    // Appends the records of a file: lines that begin with a digit and build a record the set
    // takes; every other line is skipped. Lines past the set's capacity are reported on
    // `report`. False when the file cannot be read.
    using RecordFile::ReadFile;
    // Builds one record from a line, type code first; null for a type code outside 1 to 10.
    static std::unique_ptr<LioRecord> CreateRecord(std::string_view line);
    // Appends and indexes the record. A record the set refuses is deleted and the set stays as
    // it was: the first record with an id keeps it.
    using RecordFile::Add;
    // Removes and deletes the record indexed under the id; later records keep their order.
    using RecordFile::RemoveById;
    // Indexes every record under its id again (after ids were edited); a later record with an
    // id takes its slot.
    void RebuildIndex() { ids_.Rebuild(records_); }
    // Every record's line at the current version, CR-LF, saved safely. False (with `error`) when
    // the file could not be written; the old file then stays as it was.
    using RecordFile::WriteFile;

    using RecordFile::At;
    using RecordFile::Count;
    using RecordFile::IsFull;
    // The record indexed under the id, or null.
    using RecordFile::FindById;
};

} // namespace propwright::records
