#pragma once
// The header editor "Edit CFS Header": a sprite file's descriptive header fields, a preview of
// any frame or of the palette, stepping to the folder's previous or next sprite file, and the
// export back to one BMP sheet.
#include "platform/ui/dialog.h"
#include "spritetools/spriteforge/model/header_edit.h"

#include <QImage>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class Sprite;

namespace spriteforge {

class HeaderEditor : public platform::Dialog {
public:
    // `ended` runs with the dialog's result (1 OK, 2 Previous, 3 Next, 0 otherwise) before its
    // window goes.
    HeaderEditor(std::string path, std::string previous, std::string next, std::function<void(int)> ended);
    ~HeaderEditor() override;

    // The preview as last drawn.
    const QImage& Preview() const { return image_; }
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
    std::function<void(int)> ended_;
    std::unique_ptr<Sprite> sprite_;
    bool loaded_ = false;
    HeaderEdit edit_;
    QLabel* view_ = nullptr;
    QImage image_;
    int background_ = 0; // grey level of the background, 0 to 224
    QPoint mouse_;
};

} // namespace spriteforge
