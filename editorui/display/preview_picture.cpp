/*
 * Makes the shade tables on the first call for a given flag, then a picture owned by the frame as
 * its Qt child. The geometry is set once and does not follow later resizing.
 */
#include "editorui/display/preview_picture.h"

#include "library/display_device.h"
#include "library/shade_tables.h"
#include "platform/ui/controls/display_widget.h"

using namespace library;

namespace editorui::display {

platform::DisplayWidget* MakePreviewPicture(QWidget* frame, bool& shadeTables)
{
    if (!shadeTables) {
        InitShadeTables(DisplayDevice::DesktopMode().pixelFormat);
        shadeTables = true;
    }
    auto* picture = new platform::DisplayWidget(frame);
    picture->setGeometry(frame->contentsRect());
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    return picture;
}

} // namespace editorui::display
