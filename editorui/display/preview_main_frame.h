#pragma once
// The main frame of a program whose panes and pages preview sprites and sounds: a fixed-size
// window sized to its view, holding what the previews draw and play with (a display made only to
// learn the pixel format and the shade tables for that format; the sprite library; the sound
// device and the sound library on it), the graphic display settings kept in the profile section
// "Settings", the view's commit before the window closes, and the program's activation passed on
// to the view's previews. The frame's options say which of these the program has.
//
//     CMainFrame::CMainFrame() : PreviewMainFrame({.sounds = false, .raiseWhenActive = false}) {}
//
// The view takes part through PreviewFrameView; without an active view of that kind the frame
// is not sized, the close does nothing and the activation reaches no preview.
#include <QString>
#include <functional>
#include <memory>
#include <span>

#include "editorui/display/graphic_display_settings.h"
#include "platform/ui/app/frame_window.h"

namespace library {
class SoundLibrary;
}
namespace library {
class SpriteLibrary;
class WindowDisplay;
} // namespace library
namespace platform {
class AudioSink;
}

namespace editorui::display {

class PreviewFrameView;
class SoundOutput;

struct PreviewFrameSpec {
    std::span<const int> toolBarButtons = {}; // toolbar 128 at the top, 0 for a separator; empty: none
    bool sounds = true;                       // a sound device (22,050 Hz, 8-bit, mono) and a sound library on it
    bool displaySettings = true;              // the "Graphic..." settings read at creation, written back at the end
    bool lightColors = true;                  // ... with the four light colours (eleven settings, else seven)
    bool sprites = true;                      // a sprite library
    bool shadeTables = true;                  // a display for the pixel format and its shade tables, with the frame
    bool raiseWhenActive = true;              // the program's activation brings the frame to the top
};

class PreviewMainFrame : public platform::FrameWindow {
    Q_OBJECT
public:
    static constexpr const char* kSection = "Settings";

    explicit PreviewMainFrame(PreviewFrameSpec spec);
    ~PreviewMainFrame() override;

    // Where the sound device plays; the system's output unless replaced (tests).
    using AudioSinkFactory = std::function<std::unique_ptr<platform::AudioSink>()>;
    static void SetAudioSinkFactory(AudioSinkFactory factory);

    const PreviewFrameSpec& Spec() const { return spec_; }
    PreviewFrameView* PreviewView() const;

    // The window's size from the view's layout, within the screen's room (the view scrolls
    // where the room is smaller); the frame cannot be resized.
    void SizeToView();
    // The frame a program started with, sized to its view, centred and taking dropped files;
    // false where the start left no such frame.
    static bool ShowStarted(platform::FrameWindow* mainWindow);

    // The previews' settings: each preview copies them and writes every change straight back.
    GraphicDisplaySettings& DisplaySettings() { return settings_; }
    // Null where the options leave it out, and the libraries before the window is made.
    library::WindowDisplay* Display() const { return display_.get(); }
    library::SpriteLibrary* Sprites() const { return sprites_.get(); }
    library::SoundLibrary* Sounds() const { return sounds_.get(); }
    SoundOutput* Output() const { return soundOutput_.get(); }

protected:
    void PreCreateWindow(platform::FrameStyle& style) override;
    // The display settings, the window, the program's settings, the toolbar and the libraries.
    bool OnCreate(const platform::CreateContext* context) override;
    // Only once the view stored what it holds.
    void OnClose() override;
    // The display settings and the program's settings written back.
    void PostNcDestroy() override;
    virtual void OnActivateApp(bool active);
    // A program's own settings beside the shared ones.
    virtual void ReadSettings() {}
    virtual void WriteSettings() {}
    // Empties the caches: a new sprite library, and a new sound library on the same device.
    void RestartLibraries();

private:
    PreviewFrameSpec spec_;
    std::unique_ptr<library::WindowDisplay> display_;
    std::unique_ptr<SoundOutput> soundOutput_;
    std::unique_ptr<library::SpriteLibrary> sprites_;
    std::unique_ptr<library::SoundLibrary> sounds_;
    GraphicDisplaySettings settings_;
};

} // namespace editorui::display
