#pragma once
// One pane of the sprite palette: a kind of pickable thing (floor patterns, object sprites in
// named categories, physics or vision flags) shown as a grid of thumbnails, column by column,
// with a horizontal scroll bar. A left click picks an entry; dragging an object entry out of
// the pane starts placing that object on the map.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "editor/model/viewer_category.h"
#include "editor/used_objects.h"
#include "editorui/display/widget_presenter.h"

namespace library {
class BitmapSurface;
class PixelBuffer;
class Sprite;
} // namespace library
namespace editor::model {
class SpriteCatalogue;
}
namespace library {
class Surface;
class WindowDisplay;
} // namespace library
class QScrollBar;

namespace platform {
class DisplayWidget;
}

namespace editor {

// How the palette and the object dialog name an object sprite's row ("archive-sprite : Row n");
// no catalogue: the row only.
QString ObjectCaption(const editor::model::SpriteCatalogue* catalogue, uint32_t sprite, int row);

class CFSViewerPane : public QWidget {
    Q_OBJECT
public:
    enum Kind { kFloors = 0, kObjects = 1, kPhysics = 2, kVision = 3 };

    CFSViewerPane(Kind kind, QWidget* parent);
    ~CFSViewerPane() override;

    Kind PaneKind() const { return kind_; }
    // The entries of every category: the catalogue's floors, its object sprites by category
    // (`names` with "Unnamed Objects" and "Used Objects" first), or the flag sprite's rows.
    void Fill(editor::model::SpriteCatalogue* catalogue, int cellSize,
              const std::vector<editor::model::ViewerCategory>* objectCategories = nullptr);
    void SetCategory(int index);
    void SetCellSize(int cellSize);
    // A view's list of used objects as the "Used Objects" category; null: none.
    void SetUsedObjects(const std::vector<UsedObject>* list);
    const std::vector<UsedObject>* UsedObjects() const { return used_; }
    // Selects the first entry of a sprite (floors) or showing a frame (flags).
    void SelectBySprite(int sprite);
    void SelectByFrame(int frame);
    // The selected entry of the current category; false when the category has none.
    bool GetSelectedSprite(int& sprite, int& row) const;

    int CategoryCount() const { return static_cast<int>(categories_.size()); }
    const editor::model::ViewerCategory& Current() const { return categories_[static_cast<size_t>(current_)]; }
    int CellSize() const { return cell_; }
    // The title the palette shows for the selection.
    QString Caption() const;
    platform::DisplayWidget* Screen() const { return screen_; }
    QScrollBar* ScrollBar() const { return bar_; }
    // How many thumbnails the pane holds.
    size_t ThumbnailCount() const;

    // A click picked an entry (left button).
    std::function<void(CFSViewerPane&, const editor::model::ViewerEntry&)> onPick;
    // An object entry was dragged out of the pane: its sprite, row and the cursor on the screen.
    std::function<void(int sprite, int row, QPoint global)> onDragOut;
    // After the pick, a right or middle press asks to edit the entry.
    std::function<void(CFSViewerPane&, const editor::model::ViewerEntry&, Qt::MouseButton)> onEdit;

    // Repaints the thumbnails and the selection frame.
    void Repaint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Thumbnail {
        std::unique_ptr<library::PixelBuffer> memory;
        std::unique_ptr<library::Surface> surface;
    };
    // The thumbnails of a category's entries, built at one cell size.
    struct Pictures {
        int cell = 0;
        std::vector<Thumbnail> thumbnails;
    };

    editor::model::ViewerCategory& Category() { return categories_[static_cast<size_t>(current_)]; }
    library::Sprite* SpriteOf(const editor::model::ViewerEntry& entry) const;
    void LayOut(size_t index);
    void BuildPictures(size_t index);
    void UpdateScrollBar();
    // The left button picks in every pane; the right button also edits floor patterns and
    // physics flags, the middle button floor patterns and objects. Other presses do nothing.
    void Press(QPoint point, Qt::MouseButton button);
    // The first entry of the current category whose field holds the value, when there is one.
    void SelectFirst(int32_t editor::model::ViewerEntry::*field, int value);

    Kind kind_;
    platform::DisplayWidget* screen_;
    QScrollBar* bar_;
    editorui::display::WidgetPresenter presenter_;
    std::unique_ptr<library::WindowDisplay> display_;
    std::unique_ptr<library::PixelBuffer> workMemory_;
    std::unique_ptr<library::Surface> work_;
    editor::model::SpriteCatalogue* catalogue_ = nullptr;
    std::unique_ptr<library::Sprite> flags_;
    std::vector<editor::model::ViewerCategory> categories_;
    std::vector<Pictures> pictures_;
    const std::vector<UsedObject>* used_ = nullptr;
    int current_ = 0;
    int cell_ = 40;
    bool dragging_ = false;
    QPoint dragStart_;
};

} // namespace editor
