#pragma once
// The record files of the item, vehicle, skill and level objects sets: one engine for reading,
// refusing, walking nested files, writing and looking up. A set is this engine given a traits
// type: the record class, the id policy, the capacity, its words in messages and the factory
// that builds a record from a line.
//
// Every reader reports through one std::ostream, by default ReportStream (the message sink,
// line by line).
#include "library/message_sink.h"
#include "library/nested_file.h"
#include "library/record_add_result.h"
#include "library/record_block.h"
#include "library/record_line.h"
#include "platform/core/path_resolver.h"
#include "platform/core/text_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace library {

template <class Record>
using RecordList = std::vector<std::unique_ptr<Record>>;

// Ids held in a table of `kSlots` slots (ids 0 to kSlots - 1); records stay in the order they
// came. A record whose id is outside the table or taken is refused.
template <class Record, int32_t kSlots>
class SlotIds {
public:
    static bool InRange(int32_t id) { return id >= 0 && id < kSlots; }
    static constexpr int32_t kMinId = 0;
    static constexpr int32_t kMaxId = kSlots - 1;

    RecordAddResult Admit(const Record& record, const RecordList<Record>&) const
    {
        if (!InRange(record.id))
            return RecordAddResult::kBadId;
        return slots_[static_cast<size_t>(record.id)] ? RecordAddResult::kIdTaken : RecordAddResult::kAdded;
    }
    size_t Place(const Record&, const RecordList<Record>& records) const { return records.size(); }
    void Stored(Record& record) { slots_[static_cast<size_t>(record.id)] = &record; }
    Record* Find(int32_t id, const RecordList<Record>&) const
    {
        return InRange(id) ? slots_[static_cast<size_t>(id)] : nullptr;
    }
    // The slot is cleared whether or not its record was still in the set.
    void Forget(int32_t id)
    {
        if (InRange(id))
            slots_[static_cast<size_t>(id)] = nullptr;
    }
    // After ids were edited in place: a later record with an id takes its slot.
    void Rebuild(const RecordList<Record>& records)
    {
        slots_.fill(nullptr);
        for (const auto& record : records)
            if (InRange(record->id))
                slots_[static_cast<size_t>(record->id)] = record.get();
    }

private:
    std::array<Record*, kSlots> slots_{};
};

// Records kept in ascending order of id and found by binary search; an id outside `kLowest` to
// `kHighest` or taken is refused.
template <class Record, int32_t kLowest = INT32_MIN, int32_t kHighest = INT32_MAX>
class SortedIds {
public:
    static constexpr int32_t kMinId = kLowest;
    static constexpr int32_t kMaxId = kHighest;
    static bool InRange(int32_t id) { return id >= kMinId && id <= kMaxId; }

    // The first record with the id, or where one would be inserted; `found` tells which.
    static size_t Place(int32_t id, const RecordList<Record>& records, bool& found)
    {
        auto at = std::lower_bound(records.begin(), records.end(), id,
                                   [](const auto& record, int32_t key) { return record->id < key; });
        found = at != records.end() && (*at)->id == id;
        return static_cast<size_t>(at - records.begin());
    }

    RecordAddResult Admit(const Record& record, const RecordList<Record>& records) const
    {
        if (!InRange(record.id))
            return RecordAddResult::kBadId;
        bool found = false;
        Place(record.id, records, found);
        return found ? RecordAddResult::kIdTaken : RecordAddResult::kAdded;
    }
    size_t Place(const Record& record, const RecordList<Record>& records) const
    {
        bool found = false;
        return Place(record.id, records, found);
    }
    void Stored(Record&) {}
    Record* Find(int32_t id, const RecordList<Record>& records) const
    {
        bool found = false;
        const size_t at = Place(id, records, found);
        return found ? records[at].get() : nullptr;
    }
    void Forget(int32_t) {}
};

// Ids as the file gives them, shared ids kept; a lookup answers the first record with the id.
template <class Record>
class ListedIds {
public:
    RecordAddResult Admit(const Record&, const RecordList<Record>&) const { return RecordAddResult::kAdded; }
    size_t Place(const Record&, const RecordList<Record>& records) const { return records.size(); }
    void Stored(Record&) {}
    Record* Find(int32_t id, const RecordList<Record>& records) const
    {
        for (const auto& record : records)
            if (record->id == id)
                return record.get();
        return nullptr;
    }
    void Forget(int32_t) {}
};

// The most bytes the record file of a set of `capacity` records holds: each record's line at
// the longest a line is read, with its CR-LF.
constexpr uint64_t RecordFileLimit(uint64_t capacity)
{
    return capacity * (platform::TextFileReader::kPieceLimit + 2);
}

// A line that begins with a decimal digit.
inline bool StartsWithDigit(std::string_view line)
{
    return !line.empty() && line[0] >= '0' && line[0] <= '9';
}

// The ids the editors take for the records of one kind, where fewer than the set holds.
struct KindIdRange {
    const char* kind; // "nested vehicle"
    int32_t lower;
    int32_t upper;
};

// What a reading for editing keeps otherwise than the file has it, or an id its kind's editor
// cannot take: the file is written back, so the editor says so once at the open. A file read for
// look-ups notes nothing of them.
struct KeptValue {
    int line = 0;
    std::string kind; // the record's word ("object"), or the kind of an id outside its range
    int32_t id = 0;
    std::string name;
    NarrowedField cut; // a number cut to its field's width; field 0 for an id
    int32_t lower = 0; // the range the id is outside
    int32_t upper = 0;
    bool notRead = false;  // an id the set cannot hold: the line's record was left out
    std::string file = {}; // the nested file that holds the line; empty for the file read

    bool operator==(const KeptValue&) const = default;
};

// Counts, indexes and ids are int32_t throughout, as in the record lines.
//
// Traits give:
//   Record, Ids                      the record class and its id policy
//   kCapacity                        the most records the set holds (int32_t)
//   kKind, kRecords, kLine           "item", "items", "item": words of the messages
//   kReportsBadId                    whether a line whose id the set cannot hold is reported
//   kNamedByCategory                 whether FindByName takes "category:name"
//   IsRecordLine(line)               which lines hold records
//   Create(line)                     the record of a line; null for a type code of no kind
//   NestedFile(record)  (optional)   the file a nested record names, or null
//   KindIds(record)     (optional)   the KindIdRange of the record's kind, or null
template <class Traits>
class RecordFile {
public:
    using Record = typename Traits::Record;
    using Ids = typename Traits::Ids;

    // Stores the record at its place when the set has room and the id policy takes it; answers
    // why it was not stored (a record that was not is deleted).
    RecordAddResult Add(std::unique_ptr<Record> record)
    {
        if (!record)
            return RecordAddResult::kNoRecord;
        if (const RecordAddResult refused = ids_.Admit(*record, records_); refused != RecordAddResult::kAdded)
            return refused;
        if (IsFull())
            return RecordAddResult::kFull;
        ids_.Stored(*record);
        records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(ids_.Place(*record, records_)),
                        std::move(record));
        return RecordAddResult::kAdded;
    }

    // Adds every record line of the file. A taken id is dropped silently (the first line with an
    // id wins); lines beyond the capacity are counted and reported once for the file. A reading
    // for editing is given `kept`, which gains what the stored records keep otherwise than read,
    // and the lines whose ids the set cannot hold (else reported a line each).
    // False when the file cannot be read.
    bool ReadFile(const std::filesystem::path& path, std::ostream& report = ReportStream(),
                  std::vector<KeptValue>* kept = nullptr)
    {
        platform::TextFileReader reader;
        std::string refusal;
        if (!reader.Open(path, RecordFileLimit(Traits::kCapacity), &refusal)) {
            // A file larger than such a file can be is not read, and reported as damaged.
            if (!refusal.empty())
                report << DamagedFileText(Traits::kKind, path.string(), refusal) << "\n";
            return false;
        }
        filesRead_.insert(NestedFileKey(path));
        std::string text;
        size_t dropped = 0;
        NarrowedFields narrowed;
        for (int lineNumber = 1; reader.ReadLine(text); ++lineNumber) {
            if (!Traits::IsRecordLine(text))
                continue;
            std::unique_ptr<Record> record = Traits::Create(text);
            const std::vector<NarrowedField> cut = narrowed.Take();
            if (!record)
                continue;
            const int32_t id = record->id;
            std::string refusedName; // said in the open's one message when the id is refused
            if constexpr (Traits::kReportsBadId)
                if (kept && !Ids::InRange(id))
                    refusedName = record->name;
            Record* stored = record.get();
            const RecordAddResult outcome = Add(std::move(record));
            if (outcome == RecordAddResult::kFull)
                ++dropped;
            else if (outcome == RecordAddResult::kAdded) {
                NoteFolder(*stored, path.parent_path());
                if (kept)
                    NoteKept(*kept, lineNumber, *stored, cut);
            } else if constexpr (Traits::kReportsBadId) {
                if (outcome == RecordAddResult::kBadId && kept)
                    kept->push_back(KeptValue{
                        lineNumber, Traits::kLine, id, std::move(refusedName), {}, Ids::kMinId, Ids::kMaxId, true});
                else if (outcome == RecordAddResult::kBadId)
                    report << path.string() << "(" << lineNumber << "): " << Traits::kKind << " id " << id
                           << " is outside " << Ids::kMinId << " to " << Ids::kMaxId << ", not stored\n";
            }
        }
        if (dropped)
            report << "The " << Traits::kKind << " file " << path.string() << " holds more than " << Traits::kCapacity
                   << " " << Traits::kRecords << ": " << dropped << " " << Traits::kLine << " lines were not read.\n";
        return true;
    }

    // Reads the files that nested records name, nested records of those files included; each
    // file once. A name is taken against the folder of the file that holds the nested record,
    // then the working folder; a file that is not found adds nothing and is not reported. Given
    // `kept`, the files' lines are noted there as ReadFile notes them, each with its file.
    void ReadNestedFiles(std::ostream& report = ReportStream(), std::vector<KeptValue>* kept = nullptr)
    {
        // A file read may insert records anywhere, so the set is walked again until a walk
        // meets no nested record it has not followed yet.
        std::set<const Record*> followed;
        for (bool more = true; more;) {
            more = false;
            for (const auto& held : records_) {
                const Record* record = held.get();
                const std::string* name = Traits::NestedFile(*record);
                if (!name || !followed.insert(record).second)
                    continue;
                more = true;
                auto folder = nestedFolders_.find(record);
                std::filesystem::path found;
                if (!FindNestedFile(folder != nestedFolders_.end() ? folder->second : std::filesystem::path(), *name,
                                    &found))
                    continue;
                // A file read before adds nothing new: every id it holds is taken or refused already.
                if (filesRead_.count(NestedFileKey(found)))
                    continue;
                const size_t before = kept ? kept->size() : 0;
                ReadFile(found, report, kept);
                for (size_t i = before; kept && i < kept->size(); ++i)
                    (*kept)[i].file = found.string();
                break; // the records may have moved: walk again from the start
            }
        }
    }

    // Every record's line, CR-LF ended, in set order.
    std::string FileText() const { return Writer().Contents(); }
    // The old file stays as it was unless the whole file was written. False, with `error`
    // filled, when it was not.
    bool WriteFile(const std::filesystem::path& path, std::string* error = nullptr) const
    {
        return Writer().Save(path, error);
    }

    Record* FindById(int32_t id) const { return ids_.Find(id, records_); }

    // Letters compared without regard to case; the first match. With categories, "category:name"
    // matches both parts and anything else the name alone.
    Record* FindByName(std::string_view text) const
    {
        std::string_view category;
        bool withCategory = false;
        if constexpr (Traits::kNamedByCategory) {
            text = text.substr(0, kFindTextLimit);
            const size_t colon = text.find(':');
            withCategory = colon != std::string_view::npos;
            if (withCategory) {
                category = text.substr(0, colon);
                text = text.substr(colon + 1);
            }
        }
        for (const auto& record : records_) {
            if (!platform::EqualsNoCase(record->name, text))
                continue;
            if constexpr (Traits::kNamedByCategory)
                if (withCategory && !platform::EqualsNoCase(record->category, category))
                    continue;
            return record.get();
        }
        return nullptr;
    }

    // The sum of every record's Checksum with the key, wrapping at 32 bits; 0 for an empty set.
    int32_t Checksum(uint32_t key) const
    {
        int32_t sum = 0;
        for (const auto& record : records_)
            sum = AddChecksums(sum, record->Checksum(key));
        return sum;
    }

    // Runs `validate` on every record, none skipped; 1 when every one passed, else 0.
    template <class Validate>
    int ValidateEach(Validate validate) const
    {
        int result = 1;
        for (const auto& record : records_)
            if (!validate(*record))
                result = 0;
        return result;
    }

    // Removes and deletes the record the id policy finds under the id; false when there is none.
    bool RemoveById(int32_t id)
    {
        Record* record = FindById(id);
        ids_.Forget(id);
        return Erase(record);
    }

    int32_t Count() const { return static_cast<int32_t>(records_.size()); }
    bool IsFull() const { return Count() >= Traits::kCapacity; }
    // A set that stands for a file that could not be read: an id it lacks is not known to be
    // missing from that file.
    void MarkUnread() { unread_ = true; }
    bool Unread() const { return unread_; }
    Record* At(int32_t index) const { return records_[static_cast<size_t>(index)].get(); }

protected:
    // Removes and deletes that very record; false for null or a record of another set.
    bool Erase(const Record* record)
    {
        auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == record; });
        if (!record || it == records_.end())
            return false;
        nestedFolders_.erase(record);
        records_.erase(it);
        return true;
    }

    RecordList<Record> records_;
    Ids ids_;

private:
    // Lookups were made through a buffer of 256 bytes.
    static constexpr size_t kFindTextLimit = 255;

    // What an editing reading keeps of a stored line otherwise than the file has it.
    static void NoteKept(std::vector<KeptValue>& kept, int lineNumber, const Record& record,
                         const std::vector<NarrowedField>& cut)
    {
        if constexpr (requires { Traits::KindIds(record); })
            if (const KindIdRange* ids = Traits::KindIds(record);
                ids && (record.id < ids->lower || record.id > ids->upper))
                kept.push_back(KeptValue{lineNumber, ids->kind, record.id, record.name, {}, ids->lower, ids->upper});
        for (const NarrowedField& n : cut)
            kept.push_back(KeptValue{lineNumber, Traits::kLine, record.id, record.name, n});
    }

    // Nested records resolve their names against the folder of the file that held them.
    void NoteFolder(const Record& record, const std::filesystem::path& folder)
    {
        if constexpr (requires { Traits::NestedFile(record); })
            if (Traits::NestedFile(record))
                nestedFolders_[&record] = folder;
    }

    platform::TextFileWriter Writer() const
    {
        platform::TextFileWriter writer;
        std::string line;
        for (const auto& record : records_) {
            if constexpr (requires { record->WriteLine(line); })
                record->WriteLine(line);
            else
                line = record->WriteLine();
            writer.WriteLine(line);
        }
        return writer;
    }

    // The folder of the file each nested record was read from, and the files read so far.
    std::unordered_map<const Record*, std::filesystem::path> nestedFolders_;
    std::set<std::filesystem::path> filesRead_;
    bool unread_ = false;
};

} // namespace library
