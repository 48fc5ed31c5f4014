#pragma once
// Tuneloft's main window: the menu, the Special menu's change commands, what the panes draw and
// play with, and the help file's place, kept in the profile between runs.
#include <QString>

#include "editorui/display/preview_main_frame.h"
#include "tuneloft/help_file.h"

namespace tuneloft {

class CTuneloftView;

class CMainFrame : public editorui::display::PreviewMainFrame, public HelpFileHolder {
    Q_OBJECT
public:
    static constexpr const char* kHelpPathKey = "LastKnownHelpFilePath";

    CMainFrame();

    CTuneloftView* View() const;

    void OnChangeHelpFile();

protected:
    void ReadSettings() override;
    void WriteSettings() override;
};

} // namespace tuneloft
