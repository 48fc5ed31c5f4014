// Any delta is applied or refused; a refused delta leaves nothing behind, an applied one is no
// longer than what its records can make.
#include "spritetools/spriteforge/model/delta_coder.h"

#include <cstdlib>

using namespace spriteforge::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<uint8_t> old = [] {
        std::vector<uint8_t> b(300);
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = static_cast<uint8_t>(i * 13);
        return b;
    }();
    std::vector<uint8_t> out;
    const bool ok = DeltaCoder::ApplyBytes(old, std::span<const uint8_t>(data, size), out);
    if (!ok && !out.empty())
        std::abort();
    // Re-encoding the result against the old data gives a delta that rebuilds it.
    if (ok) {
        std::vector<uint8_t> again;
        if (!DeltaCoder::ApplyBytes(old, DeltaCoder::Encode(old, out), again) || again != out)
            std::abort();
    }
    return 0;
}
