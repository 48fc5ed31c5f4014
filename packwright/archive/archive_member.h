#pragma once
// One member of an archive being edited: its name, where its data lay in the file last read or
// written, and the data itself.
#include <cstdint>
#include <string>
#include <vector>

namespace packwright::archive {

// Names a member for as long as the document holds it; never 0, never handed out twice.
using MemberId = uint32_t;
constexpr MemberId kNoMember = 0;

struct ArchiveMember {
    std::string name;   // at most 31 characters: the 32-byte directory field keeps its terminator
    int32_t offset = 0; // file offset of the data, as read and as recomputed on every save
    std::vector<uint8_t> data;
    MemberId id = kNoMember; // set by the document that takes the member in

    int32_t Size() const { return static_cast<int32_t>(data.size()); }
};

} // namespace packwright::archive
