#pragma once
// The coordinate editor: places one object of a level objects file on its compiled level by
// sight. The level around the object fills the window; the arrow keys, Page Up and Page Down and
// the scroll bars move the object a tile at a time, Shift with the arrows and the keypad's plus
// and minus grow and shrink its extent. The window opens at the size it last had and gives that
// size back whichever way it closes.
#include <QSize>
#include <memory>

#include "editorui/display/widget_presenter.h"
#include "platform/ui/dialogs/dialog.h"
#include "propwright/placement/coordinate_placement.h"
#include "propwright/placement/coordinate_scene.h"
#include "propwright/placement/marker_sprites.h"

namespace levels {
class LevelScene;
}
namespace propwright::records {
class LioSet;
}
namespace library {
class WindowDisplay;
}

namespace platform {
class DisplayWidget;
}

namespace propwright::coord {

class CoordinateDialog : public platform::Dialog {
public:
    static constexpr const char* kCaption = "Edit Lio coordinates";
    // The smallest window, unless the level is smaller.
    static constexpr int kLeastSide = 300;
    static const platform::DialogTemplate& WindowTemplate();

    // Everything is borrowed; `windowSize` is read when the window opens and written when it
    // closes. `centreX`, `centreY`, `width` and `height` are the object's stored values.
    CoordinateDialog(levels::LevelScene& scene, const propwright::records::LioSet& set, library::Sprite& sprite,
                     int32_t objectId, const library::GraphicRef& graphic, int centreX, int centreY, int width,
                     int height, propwright::placement::CoordinateScene::GraphicLookup lookup, QSize& windowSize);
    ~CoordinateDialog() override;

    const propwright::placement::CoordinatePlacement& Placement() const { return placement_; }
    // What the last paint drew into, and the level pixels it showed.
    library::WindowDisplay* Display() const { return display_.get(); }
    const library::Rect& View() const { return picture_.View(); }

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool show) override;
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void OnSize(const QRect& client) override;
    void OnScroll(Qt::Orientation orientation, platform::ScrollCode code, int position) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void UpdateScrollRanges();
    void UpdateSizeLimits();
    void Repaint();
    void KeepWindowSize();

    levels::LevelScene& scene_;
    propwright::placement::MarkerSprites markers_;
    propwright::placement::CoordinatePlacement placement_;
    propwright::placement::CoordinateScene picture_;
    QSize& windowSize_;
    platform::DisplayWidget* screen_ = nullptr;
    std::unique_ptr<editorui::display::WidgetPresenter> presenter_;
    std::unique_ptr<library::WindowDisplay> display_;
    bool shadeTables_ = false;
};

} // namespace propwright::coord
