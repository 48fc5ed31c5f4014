#pragma once
// A bitmap surface used as a wrap-around window onto a larger world. Scrolling moves the
// view's origin in the world and where that origin lies in the surface (the wrap offsets), so
// that only the newly exposed strips need drawing; drawing takes world coordinates and lands
// in up to four pieces split at the surface's edges.
#include "library/bitmap_surface.h"

#include <array>
#include <span>

namespace library {

class DisplayPresenter;

class ScrollSurface : public BitmapSurface {
public:
    static constexpr int kMaxDirtyRects = 32;

    // Origin (0, 0), the world clip the whole view, the whole view dirty.
    ScrollSurface(Surface* display, int width, int height, bool systemMemory);

    void ScrollTo(int x, int y);
    // A world rectangle to redraw; null, or one more than 32, makes the whole view dirty.
    void AddDirtyRect(const Rect* rect);
    // Grows the last dirty rectangle by `rect` when the two make up exactly their union (they
    // share a whole side, or one holds the other); false, and nothing changes, otherwise.
    bool ExtendLastDirtyRect(const Rect& rect);
    // The next rectangle to redraw, cut to the view, made the world clip; 0 when none is left
    // (the world clip is then empty).
    virtual int NextDirtyRect(Rect& out);

    // A world rectangle as up to four surface rectangles; answers their number.
    int SplitRect(const Rect& rect, std::span<Rect, 4> out) const;
    // The same for a destination, each piece with its part of the source rectangle.
    int SplitRectPair(const Rect& destination, const Rect& source, std::span<Rect, 4> destinations,
                      std::span<Rect, 4> sources) const;

    // The view onto a presenter's picture straight from the wrapped memory. With `whole` off, what
    // the presenter showed is scrolled by how far the view moved since it was last shown, and only
    // the rectangles drawn since are shown anew; the whole view is shown the first time, after a
    // jump or when everything was drawn again.
    void ShowOn(DisplayPresenter& presenter, bool whole);
    // The view onto the target at (x, y) in up to four blits; the source rectangle is not used.
    void DrawOnto(const Rect* source, Surface& target, int x, int y, uint32_t flags, const void* palette) override;
    // World coordinates, cut to the world clip.
    void Draw(int x, int y, Surface& source, const Rect* sourceRect, uint32_t flags, const void* palette) override;
    // A null rectangle is the world clip.
    void FillRect(uint32_t colour, const Rect* rect) override;
    void ShadeRect(int type, uint16_t colour, const Rect* rect) override;
    void RemapRect(std::span<const uint8_t, 256> table, const Rect* rect) override;
    // Restoring the memory makes the whole view dirty.
    bool Restore() override;
    // The world clip, as given (no clamping).
    void SetClipRect(const Rect& rect) override;
    Rect GetClipRect() const override;

    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }
    int WrapX() const { return wrapX_; }
    int WrapY() const { return wrapY_; }
    // -1 when the whole view is dirty.
    int DirtyCount() const { return dirtyCount_; }

private:
    Rect View() const;
    // The rectangle (the world clip for null) cut to the world clip when there is one; false
    // when nothing is left.
    bool WorldArea(const Rect* rect, Rect& area) const;

    // Shows a world rectangle of the view on the presenter.
    void ShowWorld(DisplayPresenter& presenter, const Rect& world) const;

    std::array<Rect, kMaxDirtyRects> dirty_{};
    int dirtyCount_ = -1;
    // The rectangles drawn since the view was last shown; -1 when it was all drawn (or never shown).
    std::array<Rect, kMaxDirtyRects> drawn_{};
    int drawnCount_ = -1;
    int shownX_ = 0;
    int shownY_ = 0;
    Rect worldClip_{};
    int originX_ = 0;
    int originY_ = 0;
    int wrapX_ = 0;
    int wrapY_ = 0;
};

} // namespace library
