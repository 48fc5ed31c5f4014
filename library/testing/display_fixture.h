#pragma once
// Displays under test: the desktop they open on, the message boxes and reports they show, and
// BMP images to load palettes from.
#include "library/display_device.h"
#include "library/message_box.h"
#include "library/message_sink.h"
#include "library/pixel_buffer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct ShownMessage {
    std::string text;
    std::string caption;
    library::MessageIcon icon;
};

// Sets the desktop and catches message boxes and reports for the length of a test.
class DisplayScope {
public:
    explicit DisplayScope(const library::DisplayMode& desktop = library::DisplayMode{1024, 768, 3})
        : saved_(library::DisplayDevice::DesktopMode())
    {
        library::DisplayDevice::SetDesktopMode(desktop);
        Boxes().clear();
        previousHook_ =
            library::SetMessageBoxHook([](const char* text, const char* caption, library::MessageIcon icon) {
                Boxes().push_back(ShownMessage{text, caption, icon});
            });
        previousSink_ = library::SetMessageSink([this](const char* text) {
            reports.push_back(text);
            return 0;
        });
    }
    ~DisplayScope()
    {
        library::SetMessageSink(previousSink_);
        library::SetMessageBoxHook(previousHook_);
        library::DisplayDevice::SetDesktopMode(saved_);
    }
    DisplayScope(const DisplayScope&) = delete;
    DisplayScope& operator=(const DisplayScope&) = delete;

    static std::vector<ShownMessage>& Boxes()
    {
        static std::vector<ShownMessage> boxes;
        return boxes;
    }
    // The texts of the message boxes shown so far.
    static std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> texts;
        for (const ShownMessage& m : Boxes())
            texts.push_back(m.text);
        return texts;
    }

    std::vector<std::string> reports;

private:
    library::DisplayMode saved_;
    library::MessageBoxHook previousHook_ = nullptr;
    library::MessageSink previousSink_;
};

// Writes a pattern no two nearby pixels share into every pixel of the buffer.
inline void FillPattern(library::PixelBuffer& b, uint32_t seed)
{
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.WritePixel(
                x, y,
                (seed + static_cast<uint32_t>(x) * 0x9E37u + static_cast<uint32_t>(y) * 0x7F4Au) * 2654435761u >> 7);
}

// The pixels of `rect` in both buffers are equal; the first difference is reported.
inline ::testing::AssertionResult SamePixels(const library::PixelBuffer& a, const library::PixelBuffer& b, int left,
                                             int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (a.ReadPixel(x, y) != b.ReadPixel(x, y))
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << "): " << a.ReadPixel(x, y) << " against " << b.ReadPixel(x, y);
    return ::testing::AssertionSuccess();
}

// A BMP image with an info header of `headerSize` bytes (padded with zeros past 40), the
// colours 0x00RRGGBB as its table and no pixels; `withFileHeader` puts the 14-byte file header
// first, as a file has it and a resource does not.
inline std::vector<uint8_t> MakeBmp(int bitCount, uint32_t colorsUsed, const std::vector<uint32_t>& colours,
                                    uint32_t headerSize = 40, bool withFileHeader = true)
{
    std::vector<uint8_t> out;
    auto put = [&out](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const uint32_t tableStart = (withFileHeader ? 14 : 0) + headerSize;
    if (withFileHeader) {
        out.push_back('B');
        out.push_back('M');
        put(tableStart + colours.size() * 4, 4);
        put(0, 4);
        put(tableStart + colours.size() * 4, 4);
    }
    put(headerSize, 4);
    put(4, 4); // width
    put(4, 4); // height
    put(1, 2); // planes
    put(static_cast<uint32_t>(bitCount), 2);
    put(0, 4); // compression
    put(0, 4); // image size
    put(2835, 4);
    put(2835, 4);
    put(colorsUsed, 4);
    put(0, 4); // important colours
    while (out.size() < tableStart)
        out.push_back(0);
    for (uint32_t c : colours) {
        put(c & 0xFF, 1);
        put((c >> 8) & 0xFF, 1);
        put((c >> 16) & 0xFF, 1);
        put(0, 1);
    }
    return out;
}
