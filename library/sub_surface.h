#pragma once
// A view onto a rectangle of another surface: it draws on the parent's memory, with its own
// coordinates starting at the view's top-left corner.
#include "library/surface.h"

namespace library {

class SubSurface : public Surface {
public:
    // The view rectangle in the parent's coordinates; null is the whole parent.
    SubSurface(Surface& parent, const Rect* rect);
    ~SubSurface() override;

    // Moves the view; the width and height stay as they were.
    virtual void SetRect(const Rect* rect);
    Rect ViewRect() const { return view_; }
    Surface& Parent() const { return parent_; }

    // Forwarded to the parent, moved by the view's top-left corner; a null rectangle is the view.
    void DrawOnto(const Rect* source, Surface& target, int x, int y, uint32_t flags, const void* palette) override;
    void StretchOnto(const Rect* source, Surface& target, const Rect& destination, uint32_t flags) override;
    void BlendOnto(int alpha, const Rect* source, Surface& target, int x, int y) override;
    uint32_t GetPixel(int x, int y) override;
    void SetPixel(int x, int y, uint32_t value) override;
    // Through the parent's SetPixel, which takes its own lock.
    void PutPixel16(int x, int y, uint16_t value) override;
    void Draw(int x, int y, Surface& source, const Rect* sourceRect, uint32_t flags, const void* palette) override;
    void StretchDraw(const Rect& destination, Surface& source, const Rect* sourceRect, uint32_t flags) override;
    void Blend(int alpha, int x, int y, Surface& source, const Rect* sourceRect) override;
    void FillRect(uint32_t colour, const Rect* rect) override;
    void ShadeRect(int type, uint16_t colour, const Rect* rect) override;
    void RemapRect(std::span<const uint8_t, 256> table, const Rect* rect) override;
    bool Restore() override;
    // The parent's clip; -1 is the view's width or height.
    void SetClip(int x, int y, int w, int h) override;
    // Sets the parent's key and takes it over.
    void SetColorKey(int32_t low, int32_t high) override;

private:
    // The rectangle (the view for null) in the parent's coordinates.
    Rect InParent(const Rect* rect) const;

    Surface& parent_;
    Rect view_;
};

} // namespace library
