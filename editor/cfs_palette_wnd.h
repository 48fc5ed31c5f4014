#pragma once
// The floating "CFS Viewer" window: the palette the user picks floor patterns, object sprites
// and flags from, one pane per kind, with a button per kind (which also picks the tool) and
// the object categories to choose from.
#include <array>
#include <vector>

#include "editor/cfs_viewer_pane.h"
#include "editor/model/object_categories.h"
#include "platform/ui/tool_window.h"

class QAbstractButton;
class QStackedWidget;

namespace platform {
class ComboBox;
}

namespace editor {

class CFSPaletteWnd : public platform::ToolWindow {
    Q_OBJECT
public:
    explicit CFSPaletteWnd(QWidget* owner);
    ~CFSPaletteWnd() override;

    // Builds the categories and fills the panes once; `tool` picks the pane shown first.
    void SetupCategories(SpriteCatalogue* catalogue, int tool, const int cellSizes[4]);
    // Makes the pane of a tool (5000 floors, 5002 objects, 5003 physics, 5004 vision) current.
    void ShowCategoryPane(int tool);
    // The object pane's selected sprite and row, only while the object pane is current.
    bool GetSelectedSprite(int& sprite, int& row) const;
    // A view's used objects as the "Used Objects" category; Forget drops them when that view goes.
    void SetUsedObjects(const std::vector<UsedObject>* list);
    void ForgetUsedObjects(const std::vector<UsedObject>* list);
    void SelectFloor(int floor);
    void SelectPhysics(int flag);
    void SelectVision(int flag);

    CFSViewerPane* Pane(CFSViewerPane::Kind kind) const { return panes_[kind]; }
    CFSViewerPane* CurrentPane() const { return current_; }
    platform::ComboBox* Categories() const { return combo_; }
    QAbstractButton* Button(CFSViewerPane::Kind kind) const { return buttons_[kind]; }
    const ObjectCategories& ObjectTable() const { return objectTable_; }
    // The window has a remembered place; otherwise the first PlaceAt puts it.
    void SetHasPlace() { hasPlace_ = true; }
    // Without a remembered place: the window's bottom-right corner at `corner` (screen pixels).
    void PlaceAt(QPoint corner);

private:
    void Choose(CFSViewerPane::Kind kind);
    void Picked(CFSViewerPane& pane, const ViewerEntry& entry);

    std::array<CFSViewerPane*, 4> panes_{};
    std::array<QAbstractButton*, 4> buttons_{};
    QStackedWidget* stack_ = nullptr;
    platform::ComboBox* combo_ = nullptr;
    CFSViewerPane* current_ = nullptr;
    ObjectCategories objectTable_;
    bool hasPlace_ = false;
};

} // namespace editor
