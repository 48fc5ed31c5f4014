#pragma once
// What the graphics and sounds pages (and the previews built like them) need of the program
// hosting them: the main frame's display settings, blob directory and sprite and sound lookups,
// and the active view's member lists.
#include <string>

#include "editorui/blob_member_list.h"
#include "editorui/display/graphic_display_settings.h"

namespace library {
class Sprite;
class Sound;
} // namespace library

namespace editorui {

// One slot of a graphics or sounds page as its sheet names it: the slot combo's line and the
// help sentence shown while that combo has the focus.
struct PageSlot {
    std::string name;
    std::string help;
};

class SlotPageHost {
public:
    virtual ~SlotPageHost() = default;

    // The frame's settings; a page writes a change straight into them.
    virtual editorui::display::GraphicDisplaySettings& DisplaySettings() = 0;
    virtual std::string BlobDirectory() const = 0;
    // Looked up in the frame's libraries with the blob directory as the base folder; null when
    // there is no such sprite or sound. The libraries keep what they return.
    virtual library::Sprite* GetSprite(const std::string& blobDirectory, const std::string& blobName,
                                       const std::string& graphicName) = 0;
    virtual library::Sound* GetSound(const std::string& blobDirectory, const std::string& blobName,
                                     const std::string& soundName, int voices, bool threeD) = 0;
    // The active view's lists; null without an active view.
    virtual const BlobMemberList* GraphicBlobList() = 0;
    virtual const BlobMemberList* SoundBlobList() = 0;
};

} // namespace editorui
