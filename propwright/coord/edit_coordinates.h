#pragma once
// Runs the coordinate editor for one object and gives back what it stores: the object's centre
// in map pixels and its extent, both extents 0 when either ended below 1.
#include <QSize>
#include <cstdint>

#include "library/graphic_ref.h"
#include "propwright/placement/coordinate_scene.h"

namespace levels {
class LevelScene;
}
namespace propwright::records {
class LioSet;
}
class QWidget;
namespace library {
class Sprite;
}

namespace propwright::coord {

struct CoordinateRequest {
    levels::LevelScene* scene = nullptr;
    const propwright::records::LioSet* set = nullptr;
    // The object's sprite (its graphic's, or a marker) and its graphic reference.
    library::Sprite* sprite = nullptr;
    library::GraphicRef graphic;
    int32_t objectId = 0;
    // The stored values.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The other objects' sprites.
    propwright::placement::CoordinateScene::GraphicLookup lookup;
    // The window's size, kept by the caller between runs (the profile's CoordDlgWidth and
    // CoordDlgHeight).
    QSize* windowSize = nullptr;
};

struct CoordinateResult {
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
};

// Runs the editor modally over `parent`; the stored values unchanged when the request lacks a
// scene, a set, a sprite or a window size.
CoordinateResult EditCoordinates(const CoordinateRequest& request, QWidget* parent);

} // namespace propwright::coord
