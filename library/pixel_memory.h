#pragma once

namespace library {
// The memory a surface draws into, as a device context on the surface reads it: afresh at each
// drawing, since the surface may change its memory while a context is out.
class PixelBuffer;

class PixelMemory {
public:
    PixelBuffer* Buffer() const { return buffer_; }

protected:
    PixelBuffer* buffer_ = nullptr;
};

} // namespace library
