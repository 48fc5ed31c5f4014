#include "library/memory_presenter.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kFrame = 4;

} // namespace

MemoryPresenter::MemoryPresenter(const Rect& client)
    : client_(client)
    , window_{SaturatingAdd(client.left, -kFrame), SaturatingAdd(client.top, -kFrame),
              SaturatingAdd(client.right, kFrame), SaturatingAdd(client.bottom, kFrame)}
{
}

Rect MemoryPresenter::ClientRect()
{
    return minimized_ ? Rect{client_.left, client_.top, client_.left, client_.top} : client_;
}

void MemoryPresenter::MoveWindow(const Rect& rect)
{
    // The client area keeps its place inside the frame.
    const int64_t dx = int64_t{rect.left} - window_.left, dy = int64_t{rect.top} - window_.top;
    client_ = Rect{SaturatingAdd(client_.left, dx), SaturatingAdd(client_.top, dy), SaturatingAdd(client_.right, dx),
                   SaturatingAdd(client_.bottom, dy)};
    window_ = rect;
}

bool MemoryPresenter::EnterFullScreen(int width, int height, int bitsPerPixel)
{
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
    // A picture of another size or format replaces the one kept, as a window's would.
    if (!picture_ || picture_->Width() != picture.Width() || picture_->Height() != picture.Height() ||
        picture_->Format() != picture.Format())
        picture_ = std::make_unique<PixelBuffer>(picture.Width(), picture.Height(), picture.Format());
    picture_->SetPalette(picture.Palette());
    const Rect r{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, picture.Width()),
                 std::min(rect.bottom, picture.Height())};
    shown_.push_back(rect);
    if (r.IsEmpty())
        return;
    const size_t bytes = static_cast<size_t>(r.Width()) * picture.BytesPerPixel();
    const size_t offset = static_cast<size_t>(r.left) * picture.BytesPerPixel();
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(picture_->Row(y) + offset, picture.Row(y) + offset, bytes);
}
