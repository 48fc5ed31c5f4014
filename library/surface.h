#pragma once
// The drawing target and drawing source of the graphics layer: a rectangle of pixels in a
// PixelBuffer, with a clip rectangle, an optional source colour key, nested locking and an
// optional recorder of the rectangles that drawing touched. Sprites, displays and the bitmap,
// scroll and sub-surfaces derive from it; the virtual operations are the whole drawing
// vocabulary.
#include "library/pixel_buffer.h"
#include "library/pixel_memory.h"
#include "library/rect.h"

#include <cstdint>
#include <memory>
#include <span>

namespace library {

class SurfaceDC;

class Surface : public PixelMemory {
public:
    // A surface without memory: size 0, no key, empty clip, not recording.
    Surface();
    // A surface over memory it does not own; its size is the buffer's.
    explicit Surface(PixelBuffer* buffer);
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Draws this surface (the rectangle, or all of it) with the target's Draw.
    virtual void DrawOnto(const Rect* source, Surface& target, int x, int y, uint32_t flags, const void* palette);
    virtual void StretchOnto(const Rect* source, Surface& target, const Rect& destination, uint32_t flags);
    virtual void BlendOnto(int alpha, const Rect* source, Surface& target, int x, int y);
    // Draw's sprite modes (3-11) with this surface as the source: only a sprite has frames to
    // draw, so a plain surface draws nothing.
    virtual void BlitFrame(Surface& target, const Rect& source, const Rect& destination, uint32_t flags,
                           const uint16_t* palette);
    // Native pixel value; 0 outside the clip rectangle (an empty one holds nothing).
    virtual uint32_t GetPixel(int x, int y);
    virtual void SetPixel(int x, int y, uint32_t value);
    // Writes into the memory of a lock the caller already holds (16-bit surfaces).
    virtual void PutPixel16(int x, int y, uint16_t value);
    // Modes (flags & 0xF): 0 copy, 1 copy without the source's key colours, 2 8-bit table blend
    // (palette = 65,536-byte table indexed destination x 256 + source), 3-11 a sprite frame
    // (Sprite::BlitFrame; palette = 256 16-bit colours), 12-15 nothing.
    virtual void Draw(int x, int y, Surface& source, const Rect* sourceRect, uint32_t flags, const void* palette);
    virtual void StretchDraw(const Rect& destination, Surface& source, const Rect* sourceRect, uint32_t flags);
    // Mixes the source in with weight alpha (0-256), leaving out its key colour.
    virtual void Blend(int alpha, int x, int y, Surface& source, const Rect* sourceRect);
    virtual void FillRect(uint32_t colour, const Rect* rect);
    // Types 0-4 mix the colour in at 7/8, 3/4, 1/2, 1/4, 1/8; type 5 is a checkerboard of it.
    virtual void ShadeRect(int type, uint16_t colour, const Rect* rect);
    // Every byte of every pixel through the table (8, 24 and 32 bits per pixel).
    virtual void RemapRect(std::span<const uint8_t, 256> table, const Rect* rect);
    // Memory surfaces are never lost: answers whether anything was restored.
    virtual bool Restore();
    virtual void FrameRect(uint32_t colour, const Rect& rect, int thickness);
    // Colours a and b are 16-bit pixels of the library pixel format.
    virtual void GradientRect(uint16_t a, uint16_t b, const Rect* rect);
    virtual void SetClipRect(const Rect& rect);
    // A width or height of -1 is the surface's.
    virtual void SetClip(int x, int y, int w, int h);
    virtual Rect GetClipRect() const;
    // -1 as low = no key.
    virtual void SetColorKey(int32_t low, int32_t high);
    virtual void ReadRow256(std::span<uint8_t, 256> out, int row);
    // Reads a 256 x 256 8-bit surface with column n of every row replaced by the row number.
    virtual void ReadTable256(std::span<uint8_t, 65536> out, int column);
    // Native pixel value of a colour 0x00BBGGRR; -1 answers the pixel at (0, 0).
    virtual uint32_t ColorToPixel(int32_t colorref);
    virtual uint8_t* Lock(int* pitch, int* bytesPerPixel);
    virtual void Unlock();
    // One device context at a time; null without memory or while one is out.
    virtual SurfaceDC* GetDC();
    virtual void ReleaseDC(SurfaceDC* dc);

    void StartDirtyRects(Rect* rects, int capacity, int count);
    // Stops recording and answers the number of rectangles recorded.
    int StopDirtyRects();
    // 1 8-bit, 2 5-5-5, 3 5-6-5, 4 24-bit, 5 32-bit, 0 no memory.
    int PixelFormat();
    // Up to colours.size() colours (0x00RRGGBB) that stand for the rectangle: the most frequent
    // first, then each time the one whose count times its distance to the nearest chosen colour
    // is largest. Answers the number chosen.
    int DominantColors(const Rect& rect, std::span<uint32_t> colours);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int32_t ColorKeyLow() const { return keyLow_; }
    int32_t ColorKeyHigh() const { return keyHigh_; }
    int LockCount() const { return lockCount_; }

protected:
    // For subclasses that make, replace or drop their memory.
    void SetBuffer(PixelBuffer* buffer);
    // Cuts a destination to the clip rectangle (when there is one), moving the source's edges
    // alike; false when nothing is left.
    bool ClipToClipRect(Rect& destination, Rect& source) const;
    void RecordDirty(const Rect& rect);
    // Places the source rectangle (all of the source for null) at (x, y), clips and records it;
    // false when nothing is left to draw.
    bool PlaceDraw(int x, int y, Surface& source, const Rect* sourceRect, Rect& destination, Rect& sourceOut);

    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t keyLow_ = -1;
    int32_t keyHigh_ = -1;
    Rect clip_{};

private:
    Rect WholeRect() const { return Rect{0, 0, width_, height_}; }
    // The rectangle (all of the surface for null) cut to the clip rectangle; false when empty.
    bool ClippedArea(const Rect* rect, Rect& area) const;
    void DrawCopy(const Rect& dst, PixelBuffer& source, const Rect& src, bool keyed);
    void DrawTableBlend(const Rect& dst, PixelBuffer& source, const Rect& src, const uint8_t* table);

    int lockCount_ = 0;
    Rect* dirty_ = nullptr;
    int dirtyCount_ = 0;
    int dirtyCapacity_ = 0;
    std::unique_ptr<SurfaceDC> dc_;
};

} // namespace library
