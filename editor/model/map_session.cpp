/*
 * Carries out the editing steps on one open map: tile bands and floats, picked objects, undo,
 * erase and the misaligned-vision walk. Tile work goes to the tile editor with the selection
 * deflated to its exact pixels, and the edit that comes back passes through Applied, which raises
 * the modified and radar flags if it changed the map. Object work goes to ObjectSelection, which
 * reports back through two callbacks. Pasting, erasing and the walk call Settle first, so an
 * earlier float or object selection is put away before the new state is set.
 */
#include "editor/model/map_session.h"

#include "editor/model/object_shapes.h"

using namespace library;
using namespace levels;

namespace editor::model {

namespace {

// The selection of one tile.
Rect TileSelectionAt(int column, int row)
{
    // The outline of tile (0, 0) starts at (-1, -1), outside the map, so the rectangle must be
    // deflated before it serves as a tile area.
    return Inflated({column * kTileSize, row * kTileSize, (column + 1) * kTileSize, (row + 1) * kTileSize});
}

} // namespace

// The parameters are empty once moved from, so everything after that uses the members. editor_
// refers to *map_ and history_, which therefore have to stay declared before it.
MapSession::MapSession(std::unique_ptr<MapData> map, std::unique_ptr<ObjectShapes> shapes)
    : map_(std::move(map))
    , shapes_(std::move(shapes))
    , editor_(*map_, history_)
{
    objects_ = std::make_unique<ObjectSelection>(map_->Objects(), *shapes_, SelectionHost());
}

ObjectSelection::Host MapSession::SelectionHost()
{
    ObjectSelection::Host host;
    // Both callbacks capture this, which holds because the session can be neither copied nor
    // assigned and owns the selection that calls them.
    host.markTiles = [this](const Rect& r) { MarkPixels(r); };
    host.modified = [this] { Modified(); };
    return host;
}

// Defined here because the header only forward declares ObjectShapes, and unique_ptr needs the
// complete type to delete it.
MapSession::~MapSession() = default;

uint16_t MapSession::CurrentValue(TileLayer layer) const
{
    switch (layer) {
    case TileLayer::kPhysics: return physics_;
    case TileLayer::kVision: return vision_;
    case TileLayer::kFloor: break;
    }
    // The floor is also the answer for a layer value outside the enum's cases.
    return floor_;
}

void MapSession::SetCurrentValue(TileLayer layer, uint16_t value)
{
    switch (layer) {
    case TileLayer::kPhysics: physics_ = value; return;
    case TileLayer::kVision: vision_ = value; return;
    case TileLayer::kFloor: break;
    }
    floor_ = value;
}

void MapSession::Modified()
{
    changes_.modified = true;
    radarStale_ = true;
}

void MapSession::MarkPixels(const Rect& r)
{
    // The tile holding the right or bottom edge is counted in, even when the edge lies exactly on
    // a tile border: from 0 to 2 * kTileSize marks 2 + 1 - 0 = 3 columns. This asks for a redraw
    // and a new radar image but does not make the document modified.
    const int left = r.left / kTileSize, top = r.top / kTileSize;
    map_->MarkTilesChanged(left, top, r.right / kTileSize + 1 - left, r.bottom / kTileSize + 1 - top);
    radarStale_ = true;
}

void MapSession::Applied(const TileEdit& edit)
{
    if (edit.modified)
        Modified();
}

void MapSession::MapChanged(bool modified)
{
    radarStale_ = true;
    if (modified)
        changes_.modified = true;
}

void MapSession::ForgetTileSelection()
{
    selected_ = false;
    band_ = false;
    selection_ = {};
}

void MapSession::DiscardFloat()
{
    // Only the floating copy goes: tiles that a cut zeroed on the map stay zero. floatSource_
    // keeps its last value, so floating_ is what tells whether a float exists.
    floating_ = false;
    floatTiles_.reset();
    changes_.tileFloat = true;
    ForgetTileSelection();
}

void MapSession::StartBand(int column, int row)
{
    ForgetTileSelection();
    selection_ = TileSelectionAt(column, row);
    band_ = true;
}

void MapSession::EndBand(const Rect& exact)
{
    // The band is cleared before the empty test, so an empty area leaves neither a band nor an
    // outline.
    band_ = false;
    selection_ = {};
    if (exact.IsEmpty())
        return;
    selection_ = Inflated(exact);
    selected_ = true;
}

void MapSession::SelectTile(int column, int row)
{
    selection_ = TileSelectionAt(column, row);
    selected_ = true;
}

bool MapSession::Lift(int source)
{
    // The source is set ahead of the attempt and put back to kNoFloat when Take yields no tiles;
    // selection_ and selected_ are left as they were, so the selection survives a failure.
    floatSource_ = source;
    TileEdit edit;
    SharedTiles tiles = editor_.Take(Deflated(selection_), source == kFloatCut, &edit);
    if (!tiles) {
        floatSource_ = kNoFloat;
        return false;
    }
    Applied(edit);
    floatTiles_ = std::move(tiles);
    floating_ = true;
    changes_.tileFloat = true;
    return true;
}

TileEdit MapSession::StampFloat(TileLayer layer)
{
    if (!floating_ || !floatTiles_ || floatSource_ == kNoFloat)
        return {};
    const TileEdit edit = editor_.Drop(Deflated(selection_), *floatTiles_, layer);
    Applied(edit);
    return edit;
}

void MapSession::MoveFloat(const Rect& selection)
{
    selection_ = selection;
    changes_.tileFloat = true;
}

bool MapSession::NudgeFloat(int dx, int dy)
{
    const Rect moved = Moved(Deflated(selection_), dx, dy);
    // Tested on the exact rectangle, since the inflated one reaches -1 for a float at the map's
    // edge. A right or bottom edge equal to kMapPixels still fits.
    if (moved.left < 0 || moved.top < 0 || moved.right > kMapPixels || moved.bottom > kMapPixels)
        return false;
    MoveFloat(Inflated(moved));
    return true;
}

void MapSession::ClampFloat()
{
    MoveFloat(ClampRectToMap(selection_));
}

TileEdit MapSession::DropFloat(TileLayer layer)
{
    if (!floating_)
        return {};
    // Stamping comes first because StampFloat does nothing once floating_ is false or the tiles
    // are released. selection_ is kept and becomes the plain selection, also for a pasted float,
    // whose selected_ was false.
    const TileEdit edit = StampFloat(layer);
    floating_ = false;
    selected_ = true;
    floatTiles_.reset();
    changes_.tileFloat = true;
    return edit;
}

void MapSession::PasteTiles(const SharedTiles& tiles, const Rect& selection)
{
    // Has to come before the new values are set, as it would otherwise discard the float being
    // pasted and clear its rectangle.
    Settle(End::kPlace);
    selection_ = selection;
    floatTiles_ = tiles;
    floatSource_ = kFloatPasted;
    selected_ = false;
    floating_ = true;
    changes_.tileFloat = true;
}

SharedTiles MapSession::CopyTiles(bool cut, TileEdit* edit)
{
    // A float does not count as a tile selection here, while a band still being dragged does. On
    // this early return `edit` is left untouched.
    if (!HasTileSelection())
        return nullptr;
    TileEdit taken;
    SharedTiles tiles = editor_.Take(Deflated(selection_), cut, &taken);
    if (tiles)
        Applied(taken);
    if (edit)
        *edit = taken;
    return tiles;
}

LevelObjectRecord* MapSession::SelectedRecord(uint64_t token)
{
    // The count of changes is compared as well, so a token taken for an earlier single object does
    // not reach a later one. The pointer leads into the selection's own node, not into the map.
    return objects_->Count() == 1 && objects_->Changes() == token ? &objects_->Nodes().front().record : nullptr;
}

TileEdit MapSession::Settle(End how, TileLayer layer)
{
    // Objects are settled before tiles, and the flag is raised only if there were some. With kDrop
    // and no float, a plain tile selection is kept.
    if (!objects_->Empty()) {
        if (how == End::kDelete)
            objects_->DiscardAll();
        else
            objects_->DropAll();
        changes_.objects = true;
    }
    objects_->EmptyStack();
    if (how == End::kDelete)
        finder_.Free();
    if (floating_ && how == End::kDrop)
        return DropFloat(layer);
    if (floating_)
        DiscardFloat();
    else if (how == End::kPlace || how == End::kDelete)
        ForgetTileSelection();
    return {};
}

ObjectSelection::Click MapSession::ObjectClick(int32_t x, int32_t y, bool shift, bool control)
{
    // Checked before the click is handled, because LeftDown can change the selection.
    if (!objects_->Empty())
        finder_.Free();
    changes_.objects = true;
    return objects_->LeftDown(x, y, shift, control);
}

std::optional<LevelObjectRecord> MapSession::FindNext(ObjectFinder::Kind kind,
                                                      std::optional<ObjectFinder::Choice> choice)
{
    changes_.objects = true;
    return finder_.FindNext(kind, *objects_, map_->Objects(), choice);
}

bool MapSession::SwapLayer(bool next)
{
    if (objects_->Stack().size() < 2)
        return false;
    changes_.objects = true;
    return next ? objects_->NextLayer() : objects_->PreviousLayer();
}

bool MapSession::DropMain()
{
    if (!objects_->DropMain())
        return false;
    changes_.objects = true;
    return true;
}

bool MapSession::NudgeObjects(int dx, int dy)
{
    if (!objects_->Nudge(dx, dy))
        return false;
    changes_.objects = true;
    return true;
}

bool MapSession::PasteObjects(std::span<const SelectedObject> copies)
{
    Settle(End::kPlace);
    // The result is that of Paste alone; pulling the copies back inside the map does not affect
    // it.
    const bool pasted = objects_->Paste(copies);
    objects_->ClampToMap();
    changes_.objects = true;
    return pasted;
}

bool MapSession::PickUpNew(const LevelObjectRecord& record)
{
    changes_.objects = true;
    return objects_->PickUp(record);
}

bool MapSession::UndoRedo(bool redo)
{
    // Having no step to take counts as success, because false is kept for a step that could not be
    // stored.
    if (!(redo ? history_.CanRedo() : history_.CanUndo()))
        return true;
    const bool stored = redo ? history_.Redo(*map_) : history_.Undo(*map_);
    // The map differs from the file either way.
    Modified();
    return stored;
}

void MapSession::Erase()
{
    // The selected objects are deleted while the index they came from still exists; Reset follows.
    // The history is cleared after both, so no step recorded on the way is left. With a change
    // count of 7 before, the new selection starts from at least 8, and SelectedRecord answers null
    // for token 7.
    Settle(End::kDelete);
    map_->Reset();
    // The erased map has an object index of its own; its selections are counted on, so that
    // none is taken for one before the erase.
    objects_ = std::make_unique<ObjectSelection>(map_->Objects(), *shapes_, SelectionHost(), objects_->Changes() + 1);
    changes_.objects = true;
    history_.Clear();
    ClearMisalignedList();
    Modified();
}

void MapSession::ClearMisalignedList()
{
    misaligned_.clear();
    misalignedIndex_ = 0;
}

bool MapSession::FindMisalignedVision(bool& tooMany)
{
    Settle(End::kPlace);
    misaligned_ = editor_.FindMisalignedVision();
    misalignedIndex_ = 0;
    // Reaching the limit exactly already counts as too many, and the list is then cut to one less
    // than the limit.
    tooMany = misaligned_.size() >= TileEditor::kMisalignedLimit;
    if (tooMany)
        misaligned_.resize(TileEditor::kMisalignedLimit - 1);
    if (misaligned_.empty())
        return false;
    SelectTile(misaligned_.front().first, misaligned_.front().second);
    return true;
}

bool MapSession::NextMisalignedVision()
{
    // Also keeps the modulo below from dividing by zero. The walk wraps round: with 3 entries,
    // index 2 goes to (2 + 1) % 3 = 0.
    if (misaligned_.empty())
        return false;
    Settle(End::kPlace);
    misalignedIndex_ = (misalignedIndex_ + 1) % misaligned_.size();
    SelectTile(misaligned_[misalignedIndex_].first, misaligned_[misalignedIndex_].second);
    return true;
}

TileEdit MapSession::ClearMisalignedVision(const TileRect& area)
{
    // The whole list is dropped even when `area` covers part of the map, since its entries may
    // name tiles that are about to be cleared; the walk needs a new search afterwards.
    ClearMisalignedList();
    const TileEdit edit = editor_.ClearMisalignedVision(area);
    Applied(edit);
    return edit;
}

} // namespace editor::model
