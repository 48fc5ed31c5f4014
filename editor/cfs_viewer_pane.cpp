/*
 * Shows one kind of palette entry as a grid of thumbnails that scrolls sideways, and reports
 * picks, edits and drags through callbacks. Fill turns the catalogue, the object categories or a
 * flag sprite into lists of entries; LayOut then arranges a category for the screen's size and has
 * BuildPictures scale a thumbnail for each entry. pictures_ runs parallel to categories_, and each
 * thumbnail sits at its entry's index, which Repaint depends on. Methods that change the grid
 * follow one order: lay out, bring the selection into view, update the scroll bar, repaint. Mouse
 * events reach Press through the event filter on the screen widget.
 */
#include "editor/cfs_viewer_pane.h"

#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

#include "editor/model/overlay_sprites.h"
#include "editor/model/sprite_catalogue.h"
#include "library/pixel_buffer.h"
#include "library/sprite.h"
#include "library/surface.h"
#include "library/text_routines.h"
#include "library/window_display.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/services.h"

using namespace library;
using namespace editor::model;

namespace editor {

namespace {

// Frames larger than this are cut at its edges.
constexpr int kWorkSide = 512;
// The compile flag of sprites made of light and shadow only.
constexpr int32_t kNoPixels = 0x10;

// Joins archive and sprite name for display: "o_bench.blo,s1.cfs" becomes "o_bench-s1.cfs". A name
// without ".blo," is shown as it is.
QString ShownName(std::string name)
{
    ReplaceFirst(name, ".blo,", "-");
    return platform::FromFileText(name);
}

} // namespace

// The row is padded to three characters on the right, so row 7 ends in two spaces. Without a
// catalogue only the row part is left.
QString ObjectCaption(const SpriteCatalogue* catalogue, uint32_t sprite, int row)
{
    return (catalogue ? ShownName(catalogue->ObjectName(sprite)) : QString()) + QString::asprintf(" : Row %-3d", row);
}

CFSViewerPane::CFSViewerPane(Kind kind, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , screen_(new platform::DisplayWidget(this))
    , bar_(new QScrollBar(Qt::Horizontal, this))
    , presenter_(screen_)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(screen_, 1);
    layout->addWidget(bar_);
    screen_->installEventFilter(this);
    display_ = std::make_unique<WindowDisplay>(&presenter_, false, true, false, false, nullptr);
    // A new size changes the rows and columns of every category, so all are laid out, not just the
    // one shown. It is also how a pane filled before it had a size gets its first layout and
    // thumbnails.
    connect(screen_, &platform::DisplayWidget::ClientResized, this, [this] {
        display_->SyncWindow();
        for (size_t i = 0; i < categories_.size(); ++i)
            LayOut(i);
        Category().BringSelectionIntoView();
        UpdateScrollBar();
        Repaint();
    });
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
        // The bar gives an absolute column but ScrollBy takes a step: from column 2 to 5 it is 3.
        // Nothing is painted when the category did not move.
        if (Category().ScrollBy(value - Category().firstColumn))
            Repaint();
    });
    // One empty category with its pictures, so that the current category exists even before Fill.
    categories_.resize(1);
    pictures_.resize(1);
}

CFSViewerPane::~CFSViewerPane() = default;

// Replaces everything the pane shows. The object categories are copied, so the pane's selection
// and scrolling do not touch the caller's table. A pane with no catalogue, or an object pane with
// no categories, ends up with one empty category.
void CFSViewerPane::Fill(SpriteCatalogue* catalogue, int cellSize, const std::vector<ViewerCategory>* objectCategories)
{
    catalogue_ = catalogue;
    cell_ = cellSize;
    categories_.assign(1, ViewerCategory());
    if (kind_ == kObjects && objectCategories) {
        categories_ = *objectCategories;
    } else if (kind_ == kFloors && catalogue_) {
        for (int i = 0; i < catalogue_->FloorCount(); ++i)
            if (catalogue_->FloorSprite(static_cast<uint32_t>(i)))
                categories_[0].entries.push_back({i, 0, 0});
    } else if (kind_ == kPhysics || kind_ == kVision) {
        const bool physics = kind_ == kPhysics;
        // The flag sprites' paths are taken from the current directory at the time of the call.
        const std::filesystem::path folder = platform::ToFilePath(QDir::currentPath());
        flags_ = MakeOverlaySprite(physics, (folder / (physics ? "physics.cfs" : "vision.cfs")).string());
        // Each row of the flag sprite is one flag, shown by its largest frame; that frame number
        // is what SelectByFrame later looks for.
        for (int row = 0; row < flags_->Header().rows; ++row)
            categories_[0].entries.push_back({0, row, flags_->LargestFrameInRow(row)});
    }
    // Emptied before resizing, because old thumbnails that happened to match in number and cell
    // size would pass for the new entries' in LayOut.
    pictures_.clear();
    pictures_.resize(categories_.size());
    current_ = 0;
    for (size_t i = 0; i < categories_.size(); ++i)
        LayOut(i);
    UpdateScrollBar();
}

// Physics and vision entries share the pane's one flag sprite. The result can be null, which
// BuildPictures draws as an empty tile.
Sprite* CFSViewerPane::SpriteOf(const ViewerEntry& entry) const
{
    switch (kind_) {
    case kFloors: return catalogue_ ? catalogue_->FloorSprite(static_cast<uint32_t>(entry.sprite)) : nullptr;
    case kObjects: return catalogue_ ? catalogue_->ObjectSprite(static_cast<uint32_t>(entry.sprite)) : nullptr;
    case kPhysics:
    case kVision: return flags_.get();
    }
    return nullptr;
}

void CFSViewerPane::LayOut(size_t index)
{
    const QSize size = screen_->size();
    // Before the screen has a size and a buffer there is nothing to lay out for; the resize
    // handler comes back here later.
    if (size.isEmpty() || !display_->Buffer())
        return;
    categories_[index].Layout(size.width(), size.height(), cell_);
    // Thumbnails depend on the cell size and the entries, not on the window's size, so resizing
    // reuses them. Only the number of entries is compared: whoever swaps entries for as many
    // others must reset the pictures.
    if (pictures_[index].cell != cell_ || pictures_[index].thumbnails.size() != categories_[index].entries.size())
        BuildPictures(index);
}

void CFSViewerPane::BuildPictures(size_t index)
{
    Pictures& pictures = pictures_[index];
    pictures.thumbnails.clear();
    pictures.cell = cell_;
    const int format = display_->PixelFormat();
    // The work surface is made on first use and shared by all categories. If that fails, the
    // category stays without thumbnails and the next LayOut tries again.
    if (!work_) {
        workMemory_ = PixelBuffer::Create(kWorkSide, kWorkSide, format);
        if (!workMemory_)
            return;
        work_ = std::make_unique<Surface>(workMemory_.get());
    }
    for (const ViewerEntry& entry : categories_[index].entries) {
        Thumbnail t;
        t.memory = PixelBuffer::Create(cell_, cell_, format);
        // Stopping rather than skipping keeps the thumbnails made so far at their entries'
        // indices; Repaint leaves the rest blank.
        if (!t.memory)
            break;
        t.surface = std::make_unique<Surface>(t.memory.get());
        Sprite* sprite = SpriteOf(entry);
        uint32_t background = 0;
        // Light and shadow hardly show on black, so object sprites that have them get a mid grey:
        // 0x8410 is red 16, green 32 and blue 16 in 5-6-5 bits, and format 2 has its own value.
        if (sprite && kind_ == kObjects &&
            (sprite->Header().lightCount != 0 || sprite->Header().shadowCount != 0 ||
             (sprite->Header().compileFlags & kNoPixels) != 0))
            background = format == 2 ? 0x4210 : 0x8410;
        // Both surfaces are cleared for each entry: the work surface still holds the last sprite,
        // and the scaled frame seldom covers the whole tile.
        work_->FillRect(background, nullptr);
        t.surface->FillRect(background, nullptr);
        // A missing sprite or a frame out of range still gets a tile of plain background, so the
        // indices stay in step.
        if (sprite && entry.frame >= 0 && entry.frame < sprite->FrameCount()) {
            sprite->DrawFrameAt(entry.frame, *work_, 0, 0, 3);
            const SpriteFrame& f = sprite->Frames()[static_cast<size_t>(entry.frame)];
            const int w = std::abs(f.width), h = std::abs(f.height);
            if (w > 0 && h > 0) {
                // The longer side is fitted to the cell, which enlarges small frames as well. In a
                // cell of 40, a frame of 80 by 40 becomes 40 by 20, and so does one of 20 by 10.
                const double scale = w > h ? double(cell_) / w : double(cell_) / h;
                const Rect source{0, 0, std::min(w, kWorkSide), std::min(h, kWorkSide)};
                const Rect target{0, 0, int(w * scale), int(h * scale)};
                work_->StretchOnto(&source, *t.surface, target, 0);
            }
        }
        pictures.thumbnails.push_back(std::move(t));
    }
}

size_t CFSViewerPane::ThumbnailCount() const
{
    size_t n = 0;
    for (const Pictures& p : pictures_)
        n += p.thumbnails.size();
    return n;
}

void CFSViewerPane::SetCategory(int index)
{
    if (index < 0 || index >= CategoryCount())
        return;
    current_ = index;
    // Mostly cheap, as the thumbnails are kept while cell size and entry count match.
    LayOut(static_cast<size_t>(index));
    Category().BringSelectionIntoView();
    UpdateScrollBar();
    Repaint();
}

void CFSViewerPane::SetCellSize(int cellSize)
{
    cell_ = cellSize;
    for (size_t i = 0; i < categories_.size(); ++i)
        LayOut(i);
    Category().BringSelectionIntoView();
    UpdateScrollBar();
    Repaint();
}

void CFSViewerPane::SetUsedObjects(const std::vector<UsedObject>* list)
{
    // Category 1 is the place for used objects. Before Fill has supplied the categories there is
    // none, and the list is then not remembered.
    if (kind_ != kObjects || categories_.size() < 2)
        return;
    used_ = list;
    ViewerCategory& used = categories_[1];
    used.entries.clear();
    used.selected = 0;
    if (list)
        for (const UsedObject& u : *list)
            used.entries.push_back({static_cast<int32_t>(u.spriteIndex), static_cast<int32_t>(u.row), u.frame});
    // Reset by hand because a new list of the same length would otherwise keep the old thumbnails.
    pictures_[1] = Pictures();
    LayOut(1);
    if (current_ == 1) {
        UpdateScrollBar();
        Repaint();
    }
}

void CFSViewerPane::SelectBySprite(int sprite)
{
    SelectFirst(&ViewerEntry::sprite, sprite);
}

void CFSViewerPane::SelectByFrame(int frame)
{
    SelectFirst(&ViewerEntry::frame, frame);
}

// Searches the current category only and takes the first match. Without one the selection stays,
// and it is still scrolled into view.
void CFSViewerPane::SelectFirst(int32_t ViewerEntry::*field, int value)
{
    const std::vector<ViewerEntry>& entries = Category().entries;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].*field == value) {
            Category().selected = static_cast<int>(i);
            break;
        }
    Category().BringSelectionIntoView();
    UpdateScrollBar();
    Repaint();
}

bool CFSViewerPane::GetSelectedSprite(int& sprite, int& row) const
{
    const ViewerCategory& c = Current();
    // Also covers an empty category, whose selected index may be 0 with no entry behind it.
    if (c.selected < 0 || c.selected >= static_cast<int>(c.entries.size()))
        return false;
    sprite = c.entries[static_cast<size_t>(c.selected)].sprite;
    row = c.entries[static_cast<size_t>(c.selected)].row;
    return true;
}

QString CFSViewerPane::Caption() const
{
    int sprite = 0, row = 0;
    if (!catalogue_ || !GetSelectedSprite(sprite, row))
        return QStringLiteral("CFS Viewer");
    if (kind_ == kFloors)
        return ShownName(catalogue_->FloorName(static_cast<uint32_t>(sprite)));
    if (kind_ == kObjects)
        return ObjectCaption(catalogue_, static_cast<uint32_t>(sprite), row);
    return QStringLiteral("CFS Viewer");
}

void CFSViewerPane::UpdateScrollBar()
{
    const ViewerCategory& c = Current();
    // Without the blocker, setRange and setValue could emit valueChanged and scroll and repaint
    // from inside this update.
    const QSignalBlocker block(bar_);
    // The range must be set before the value, which Qt clamps to it. Ten columns with four visible
    // give 0 to 6.
    bar_->setRange(0, std::max(c.columns - c.visibleColumns, 0));
    bar_->setPageStep(std::max(c.visibleColumns, 1));
    bar_->setValue(c.firstColumn);
    bar_->setEnabled(c.columns > c.visibleColumns);
}

void CFSViewerPane::Repaint()
{
    if (!display_->Buffer())
        return;
    display_->SyncWindow();
    display_->FillRect(0, nullptr);
    const ViewerCategory& c = Current();
    const Pictures& pictures = pictures_[static_cast<size_t>(current_)];
    // Thumbnails of another cell size would not fit the grid, so the pane is then left blank.
    if (c.LaidOut() && c.cell == pictures.cell) {
        const int step = c.cell + 1;
        // One column more than fits is drawn, for the part of it that shows at the right edge.
        for (int k = 0; k <= c.visibleColumns; ++k)
            for (int r = c.firstRow; r < c.rows; ++r) {
                // Entries run down each column before the next one starts. With 3 rows and first
                // column 2, the top cell of the second column on screen is entry 3 * 3 + 0 = 9.
                const size_t entry = static_cast<size_t>((c.firstColumn + k) * c.rows + r);
                if (entry >= pictures.thumbnails.size())
                    break;
                display_->Draw(step * k, step * (r - c.firstRow), *pictures.thumbnails[entry].surface, nullptr, 0,
                               nullptr);
            }
    }
    // The selection frame is drawn on the widget and not into the buffer, so it has to come after
    // Present, which would paint over it.
    display_->Present(0);
    if (c.LaidOut() && !c.entries.empty()) {
        const int step = c.cell + 1;
        const int x = step * (c.ColumnOf(c.selected) - c.firstColumn), y = step * (c.RowOf(c.selected) - c.firstRow);
        // The frame lies on the lines around the cell: with cells of 40 the second column covers
        // 41 to 80 and the frame 40 to 81. The first visible column and row have no line before
        // them, so there the frame starts on the cell itself.
        const int left = c.ColumnOf(c.selected) == c.firstColumn ? x : x - 1;
        const int top = c.RowOf(c.selected) == c.firstRow ? y : y - 1;
        screen_->DrawFrame(QRect(QPoint(left, top), QPoint(x + c.cell, y + c.cell)), QColor(255, 255, 0), false);
    }
}

// Buttons with no meaning for this kind are ignored silently, while a press outside the entries
// beeps. Right and middle presses select and pick as well, before the edit is reported.
void CFSViewerPane::Press(QPoint point, Qt::MouseButton button)
{
    const bool left = button == Qt::LeftButton;
    const bool edits = (button == Qt::RightButton && (kind_ == kFloors || kind_ == kPhysics)) ||
        (button == Qt::MiddleButton && (kind_ == kFloors || kind_ == kObjects));
    if (!left && !edits)
        return;
    const int entry = Category().HitTest(point.x(), point.y());
    if (entry < 0) {
        platform::Beep();
        return;
    }
    Category().selected = entry;
    Repaint();
    if (left && kind_ == kObjects) {
        // Only arms the drag; the first mouse move away from this point starts it.
        dragging_ = true;
        dragStart_ = point;
    }
    // A copy: the edit may run a dialog while the entries change.
    const ViewerEntry picked = Category().entries[static_cast<size_t>(entry)];
    if (onPick)
        onPick(*this, picked);
    if (!left && onEdit)
        onEdit(*this, picked, button);
}

// Mouse presses, moves and releases on the screen widget end here; other events go on to QWidget.
bool CFSViewerPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != screen_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Press(mouse->position().toPoint(), mouse->button());
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = mouse->position().toPoint();
        if (dragging_ && (std::abs(p.x() - dragStart_.x()) >= 1 || std::abs(p.y() - dragStart_.y()) >= 1)) {
            // Cleared before the callback, so one press gives at most one drop even if events
            // arrive while the callback runs.
            dragging_ = false;
            int sprite = 0, row = 0;
            if (onDragOut && GetSelectedSprite(sprite, row))
                onDragOut(sprite, row, mouse->globalPosition().toPoint());
        }
        return true;
    }
    case QEvent::MouseButtonRelease: dragging_ = false; return true;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace editor
