#pragma once
// Packwright's main window: the menu, the Add, Extract and Remove commands, and the display
// settings of the sprite preview (without the light colours), kept in the profile between runs.
// The preview panes make their own display, shade tables and sound device.
#include "editorui/display/preview_main_frame.h"

namespace packwright {

class CPackwrightDoc;
class CPackwrightView;

class CMainFrame : public editorui::display::PreviewMainFrame {
    Q_OBJECT
public:
    CMainFrame();

    void OnAddFiles();
    void OnExtractFiles();
    void OnRemoveFiles();

    CPackwrightView* View() const;
    CPackwrightDoc* Doc() const;

private:
    bool HasSelection() const;
};

} // namespace packwright
