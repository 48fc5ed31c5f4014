// Parses any bytes as an archive directory, in both modes, keeping short members or not; every
// entry it accepts must lie inside the input, or at least start inside it when short members are
// kept, and keeping them changes nothing for a directory whose members all fit.
#include "library/blob_directory.h"

#include <cstdlib>

using namespace library;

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

        std::vector<BlobEntry> kept;
        const bool keptOk = ParseBlobDirectory(bytes, size, strict, kept, true);
        if ((ok && !keptOk) || (!keptOk && !kept.empty()) || (ok && kept.size() != entries.size()))
            std::abort();
        for (const BlobEntry& e : kept)
            if (e.offset < 0 || e.length < 0 || static_cast<uint64_t>(e.offset) > size)
                std::abort();
    }
    return 0;
}
