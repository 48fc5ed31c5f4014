#include "vehicles/vehicle_set.h"

#include "library/item_set.h"
#include "library/message_sink.h"
#include "library/nested_file.h"
#include "library/record_block.h"
#include "library/record_file.h"
#include "library/sort_search.h"
#include "platform/core/path_resolver.h"
#include "platform/core/text_file.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/nested_vehicle.h"
#include "vehicles/spectator_vehicle.h"

#include <algorithm>

namespace fs = std::filesystem;

VehicleSet::VehicleSet(const fs::path& path)
{
    ReadFile(path);
}

std::unique_ptr<VehicleRecord> VehicleSet::CreateRecord(std::string_view text)
{
    RecordLine line(text);
    switch (ReadCsvInt(line)) {
    case CarVehicle::kTypeCode: return std::make_unique<CarVehicle>(line);
    case DependentVehicle::kTypeCode: return std::make_unique<DependentVehicle>(line);
    case SpectatorVehicle::kTypeCode: return std::make_unique<SpectatorVehicle>(line);
    case ComputerVehicle::kTypeCode: return std::make_unique<ComputerVehicle>(line);
    case NestedVehicle::kTypeCode: return std::make_unique<NestedVehicle>(line);
    default: return nullptr;
    }
}

int VehicleSet::CompareVehicleId(int32_t key, const VehicleRecord& record)
{
    // Compared, not subtracted: the difference of two ids can overflow.
    return key < record.id ? -1 : key > record.id ? 1 : 0;
}

size_t VehicleSet::Place(int32_t id, bool& found) const
{
    auto compare = [](const void* key, const void* element) {
        return CompareVehicleId(*static_cast<const int32_t*>(key),
                                **static_cast<const std::unique_ptr<VehicleRecord>*>(element));
    };
    auto* base = const_cast<std::unique_ptr<VehicleRecord>*>(records_.data());
    void* at = BinarySearch(&id, base, records_.size(), sizeof *base, compare, found);
    return static_cast<size_t>(static_cast<std::unique_ptr<VehicleRecord>*>(at) - base);
}

VehicleSet::AddResult VehicleSet::Add(std::unique_ptr<VehicleRecord> record)
{
    if (!record)
        return AddResult::kNoRecord;
    bool found = false;
    const size_t at = Place(record->id, found);
    if (found)
        return AddResult::kIdTaken;
    if (IsFull())
        return AddResult::kFull;
    records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(at), std::move(record));
    return AddResult::kAdded;
}

VehicleSet::Outcome VehicleSet::ChangeId(int32_t oldId, int32_t newId)
{
    bool found = false;
    const size_t from = Place(oldId, found);
    if (!found)
        return Outcome::kNoRecord;
    if (newId == oldId)
        return Outcome::kDone;
    Place(newId, found);
    if (found)
        return Outcome::kIdTaken;
    std::unique_ptr<VehicleRecord> record = std::move(records_[from]);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(from));
    record->id = newId;
    const size_t to = Place(newId, found);
    records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(to), std::move(record));
    return Outcome::kDone;
}

bool VehicleSet::RemoveById(int32_t id)
{
    bool found = false;
    const size_t at = Place(id, found);
    if (!found)
        return false;
    nestedFolders_.erase(records_[at].get());
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

int VehicleSet::Resort()
{
    std::stable_sort(records_.begin(), records_.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    int shared = 0;
    for (size_t i = 1; i < records_.size(); ++i)
        if (records_[i]->id == records_[i - 1]->id)
            ++shared;
    return shared;
}

VehicleRecord* VehicleSet::FindById(int32_t id) const
{
    bool found = false;
    const size_t at = Place(id, found);
    return found ? records_[at].get() : nullptr;
}

VehicleRecord* VehicleSet::FindByName(std::string_view name) const
{
    for (const auto& record : records_)
        if (platform::EqualsNoCase(record->name, name))
            return record.get();
    return nullptr;
}

bool VehicleSet::ReadFile(const fs::path& path)
{
    platform::TextFileReader reader;
    if (!OpenRecordFile(reader, path, kCapacity, "vehicle"))
        return false;
    filesRead_.insert(NestedFileKey(path));
    const fs::path folder = path.parent_path();
    std::string text;
    while (reader.ReadLine(text)) {
        if (text.empty() || text[0] < '0' || text[0] > '9')
            continue;
        std::unique_ptr<VehicleRecord> record = CreateRecord(text);
        if (!record)
            continue;
        const VehicleRecord* stored = record.get();
        const int32_t id = record->id;
        const bool nested = record->TypeCode() == NestedVehicle::kTypeCode;
        // A later line with an id already held is dropped silently: the first line wins.
        const AddResult outcome = Add(std::move(record));
        if (outcome == AddResult::kFull)
            ReportMessage("The vehicle set is full (%d vehicles): vehicle %d of %s was not read.", kCapacity, id,
                          path.string().c_str());
        else if (outcome == AddResult::kAdded && nested)
            nestedFolders_[stored] = folder;
    }
    return true;
}

void VehicleSet::ReadNestedFiles()
{
    // Reading a file inserts records anywhere in the order of ids, so the set is walked again
    // until a walk meets no nested vehicle it has not followed yet.
    std::set<const VehicleRecord*> followed;
    for (bool more = true; more;) {
        more = false;
        for (size_t i = 0; i < records_.size(); ++i) {
            const VehicleRecord* record = records_[i].get();
            if (record->TypeCode() != NestedVehicle::kTypeCode || !followed.insert(record).second)
                continue;
            more = true;
            const std::string& name = static_cast<const NestedVehicle*>(record)->nestedFile;
            auto folder = nestedFolders_.find(record);
            fs::path found;
            if (!FindNestedFile(folder != nestedFolders_.end() ? folder->second : fs::path(), name, &found))
                continue;
            // A file read before adds nothing new: every id it holds is taken or refused already.
            if (filesRead_.count(NestedFileKey(found)))
                continue;
            ReadFile(found);
            break; // the records moved: walk again from the start
        }
    }
}

std::string VehicleSet::FileText() const
{
    return RecordFileWriter(records_).Contents();
}

bool VehicleSet::WriteFile(const fs::path& path, std::string* error) const
{
    return RecordFileWriter(records_).Save(path, error);
}

int32_t VehicleSet::Checksum(uint32_t key) const
{
    int32_t sum = 0;
    for (const auto& record : records_)
        sum = AddChecksums(sum, record->Checksum(key));
    return sum;
}

int VehicleSet::ValidateAll(const ItemSet& items, std::ostream& report) const
{
    int result = 1;
    for (const auto& record : records_)
        if (!record->Validate(*this, items, report))
            result = 0;
    return result;
}
