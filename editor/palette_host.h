#pragma once
// What the object and tile palette asks of the program that shows it.
#include <QPoint>

class QWidget;

namespace editor::model {
class MapSession;
}

namespace editor {

// The current tool and values, the active map's session, and the editors the palette opens.
class PaletteHost {
public:
    virtual ~PaletteHost() = default;
    virtual void SelectTool(int tool) = 0;
    virtual void SetCurrentFloor(int floor, bool fromPalette) = 0;
    virtual void SetCurrentPhysics(int flag, bool fromPalette) = 0;
    virtual void SetCurrentVision(int flag, bool fromPalette) = 0;
    // Null without a map.
    virtual editor::model::MapSession* ActiveSession() const = 0;
    // The palette changed the active map (its heights or terrain types).
    virtual void ActiveMapModified() = 0;
    // A sprite dragged out of the palette at a screen point: a new object on the active map.
    virtual void DropSprite(int sprite, int row, QPoint global) = 0;
    virtual void SetTerrainPhysics() = 0;
    virtual void EditObjectDefaults(int sprite, int row, QWidget* parent) = 0;
};

} // namespace editor
