// Reads any text as a skill line. The line written from the record stays within the line limit
// and carries no line break, and reading it back gives the same record at version 6: the written
// line is a fixed point.
#include "library/record_text.h"
#include "library/skill_record.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace library;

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
    const SkillRecord read(text);
    Check(read.name.size() < SkillRecord::kNameWidth && read.category.size() < SkillRecord::kCategoryWidth &&
          read.logic.size() < SkillRecord::kLogicWidth);

    const std::string written = read.WriteLine();
    Check(written.size() <= kMaxRecordLine);
    Check(written.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);

    SkillRecord again(written);
    Check(again.version == SkillRecord::kVersion);
    Check(again.WriteLine() == written);
    // Only a description too long for the line comes back shorter.
    Check(read.description.compare(0, again.description.size(), again.description) == 0);
    again.description = read.description;
    again.version = read.version;
    Check(again == read);
    return 0;
}
