#pragma once
// The header editor "Edit CFS Header": a sprite file's descriptive header fields, a preview of
// any frame or of the palette drawn as the game's display draws it (lights and shadows shading
// what lies under them), stepping to the folder's previous or next sprite file, and the
// export back to one BMP sheet.
#include "platform/ui/dialogs/dialog.h"
#include "spritetools/spriteforge/model/header_edit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace library {
class Sprite;
}

namespace platform {
class DisplayWidget;
}

namespace spriteforge {

class HeaderEditor : public platform::Dialog {
public:
    // Edits `sprite`, read whole from `path`. `ended` runs with the dialog's result (1 OK, 2
    // Previous, 3 Next, 0 otherwise) once its window is gone.
    HeaderEditor(std::string path, std::unique_ptr<library::Sprite> sprite, std::string previous, std::string next,
                 std::function<void(int)> ended);
    ~HeaderEditor() override;

    // Where the preview is shown; null before the window exists.
    platform::DisplayWidget* Picture() const { return picture_; }
    int Background() const { return background_; }
    void DrawPreview();

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(int id) override;
    void OnMouseMove(const QPoint& p) override;

private:
    // Takes the fields into the header and saves a change; false when a save failed.
    bool SaveChanges();
    void Finish(int code);
    void Decompile();

    std::string path_;
    std::string previous_;
    std::string next_;
    std::unique_ptr<library::Sprite> sprite_;
    spriteforge::model::HeaderEdit edit_;
    platform::DisplayWidget* picture_ = nullptr;
    bool shadeTables_ = false;
    bool drawing_ = false;
    int background_ = 0;          // grey level of the background, 0 to 224
    std::optional<QPoint> mouse_; // over the dialog; none before the mouse first moved
};

} // namespace spriteforge
