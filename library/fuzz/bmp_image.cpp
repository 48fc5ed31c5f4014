// Reads arbitrary bytes as a .bmp file and as a bitmap resource: the reader may not read outside
// the bytes, an image it answers holds together, and every pixel of it can be asked for.
#include "library/bmp_image.h"

#include <algorithm>
#include <cstdlib>

using namespace library;

namespace {

// Every pixel of a small image; of a large one its four edges and its middle row and column.
template <typename Visit>
void VisitPixels(const BmpImage& image, Visit visit)
{
    const int w = image.Width(), h = image.Height();
    if (int64_t{w} * h <= 1 << 16) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                visit(x, y);
        return;
    }
    for (int y : {0, h / 2, h - 1})
        for (int x = 0; x < w; ++x)
            visit(x, y);
    for (int x : {0, w / 2, w - 1})
        for (int y = 0; y < h; ++y)
            visit(x, y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (bool withFileHeader : {true, false}) {
        const auto image = BmpImage::Read(std::span<const uint8_t>(data, size), withFileHeader);
        if (!image)
            continue;
        // A file read whole holds what its head promises, so a reader may refuse one that does not.
        if (withFileHeader && BmpImage::ImageBytes(std::span<const uint8_t>(data, size)) > size)
            std::abort();
        const int bits = image->BitCount();
        const bool paletted = bits == 1 || bits == 4 || bits == 8;
        if (image->Width() <= 0 || image->Height() <= 0 || (!paletted && bits != 16 && bits != 24 && bits != 32))
            std::abort();
        // Every row is in the input: at least one bit per pixel.
        if (static_cast<uint64_t>(image->Width()) * static_cast<uint64_t>(image->Height()) > uint64_t{size} * 8)
            std::abort();
        const size_t colours = image->ColorTable().size();
        if (paletted ? colours == 0 || colours > 256 : colours != 0)
            std::abort();
        VisitPixels(*image, [&](int x, int y) {
            const int index = image->Index(x, y);
            const uint32_t colour = image->Color(x, y);
            if (colour > 0xFFFFFF || (paletted ? index < 0 || index >= 1 << bits : index != -1))
                std::abort();
            if (paletted && static_cast<size_t>(index) < colours &&
                colour != image->ColorTable()[static_cast<size_t>(index)])
                std::abort();
        });
    }
    return 0;
}
