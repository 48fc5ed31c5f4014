#pragma once
// The picture an object's default flags are painted on: the object's frame on a 320 x 320-pixel
// background, placed so that its origin falls on a cell corner, an optional dotted grid, and over
// it the flags of the 20 x 20 cells of its defaults. With the overlay on, the left button paints
// the current flag of the mode's kind and the right button clears it.
#include <QImage>
#include <array>
#include <memory>

#include "editor/model/flag_grid_painter.h"
#include "platform/ui/controls/custom_control.h"

namespace editor::model {
class ObjectDefaults;
}
namespace library {
class PixelBuffer;
class Sprite;
} // namespace library
namespace editor::model {
class SpriteCatalogue;
}
namespace library {
class Surface;
}

namespace editor {

class FlagCanvas : public platform::CustomControl {
    Q_OBJECT
public:
    // The kind dialog templates name the canvas by.
    static constexpr const char* kKind = "FlagCanvas";
    static constexpr int kSide = editor::model::FlagGridPainter::kCells * editor::model::FlagGridPainter::kCellSize;
    static void RegisterKind();

    explicit FlagCanvas(QWidget* parent);
    // Tells the store when a cell was painted, so that the defaults are saved.
    ~FlagCanvas() override;

    using Colour = std::array<int, 3>;

    // The object whose defaults are painted: its sprite from the catalogue and its entry from the
    // store, made when missing. Both are borrowed and must outlive the canvas.
    void Open(const editor::model::SpriteCatalogue* catalogue, editor::model::ObjectDefaults* defaults, int spriteIndex,
              int row);
    void SetBackColor(const Colour& colour);
    void SetGridColor(const Colour& colour);
    void SetDrawGrid(bool on);
    void SetOverlay(bool on);
    void SetPhysicsMode(bool physics);
    void SetPhysicsFlag(int flag) { painter_->SetPhysicsFlag(static_cast<uint8_t>(flag)); }
    void SetVisionFlag(int flag) { painter_->SetVisionFlag(static_cast<uint8_t>(flag)); }

    bool Overlay() const { return painter_->Overlay(); }
    bool PhysicsMode() const { return painter_->PhysicsMode(); }
    bool Changed() const { return painter_->Changed(); }
    // What the canvas shows: the picture with the flags over it while the overlay is on.
    const QImage& Shown() const { return shown_; }

protected:
    void OnPaint(QPainter& painter, const QRect& dirty) override;
    void OnMouseDown(Qt::MouseButton button, const QPoint& point) override;
    void OnMouseUp(Qt::MouseButton button, const QPoint& point) override;
    void OnMouseMove(const QPoint& point) override;

private:
    // The background, the object and the grid.
    void DrawPicture();
    // The picture and the flags of one cell, or of every cell with -1.
    void ShowCells(int cell);
    void Painted(int cell);
    void UpdateCursor();

    std::unique_ptr<library::PixelBuffer> pictureMemory_;
    std::unique_ptr<library::Surface> picture_;
    std::unique_ptr<library::PixelBuffer> shownMemory_;
    std::unique_ptr<library::Surface> shownSurface_;
    QImage shown_;
    std::unique_ptr<library::Sprite> physicsFlags_;
    std::unique_ptr<library::Sprite> visionFlags_;
    library::Sprite* object_ = nullptr;
    int row_ = 0;
    int spriteIndex_ = -1;
    editor::model::ObjectDefaults* defaults_ = nullptr;
    // Until Open, strokes land here.
    editor::model::DefaultFlagGrid blank_{};
    std::unique_ptr<editor::model::FlagGridPainter> painter_;
    Colour back_{128, 128, 128};
    Colour grid_{200, 200, 200};
    bool drawGrid_ = true;
};

} // namespace editor
