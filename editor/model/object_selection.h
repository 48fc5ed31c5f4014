#pragma once
// The objects a map view has lifted off the map: picking them up out of the object index,
// putting them back (an object dropped exactly onto its identical twin is discarded), the
// clicks of the object tool, dragging, the rubber band, the list of objects stacked under the
// last click, and the alignments. The newest object heads the list and is the main object
// until the main flag is moved. Coordinates are map pixels.
#include "editor/model/drag_tracker.h"
#include "editor/model/selected_object.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace levels {
class ObjectGrid;
}

namespace editor::model {

class ObjectShapes;

class ObjectSelection {
public:
    static constexpr size_t kStackLimit = 400;

    // What the map around the selection must hear: a rectangle of map pixels to draw again (and
    // whose radar pixels are stale), and a change of the map's objects.
    struct Host {
        std::function<void(const library::Rect&)> markTiles;
        std::function<void()> modified;
    };

    // What a left click of the object tool did.
    enum class Click {
        kPicked,     // the nearest object under the click was picked up; a drag starts
        kBand,       // nothing under the click: a rubber band starts
        kDroppedOne, // Shift on a selected object put it back
        kDrag,       // the selection is dragged (after stamping copies with Ctrl)
        kPickFailed, // no memory for the object
    };

    // The grid and the shapes are borrowed. The count of changes starts at `firstChange`.
    ObjectSelection(levels::ObjectGrid& grid, const ObjectShapes& shapes, Host host, uint64_t firstChange = 0);

    // Counts every object picked up or put back: a pointer into the nodes, taken with the
    // count, stays good while the count is the same.
    uint64_t Changes() const { return changes_; }
    // Head first.
    std::vector<SelectedObject>& Nodes() { return nodes_; }
    const std::vector<SelectedObject>& Nodes() const { return nodes_; }
    int Count() const { return static_cast<int>(nodes_.size()); }
    bool Empty() const { return nodes_.empty(); }
    static constexpr size_t kNone = static_cast<size_t>(-1);
    // The node with the main flag; kNone when no node has it.
    size_t Main() const;

    // A placed object: where it lay when it was found, and which one it is.
    struct Placed {
        levels::LevelObjectRecord record;
        uint32_t handle = 0;
    };
    // The objects whose drawn box meets the pixel, the nearest drawn-frame centre first.
    std::vector<Placed> ObjectsAt(int32_t x, int32_t y);
    // Fills the stack list from ObjectsAt (the 400 nearest); false when nothing lies there.
    bool FillStack(int32_t x, int32_t y);
    void EmptyStack();
    const std::vector<Placed>& Stack() const { return stack_; }

    // A node for the record at the head, the main object. The record stays where it is; the
    // handle says which placed object it stands for (0: a new one).
    bool PickUp(const levels::LevelObjectRecord& record, uint32_t handle = 0);
    // Puts copies at the head one after another, the last one ending at the head. When memory
    // runs out the whole selection is forgotten and false answered.
    bool Paste(std::span<const SelectedObject> copies);
    // The placed object of that handle leaves the object index and is picked up as it lies
    // now; false when it is not on the map (any more) or memory ran out.
    bool PickUpFromMap(uint32_t handle);
    // Puts the node's object back at its bounds' place, unless the identical object lies there.
    void Drop(size_t node);
    void DropAll();
    // Forgets every selected object: they are deleted from the map.
    void DiscardAll();
    // The first selected node, from the head, whose drawn frame holds the pixel; kNone.
    size_t NodeAt(int32_t x, int32_t y) const;
    // Inserts a copy of every selected object at its place where its twin is not already.
    void Stamp();

    // The union of the stored bounds; empty (0, 0, 0, 0) without selection.
    library::Rect Bounds() const;
    // Shifts the selection as a whole back inside the map and writes every position.
    void ClampToMap();
    // Picks up the objects lying wholly inside the rectangle; the ones selected before whose
    // bounds meet it are put back.
    void SelectInRect(const library::Rect& rect);

    // A left click at a map pixel.
    Click LeftDown(int32_t x, int32_t y, bool shift, bool control);

    // The mouse moved to `point` while dragging: every node moves by the drag delta from the
    // drag point (whole tiles with snapping), which then moves by the delta. With `lockAxis`
    // (Shift the only key held) the first move's larger direction becomes the only one: axis
    // lock 1 horizontal, 2 vertical. False when nothing moved.
    bool DragTo(int32_t x, int32_t y, bool snap, bool lockAxis = false);
    void StartDrag(int32_t x, int32_t y) { drag_.StartDrag(x, y); }
    const DragTracker& Drag() const { return drag_; }
    // Moves every object by (dx, dy) unless one would leave the map; false then.
    bool Nudge(int32_t dx, int32_t dy);
    // The view scrolled under a drag: the selection and the drag point move along with it, so
    // the objects stay under the mouse.
    void FollowScroll(int32_t dx, int32_t dy);

    // Alignments; the main object is the reference and stays.
    void AlignLeftEdges();
    void AlignRightEdges();
    void AlignTopEdges();
    void AlignBottomEdges();
    // Two objects: the other one centred over the main one. False, moving nothing, when both
    // are the same sprite and row.
    bool AlignCenters();
    // Every placed object of a selected object's sprite and row, and the selection itself, up
    // and left onto the 16-pixel grid. True when a placed object moved.
    bool GridAlignObjects();
    // Every selected object on whole tiles around its centre.
    void SnapToGrid();

    void NextMain();
    void PreviousMain();
    // Puts the main object back; false without selection.
    bool DropMain();
    // The next (or previous) object of the stack list replaces the selection's head; false
    // when the list holds fewer than two objects.
    bool NextLayer();
    bool PreviousLayer();

private:
    // The record's position follows the node's placed box, which it answers.
    static library::Rect SyncRecord(SelectedObject& node);
    void MarkAround(const library::Rect& placed);
    // Drop without passing the main flag on.
    void PutBack(size_t node);
    void FillNode(SelectedObject& node) const;
    bool HoldsTwin(const SelectedObject& node, const library::Rect& placed);
    // The head goes back and the stack's current object is picked up; false when that one is
    // no longer on the map.
    bool SwapStackObject();
    // The main flag moves `step` nodes on, round the list.
    void MoveMain(size_t step);
    Click PickOrBand(int32_t x, int32_t y);
    // Every node but the main one meets the main object's near (left or top) or far edge.
    void AlignEdges(bool vertical, bool farEdge);

    levels::ObjectGrid& grid_;
    const ObjectShapes& shapes_;
    Host host_;
    std::vector<SelectedObject> nodes_;
    std::vector<Placed> stack_;
    size_t stackIndex_ = 0;
    DragTracker drag_;
    uint64_t changes_ = 0;
};

// A w x h rectangle centred on a map pixel: exactly, or with `snap` on whole tiles around the
// tile under the pixel.
library::Rect PlaceAtCursor(int32_t x, int32_t y, int32_t w, int32_t h, bool snap);

// Where the node's object lies: its bounds without their one-pixel border.
library::Rect PlacedBox(const SelectedObject& node);
void SetPlacedBox(SelectedObject& node, const library::Rect& placed);
// The drawn frame: its offset counts from the object's position.
library::Rect DrawnBox(const SelectedObject& node);

// Two records are the same object for a drop: position, sprite, row and shading level.
bool SameObject(const levels::LevelObjectRecord& a, const levels::LevelObjectRecord& b);

} // namespace editor::model
