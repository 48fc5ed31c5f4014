#pragma once
// The small window in which the user picks a physics flag (32 pictures in two rows) or a vision
// flag (8 in one row), drawn from the program's built-in flag sprites. A left click on a picture
// picks it; on the physics palette a right click picks it and edits its heights.
#include <QImage>
#include <functional>

#include "editor/model/flag_palette_layout.h"
#include "platform/ui/controls/custom_control.h"

namespace editor {

class FlagPalette : public platform::CustomControl {
    Q_OBJECT
public:
    // The kinds dialog templates name the two palettes by.
    static constexpr const char* kPhysicsKind = "PhysicsFlagPalette";
    static constexpr const char* kVisionKind = "VisionFlagPalette";
    static void RegisterKinds();

    FlagPalette(bool physics, QWidget* parent);

    bool IsPhysics() const { return physics_; }
    int GetSelectedFlag() const { return selected_; }
    // An accepted click: the flag, and whether the right button gave it.
    std::function<void(int flag, bool right)> onPick;

protected:
    void OnPaint(QPainter& painter, const QRect& dirty) override;
    void OnMouseDown(Qt::MouseButton button, const QPoint& point) override;

private:
    bool physics_;
    editor::model::FlagPaletteLayout layout_;
    QImage picture_;
    int selected_ = 0;
};

} // namespace editor
