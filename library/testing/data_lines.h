#pragma once
// The lines of a test data file of the including module (KES_TEST_DATA), comment lines left out.
#include "platform/core/text_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace record_test {

inline std::vector<std::string> DataLines(const char* file)
{
    platform::TextFileReader reader;
    std::vector<std::string> lines;
    if (!reader.Open(std::string(KES_TEST_DATA) + "/" + file, uint64_t{1} << 20))
        return lines;
    std::string line;
    while (reader.ReadLine(line))
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

} // namespace record_test
