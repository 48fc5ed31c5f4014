#pragma once
// What the map commands ask of the map view they act on, beyond what its tools ask: the tools
// themselves, the visible tiles, centring on a tile, the program's object defaults, options and
// palette choice, and a message.
#include "editor/model/object_finder.h"
#include "editor/tools/tool_host.h"

#include <optional>

namespace editor::model {
class ObjectDefaults;
struct TileRect;
} // namespace editor::model

namespace editor::tools {

class MapTools;

class CommandHost : public ToolHost {
public:
    virtual MapTools& Tools() = 0;
    // The tiles the view shows: first column and row, end column and row.
    virtual editor::model::TileRect VisibleTiles() const = 0;
    // Scrolls so that the tile is in the middle of the view; the floating windows follow.
    virtual void CentreOnTile(int column, int row) = 0;
    // The selected objects' window is drawn again where it is.
    virtual void RepaintObjectFloat() = 0;
    virtual bool HidePalettesOnDrag() const = 0;
    // Null without defaults.
    virtual editor::model::ObjectDefaults* Defaults() const = 0;
    // The object sprite and row chosen in the palette; none while it shows no object.
    virtual std::optional<editor::model::ObjectFinder::Choice> ChosenSprite() const = 0;
    // An "Editor" message with the information icon.
    virtual void Inform(const char* text) = 0;
};

} // namespace editor::tools
