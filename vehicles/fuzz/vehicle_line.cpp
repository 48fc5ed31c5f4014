// Every line of the input is read as a vehicle line. Reading must not fault, and the line written
// from the record must read back to a record that writes the same line.
#include "library/item_set.h"
#include "library/record_text.h"
#include "platform/core/text_file.h"
#include "vehicles/vehicle_set.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

using namespace library;
using namespace vehicles;

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    VehicleSet set;
    ItemSet items;
    std::ostringstream sink;
    for (const std::string& line : platform::SplitLines(text)) {
        auto record = VehicleSet::CreateRecord(line);
        if (!record)
            continue;
        const std::string written = record->Line();
        Check(written.size() <= kMaxRecordLine);
        Check(written.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
        auto again = VehicleSet::CreateRecord(written);
        Check(again && again->TypeCode() == record->TypeCode() && again->version == VehicleRecord::kCurrentVersion);
        Check(again->Line() == written);
        // Sound references keep their spare field as read but write 0, so the checksum is fixed
        // from the written line on.
        auto third = VehicleSet::CreateRecord(written);
        Check(third && third->Checksum(0x5EED) == again->Checksum(0x5EED));
        std::string names;
        again->WriteFileNames(names);
        Check(names.find_first_of(std::string_view("\"\r\n", 3)) == std::string::npos);
        set.Add(std::move(record));
        set.Validate(*again, items, sink);
    }
    set.ValidateAll(items, sink);
    set.Checksum(1);
    Check(set.Resort() == 0);
    return 0;
}
