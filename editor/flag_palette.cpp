/*
 * Draws the flag pictures once, in the constructor, into picture_; painting then copies that image
 * and puts a yellow frame around the selected flag. layout_ supplies the geometry for both
 * directions, from flag to cell when drawing and from point to flag when clicking. An accepted
 * click updates the selection and reports it through onPick, which the hosting dialog sets.
 */
#include "editor/flag_palette.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "editor/model/overlay_sprites.h"
#include "library/pixel_buffer.h"
#include "library/sprite.h"
#include "library/surface.h"
#include "platform/ui/controls/control_kinds.h"
#include "platform/ui/services/services.h"

using namespace library;
using namespace editor::model;

namespace editor {

namespace {

// 5-6-5 pixels, as QImage::Format_RGB16 reads them.
constexpr int kFormat = 3;

QImage DrawFlags(Sprite& sprite, const FlagPaletteLayout& layout)
{
    PixelBuffer memory(FlagPaletteLayout::kWidth, FlagPaletteLayout::kHeight, kFormat);
    Surface surface(&memory);
    surface.FillRect(0, nullptr);
    // Bounded by both counts, so neither a sprite with fewer frames nor a layout with fewer cells
    // is overrun.
    for (int n = 0; n < layout.Count() && n < sprite.FrameCount(); ++n) {
        const SpriteFrame& f = sprite.Frames()[static_cast<size_t>(n)];
        const int w = std::abs(f.width), h = std::abs(f.height);
        // An empty frame has nothing to stretch; its cell keeps the black background.
        if (w <= 0 || h <= 0)
            continue;
        // The frame is drawn at its own size first, because the stretch to the cell works from
        // surface to surface.
        PixelBuffer scratchMemory(w, h, kFormat);
        Surface scratch(&scratchMemory);
        scratch.FillRect(0, nullptr);
        sprite.DrawFrameAt(n, scratch, 0, 0, 3);
        const Rect source{0, 0, w, h};
        scratch.StretchOnto(&source, surface, layout.CellRect(n), 0);
    }
    // The QImage only wraps the local buffer, which is gone after the return; copy() gives the
    // result pixels of its own.
    return QImage(memory.Bits(), memory.Width(), memory.Height(), memory.Pitch(), QImage::Format_RGB16).copy();
}

} // namespace

void FlagPalette::RegisterKinds()
{
    for (bool physics : {true, false})
        if (!platform::ControlKinds::IsRegistered(QLatin1String(physics ? kPhysicsKind : kVisionKind)))
            platform::ControlKinds::Register(
                QLatin1String(physics ? kPhysicsKind : kVisionKind),
                [physics](const platform::ControlSpec&, QWidget* parent) { return new FlagPalette(physics, parent); });
}

FlagPalette::FlagPalette(bool physics, QWidget* parent)
    : CustomControl(parent)
    , physics_(physics)
    , layout_(physics ? FlagPaletteLayout::Physics() : FlagPaletteLayout::Vision())
{
    setFixedSize(FlagPaletteLayout::kWidth, FlagPaletteLayout::kHeight);
    // Always the built-in pictures, never a stand-in from the working folder.
    picture_ = DrawFlags(*MakeOverlaySprite(physics), layout_);
}

void FlagPalette::OnPaint(QPainter& painter, const QRect&)
{
    painter.drawImage(0, 0, picture_);
    // Qt centres the pen on the outline. For a frame 40 wide the outline runs from 1 to 39, and
    // the pen of width 2 covers 0 to 40.
    const Rect f = layout_.FrameRect(selected_);
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    painter.setBrush(Qt::NoBrush);
    // Width 2 inside the frame's rectangle.
    painter.drawRect(QRect(f.left + 1, f.top + 1, f.Width() - 2, f.Height() - 2));
}

void FlagPalette::OnMouseDown(Qt::MouseButton button, const QPoint& point)
{
    // A right click on the vision palette is ignored silently, while an accepted button outside
    // the pictures beeps and keeps the selection.
    if (button != Qt::LeftButton && !(button == Qt::RightButton && physics_))
        return;
    const int flag = layout_.FlagAt(point.x(), point.y());
    if (flag < 0) {
        platform::Beep();
        return;
    }
    // Set before onPick runs, so a handler that asks GetSelectedFlag gets the new flag.
    selected_ = flag;
    update();
    if (onPick)
        onPick(flag, button == Qt::RightButton);
}

} // namespace editor
