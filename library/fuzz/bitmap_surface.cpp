// Loads bitmap surfaces from arbitrary bitmap resources: a display format, a colour key position
// and a source rectangle come from the first bytes, the resource is the rest. The surface is never
// empty, its memory is its size, the key is one of its pixels, indices survive on 8-bit surfaces,
// and drawing it anywhere stays inside both memories.
#include "library/bitmap_surface.h"
#include "library/bmp_image.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/resource_module.h"
#include "platform/core/byte_reader.h"

#include <cstdlib>
#include <optional>

using namespace library;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::ByteReader in(data, size);
    static const int kFormats[] = {kPixelFormat8, kPixelFormat555, kPixelFormat565, kPixelFormat24, kPixelFormat32};
    const int format = kFormats[in.U8() % 5];
    const uint8_t switches = in.U8();
    const int keyX = in.I8(), keyY = in.I8();
    // Source rectangles reach a little past any image the input can hold, and turn inside out.
    const Rect part{in.I16() % 300, in.I16() % 300, in.I16() % 300, in.I16() % 300};
    const int drawX = in.I8(), drawY = in.I8();
    const size_t at = in.ok() ? in.pos() : size;
    const std::span<const uint8_t> resource(data + at, size - at);

    ResourceModule module;
    module.Add("BITMAP", 1, resource);
    PixelBuffer displayMemory(32, 24, format);
    Surface display(&displayMemory);
    BitmapSurface s(&display, &module, 1, "", keyX, keyY, switches & 1 ? &part : nullptr, switches & 2);

    const PixelBuffer* memory = s.Buffer();
    if (!memory || s.Width() < 1 || s.Height() < 1 || memory->Width() != s.Width() || memory->Height() != s.Height() ||
        s.PixelFormat() != format)
        std::abort();
    const std::optional<BmpImage> image = BmpImage::Read(resource, false);
    if (image && !(switches & 1) && (s.Width() != image->Width() || s.Height() != image->Height()))
        std::abort();
    if (keyX >= 0 && keyY >= 0 && s.ColorKeyLow() != static_cast<int32_t>(s.GetPixel(keyX, keyY)))
        std::abort();
    if (image && !(switches & 1) && format == kPixelFormat8 && image->BitCount() <= 8) {
        const int rows = std::min(image->Height(), 64), columns = std::min(image->Width(), 64);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                if (s.GetPixel(x, y) != static_cast<uint32_t>(image->Index(x, y)))
                    std::abort();
    }

    PixelBuffer targetMemory(40, 30, format);
    Surface target(&targetMemory);
    target.Draw(drawX, drawY, s, nullptr, switches >> 2 & 1, nullptr);
    return 0;
}
