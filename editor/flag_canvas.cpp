/*
 * Keeps two pixel surfaces of the same size: picture_ holds the background, the object and the
 * dotted grid, and shownSurface_ holds a copy of it with the flags drawn on top. DrawPicture
 * rebuilds the first and ends by refreshing the whole of the second through ShowCells. Mouse
 * handlers pass points to painter_, which answers with a cell number, and ShowCells then restores
 * that one cell from picture_ without drawing the sprite again. Painted grids are reported to
 * defaults_ when another object is opened or the canvas is destroyed, not on each stroke.
 */
#include "editor/flag_canvas.h"

#include <QPainter>

#include "editor/editor_ids.h"
#include "editor/model/object_defaults.h"
#include "editor/model/overlay_sprites.h"
#include "editor/model/sprite_catalogue.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/sprite.h"
#include "library/surface.h"
#include "platform/ui/controls/control_kinds.h"
#include "platform/ui/services/resources.h"

using namespace library;
using namespace editor::model;

namespace editor {

namespace {

// 5-6-5 pixels, as QImage::Format_RGB16 reads them.
constexpr int kFormat = kPixelFormat565;
constexpr uint32_t kSpriteMode = 3;
// A dotted pen: three pixels drawn, three left.
constexpr int kDot = 3;

uint16_t Pixel565(const FlagCanvas::Colour& c)
{
    return PackRgb(kFormat, c[0], c[1], c[2]);
}

} // namespace

// The lookup first makes repeated calls harmless to the registry: a kind that is already known is
// not registered a second time.
void FlagCanvas::RegisterKind()
{
    if (!platform::ControlKinds::IsRegistered(QLatin1String(kKind)))
        platform::ControlKinds::Register(
            QLatin1String(kKind), [](const platform::ControlSpec&, QWidget* parent) { return new FlagCanvas(parent); });
}

FlagCanvas::FlagCanvas(QWidget* parent)
    : CustomControl(parent)
    , pictureMemory_(std::make_unique<PixelBuffer>(kSide, kSide, kFormat))
    , picture_(std::make_unique<Surface>(pictureMemory_.get()))
    , shownMemory_(std::make_unique<PixelBuffer>(kSide, kSide, kFormat))
    , shownSurface_(std::make_unique<Surface>(shownMemory_.get()))
    , painter_(std::make_unique<FlagGridPainter>(blank_))
{
    setFixedSize(kSide, kSide);
    setMouseTracking(true);
    // This QImage constructor wraps the buffer without copying it, so whatever is drawn through
    // shownSurface_ appears in shown_ at once. shownMemory_ must therefore live as long as shown_,
    // which the member order in the class ensures.
    shown_ = QImage(shownMemory_->Bits(), kSide, kSide, shownMemory_->Pitch(), QImage::Format_RGB16);
    // The built-in pictures, as the flag palettes show them.
    physicsFlags_ = MakeOverlaySprite(true);
    visionFlags_ = MakeOverlaySprite(false);
    // Comes after the overlay sprites and painter_ are made, because DrawPicture ends in
    // ShowCells, which asks painter_ for its state and draws those sprites when the overlay is on.
    DrawPicture();
    UpdateCursor();
}

FlagCanvas::~FlagCanvas()
{
    if (painter_->Changed() && defaults_)
        defaults_->MarkChanged(static_cast<uint32_t>(spriteIndex_));
}

void FlagCanvas::Open(const SpriteCatalogue* catalogue, ObjectDefaults* defaults, int spriteIndex, int row)
{
    // The grid painted so far keeps its mark when another object is opened.
    if (painter_->Changed() && defaults_)
        defaults_->MarkChanged(static_cast<uint32_t>(spriteIndex_));
    // Replaced only after the mark above, which needs the previous object's index and store.
    spriteIndex_ = spriteIndex;
    row_ = row;
    defaults_ = defaults;
    object_ = catalogue && spriteIndex >= 0 ? catalogue->ObjectSprite(static_cast<uint32_t>(spriteIndex)) : nullptr;
    // A negative index or row must be stopped before the casts, where -1 would become 4294967295.
    // Without an entry the new painter works on blank_.
    ObjectDefaultEntry* entry = defaults && spriteIndex >= 0 && row >= 0
        ? defaults->Find(static_cast<uint32_t>(spriteIndex), static_cast<uint32_t>(row), true)
        : nullptr;
    auto painter = std::make_unique<FlagGridPainter>(entry ? entry->grid : blank_);
    // The mode and the overlay setting are carried over from the old painter, so opening another
    // object keeps the view; they have to be read before the move destroys that painter.
    painter->SetPhysicsMode(painter_->PhysicsMode());
    painter->SetOverlay(painter_->Overlay());
    painter_ = std::move(painter);
    DrawPicture();
}

void FlagCanvas::SetBackColor(const Colour& colour)
{
    back_ = colour;
    DrawPicture();
}

void FlagCanvas::SetGridColor(const Colour& colour)
{
    grid_ = colour;
    DrawPicture();
}

void FlagCanvas::SetDrawGrid(bool on)
{
    drawGrid_ = on;
    DrawPicture();
}

void FlagCanvas::SetOverlay(bool on)
{
    painter_->SetOverlay(on);
    // Ends a stroke in progress just as OnMouseUp does, so that it does not run on across the
    // switch.
    painter_->Release();
    ShowCells(-1);
    UpdateCursor();
}

void FlagCanvas::SetPhysicsMode(bool physics)
{
    painter_->SetPhysicsMode(physics);
    ShowCells(-1);
}

void FlagCanvas::DrawPicture()
{
    picture_->FillRect(Pixel565(back_), nullptr);
    if (object_) {
        // The row may yield no usable frame; the range test then leaves the background and the
        // grid alone on the picture.
        const int frame = object_->LargestFrameInRow(row_);
        if (frame >= 0 && frame < object_->FrameCount()) {
            const SpriteFrame& f = object_->Frames()[static_cast<size_t>(frame)];
            // Frame sizes are signed, so their absolute values are used to place the frame.
            const int x = FlagGridPainter::Origin(kSide, std::abs(int{f.width}), f.x);
            const int y = FlagGridPainter::Origin(kSide, std::abs(int{f.height}), f.y);
            object_->Draw(frame, *picture_, x, y, kSpriteMode);
        }
    }
    if (drawGrid_) {
        const uint16_t colour = Pixel565(grid_);
        // Lines lie on the last pixel of a cell: with 16-pixel cells they fall on 15, 31 and so on
        // to 319. The inner loop puts dots on pixels 0 to 2, 6 to 8 and onwards, down and across
        // in one pass.
        for (int line = FlagGridPainter::kCellSize - 1; line < kSide; line += FlagGridPainter::kCellSize)
            for (int along = 0; along < kSide; along += 2 * kDot) {
                const Rect down{line, along, line + 1, along + kDot}, across{along, line, along + kDot, line + 1};
                picture_->FillRect(colour, &down);
                picture_->FillRect(colour, &across);
            }
    }
    ShowCells(-1);
}

// Refreshes one cell, or all of them for a negative number. Cells are numbered row by row: with 20
// cells of 16 pixels in a row, cell 43 is column 3, row 2, so its area runs from (48, 32) to (64,
// 48).
void FlagCanvas::ShowCells(int cell)
{
    constexpr int kCell = FlagGridPainter::kCellSize;
    const Rect whole{0, 0, kSide, kSide};
    const Rect area = cell < 0
        ? whole
        : Rect{cell % FlagGridPainter::kCells * kCell, cell / FlagGridPainter::kCells * kCell,
               cell % FlagGridPainter::kCells * kCell + kCell, cell / FlagGridPainter::kCells * kCell + kCell};
    // Copying the clean picture first removes the old flag; drawing a new one straight over it
    // would leave the old pixels wherever the new sprite has none.
    shownSurface_->Draw(area.left, area.top, *picture_, &area, 0, nullptr);
    if (painter_->Overlay()) {
        const DefaultFlagGrid& grid = painter_->Grid();
        // Keeps a flag sprite from spilling into neighbouring cells, which are not redrawn when a
        // single cell is refreshed.
        shownSurface_->SetClipRect(area);
        const int first = cell < 0 ? 0 : cell;
        const int last = cell < 0 ? static_cast<int>(grid.size()) - 1 : cell;
        for (int n = first; n <= last; ++n) {
            // One byte holds both kinds of flag: the low five bits the physics flag, the top three
            // the vision flag. For example 0x45 gives physics flag 5 and vision flag 2.
            const uint8_t flags = grid[static_cast<size_t>(n)];
            const int x = n % FlagGridPainter::kCells * kCell, y = n / FlagGridPainter::kCells * kCell;
            if (painter_->PhysicsMode())
                physicsFlags_->Draw(flags & 0x1F, *shownSurface_, x, y, kSpriteMode);
            else
                visionFlags_->Draw(flags >> 5, *shownSurface_, x, y, kSpriteMode);
        }
        // The clip belongs to the surface and outlasts this call, so it is opened again for the
        // next refresh, which may concern another cell.
        shownSurface_->SetClipRect(whole);
    }
    update(area.left, area.top, area.Width(), area.Height());
}

void FlagCanvas::OnPaint(QPainter& painter, const QRect& dirty)
{
    // The same rectangle serves as source and target because the widget is fixed at the size of
    // the image, so nothing is scaled.
    painter.drawImage(dirty, shown_, dirty);
}

void FlagCanvas::Painted(int cell)
{
    // A negative number from the painter means that no cell needs a refresh. It must not reach
    // ShowCells, where it would stand for the whole grid.
    if (cell >= 0)
        ShowCells(cell);
}

void FlagCanvas::OnMouseDown(Qt::MouseButton button, const QPoint& point)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    Painted(painter_->Press(point.x(), point.y(), button == Qt::RightButton));
}

void FlagCanvas::OnMouseMove(const QPoint& point)
{
    Painted(painter_->Move(point.x(), point.y()));
}

void FlagCanvas::OnMouseUp(Qt::MouseButton, const QPoint&)
{
    painter_->Release();
}

void FlagCanvas::UpdateCursor()
{
    if (painter_->Overlay())
        setCursor(platform::Resources::Cursor(ids::kPaintCursor));
    else
        unsetCursor();
}

} // namespace editor
