#pragma once
// Packwright's main window: the menu, the Add, Extract and Remove commands, and the display
// settings of the sprite preview, kept in the profile between runs.
#include "editorui/display/graphic_display_settings.h"
#include "platform/ui/frame_window.h"

namespace packwright {

class CPackwrightDoc;
class CPackwrightView;

class CMainFrame : public platform::FrameWindow {
    Q_OBJECT
public:
    CMainFrame();

    GraphicDisplaySettings& DisplaySettings() { return settings_; }

    // The profile's section "Settings" into the display settings, and back.
    void ReadSettings();
    void WriteSettings();

    // Sizes the window round the view's layout, kept on the screen.
    void SizeToView();

    void OnAddFiles();
    void OnExtractFiles();
    void OnRemoveFiles();

    CPackwrightView* View() const;
    CPackwrightDoc* Doc() const;

protected:
    void PreCreateWindow(platform::FrameStyle& style) override;
    bool OnCreate(const platform::CreateContext* context) override;
    void PostNcDestroy() override;

private:
    bool HasSelection() const;

    GraphicDisplaySettings settings_;
};

} // namespace packwright
