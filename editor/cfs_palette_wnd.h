#pragma once
// The floating "CFS Viewer" window: the palette the user picks floor patterns, object sprites
// and flags from, one pane per kind, with a button per kind (which also picks the tool) and
// the object categories to choose from.
#include <array>
#include <vector>

#include "editor/cfs_viewer_pane.h"
#include "editor/model/object_categories.h"
#include "editor/palette_host.h"
#include "platform/ui/app/tool_window.h"

class QAbstractButton;
class QLayout;
class QStackedWidget;

namespace platform {
class ComboBox;
}

namespace editor {

class CFSPaletteWnd : public platform::ToolWindow {
    Q_OBJECT
public:
    // The host is borrowed and outlives the palette.
    CFSPaletteWnd(PaletteHost& host, QWidget* owner);
    ~CFSPaletteWnd() override;

    // Builds the categories and fills the panes once; `tool` picks the pane shown first.
    void SetupCategories(editor::model::SpriteCatalogue* catalogue, int tool, const int cellSizes[4]);
    // Makes the pane of a tool (5000 floors, 5002 objects, 5003 physics, 5004 vision) current.
    void ShowCategoryPane(int tool);
    // The object pane's selected sprite and row, only while the object pane is current.
    bool GetSelectedSprite(int& sprite, int& row) const;
    // A view's used objects as the "Used Objects" category; Forget drops them when that view goes.
    void SetUsedObjects(const std::vector<UsedObject>* list);
    void ForgetUsedObjects(const std::vector<UsedObject>* list);
    // The same when another view's list is shown, and a repaint while the object pane is current.
    void ShowUsedObjects(const std::vector<UsedObject>* list);
    // The list laid out at a new cell size, which becomes the palette's cell size.
    void SetUsedObjectsCellSize(const std::vector<UsedObject>* list, int size);
    // Lays a category's pane (0 floors, 1 objects, 2 physics, 3 vision) out at a new cell
    // size, which becomes the palette's cell size; other indices do nothing.
    void SetCategoryCellSize(int index, int size);
    int CellSize() const { return cellSize_; }
    void SelectFloor(int floor);
    void SelectPhysics(int flag);
    void SelectVision(int flag);
    // "Edit CFS defaults": the default flags of the object pane's selected sprite and row, only
    // while the object pane is current.
    void EditDefaults();

    CFSViewerPane* Pane(CFSViewerPane::Kind kind) const { return panes_[kind]; }
    CFSViewerPane* CurrentPane() const { return current_; }
    platform::ComboBox* Categories() const { return combo_; }
    QAbstractButton* Button(CFSViewerPane::Kind kind) const { return buttons_[kind]; }
    QAbstractButton* EditDefaultsButton() const { return editDefaults_; }
    const editor::model::ObjectCategories& ObjectTable() const { return objectTable_; }
    // The window has a remembered place; otherwise the first PlaceAt puts it.
    void SetHasPlace() { hasPlace_ = true; }
    // Without a remembered place: the window's bottom-right corner at `corner` (screen pixels),
    // or the place on the screen's available area nearest to it.
    void PlaceAt(QPoint corner);
    // Its title and category buttons stay in sight under a window shown after it.
    QRect KeptInSight() const override;

private:
    void Choose(CFSViewerPane::Kind kind);
    void Picked(CFSViewerPane& pane, const editor::model::ViewerEntry& entry);
    // Right button: a floor pattern's terrain type or a physics flag's heights in the active
    // map; middle button: the physics of a floor pattern or an object's default flags.
    void Edit(CFSViewerPane& pane, const editor::model::ViewerEntry& entry, Qt::MouseButton button);
    // The window can shrink to one cell below the toolbar, with the pane's scroll bar, and to
    // the toolbar's width.
    void UpdateMinimumSize();
    int ToolbarHeight() const;
    int ToolbarWidth() const;
    // The title follows a selection made in the current pane.
    void ShowCaptionOf(CFSViewerPane::Kind kind);

    PaletteHost& host_;
    std::array<CFSViewerPane*, 4> panes_{};
    std::array<QAbstractButton*, 4> buttons_{};
    QAbstractButton* editDefaults_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QLayout* bar_ = nullptr;
    platform::ComboBox* combo_ = nullptr;
    CFSViewerPane* current_ = nullptr;
    editor::model::ObjectCategories objectTable_;
    int cellSize_ = 40;
    bool hasPlace_ = false;
};

} // namespace editor
