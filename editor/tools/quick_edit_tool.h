#pragma once
// The right and middle buttons while the tile tool is current: the right one paints the
// current value of the edited layer, the middle one 0. Inside the tile selection they fill it
// (with Shift: flood the clicked tile's area within it); beside a selection the clicked tile
// becomes the selection and is filled; with no selection one tile is painted, recorded until
// the button comes up.
#include "editor/tools/map_tool.h"

namespace editor::tools {

class QuickEditTool : public MapTool {
public:
    void Press(ToolHost& host, const ToolMouse& mouse) override;
    // Either button up: the stroke's step is stored.
    void Release(ToolHost& host, const ToolMouse& mouse) override;
};

} // namespace editor::tools
