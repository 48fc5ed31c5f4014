#pragma once
// Where an object stands on its compiled level while its coordinates are edited: the top-left of
// its sprite in level pixels (relative to the level's used rectangle, always on the 16-pixel
// tile grid), and its extent (half-width and half-height around the sprite's centre). The moves
// of the scroll bars and keys, the scroll ranges and the view that keeps the object centred.
#include "library/rect.h"

#include <cstdint>

namespace levels {
struct LevelHeader;
}

namespace propwright::placement {

class CoordinatePlacement {
public:
    static constexpr int kStep = 16;
    // The extent is stored in 16 bits.
    static constexpr int kMostExtent = 32767;

    enum class Axis { kX, kY };
    enum class Scroll { kLineBack, kLineForward, kPageBack, kPageForward, kThumbTrack, kOther };
    enum class Key { kLeft, kRight, kUp, kDown, kPageUp, kPageDown, kPadPlus, kPadMinus, kOther };

    // `centreX` and `centreY` are the stored position in map pixels. An object at or left of
    // (above) its half sprite size starts at the level's corner; the start snaps down to the grid.
    CoordinatePlacement(const levels::LevelHeader& level, int frameWidth, int frameHeight, int centreX, int centreY,
                        int width, int height);

    // A use of a scroll bar: `thumb` is where the thumb was dragged to (kThumbTrack), `client`
    // the client area's extent along the axis.
    void OnScroll(Axis axis, Scroll code, int thumb, int client);
    // A key, with Shift held or not; false for a key the editor does not use.
    bool OnKey(Key key, bool shift, int clientWidth, int clientHeight);

    // The scroll bar of an axis: range 0 to Max with a page, and its position.
    int ScrollMax(Axis axis, int client) const;
    int ScrollPage(int client) const { return client / kStep; }
    int ScrollPosition(Axis axis) const;

    // The level pixels the client area shows, the object centred and snapped to the grid.
    library::Rect View(int clientWidth, int clientHeight) const;

    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int HalfWidth() const { return halfWidth_; }
    int HalfHeight() const { return halfHeight_; }
    int FrameWidth() const { return frameWidth_; }
    int FrameHeight() const { return frameHeight_; }
    // The object's centre in map pixels: what is stored back.
    int CentreX() const { return x_ + halfWidth_ + kStep * levelLeft_; }
    int CentreY() const { return y_ + halfHeight_ + kStep * levelTop_; }
    int LevelPixelWidth() const { return levelWidth_; }
    int LevelPixelHeight() const { return levelHeight_; }
    int LevelLeft() const { return levelLeft_; }
    int LevelTop() const { return levelTop_; }

private:
    int& Position(Axis axis) { return axis == Axis::kX ? x_ : y_; }
    int Position(Axis axis) const { return axis == Axis::kX ? x_ : y_; }
    int Frame(Axis axis) const { return axis == Axis::kX ? frameWidth_ : frameHeight_; }
    int LevelExtent(Axis axis) const { return axis == Axis::kX ? levelWidth_ : levelHeight_; }
    static void Grow(int& extent) { extent = extent + kStep > kMostExtent ? kMostExtent : extent + kStep; }
    static void Shrink(int& extent)
    {
        if (extent > 0)
            extent = extent > kStep ? extent - kStep : 0;
    }

    int levelLeft_ = 0; // tiles
    int levelTop_ = 0;
    int levelWidth_ = 0; // pixels
    int levelHeight_ = 0;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int halfWidth_ = 0;
    int halfHeight_ = 0;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace propwright::placement
