#pragma once
// The palette editor's window: the 256 colours of the loaded 8-bit image as a 16 x 16 grid of
// cells; two clicks swap two entries and remap the pixels. Load, Save, Quick Save and Help below.
// The cells are buttons: Space or Return on the focused cell clicks it, the arrows move between
// them, and the grid is one Tab stop. Only closing the window ends the program; Escape does
// nothing, as it loses the swaps.
#include <QString>
#include <optional>

#include "platform/ui/dialogs/dialog.h"
#include "spritetools/hueboard/model/palette_image.h"

class QPainter;

namespace hueboard {

class PaletteWindow : public platform::Dialog {
public:
    PaletteWindow();

    bool Loaded() const { return loaded_; }
    const hueboard::model::PaletteImage& Image() const { return image_; }
    std::optional<int> Picked() const { return picked_; }
    QString FileName() const { return fileName_; }

    // The colour cell `id` shows (its inverse frame aside).
    QColor CellColor(int id) const;

    void zErrorMessage(const QString& text);
    bool zLoadIMGFile();
    void zSaveIMGFile();
    // False, the refusal said, when the file was not written.
    bool zQuickSave(const QString& fileName);
    void UpdatePalBtn(int id);
    void UpdatePaletteView();
    void DrawButton(int id, QPainter& painter, QRect rect);
    void SwapColors(int first, int second);

protected:
    void OnInitDialog() override;
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;

private:
    void OnCellClicked(int id);
    void OnHelp();

    hueboard::model::PaletteImage image_;
    bool loaded_ = false;
    std::optional<int> picked_;
    QString fileName_;
};

} // namespace hueboard
