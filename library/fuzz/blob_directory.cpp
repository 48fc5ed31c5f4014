// Parses any bytes as an archive directory, in both modes; every entry it accepts must lie
// inside the input.
#include "library/blob_directory.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    for (bool strict : {false, true}) {
        std::vector<BlobEntry> entries;
        bool ok = ParseBlobDirectory(bytes, size, strict, entries);
        if (!ok && !entries.empty())
            std::abort();
        for (const BlobEntry& e : entries)
            if (e.offset < 0 || e.length < 0 || static_cast<uint64_t>(e.offset) + e.length > size)
                std::abort();
    }
    return 0;
}
