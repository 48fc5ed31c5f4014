/*
 * Packs bytes into count and value pairs and unpacks them into a buffer whose size bounds the
 * result.
 */
#include "editor/model/tile_stream.h"

#include <algorithm>

namespace editor::model {

std::vector<uint8_t> EncodeTileStream(std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> stream;
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t value = bytes[i];
        size_t run = 1;
        // The count must fit one byte: 300 equal bytes become a pair of 255 and one of 45.
        while (run < 255 && i + run < bytes.size() && bytes[i + run] == value)
            ++run;
        stream.push_back(static_cast<uint8_t>(run));
        stream.push_back(value);
        i += run;
    }
    return stream;
}

size_t DecodeTileStream(std::span<const uint8_t> stream, std::span<uint8_t> out)
{
    size_t written = 0;
    for (size_t p = 0; p + 1 < stream.size() && written < out.size(); p += 2) {
        // A count beyond the room left is cut; a count of 0 writes nothing.
        const size_t n = std::min<size_t>(stream[p], out.size() - written);
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(written), n, stream[p + 1]);
        written += n;
    }
    return written;
}

} // namespace editor::model
