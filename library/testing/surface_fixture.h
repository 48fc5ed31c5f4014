/*
 * Pairs a pixel buffer with a library::Surface that draws into it, so a test can draw through the
 * surface and then check the raw pixels underneath.
 */
#pragma once
// A surface over its own memory, for tests.
#include "library/pixel_buffer.h"
#include "library/surface.h"

#include <memory>

struct TestSurface {
    TestSurface(int w, int h, int format)
        : buffer(std::make_unique<library::PixelBuffer>(w, h, format))
        , surface(buffer.get())
    {
        surface.SetClip(0, 0, -1, -1);
    }
    uint32_t At(int x, int y) const { return buffer->ReadPixel(x, y); }
    void Fill(uint32_t v)
    {
        for (int y = 0; y < buffer->Height(); ++y)
            for (int x = 0; x < buffer->Width(); ++x)
                buffer->WritePixel(x, y, v);
    }
    // Number of pixels holding the value.
    int Count(uint32_t v) const
    {
        int n = 0;
        for (int y = 0; y < buffer->Height(); ++y)
            for (int x = 0; x < buffer->Width(); ++x)
                n += buffer->ReadPixel(x, y) == v;
        return n;
    }

    // Must stay declared before surface: members are initialised in declaration order, and surface
    // is built from buffer.get().
    std::unique_ptr<library::PixelBuffer> buffer;
    library::Surface surface;
};
