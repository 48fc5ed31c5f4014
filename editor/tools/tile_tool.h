#pragma once
// The tile tool's left button: a band selects tiles, a press inside the selection lifts it (a
// copy, or with Shift a cut) and drags it, Control stamps floating tiles where they are, a click
// beside floating tiles drops them; a double click takes the value of a tile.
#include "editor/model/drag_tracker.h"
#include "editor/tools/map_tool.h"

namespace editor::tools {

class TileTool : public MapTool {
public:
    void Press(ToolHost& host, const ToolMouse& mouse) override;
    void Drag(ToolHost& host, const ToolMouse& mouse) override;
    void Release(ToolHost& host, const ToolMouse& mouse) override;
    void DoubleClick(ToolHost& host, const ToolMouse& mouse) override;
    bool Key(ToolHost& host, int dx, int dy) override;
    int Cursor(const ToolHost& host, int x, int y) const override;
    bool Dragging() const override { return dragging_; }
    bool CarriesContent(const ToolHost& host) const override;
    void Scrolling(ToolHost& host) override;
    void Scrolled(ToolHost& host, int columns, int rows, bool band) override;
    void Reset() override;

    // Floating tiles land on the map, with a warning when their undo step is lost.
    static void DropFloat(ToolHost& host);
    // Whether the client point lies in the tile selection, floating or not.
    static bool InsideSelection(const ToolHost& host, int x, int y);

private:
    void InvertBand(ToolHost& host) const;

    editor::model::DragTracker drag_;
    bool dragging_ = false;
    // The right button was held at the last move: the band keeps its size.
    bool rightHeld_ = false;
};

} // namespace editor::tools
