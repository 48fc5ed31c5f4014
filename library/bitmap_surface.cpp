/*
 * Gives an off-screen surface its pixel memory and fills it from a .bmp file or a bitmap resource.
 * Both constructors store their arguments and then run Restore, which loads the image, settles the
 * size, makes a buffer in the format FormatOf picks, attaches it to the base surface and copies
 * the pixels. Restore does its work only while memory_ is empty. The clip and the colour key taken
 * from a pixel come after it, because they need the finished surface.
 */
#include "library/bitmap_surface.h"

#include "library/bmp_image.h"
#include "library/pixel_format.h"
#include "library/resource_module.h"
#include "library/surface_dc.h"
#include "platform/core/byte_reader.h"
#include "platform/core/path_resolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace library {

namespace {

// The resource is tried only when the path is empty or finds no file. A file that is found but
// cannot be read or parsed gives no image, even when the module has one.
std::optional<BmpImage> LoadImage(const std::string& path, const ResourceModule* module, int resourceId)
{
    std::filesystem::path file;
    if (!path.empty() && platform::FindFile({}, path, &file)) {
        std::vector<uint8_t> bytes;
        if (!platform::ReadFileAfterHead(file, bytes, BmpImage::kMaxFileBytes, BmpImage::kHeadBytes,
                                         BmpImage::ImageBytes))
            return std::nullopt;
        return BmpImage::Read(bytes, true);
    }
    // Only the low 16 bits of the id count: 0x10065 looks up 0x65, which is 101.
    if (module)
        if (auto bytes = module->Find("BITMAP", resourceId & 0xFFFF))
            return BmpImage::Read(*bytes, false);
    return std::nullopt;
}

// The display's format, else the library's: the format a surface of the display is made in.
int FormatOf(Surface* display)
{
    const int format = display ? display->PixelFormat() : kPixelFormatOther;
    return format != kPixelFormatOther ? format : LibraryPixelFormat();
}

} // namespace

BitmapSurface::BitmapSurface(Surface* display, int width, int height, bool systemMemory)
    : display_(display)
    , systemMemory_(systemMemory)
{
    width_ = width;
    height_ = height;
    // A virtual call made during construction never reaches a derived class's override, and the
    // qualified name says so.
    BitmapSurface::Restore();
    SetClip(0, 0, -1, -1);
}

BitmapSurface::BitmapSurface(Surface* display, const ResourceModule* module, int resourceId, std::string_view path,
                             int keyX, int keyY, const Rect* source, bool systemMemory)
    : display_(display)
    , path_(path)
    , module_(module)
    , resourceId_(resourceId)
    , source_(source ? *source : Rect{})
    , hasSource_(source != nullptr)
    , systemMemory_(systemMemory)
{
    BitmapSurface::Restore();
    SetClip(0, 0, -1, -1);
    if (keyX >= 0 && keyY >= 0) {
        // Low and high bound are the same, so the key is exactly one colour.
        const auto key = static_cast<int32_t>(GetPixel(keyX, keyY));
        SetColorKey(key, key);
    }
}

BitmapSurface::~BitmapSurface() = default;

bool BitmapSurface::Restore()
{
    if (memory_)
        return false;
    std::optional<BmpImage> image = LoadImage(path_, module_, resourceId_);
    if (image) {
        // The subtraction is done in 64 bits, since edges of -2,000,000,000 and 2,000,000,000
        // would overflow an int; the result is clamped to INT32_MAX. Reversed edges give 0, which
        // is raised to 1 below.
        width_ = hasSource_ ? static_cast<int>(std::clamp<int64_t>(int64_t{source_.right} - source_.left, 0, INT32_MAX))
                            : image->Width();
        height_ = hasSource_
            ? static_cast<int>(std::clamp<int64_t>(int64_t{source_.bottom} - source_.top, 0, INT32_MAX))
            : image->Height();
    }
    width_ = std::max(width_, 1);
    height_ = std::max(height_, 1);
    memory_ = PixelBuffer::Create(width_, height_, FormatOf(display_));
    if (!memory_) {
        // Larger than a surface may be, or more than the machine gives: the blank 1 x 1 surface.
        image.reset();
        // The size fields must match the replacement buffer; with the image dropped above, the
        // copy below is skipped.
        width_ = height_ = 1;
        memory_ = std::make_unique<PixelBuffer>(1, 1, FormatOf(display_));
    }
    // Judged on the final size, and one side is enough: 801 x 10 counts as larger than an 800 x
    // 600 display.
    inSystemMemory_ = systemMemory_ || (display_ && (width_ > display_->Width() || height_ > display_->Height()));
    SetBuffer(memory_.get());

    if (image) {
        // Copied at the same size from the source's top-left; what lies outside the image
        // stays blank. 8-bit images keep their indices on 8-bit surfaces.
        PixelBuffer& b = *memory_;
        const bool indices = b.BytesPerPixel() == 1 && image->BitCount() <= 8;
        if (indices) {
            // Starts as zeros, so a colour table with fewer than 256 entries leaves the rest 0.
            std::array<uint32_t, 256> colours{};
            std::copy(image->ColorTable().begin(), image->ColorTable().end(), colours.begin());
            b.SetPalette(colours);
        }
        const SurfaceDC dc(*this);
        const int sx = hasSource_ ? source_.left : 0, sy = hasSource_ ? source_.top : 0;
        for (int y = 0; y < height_; ++y) {
            // Source positions are 64-bit so that a large offset plus y cannot overflow. With
            // source_.left at -2, columns 0 and 1 stay blank and column 2 takes image column 0.
            const int64_t iy = int64_t{sy} + y;
            if (iy < 0 || iy >= image->Height())
                continue;
            for (int x = 0; x < width_; ++x) {
                const int64_t ix = int64_t{sx} + x;
                if (ix < 0 || ix >= image->Width())
                    continue;
                const int px = static_cast<int>(ix), py = static_cast<int>(iy);
                if (indices) {
                    b.WritePixel(x, y, static_cast<uint32_t>(image->Index(px, py)));
                    continue;
                }
                // GDI colours are 0x00BBGGRR.
                const uint32_t rgb = image->Color(px, py);
                // Swaps the red and blue bytes for NativeColor: 0x00112233 becomes 0x00332211.
                b.WritePixel(x, y, dc.NativeColor((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF)));
            }
        }
    }
    // -1 in keyLow_ means no key. A key that is already held is set again now that the new buffer
    // is attached.
    if (keyLow_ != -1)
        SetColorKey(keyLow_, keyHigh_);
    return true;
}

} // namespace library
