#pragma once
// A surface over a picture that a presenter shows: whatever is drawn on it is handed to the
// presenter at once, as drawing on the screen shows without being presented. Without a
// presenter it is a plain surface.
#include "library/surface.h"

namespace library {

class DisplayPresenter;

class PresentedSurface : public Surface {
public:
    PresentedSurface() = default;
    PresentedSurface(PixelBuffer* picture, DisplayPresenter* presenter);

    void SetPicture(PixelBuffer* picture) { SetBuffer(picture); }
    void SetPresenter(DisplayPresenter* presenter) { presenter_ = presenter; }

    // Hands the part of the rectangle that lies in the clip rectangle (when there is one) and in
    // the picture to the presenter.
    void Show(const Rect& rect);
    void ShowAll();

    uint32_t GetPixel(int x, int y) override;
    void SetPixel(int x, int y, uint32_t value) override;
    void Draw(int x, int y, Surface& source, const Rect* sourceRect, uint32_t flags, const void* palette) override;
    void StretchDraw(const Rect& destination, Surface& source, const Rect* sourceRect, uint32_t flags) override;
    void Blend(int alpha, int x, int y, Surface& source, const Rect* sourceRect) override;
    void FillRect(uint32_t colour, const Rect* rect) override;
    void ShadeRect(int type, uint16_t colour, const Rect* rect) override;
    void RemapRect(std::span<const uint8_t, 256> table, const Rect* rect) override;
    void GradientRect(uint16_t a, uint16_t b, const Rect* rect) override;
    void ReadRow256(std::span<uint8_t, 256> out, int row) override;
    void ReadTable256(std::span<uint8_t, 65536> out, int column) override;
    // Memory written under a caller's lock or through a device context shows when it is given back.
    void Unlock() override;
    void ReleaseDC(SurfaceDC* dc) override;

private:
    // Counts the operations under way, whose own locks show nothing: they show their rectangle.
    class Busy;

    // Runs a drawing operation, then shows the area it may have changed.
    template <class Drawing>
    void ShowAfter(const Rect& area, Drawing draw);
    Rect Area(const Rect* rect) const;
    Rect SourceArea(Surface& source, const Rect* sourceRect, int x, int y) const;

    DisplayPresenter* presenter_ = nullptr;
    int busy_ = 0;
};

} // namespace library
