/*
 * Stands in for a window by keeping two rectangles, a few mode fields and a picture in memory.
 * Show and ShowAt copy clipped pixels into the picture and log the rectangle, while Scroll shifts
 * pixels already there and logs nothing. Coordinate sums are done in 64 bits or through
 * SaturatingAdd, so extreme positions do not wrap.
 */
#include "library/memory_presenter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace library {

namespace {

constexpr int kFrame = 4;

} // namespace

// The default client area 0,0,640,480 gives the window -4,-4,644,484.
MemoryPresenter::MemoryPresenter(const Rect& client)
    : client_(client)
    , window_{SaturatingAdd(client.left, -kFrame), SaturatingAdd(client.top, -kFrame),
              SaturatingAdd(client.right, kFrame), SaturatingAdd(client.bottom, kFrame)}
{
}

Rect MemoryPresenter::ClientRect()
{
    // A minimized window answers an empty rectangle at its usual corner; client_ itself is kept
    // for when it is restored.
    return minimized_ ? Rect{client_.left, client_.top, client_.left, client_.top} : client_;
}

void MemoryPresenter::MoveWindow(const Rect& rect)
{
    // The client area keeps its place inside the frame.
    const int64_t dx = int64_t{rect.left} - window_.left, dy = int64_t{rect.top} - window_.top;
    // Only the movement of the top left corner counts: a window going from -4,-4 to 6,16 shifts
    // the client area by 10,20, and a new window size leaves the client size as it was. The shift
    // must be taken before window_ is replaced.
    client_ = Rect{SaturatingAdd(client_.left, dx), SaturatingAdd(client_.top, dy), SaturatingAdd(client_.right, dx),
                   SaturatingAdd(client_.bottom, dy)};
    window_ = rect;
}

bool MemoryPresenter::EnterFullScreen(int width, int height, int bitsPerPixel)
{
    // A refusal leaves the earlier mode values and the full screen state untouched.
    if (!acceptsFullScreen_)
        return false;
    fullScreen_ = true;
    modeWidth_ = width;
    modeHeight_ = height;
    modeBits_ = bitsPerPixel;
    return true;
}

void MemoryPresenter::Show(const PixelBuffer& picture, const Rect& rect)
{
    ShowAt(picture, rect, rect.left, rect.top);
}

void MemoryPresenter::ShowAt(const PixelBuffer& source, const Rect& rect, int x, int y)
{
    // A picture of another size or format replaces the one kept, as a window's would.
    if (!picture_ || picture_->Width() != source.Width() || picture_->Height() != source.Height() ||
        picture_->Format() != source.Format())
        picture_ = std::make_unique<PixelBuffer>(source.Width(), source.Height(), source.Format());
    picture_->SetPalette(source.Palette());
    const int64_t dx = int64_t{x} - rect.left, dy = int64_t{y} - rect.top;
    // The target rectangle is logged before any cutting, so it can reach past the picture and is
    // kept even when no pixel is copied.
    shown_.push_back(Rect{x, y, SaturatingAdd(rect.right, dx), SaturatingAdd(rect.bottom, dy)});
    // Cut to the source, then to the picture.
    const int64_t left = std::max<int64_t>({rect.left, 0, -dx}), top = std::max<int64_t>({rect.top, 0, -dy});
    // All bounds are in source coordinates; those with dx are the picture's edges shifted back.
    // With rect.left 10 and x -5, dx is -15 and the left bound becomes 15, which lands on picture
    // column 0. The picture has the source's size, so the source's width and height serve for
    // both.
    const int64_t right = std::min<int64_t>({rect.right, source.Width(), source.Width() - dx});
    const int64_t bottom = std::min<int64_t>({rect.bottom, source.Height(), source.Height() - dy});
    if (left >= right || top >= bottom)
        return;
    const size_t bpp = static_cast<size_t>(source.BytesPerPixel());
    const size_t bytes = static_cast<size_t>(right - left) * bpp;
    for (int64_t row = top; row < bottom; ++row)
        std::memcpy(picture_->Row(static_cast<int>(row + dy)) + static_cast<size_t>(left + dx) * bpp,
                    source.Row(static_cast<int>(row)) + static_cast<size_t>(left) * bpp, bytes);
}

void MemoryPresenter::Scroll(int dx, int dy)
{
    if (!picture_)
        return;
    const int64_t w = picture_->Width(), h = picture_->Height();
    // A shift by the full width or height leaves no pixel inside the picture, so nothing is moved.
    if (std::abs(int64_t{dx}) >= w || std::abs(int64_t{dy}) >= h)
        return;
    // Rows in the order that reads each before it is written over.
    const size_t bpp = static_cast<size_t>(picture_->BytesPerPixel());
    // In a picture 640 wide, dx 10 moves 630 pixels from column 0 to 10, and dx -10 moves 630 from
    // column 10 to 0. The uncovered strip keeps its old pixels.
    const int64_t from = std::max<int64_t>(0, -dx), to = std::max<int64_t>(0, dx);
    const size_t bytes = static_cast<size_t>(w - std::abs(int64_t{dx})) * bpp;
    const auto move = [&](int64_t row) {
        // With dy 0 source and target overlap within one row, which memmove allows and memcpy does
        // not.
        std::memmove(picture_->Row(static_cast<int>(row + dy)) + static_cast<size_t>(to) * bpp,
                     picture_->Row(static_cast<int>(row)) + static_cast<size_t>(from) * bpp, bytes);
    };
    // Moving down starts at the bottom row; starting at the top would overwrite rows still to be
    // read.
    if (dy > 0)
        for (int64_t row = h - 1 - dy; row >= 0; --row)
            move(row);
    else
        for (int64_t row = -dy; row < h; ++row)
            move(row);
}

} // namespace library
