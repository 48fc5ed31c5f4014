#include "library/item_set.h"

#include "library/ammo_item.h"
#include "library/cash_item.h"
#include "library/control_item.h"
#include "library/item_maker_item.h"
#include "library/multi_use_item.h"
#include "library/nested_file.h"
#include "library/nested_item.h"
#include "library/projectile_item.h"
#include "library/record_block.h"
#include "library/record_file.h"
#include "library/repair_item.h"
#include "library/skill_item.h"
#include "library/upgrade_item.h"
#include "library/utility_item.h"
#include "library/vehicle_maker_item.h"
#include "library/warp_item.h"
#include "platform/core/path_resolver.h"
#include "platform/core/text_file.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// FindByName looked at no more than this much of its text.
constexpr size_t kFindTextLimit = 255;

} // namespace

ItemSet::ItemSet(const fs::path& path, std::ostream& report)
{
    ReadFile(path, report);
}

std::unique_ptr<ItemRecord> ItemSet::CreateRecord(std::string_view text)
{
    RecordLine line(text);
    switch (ReadCsvInt(line)) {
    case CashItem::kTypeCode: return std::make_unique<CashItem>(line);
    case AmmoItem::kTypeCode: return std::make_unique<AmmoItem>(line);
    case ProjectileItem::kTypeCode: return std::make_unique<ProjectileItem>(line);
    case VehicleMakerItem::kTypeCode: return std::make_unique<VehicleMakerItem>(line);
    case MultiUseItem::kTypeCode: return std::make_unique<MultiUseItem>(line);
    case RepairItem::kTypeCode: return std::make_unique<RepairItem>(line);
    case ControlItem::kTypeCode: return std::make_unique<ControlItem>(line);
    case UtilityItem::kTypeCode: return std::make_unique<UtilityItem>(line);
    case ItemMakerItem::kTypeCode: return std::make_unique<ItemMakerItem>(line);
    case UpgradeItem::kTypeCode: return std::make_unique<UpgradeItem>(line);
    case SkillItem::kTypeCode: return std::make_unique<SkillItem>(line);
    case WarpItem::kTypeCode: return std::make_unique<WarpItem>(line);
    case NestedItem::kTypeCode: return std::make_unique<NestedItem>(line);
    default: return nullptr;
    }
}

bool ItemSet::ReadFile(const fs::path& path, std::ostream& report)
{
    platform::TextFileReader reader;
    if (!OpenRecordFile(reader, path, kCapacity, "item"))
        return false;
    filesRead_.insert(NestedFileKey(path));
    const fs::path folder = path.parent_path();
    std::string text;
    for (int lineNumber = 1; reader.ReadLine(text); ++lineNumber) {
        if (text.empty() || text[0] < '0' || text[0] > '9')
            continue;
        std::unique_ptr<ItemRecord> record = CreateRecord(text);
        if (!record)
            continue;
        const int32_t id = record->id;
        if (id < 0 || id > kMaxId) {
            report << path.string() << "(" << lineNumber << "): item id " << id << " is outside 0 to " << kMaxId
                   << ", not stored\n";
            continue;
        }
        if (idIndex_[static_cast<size_t>(id)])
            continue; // the first line with an id wins
        if (Count() >= kCapacity) {
            report << path.string() << "(" << lineNumber << "): the item set is full (" << kCapacity << " items), item "
                   << id << " not stored\n";
            continue;
        }
        const ItemRecord* stored = record.get();
        const bool nested = record->TypeCode() == NestedItem::kTypeCode;
        Add(std::move(record));
        if (nested)
            nestedFolders_[stored] = folder;
    }
    return true;
}

std::string ItemSet::FileText() const
{
    return RecordFileWriter(records_).Contents();
}

bool ItemSet::WriteFile(const fs::path& path, std::string* error) const
{
    return RecordFileWriter(records_).Save(path, error);
}

void ItemSet::ReadNestedFiles(std::ostream& report)
{
    // Records that nested files add are visited too, so nested files of nested files are read.
    for (size_t i = 0; i < records_.size(); ++i) {
        const ItemRecord* record = records_[i].get();
        if (record->TypeCode() != NestedItem::kTypeCode)
            continue;
        const std::string& name = static_cast<const NestedItem*>(record)->nestedFile;
        auto folder = nestedFolders_.find(record);
        fs::path found;
        if (!FindNestedFile(folder != nestedFolders_.end() ? folder->second : fs::path(), name, &found))
            continue;
        // A file read before adds nothing new: every id it holds is taken or refused already.
        if (filesRead_.count(NestedFileKey(found)))
            continue;
        ReadFile(found, report);
    }
}

ItemSet::AddResult ItemSet::Add(std::unique_ptr<ItemRecord> record)
{
    if (!record)
        return AddResult::kNoRecord;
    if (record->id < 0 || record->id > kMaxId)
        return AddResult::kBadId;
    ItemRecord*& slot = idIndex_[static_cast<size_t>(record->id)];
    if (slot)
        return AddResult::kIdTaken;
    if (IsFull())
        return AddResult::kFull;
    slot = record.get();
    records_.push_back(std::move(record));
    return AddResult::kAdded;
}

void ItemSet::RemoveById(int32_t id)
{
    if (id < 0 || id > kMaxId)
        return;
    ItemRecord*& slot = idIndex_[static_cast<size_t>(id)];
    auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == slot; });
    if (slot && it != records_.end()) {
        nestedFolders_.erase(slot);
        records_.erase(it);
    }
    slot = nullptr;
}

void ItemSet::RebuildIndex()
{
    idIndex_.fill(nullptr);
    for (const auto& record : records_)
        if (record->id >= 0 && record->id <= kMaxId)
            idIndex_[static_cast<size_t>(record->id)] = record.get();
}

ItemRecord* ItemSet::FindById(int32_t id) const
{
    return id >= 0 && id <= kMaxId ? idIndex_[static_cast<size_t>(id)] : nullptr;
}

ItemRecord* ItemSet::FindByName(std::string_view text) const
{
    text = text.substr(0, kFindTextLimit);
    const size_t colon = text.find(':');
    const bool withCategory = colon != std::string_view::npos;
    const std::string_view category = withCategory ? text.substr(0, colon) : std::string_view();
    const std::string_view name = withCategory ? text.substr(colon + 1) : text;
    for (const auto& record : records_) {
        if (!platform::EqualsNoCase(record->name, name))
            continue;
        if (!withCategory || platform::EqualsNoCase(record->category, category))
            return record.get();
    }
    return nullptr;
}

int ItemSet::ValidateAll(const VehicleLookup& vehicles, std::ostream& report) const
{
    int result = 1;
    for (const auto& record : records_)
        if (!record->Validate(vehicles, *this, report))
            result = 0;
    return result;
}

int32_t ItemSet::Checksum(uint32_t key) const
{
    int32_t sum = 0;
    for (const auto& record : records_)
        sum = AddChecksums(sum, record->Checksum(key));
    return sum;
}
