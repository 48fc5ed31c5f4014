// Every line of the input is read as an item line. Reading must not fault, and the line written
// from the record must read back to a record that writes the same line.
#include "library/item_set.h"
#include "library/record_text.h"
#include "library/vehicle_lookup.h"
#include "platform/core/text_file.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

using namespace library;

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

class NoVehicles : public VehicleLookup {
public:
    bool HasVehicle(int32_t id) const override { return id == 1; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ItemSet set;
    std::ostringstream sink;
    for (const std::string& line : platform::SplitLines(text)) {
        auto record = ItemSet::CreateRecord(line);
        if (!record)
            continue;
        const std::string written = record->Line();
        Check(written.size() <= kMaxRecordLine);
        Check(written.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
        auto again = ItemSet::CreateRecord(written);
        Check(again && again->TypeCode() == record->TypeCode() && again->version == ItemRecord::kCurrentVersion);
        Check(again->Line() == written);
        std::string names;
        again->WriteFileNames(names);
        set.Add(std::move(record));
        again->Validate(NoVehicles(), set, sink);
    }
    set.ValidateAll(NoVehicles(), sink);
    return 0;
}
