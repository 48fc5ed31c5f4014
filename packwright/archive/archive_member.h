#pragma once
// One member of an archive being edited: its name, where its data lay in the file last read or
// written, and the data itself.
#include <cstdint>
#include <string>
#include <vector>

namespace packwright {

struct ArchiveMember {
    std::string name;   // at most 31 characters: the 32-byte directory field keeps its terminator
    int32_t offset = 0; // file offset of the data, as read and as recomputed on every save
    std::vector<uint8_t> data;

    int32_t Size() const { return static_cast<int32_t>(data.size()); }
};

} // namespace packwright
