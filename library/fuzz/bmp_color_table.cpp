// Reads arbitrary bytes as a BMP file and as a bitmap resource: the colour-table reader may not
// read outside the bytes, and what it answers must hold together.
#include "library/bmp_color_table.h"

#include <cstdlib>

using namespace library;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (bool withFileHeader : {true, false}) {
        const BmpColorTable table = BmpColorTable::Read(std::span<const uint8_t>(data, size), withFileHeader);
        const bool read = table.status == BmpColorTable::Status::Read;
        if (table.count < 0 || table.count > 256 || (!read && table.count != 0) || size_t(table.count) * 4 > size)
            std::abort();
    }
    return 0;
}
