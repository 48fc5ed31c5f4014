#pragma once
// The records of one item file: in file order, with an index from item id to record.
#include "library/item_lookup.h"
#include "library/item_record.h"
#include "library/message_sink.h"
#include "library/record_add_result.h"
#include "library/record_file.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace library {

class VehicleLookup;

struct ItemFileTraits {
    using Record = ItemRecord;
    using Ids = SlotIds<ItemRecord, 5101>;
    static constexpr int32_t kCapacity = 2000;
    static constexpr const char* kKind = "item";
    static constexpr const char* kRecords = "items";
    static constexpr const char* kLine = "item";
    static constexpr bool kReportsBadId = true;
    static constexpr bool kNamedByCategory = true;
    static bool IsRecordLine(std::string_view line) { return StartsWithDigit(line); }
    static std::unique_ptr<ItemRecord> Create(std::string_view line);
    static const std::string* NestedFile(const ItemRecord& record);
};

class ItemSet : public ItemLookup, private library::RecordFile<library::ItemFileTraits> {
public:
    static constexpr int32_t kCapacity = library::ItemFileTraits::kCapacity;
    static constexpr int32_t kMaxId = library::ItemFileTraits::Ids::kMaxId;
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
    using RecordFile::ReadFile;
    // Writes every record's line, CR-LF ended, in array order; the old file stays as it was
    // unless the whole file was written. False, with `error` filled, when it was not.
    using RecordFile::WriteFile;
    // The file's text as WriteFile writes it.
    using RecordFile::FileText;
    // Reads the item files that nested items name, nested items of those files included. A name
    // is taken against the folder of the file that holds the nested item, then the working
    // folder; a file that is not found adds nothing and is not reported (the editors read the
    // files again on every request). What the files read report goes to `report`.
    using RecordFile::ReadNestedFiles;

    // Appends the record when the set has room and its id is free and within 0 to 5100; answers
    // why it was not stored (a record that was not is deleted).
    using RecordFile::Add;
    // Removes and deletes the record with this id; the index slot is cleared in every case.
    using RecordFile::RemoveById;
    // Indexes every record again after ids were edited (a later record wins a shared id).
    void RebuildIndex() { ids_.Rebuild(records_); }

    using RecordFile::FindById;
    bool HasItem(int64_t id) const override
    {
        return id >= 0 && id <= kMaxId && FindById(static_cast<int32_t>(id)) != nullptr;
    }
    // "name" or "category:name", letters compared without regard to case; the first match.
    using RecordFile::FindByName;

    // The sum of every record's Checksum with the key, wrapping at 32 bits; 0 for an empty set.
    using RecordFile::Checksum;

    // Runs every record's validator, none skipped; 1 when all passed, else 0.
    int ValidateAll(const VehicleLookup& vehicles, std::ostream& report = ReportStream()) const;

    using RecordFile::At;
    using RecordFile::Count;
    using RecordFile::IsFull;
    using RecordFile::MarkUnread;
    using RecordFile::Unread;
};

} // namespace library
