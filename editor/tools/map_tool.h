#pragma once

namespace editor::tools {

// One tool of the map view: what the mouse and the keys do while it is current. The view hands
// every event over in client pixels and paints; a tool reaches the map through the session and
// the window through its host.
class ToolHost;

// The cursors a tool shows, by resource id; 0 is the ordinary one.
constexpr int kSelectionCursor = 193;
constexpr int kFillCursor = 289;

// The tools by command id: the palette's categories (the floor, physics and vision layers make
// the tile tool current), the object and tile tools and the fill tool.
constexpr int kToolFloor = 5000;
constexpr int kToolObject = 5002;
constexpr int kToolPhysics = 5003;
constexpr int kToolVision = 5004;
constexpr int kToolTile = 6000;
constexpr int kToolFill = 32300;

// A mouse event: the button it is about, where (client pixels), the buttons held after it and
// the keys.
struct ToolMouse {
    enum Button { kLeft, kRight, kMiddle };
    Button button = kLeft;
    int x = 0;
    int y = 0;
    bool left = false;
    bool right = false;
    bool middle = false;
    bool shift = false;
    bool control = false;

    bool OnlyLeft() const { return left && !right && !middle; }
    // Shift held without Control, the left button alone: the drag locks an axis.
    bool LocksAxis() const { return OnlyLeft() && shift && !control; }
};

class MapTool {
public:
    virtual ~MapTool() = default;
    virtual void Press(ToolHost& host, const ToolMouse& mouse) = 0;
    virtual void Drag(ToolHost&, const ToolMouse&) {}
    virtual void Release(ToolHost&, const ToolMouse&) {}
    virtual void DoubleClick(ToolHost&, const ToolMouse&) {}
    // Shift and an arrow: moves what the tool holds by whole tiles; false when it holds nothing
    // or that would leave the map.
    virtual bool Key(ToolHost&, int dx, int dy) { return false; }
    // The cursor over a client point.
    virtual int Cursor(const ToolHost&, int, int) const { return 0; }
    // A left-button drag runs.
    virtual bool Dragging() const { return false; }
    // Autoscrolling under a drag: whether the content moves with the view, and the view moved
    // by (columns, rows) tiles (`band`: the band's timer).
    virtual bool CarriesContent(const ToolHost&) const { return false; }
    // Before each step of the band's timer: what the tool drew over the view goes, or the
    // scroll would carry it along.
    virtual void Scrolling(ToolHost&) {}
    virtual void Scrolled(ToolHost&, int, int, bool) {}
    // The tool stops being current: a drag is forgotten.
    virtual void Reset() {}
};

} // namespace editor::tools
