/*
 * Chooses the class for a line by its leading type code and builds the record from the rest.
 * LioFileTraits::Create forwards to LioSet::CreateRecord, so both ways in give the same records.
 */
#include "propwright/records/lio_set.h"

#include "library/record_line.h"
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

using namespace library;

namespace propwright::records {

std::unique_ptr<LioRecord> LioFileTraits::Create(std::string_view line)
{
    return LioSet::CreateRecord(line);
}

LioSet::LioSet(const std::filesystem::path& path, std::ostream& report)
{
    // The result of ReadFile is dropped here. A caller that must tell an unreadable file from one
    // without objects should start with an empty set and call ReadFile itself.
    ReadFile(path, report);
}

std::unique_ptr<LioRecord> LioSet::CreateRecord(std::string_view text)
{
    RecordLine line(text);
    // Reading the code moves the line on, and the chosen constructor continues from there on the
    // same RecordLine.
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

} // namespace propwright::records
