#pragma once
// The fill tool: a left click floods the connected tiles of the clicked tile's value on the
// edited layer with the current value, asking first when that is over 200 tiles.
#include "editor/tools/map_tool.h"

namespace editor::tools {

class FillTool : public MapTool {
public:
    void Press(ToolHost& host, const ToolMouse& mouse) override;
    int Cursor(const ToolHost&, int, int) const override { return kFillCursor; }
};

} // namespace editor::tools
