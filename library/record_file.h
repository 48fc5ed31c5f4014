#pragma once
// A record file as the sets write it: every record's line, CR-LF ended, in the set's order.
#include "platform/core/text_file.h"

#include <string>

template <class Records>
platform::TextFileWriter RecordFileWriter(const Records& records)
{
    platform::TextFileWriter writer;
    std::string line;
    for (const auto& record : records) {
        record->WriteLine(line);
        writer.WriteLine(line);
    }
    return writer;
}
