#pragma once
// An off-screen surface used as a wrap-around window onto a larger world: the view's origin
// moves and the surface's contents rotate with it, so a scroll redraws only the strips it
// uncovers. Drawing takes world coordinates, is clipped to the world clip rectangle (the dirty
// rectangle being redrawn) and lands in up to four pieces split at the wrap edges.
#include "library/surface.h"

#include <array>
#include <memory>

class Display;

class ScrollSurface : public Surface {
public:
    static constexpr int kMaxDirtyRects = 32;

    // A blank surface of the display's pixel format (5-6-5 without a display); everything is
    // drawn in memory, so `systemMemory` changes nothing.
    ScrollSurface(Display* display, int width, int height, bool systemMemory);
    ~ScrollSurface() override;

    // Moves the view's origin to world pixel (x, y), marking what a small move uncovers dirty;
    // a move of the view's size or more marks everything.
    void ScrollTo(int x, int y);
    // Records a world rectangle to redraw; null, or one more than the list holds, marks the
    // whole view.
    void AddDirtyRect(const Rect* world);
    // The next rectangle to redraw (last recorded first), cut to the view and made the world
    // clip; false when none is left.
    bool NextDirtyRect(Rect& out);
    bool WholeViewDirty() const { return dirtyCount_ < 0; }
    int DirtyCount() const { return dirtyCount_; }

    // The surface pieces of a world rectangle: up to four.
    int SplitRect(const Rect& world, std::array<Rect, 4>& out) const;
    // The same for a destination, with each piece's part of the source rectangle.
    int SplitRectPair(const Rect& world, const Rect& source, std::array<Rect, 4>& destinations,
                      std::array<Rect, 4>& sources) const;

    // The view in up to four blits at the wrap offsets; the source rectangle is not used.
    void DrawOnto(const Rect* source, Surface& target, int x, int y, uint32_t flags, const void* palette) override;
    void Draw(int x, int y, Surface& source, const Rect* sourceRect, uint32_t flags, const void* palette) override;
    void FillRect(uint32_t colour, const Rect* rect) override;
    void ShadeRect(int type, uint16_t colour, const Rect* rect) override;
    void RemapRect(std::span<const uint8_t, 256> table, const Rect* rect) override;
    bool Restore() override;
    // The world clip, set and read without clamping.
    void SetClipRect(const Rect& rect) override;
    Rect GetClipRect() const override;

    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }
    int WrapX() const { return wrapX_; }
    int WrapY() const { return wrapY_; }

private:
    // A world rectangle (null: the world clip) cut to the world clip, in surface pieces.
    int ClippedPieces(const Rect* rect, std::array<Rect, 4>& pieces) const;

    std::unique_ptr<PixelBuffer> memory_;
    std::array<Rect, kMaxDirtyRects> dirty_{};
    int dirtyCount_ = -1;  // -1: the whole view
    Rect worldClip_{};
    int originX_ = 0;
    int originY_ = 0;
    int wrapX_ = 0;
    int wrapY_ = 0;
};
