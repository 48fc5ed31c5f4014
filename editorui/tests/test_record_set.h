/*
 * Keeps test records in a vector of owned pointers and moves them to and from text lines. Reading
 * a file turns each line into a record and passes it to Add, which alone decides what enters the
 * set; writing goes the other way, one line per record. The traits specializations below tell the
 * kit's templates how to find, copy and remove these records and which ids apply, so the sets and
 * their traits must change together.
 */
#pragma once
// A small record set of the kit's own shape, so that the kit's templates are tested without a
// program: records of a kind, an id, a name and a group, one line each ("kind,id,name,group"),
// ids 0 to kMaxId, at most kCapacity records.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editorui/record_set_concept.h"
#include "editorui/record_set_traits.h"
#include "library/message_sink.h"
#include "library/record_file.h"
#include "platform/core/text_file.h"

namespace kit_test {

struct TestRecord {
    int kind = 1;
    int32_t id = 0;
    std::string name;
    std::string group;

    int TypeCode() const { return kind; }
    std::string Line() const { return std::to_string(kind) + "," + std::to_string(id) + "," + name + "," + group; }
    // Null when the line has fewer than two commas' worth of kind and id. Both must begin with a
    // number, or std::stoi throws. The name ends at the next comma but the group takes the rest:
    // "2,7,Gate,North,East" gives the name "Gate" and the group "North,East". A name holding a
    // comma therefore does not survive Line() and back.
    static std::unique_ptr<TestRecord> FromLine(const std::string& line)
    {
        std::istringstream in(line);
        auto record = std::make_unique<TestRecord>();
        std::string kind, id;
        if (!std::getline(in, kind, ',') || !std::getline(in, id, ',')) {
            return nullptr;
        }
        record->kind = std::stoi(kind);
        record->id = std::stoi(id);
        std::getline(in, record->name, ',');
        std::getline(in, record->group);
        return record;
    }
};

class TestRecordSet {
public:
    static constexpr int32_t kCapacity = 10;
    static constexpr int32_t kMaxId = 99;
    static constexpr uint64_t kMaxFileBytes = uint64_t{1} << 20;

    TestRecordSet() = default;
    explicit TestRecordSet(const std::filesystem::path& path) { ReadFile(path); }

    // False when the file cannot be read or is larger than such a file can be. Nothing is reported.
    bool ReadFile(const std::filesystem::path& path, std::ostream& = library::ReportStream(),
                  std::vector<library::KeptValue>* = nullptr)
    {
        platform::TextFileReader reader;
        std::string line;
        if (!reader.Open(path, kMaxFileBytes)) {
            return false;
        }
        // Records already in the set stay, and those read go after them.
        while (reader.ReadLine(line)) {
            // Add's answer is dropped, so a refused line is skipped and reading goes on: of two
            // lines with id 5, the first stays.
            Add(TestRecord::FromLine(line));
        }
        return true;
    }

    bool WriteFile(const std::filesystem::path& path, std::string* error = nullptr) const
    {
        platform::TextFileWriter writer;
        for (const auto& r : records_) {
            writer.WriteLine(r->Line());
        }
        return writer.Save(path, error);
    }

    int32_t Count() const { return int32_t(records_.size()); }
    // `i` must be from 0 to Count() - 1. The set keeps ownership; the pointer holds until that
    // record is removed, even when the vector grows.
    TestRecord* At(int32_t i) const { return records_[size_t(i)].get(); }
    bool IsFull() const { return Count() >= kCapacity; }
    // Takes ownership in every case, so a refused record is destroyed. The null test comes first
    // because the others read the id, and a taken id is reported as such even when the set is
    // full.
    library::RecordAddResult Add(std::unique_ptr<TestRecord> record)
    {
        if (!record) {
            return library::RecordAddResult::kNoRecord;
        }
        if (record->id < 0 || record->id > kMaxId) {
            return library::RecordAddResult::kBadId;
        }
        if (FindById(record->id)) {
            return library::RecordAddResult::kIdTaken;
        }
        if (IsFull()) {
            return library::RecordAddResult::kFull;
        }
        records_.push_back(std::move(record));
        return library::RecordAddResult::kAdded;
    }
    // Does nothing when no record has the id; ids are unique, so one erase is enough.
    void RemoveById(int32_t id)
    {
        auto at = std::find_if(records_.begin(), records_.end(), [id](const auto& r) { return r->id == id; });
        if (at != records_.end()) {
            records_.erase(at);
        }
    }
    TestRecord* FindById(int32_t id) const
    {
        for (const auto& r : records_) {
            if (r->id == id) {
                return r.get();
            }
        }
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<TestRecord>> records_;
};

// Stops the build here, rather than deep inside a template, when the class no longer meets the
// concept.
static_assert(editorui::RecordSet<TestRecordSet>);

// The test set whose new records keep only ids up to 20, and no negative one.
class KeptToTwentySet : public TestRecordSet {};

} // namespace kit_test

template <>
struct editorui::RecordSetTraits<kit_test::TestRecordSet> {
    static int KindOf(const kit_test::TestRecord& record) { return record.TypeCode(); }
    static constexpr int32_t kLastNewId = kit_test::TestRecordSet::kMaxId;
    // No upper limit on the traits' side; Add still refuses ids past kMaxId.
    static constexpr int32_t kLastKeptId = INT_MAX;
    static constexpr bool kKeepsNegativeIds = true;
    static kit_test::TestRecord* FindHolder(kit_test::TestRecordSet& set, int32_t id) { return set.FindById(id); }
    // A lookup walks the records.
    static void IdsEdited(kit_test::TestRecordSet&) {}
    static constexpr bool kSharedIds = false;
    // Destroys the record, so `record` must not be used afterwards.
    static void Remove(kit_test::TestRecordSet& set, kit_test::TestRecord& record) { set.RemoveById(record.id); }
    static std::unique_ptr<kit_test::TestRecord> Copy(const kit_test::TestRecord& record)
    {
        // The copy goes through the text form, so it carries just what Line() writes.
        return kit_test::TestRecord::FromLine(record.Line());
    }
};

// Inherits the rest from the base set's traits, whose functions take a TestRecordSet& and so
// accept this set too.
template <>
struct editorui::RecordSetTraits<kit_test::KeptToTwentySet> : editorui::RecordSetTraits<kit_test::TestRecordSet> {
    static constexpr int32_t kLastKeptId = 20;
    static constexpr bool kKeepsNegativeIds = false;
};
