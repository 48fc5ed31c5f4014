/*
 * Holds the objects lifted off the map and moves them as a group. Picking up takes an object out
 * of the grid and puts it at the front of `nodes_`; dropping writes its box into its record and
 * inserts it again under its handle. While selected, an object's place is its `bounds`, and a drag
 * leaves the record behind until SyncRecord copies the position over. `stack_` lists the objects
 * under the last click for stepping through overlapping ones. The host is told which area to
 * redraw and that the map was modified.
 */
#include "editor/model/object_selection.h"

#include "editor/model/clipboards.h"
#include "editor/model/map_tile.h"
#include "editor/model/object_shapes.h"
#include "levels/object_grid.h"

#include <algorithm>
#include <new>

using namespace library;
using namespace levels;

namespace editor::model {

namespace {

// Picking and dropping redraw two tiles around the object.
constexpr int32_t kRedrawMargin = 32;

// The low 20 bits of the word are compared; a difference in the bits above them is ignored.
bool SameSpriteAndRow(const LevelObjectRecord& a, const LevelObjectRecord& b)
{
    return (a.SpriteWord() & 0xFFFFF) == (b.SpriteWord() & 0xFFFFF);
}

bool Meets(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void Widen(Rect& box, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    box.left = std::min(box.left, left);
    box.top = std::min(box.top, top);
    box.right = std::max(box.right, right);
    box.bottom = std::max(box.bottom, bottom);
}

} // namespace

// Without snapping, x 100 and width 50 give 75 to 125. With it, the cursor and the half size are
// snapped separately and then subtracted, and the far edges still follow from the full size.
Rect PlaceAtCursor(int32_t x, int32_t y, int32_t w, int32_t h, bool snap)
{
    const int32_t left = snap ? SnapToTile(x) - SnapToTile(w / 2) : x - w / 2;
    const int32_t top = snap ? SnapToTile(y) - SnapToTile(h / 2) : y - h / 2;
    return {left, top, left + w, top + h};
}

Rect PlacedBox(const SelectedObject& node)
{
    return Deflated(node.bounds);
}

void SetPlacedBox(SelectedObject& node, const Rect& placed)
{
    node.bounds = Inflated(placed);
}

Rect DrawnBox(const SelectedObject& node)
{
    const int32_t x = node.bounds.left + 1 + node.frameX, y = node.bounds.top + 1 + node.frameY;
    return {x, y, x + node.frameWidth, y + node.frameHeight};
}

// Other fields are not compared, so two records that differ only there count as the same object.
bool SameObject(const LevelObjectRecord& a, const LevelObjectRecord& b)
{
    return a.X() == b.X() && a.Y() == b.Y() && SameSpriteAndRow(a, b) && a.ShadingLevel() == b.ShadingLevel();
}

ObjectSelection::ObjectSelection(ObjectGrid& grid, const ObjectShapes& shapes, Host host, uint64_t firstChange)
    : grid_(grid)
    , shapes_(shapes)
    , host_(std::move(host))
    , changes_(firstChange)
{
}

// kNone is possible with nodes present, as after DropMain, so callers must test for it.
size_t ObjectSelection::Main() const
{
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].main)
            return i;
    return kNone;
}

Rect ObjectSelection::SyncRecord(SelectedObject& node)
{
    const Rect placed = PlacedBox(node);
    node.record.SetX(static_cast<int16_t>(placed.left));
    node.record.SetY(static_cast<int16_t>(placed.top));
    return placed;
}

void ObjectSelection::MarkAround(const Rect& placed)
{
    if (host_.markTiles)
        host_.markTiles({placed.left - kRedrawMargin, placed.top - kRedrawMargin, placed.right + kRedrawMargin,
                         placed.bottom + kRedrawMargin});
}

void ObjectSelection::FillNode(SelectedObject& node) const
{
    ObjectShape shape;
    shapes_.Shape(node.record.SpriteIndex(), node.record.AnimationRow(), shape);
    const int32_t x = node.record.X(), y = node.record.Y();
    SetPlacedBox(node, {x, y, x + shape.width, y + shape.height});
    node.frameX = shape.drawnX;
    node.frameY = shape.drawnY;
    node.frameWidth = shape.drawnWidth;
    node.frameHeight = shape.drawnHeight;
}

// Records and handles are copied out, so that the answer still holds after the grid changes. Order
// is by distance from the point to the centre of the drawn frame, and equal distances keep the
// grid's order.
std::vector<ObjectSelection::Placed> ObjectSelection::ObjectsAt(int32_t x, int32_t y)
{
    int32_t count = 0;
    LevelObjectRecord** found =
        grid_.FindInRect(LevelRect{x, y, x, y}, ObjectTest::kMeets, count, 0, ObjectGrid::kAllLayers);
    std::vector<Placed> out;
    out.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        out.push_back({*found[i], grid_.HandleOf(found[i])});
    const auto distance = [&](const Placed& p) {
        const LevelObjectRecord& r = p.record;
        ObjectShape s;
        shapes_.Shape(r.SpriteIndex(), r.AnimationRow(), s);
        // The squares need 64 bits: an offset of 50,000 squared is 2,500,000,000, more than a
        // signed 32-bit number takes.
        const int64_t cx = r.X() + s.drawnX + s.drawnWidth / 2 - x;
        const int64_t cy = r.Y() + s.drawnY + s.drawnHeight / 2 - y;
        return cx * cx + cy * cy;
    };
    std::stable_sort(out.begin(), out.end(),
                     [&](const Placed& a, const Placed& b) { return distance(a) < distance(b); });
    return out;
}

bool ObjectSelection::FillStack(int32_t x, int32_t y)
{
    std::vector<Placed> found = ObjectsAt(x, y);
    if (found.empty())
        return false;
    // The list is sorted by now, so the cut loses the farthest objects.
    if (found.size() > kStackLimit)
        found.resize(kStackLimit);
    stack_ = std::move(found);
    stackIndex_ = 0;
    return true;
}

void ObjectSelection::EmptyStack()
{
    stack_.clear();
    stackIndex_ = 0;
}

// The grid is not touched here; callers that pick up from the map remove the object themselves
// once this has succeeded.
bool ObjectSelection::PickUp(const LevelObjectRecord& record, uint32_t handle)
{
    SelectedObject node;
    node.record = record;
    node.handle = handle;
    node.main = true;
    FillNode(node);
    try {
        nodes_.insert(nodes_.begin(), node);
    } catch (const std::bad_alloc&) {
        return false;
    }
    ++changes_;
    for (size_t i = 1; i < nodes_.size(); ++i)
        nodes_[i].main = false;
    MarkAround(PlacedBox(node));
    return true;
}

// Reverse iteration turns copies A, B, C into nodes C, B, A in front of those already there, and
// their main marks come along unchanged.
bool ObjectSelection::Paste(std::span<const SelectedObject> copies)
{
    try {
        nodes_.insert(nodes_.begin(), copies.rbegin(), copies.rend());
    } catch (const std::bad_alloc&) {
        nodes_.clear();
        ++changes_;
        return false;
    }
    // Copies are new objects: a handle copied along would make a pasted object and the one it
    // was copied from one object.
    for (size_t i = 0; i < copies.size(); ++i)
        nodes_[i].handle = ObjectGrid::kNoHandle;
    ++changes_;
    return true;
}

bool ObjectSelection::PickUpFromMap(uint32_t handle)
{
    const LevelObjectRecord* placed = grid_.Find(handle);
    if (!placed)
        return false;
    // The removal moves the records the index answered with: copy first.
    const LevelObjectRecord copy = *placed;
    // The object leaves the grid only when the selection holds it, so a failed pick-up does not
    // lose it.
    if (!PickUp(copy, handle))
        return false;
    grid_.Remove(copy, handle);
    if (host_.modified)
        host_.modified();
    return true;
}

bool ObjectSelection::HoldsTwin(const SelectedObject& node, const Rect& placed)
{
    const int32_t x = placed.left + node.frameX, y = placed.top + node.frameY;
    int32_t count = 0;
    LevelObjectRecord** found = grid_.FindInRect(LevelRect{x, y, x + placed.Width(), y + placed.Height()},
                                                 ObjectTest::kInside, count, 0, ObjectGrid::kAllLayers);
    return count > 0 && SameObject(*found[0], node.record);
}

// The mark is read before PutBack erases the node; afterwards the front node, if there is one,
// takes it over.
void ObjectSelection::Drop(size_t node)
{
    const bool wasMain = nodes_[node].main;
    PutBack(node);
    if (wasMain && !nodes_.empty())
        nodes_.front().main = true;
}

// An object landing on its twin is not inserted, so its handle is no longer found on the map.
// Otherwise it goes back under the handle it was picked up with, which lets a search or the stack
// list find it again. `node` must not be used after the erase.
void ObjectSelection::PutBack(size_t index)
{
    SelectedObject& node = nodes_[index];
    const Rect placed = SyncRecord(node);
    if (!HoldsTwin(node, placed)) {
        grid_.Insert(node.record, node.handle);
        if (host_.modified)
            host_.modified();
    }
    MarkAround(placed);
    nodes_.erase(nodes_.begin() + static_cast<ptrdiff_t>(index));
    ++changes_;
}

void ObjectSelection::DropAll()
{
    while (!nodes_.empty())
        Drop(0);
}

// Nothing goes back to the grid, so objects picked up from the map are gone from it.
void ObjectSelection::DiscardAll()
{
    for (const SelectedObject& n : nodes_)
        MarkAround(PlacedBox(n));
    if (!nodes_.empty())
        ++changes_;
    nodes_.clear();
    EmptyStack();
}

size_t ObjectSelection::NodeAt(int32_t x, int32_t y) const
{
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Rect d = DrawnBox(nodes_[i]);
        if (x >= d.left && x < d.right && y >= d.top && y < d.bottom)
            return i;
    }
    return kNone;
}

// Copies go onto the map while the nodes remain selected. The node's handle is not passed on, as
// it still belongs to the selected object.
void ObjectSelection::Stamp()
{
    for (SelectedObject& node : nodes_) {
        const Rect placed = SyncRecord(node);
        int32_t count = 0;
        LevelObjectRecord** found = grid_.FindInRect(LevelRect{placed.left, placed.top, placed.right, placed.bottom},
                                                     ObjectTest::kInside, count, 0, ObjectGrid::kAllLayers);
        if (count == 0 || !SameObject(*found[0], node.record)) {
            grid_.Insert(node.record);
            if (host_.modified)
                host_.modified();
        }
        MarkAround(placed);
    }
}

Rect ObjectSelection::Bounds() const
{
    return SelectionBounds(nodes_);
}

// The whole selection shifts by one amount, so the objects keep their places relative to each
// other.
void ObjectSelection::ClampToMap()
{
    const Rect before = Bounds(), after = ClampRectToMap(before);
    const int32_t dx = after.left - before.left, dy = after.top - before.top;
    for (SelectedObject& n : nodes_) {
        n.bounds = Moved(n.bounds, dx, dy);
        SyncRecord(n);
    }
}

void ObjectSelection::SelectInRect(const Rect& rect)
{
    // Nodes from here on were selected before.
    const size_t before = nodes_.size();
    int32_t count = 0;
    LevelObjectRecord** found = grid_.FindInRect(LevelRect{rect.left, rect.top, rect.right, rect.bottom},
                                                 ObjectTest::kInside, count, 0, ObjectGrid::kAllLayers);
    std::vector<Placed> taken;
    taken.reserve(static_cast<size_t>(count));
    // The grid stays untouched in this loop, as `found` points at its records and a removal would
    // move them.
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t handle = grid_.HandleOf(found[i]);
        if (!PickUp(*found[i], handle))
            break;
        taken.push_back({*found[i], handle});
    }
    // Only objects that reached the selection are removed, so those after a failed pick-up stay on
    // the map.
    for (const Placed& p : taken)
        grid_.Remove(p.record, p.handle);
    if (count > 0 && host_.modified)
        host_.modified();
    const size_t picked = nodes_.size() - before;
    // Objects selected before that meet the rectangle are deselected. New nodes went in front, so
    // with 3 picked and 2 from before this visits 4, then 3; going down, an erase does not shift
    // the indices still to come.
    for (size_t i = nodes_.size(); i-- > picked;)
        if (Meets(nodes_[i].bounds, rect))
            Drop(i);
}

ObjectSelection::Click ObjectSelection::PickOrBand(int32_t x, int32_t y)
{
    StartDrag(x, y);
    if (!FillStack(x, y)) {
        EmptyStack();
        return Click::kBand;
    }
    return PickUpFromMap(stack_.front().handle) ? Click::kPicked : Click::kPickFailed;
}

// A click on a selected object starts a drag; shift drops that object instead, and control leaves
// copies on the map first. A click elsewhere picks the nearest object or starts a band, and
// without shift the old selection is put back before that.
ObjectSelection::Click ObjectSelection::LeftDown(int32_t x, int32_t y, bool shift, bool control)
{
    if (nodes_.empty())
        return PickOrBand(x, y);
    const size_t hit = NodeAt(x, y);
    if (hit != kNone) {
        EmptyStack();
        if (shift) {
            Drop(hit);
            return Click::kDroppedOne;
        }
        if (control)
            Stamp();
        StartDrag(x, y);
        return Click::kDrag;
    }
    if (shift)
        return PickOrBand(x, y);
    EmptyStack();
    // This comes before the pick, so that the click can also find the objects just put back.
    DropAll();
    return PickOrBand(x, y);
}

bool ObjectSelection::DragTo(int32_t x, int32_t y, bool snap, bool lockAxis)
{
    if (lockAxis)
        drag_.LockAxis(x, y);
    const Rect before = Bounds();
    Rect after = before;
    if (!drag_.Drag(x, y, snap, after))
        return false;
    // Every node moves by the shift of the common box, so the spacing between them holds.
    const int32_t dx = after.left - before.left, dy = after.top - before.top;
    for (SelectedObject& n : nodes_)
        n.bounds = Moved(n.bounds, dx, dy);
    return true;
}

bool ObjectSelection::Nudge(int32_t dx, int32_t dy)
{
    if (nodes_.empty())
        return false;
    // A step that would take part of the selection off the map is refused whole, not shortened; an
    // edge at exactly 32,768 is still allowed.
    const Rect b = Moved(Deflated(Bounds()), dx, dy);
    if (b.left < 0 || b.top < 0 || b.right > kMapPixels || b.bottom > kMapPixels)
        return false;
    for (SelectedObject& n : nodes_)
        n.Offset(dx, dy);
    return true;
}

void ObjectSelection::FollowScroll(int32_t dx, int32_t dy)
{
    for (SelectedObject& n : nodes_)
        n.bounds = Moved(n.bounds, dx, dy);
    drag_.ShiftDrag(dx, dy);
}

void ObjectSelection::AlignEdges(bool vertical, bool farEdge)
{
    const size_t main = Main();
    if (main == kNone)
        return;
    const Rect reference = nodes_[main].bounds;
    const int32_t near = vertical ? reference.top : reference.left;
    const int32_t far = vertical ? reference.bottom : reference.right;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (i == main)
            continue;
        Rect& b = nodes_[i].bounds;
        int32_t& low = vertical ? b.top : b.left;
        int32_t& high = vertical ? b.bottom : b.right;
        // With a size of 50, a near edge at 32,740 becomes 32,768 - 50 = 32,718; a far edge at 30
        // would give -20 and becomes 0.
        const int32_t size = high - low;
        // An object pushed past the map's edge stops at it.
        low = farEdge ? std::max(far - size, 0) : std::min(near, kMapPixels - size);
        high = low + size;
    }
}

void ObjectSelection::AlignLeftEdges()
{
    AlignEdges(false, false);
}

void ObjectSelection::AlignRightEdges()
{
    AlignEdges(false, true);
}

void ObjectSelection::AlignTopEdges()
{
    AlignEdges(true, false);
}

void ObjectSelection::AlignBottomEdges()
{
    AlignEdges(true, true);
}

// False means the two objects show the same sprite and row and nothing was moved; fewer than two
// nodes count as success.
bool ObjectSelection::AlignCenters()
{
    if (nodes_.size() < 2)
        return true;
    SelectedObject* main = &nodes_[0];
    SelectedObject* other = &nodes_[1];
    if (!main->main)
        std::swap(main, other);
    if (SameSpriteAndRow(main->record, other->record))
        return false;
    const Rect& m = main->bounds;
    const int32_t cx = m.left + (m.right - m.left) / 2, cy = m.top + (m.bottom - m.top) / 2;
    const int32_t w = other->bounds.Width(), h = other->bounds.Height();
    other->bounds = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    ClampToMap();
    return true;
}

bool ObjectSelection::GridAlignObjects()
{
    // The box starts inside out, so the first Widen sets it, and a right edge still below the left
    // one at the end means nothing changed.
    Rect changed{kMapPixels + 1, kMapPixels + 1, -1, -1};
    // The loop removes and inserts grid records, so it works on copies. `handles` runs in the same
    // order, and inserting under the old handle keeps the object's identity.
    std::vector<LevelObjectRecord> placed(grid_.GetRecords().begin(), grid_.GetRecords().end());
    const std::vector<uint32_t> handles(grid_.Handles().begin(), grid_.Handles().end());
    std::vector<bool> aligned(placed.size(), false);
    bool movedPlaced = false;
    for (SelectedObject& node : nodes_) {
        for (size_t i = 0; i < placed.size(); ++i) {
            LevelObjectRecord& r = placed[i];
            if (aligned[i] || !SameSpriteAndRow(r, node.record) || (r.X() % kTileSize == 0 && r.Y() % kTileSize == 0))
                continue;
            ObjectShape s;
            shapes_.Shape(r.SpriteIndex(), r.AnimationRow(), s);
            Widen(changed, r.X(), r.Y(), r.X() + s.width, r.Y() + s.height);
            grid_.Remove(r, handles[i]);
            // An X of 37 loses its remainder of 5 and becomes 32.
            r.SetX(static_cast<int16_t>(r.X() - r.X() % kTileSize));
            r.SetY(static_cast<int16_t>(r.Y() - r.Y() % kTileSize));
            grid_.Insert(r, handles[i]);
            Widen(changed, r.X(), r.Y(), r.X(), r.Y());
            aligned[i] = true;
            movedPlaced = true;
        }
        const int32_t rx = node.record.X() % kTileSize, ry = node.record.Y() % kTileSize;
        if (rx != 0 || ry != 0) {
            node.bounds = Moved(node.bounds, -rx, -ry);
            SyncRecord(node);
            Widen(changed, node.bounds.left, node.bounds.top, node.bounds.right, node.bounds.bottom);
        }
    }
    if (changed.right >= changed.left && host_.markTiles)
        host_.markTiles(
            {changed.left - kTileSize, changed.top - kTileSize, changed.right + kTileSize, changed.bottom + kTileSize});
    if (movedPlaced && host_.modified)
        host_.modified();
    return movedPlaced;
}

void ObjectSelection::SnapToGrid()
{
    for (SelectedObject& node : nodes_) {
        const Rect p = PlacedBox(node);
        const int32_t w = p.Width(), h = p.Height();
        SetPlacedBox(node, PlaceAtCursor(p.left + w / 2, p.top + h / 2, w, h, true));
    }
}

void ObjectSelection::MoveMain(size_t step)
{
    if (nodes_.size() < 2)
        return;
    EmptyStack();
    const size_t main = Main();
    if (main == kNone)
        return;
    nodes_[main].main = false;
    // The sum wraps round: with 3 nodes, a step of 2 from node 0 gives node 2, the one before it.
    nodes_[(main + step) % nodes_.size()].main = true;
}

void ObjectSelection::NextMain()
{
    MoveMain(1);
}

void ObjectSelection::PreviousMain()
{
    // With no nodes the subtraction wraps, but MoveMain returns before it uses the step.
    MoveMain(nodes_.size() - 1);
}

bool ObjectSelection::DropMain()
{
    const size_t main = Main();
    if (main == kNone)
        return false;
    // The others keep their flags: none of them is the main object afterwards.
    PutBack(main);
    if (nodes_.empty())
        EmptyStack();
    return true;
}

// The stack must not be empty, which both callers check. The object to swap out is expected at the
// front, where PickUp put it, and goes back to the grid before the next is taken.
bool ObjectSelection::SwapStackObject()
{
    if (!nodes_.empty())
        Drop(0);
    // An object of the list that was deleted, or that went onto its twin, is gone.
    return PickUpFromMap(stack_[stackIndex_].handle);
}

// True says that the position moved on, even when the object there is gone and nothing was picked
// up.
bool ObjectSelection::NextLayer()
{
    if (stack_.size() < 2)
        return false;
    stackIndex_ = (stackIndex_ + 1) % stack_.size();
    SwapStackObject();
    return true;
}

bool ObjectSelection::PreviousLayer()
{
    if (stack_.size() < 2)
        return false;
    stackIndex_ = stackIndex_ == 0 ? stack_.size() - 1 : stackIndex_ - 1;
    SwapStackObject();
    return true;
}

} // namespace editor::model
