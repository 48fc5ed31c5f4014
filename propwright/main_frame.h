#pragma once
// Propwright's main window: the File, Edit, View, Lio and Help commands around the object view,
// the Add wizards, and the coordinate editor's window size kept in the profile.
#include "editorui/record_editor_frame.h"

namespace propwright {

class CPropwrightView;
struct LioKind;

class CMainFrame : public editorui::RecordEditorFrame {
    Q_OBJECT
public:
    static constexpr const char* kCoordWidthKey = "CoordDlgWidth";
    static constexpr const char* kCoordHeightKey = "CoordDlgHeight";

    CMainFrame();

    CPropwrightView* View() const;

    // The kind's sheet as a wizard over a new object at its defaults; an object changed from them
    // is added to the file.
    void OnAddRecord(const LioKind& kind);

    // The coordinate editor's window size; the editor writes it back.
    int CoordDlgWidth() const { return coordWidth_; }
    int CoordDlgHeight() const { return coordHeight_; }
    void SetCoordDlgSize(int width, int height);

protected:
    void ReadSettings() override;
    void WriteSettings() override;

private:
    bool HasOpenFile() const;

    int coordWidth_ = 200;
    int coordHeight_ = 200;
};

} // namespace propwright
