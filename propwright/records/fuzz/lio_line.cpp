// Builds a record from every line of the input. A record must hold only what its fields can,
// write a line the file can take, and read back from that line to the same record: writing it
// again gives the same line.
#include "library/record_text.h"
#include "platform/core/text_file.h"
#include "propwright/records/lio_set.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace library;
using namespace propwright::records;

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
    for (const std::string& piece : platform::SplitLines(text)) {
        auto record = LioSet::CreateRecord(piece);
        if (!record)
            continue;
        Check(record->TypeCode() >= 1 && record->TypeCode() <= 10);
        Check(record->name.size() < LioRecord::kNameWidth);
        const std::string line = record->WriteLine();
        Check(line.size() <= kMaxRecordLine);
        Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);

        auto again = LioSet::CreateRecord(line);
        Check(again != nullptr);
        Check(again->TypeCode() == record->TypeCode());
        Check(again->version == LioRecord::kCurrentVersion);
        Check(again->id == record->id && again->name == record->name);
        Check(again->WriteLine() == line);
        Check(again->WriteFileNames() == record->WriteFileNames());
        record->Checksum(0x12345678);
    }
    return 0;
}
