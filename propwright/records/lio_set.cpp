#include "propwright/records/lio_set.h"

#include "library/record_file.h"
#include "library/message_sink.h"
#include "library/record_line.h"
#include "platform/core/text_file.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/flag_lio.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/nested_lio.h"
#include "propwright/records/parallax_lio.h"
#include "propwright/records/portal_lio.h"
#include "propwright/records/sound_lio.h"
#include "propwright/records/switch_lio.h"
#include "propwright/records/text_lio.h"
#include "propwright/records/warp_lio.h"

#include <algorithm>

LioSet::LioSet()
{
    records_.reserve(kCapacity);
}

LioSet::LioSet(const std::filesystem::path& path) : LioSet()
{
    ReadFile(path);
}

bool LioSet::ReadFile(const std::filesystem::path& path)
{
    platform::TextFileReader reader;
    if (!OpenRecordFile(reader, path, kCapacity, "level objects"))
        return false;
    std::string line;
    size_t dropped = 0;
    while (reader.ReadLine(line)) {
        if (line.empty() || line[0] < '0' || line[0] > '9')
            continue;
        if (auto record = CreateRecord(line))
            dropped += Add(std::move(record)) == AddResult::kFull;
    }
    if (dropped)
        ReportMessage("The level objects file %s holds more than %d objects: %zu object lines were not read.",
                      path.string().c_str(), kCapacity, dropped);
    return true;
}

std::unique_ptr<LioRecord> LioSet::CreateRecord(std::string_view text)
{
    RecordLine line(text);
    switch (ReadCsvInt(line)) {
    case DoorLio::kTypeCode: return std::make_unique<DoorLio>(line);
    case SwitchLio::kTypeCode: return std::make_unique<SwitchLio>(line);
    case FlagLio::kTypeCode: return std::make_unique<FlagLio>(line);
    case WarpLio::kTypeCode: return std::make_unique<WarpLio>(line);
    case HideLio::kTypeCode: return std::make_unique<HideLio>(line);
    case PortalLio::kTypeCode: return std::make_unique<PortalLio>(line);
    case SoundLio::kTypeCode: return std::make_unique<SoundLio>(line);
    case TextLio::kTypeCode: return std::make_unique<TextLio>(line);
    case ParallaxLio::kTypeCode: return std::make_unique<ParallaxLio>(line);
    case NestedLio::kTypeCode: return std::make_unique<NestedLio>(line);
    default: return nullptr;
    }
}

LioSet::AddResult LioSet::Add(std::unique_ptr<LioRecord> record)
{
    if (!record)
        return AddResult::kNoRecord;
    const int32_t id = record->id;
    if (!IdInRange(id))
        return AddResult::kBadId;
    if (index_[static_cast<size_t>(id)])
        return AddResult::kIdTaken;
    if (IsFull())
        return AddResult::kFull;
    index_[static_cast<size_t>(id)] = record.get();
    records_.push_back(std::move(record));
    return AddResult::kAdded;
}

void LioSet::RemoveById(int32_t id)
{
    if (!IdInRange(id))
        return;
    LioRecord*& slot = index_[static_cast<size_t>(id)];
    auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == slot; });
    if (slot && it != records_.end())
        records_.erase(it);
    slot = nullptr;
}

void LioSet::RebuildIndex()
{
    index_.fill(nullptr);
    for (const auto& r : records_)
        if (IdInRange(r->id))
            index_[static_cast<size_t>(r->id)] = r.get();
}

bool LioSet::WriteFile(const std::filesystem::path& path, std::string* error) const
{
    platform::TextFileWriter writer;
    for (const auto& r : records_)
        writer.WriteLine(r->WriteLine());
    return writer.Save(path, error);
}

LioRecord* LioSet::FindById(int32_t id) const
{
    return IdInRange(id) ? index_[static_cast<size_t>(id)] : nullptr;
}
