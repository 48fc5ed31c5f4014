#pragma once
// An off-screen surface of a display: blank, or loaded from a .bmp file or a bitmap resource.
// It makes its memory itself (Restore), in the display's pixel format.
#include "library/surface.h"

#include <memory>
#include <string>
#include <string_view>

namespace library {

class ResourceModule;

class BitmapSurface : public Surface {
public:
    // A blank surface. `display` gives the pixel format and the size that decides the memory.
    BitmapSurface(Surface* display, int width, int height, bool systemMemory);
    // The image of the .bmp file at `path`, or, when that names no existing file, of the
    // module's "BITMAP" resource (the image without its file header) of the id's low 16 bits;
    // only the part in `source` when one is given. Without an image, a blank 1 x 1 surface.
    // With keyX and keyY both 0 or more the pixel there becomes the colour key.
    BitmapSurface(Surface* display, const ResourceModule* module, int resourceId, std::string_view path, int keyX,
                  int keyY, const Rect* source, bool systemMemory);
    ~BitmapSurface() override;

    // Makes the memory when there is none (loading the image into it); answers whether it did.
    bool Restore() override;

    // The memory was made as system memory: asked for, or larger than the display.
    bool InSystemMemory() const { return inSystemMemory_; }

protected:
    Surface* display_ = nullptr;
    std::string path_;
    const ResourceModule* module_ = nullptr;
    int resourceId_ = 0;
    Rect source_{};
    bool hasSource_ = false;
    bool systemMemory_ = false;
    bool inSystemMemory_ = false;
    std::unique_ptr<PixelBuffer> memory_;
};

} // namespace library
