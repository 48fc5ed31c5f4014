#pragma once
// A colour member of a page shown in a notifying swatch (0x00BBGGRR, red in the low byte);
// clicking the swatch runs the colour dialog over the member, and OK takes the chosen colour.
// The record gets it at the next write, like any other member.
#include <cstdint>

namespace platform {
class Dialog;
}

namespace editorui {

class ColorSwatchField {
public:
    // `page` and `color` outlive this.
    ColorSwatchField(platform::Dialog& page, int swatchId, int32_t& color);

    // The swatch shows the member; nothing without a window.
    void Show();
    // The colour dialog with the member preselected; Cancel changes nothing.
    void Choose();

private:
    platform::Dialog& page_;
    int swatchId_;
    int32_t& color_;
};

} // namespace editorui
