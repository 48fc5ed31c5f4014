#pragma once
// One file the samples put into an archive: its member name and its bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace samples {

struct SampleMember {
    std::string name;
    std::vector<uint8_t> data;
};

} // namespace samples
