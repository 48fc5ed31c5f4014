// The tile stream's run-length code: any stream decodes within its output, and any bytes come
// back from their code.
#include "editor/model/tile_stream.h"

#include <cstdlib>

using namespace editor::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t outSize = (static_cast<size_t>(data[0]) << 8 | data[1]) % 8192;
    const std::span<const uint8_t> rest(data + 2, size - 2);

    std::vector<uint8_t> out(outSize, 0xAA);
    if (DecodeTileStream(rest, out) > outSize)
        std::abort();

    const std::vector<uint8_t> code = EncodeTileStream(rest);
    std::vector<uint8_t> back(rest.size());
    if (code.size() % 2 != 0 || DecodeTileStream(code, back) != rest.size() ||
        !std::equal(back.begin(), back.end(), rest.begin()))
        std::abort();
    for (size_t p = 0; p < code.size(); p += 2)
        if (code[p] == 0)
            std::abort();
    return 0;
}
