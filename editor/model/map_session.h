#pragma once
// One open map's editing, without a window: the map with its undo history and tile editor, the
// tile selection and the floating tiles, the selected objects and the two object searches, the
// values the tile tools write and the misaligned-vision walk. Every way a selection ends goes
// through Settle. What an operation changed is collected until the view takes it, and the view
// draws from that alone.
#include "editor/model/map_data.h"
#include "editor/model/object_finder.h"
#include "editor/model/object_selection.h"
#include "editor/model/tile_buffer.h"
#include "editor/model/tile_editor.h"
#include "editor/model/undo_history.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace editor::model {

class ObjectShapes;

class MapSession {
public:
    // Where floating tiles came from.
    static constexpr int kNoFloat = 1000;
    static constexpr int kFloatCut = 1001;
    static constexpr int kFloatCopied = 1002;
    static constexpr int kFloatPasted = 1003;

    // How a selection ends.
    enum class End {
        kDrop,   // objects go back; floating tiles land on the map and stay selected
        kPlace,  // objects go back; floating tiles are discarded and a tile selection forgotten
        kDelete, // objects are deleted; floating tiles discarded, a tile selection forgotten
    };

    // What changed since the view last took the changes.
    struct Changes {
        bool modified = false;  // the map's tiles or objects: the document is modified
        bool tileFloat = false; // floating tiles came, moved or went
        bool objects = false;   // the selected objects came, moved or went
    };

    // The map is owned, the shapes too; both live as long as the session.
    MapSession(std::unique_ptr<MapData> map, std::unique_ptr<ObjectShapes> shapes);
    ~MapSession();
    MapSession(const MapSession&) = delete;
    MapSession& operator=(const MapSession&) = delete;

    MapData& Map() { return *map_; }
    const MapData& Map() const { return *map_; }
    UndoHistory& History() { return history_; }
    const UndoHistory& History() const { return history_; }
    TileEditor& Editor() { return editor_; }
    ObjectSelection& Objects() { return *objects_; }
    const ObjectSelection& Objects() const { return *objects_; }
    ObjectFinder& Finder() { return finder_; }
    const ObjectShapes& Shapes() const { return *shapes_; }
    // The one selected object while the selection is still the one counted `token`
    // (ObjectSelection::Changes); null once it is not. What the settings window edits.
    levels::LevelObjectRecord* SelectedRecord(uint64_t token);

    Changes TakeChanges() { return std::exchange(changes_, {}); }
    // The map changed since the radar picture was last built.
    bool RadarStale() const { return radarStale_; }
    void MarkRadarStale() { radarStale_ = true; }
    void RadarBuilt() { radarStale_ = false; }

    // The values the tile tools write.
    uint16_t CurrentFloor() const { return floor_; }
    uint16_t CurrentPhysics() const { return physics_; }
    uint16_t CurrentVision() const { return vision_; }
    void SetCurrentFloor(uint16_t value) { floor_ = value; }
    void SetCurrentPhysics(uint16_t value) { physics_ = value; }
    void SetCurrentVision(uint16_t value) { vision_ = value; }
    uint16_t CurrentValue(TileLayer layer) const;
    void SetCurrentValue(TileLayer layer, uint16_t value);

    // The tile selection, in map pixels kept one pixel larger on every side.
    bool IsFloating() const { return floating_; }
    bool InBand() const { return band_; }
    // A band is dragged, or a selection exists that does not float.
    bool HasTileSelection() const { return band_ || (selected_ && !floating_); }
    // A finished tile selection, floating or not.
    bool TileSelected() const { return selected_ || floating_; }
    bool HasAnySelection() const { return floating_ || HasTileSelection() || !objects_->Empty(); }
    // Floating tiles or selected objects show as part of the map but are not in it yet (a save
    // puts them down): unsaved work for as long as they show, whatever made them.
    bool HoldsFloat() const { return floating_ || !objects_->Empty(); }
    const library::Rect& Selection() const { return selection_; }
    int FloatSource() const { return floatSource_; }
    const SharedTiles& FloatTiles() const { return floatTiles_; }
    // The rectangle outlined on the map: the tile selection while it does not float.
    library::Rect Framed() const { return selected_ && !floating_ ? selection_ : library::Rect{}; }

    // A band starts on one tile; a tile selection ends first.
    void StartBand(int column, int row);
    // The band ends on the exact map pixels (cut to the map); an empty area selects nothing.
    void EndBand(const library::Rect& exact);
    // The one tile becomes the tile selection.
    void SelectTile(int column, int row);
    // Lifts the tile selection into a float from `source`: a cut float's tiles become 0 on the
    // map as one undo step, any other source floats a copy. False, nothing floating, without
    // memory.
    bool Lift(int source);
    // The floating tiles stamped onto the map where they are; they float on.
    TileEdit StampFloat(TileLayer layer);
    // The float moved to a new place (drags and autoscroll), or by whole tiles with the keys:
    // false, nothing moved, when that would leave the map.
    void MoveFloat(const library::Rect& selection);
    bool NudgeFloat(int dx, int dy);
    // A float dragged past the map's edge comes back inside.
    void ClampFloat();
    // Floating tiles land on the map, as one undo step, and stay the tile selection.
    TileEdit DropFloat(TileLayer layer);
    // The clipboard's tiles float at `selection` as a pasted float; the selection ends first.
    void PasteTiles(const SharedTiles& tiles, const library::Rect& selection);
    // The tile selection's tiles (zeroed on the map with `cut`); null without memory.
    SharedTiles CopyTiles(bool cut, TileEdit* edit);

    // The one way a selection ends, whatever ended it: objects go back or are deleted; floating
    // tiles are dropped (with `layer` as the edited layer) or discarded. The object stack and,
    // with kDelete, the searches are forgotten.
    // Answers the drop of floating tiles (nothing done without one).
    TileEdit Settle(End how, TileLayer layer = TileLayer::kFloor);

    // A left click of the object tool, map pixels.
    ObjectSelection::Click ObjectClick(int32_t x, int32_t y, bool shift, bool control);
    // The next object of the chosen sprite (and row); the selection ends first. Answers the
    // object found.
    std::optional<levels::LevelObjectRecord> FindNext(ObjectFinder::Kind kind,
                                                      std::optional<ObjectFinder::Choice> choice);
    // The next or previous object under the last click replaces the head of the selection.
    bool SwapLayer(bool next);
    // The main object goes back onto the map; false without a main object.
    bool DropMain();
    // Moves the selected objects by whole pixels; false when one would leave the map.
    bool NudgeObjects(int dx, int dy);
    // The selected objects as copies at the head, the selection ended first (objects back).
    bool PasteObjects(std::span<const SelectedObject> copies);
    // A new object from the palette, selected.
    bool PickUpNew(const levels::LevelObjectRecord& record);

    // Undo and redo one step; false when the step could not be (re)stored.
    bool UndoRedo(bool redo);
    // A tile edit went through the editor: its changes are counted.
    void Applied(const TileEdit& edit);
    // Every tile zero and no objects; the undo and redo steps go too (the erase cannot be taken
    // back). The object selection is a new one.
    void Erase();
    // The map was changed outside the session (it is drawn again and the radar is stale).
    void MapChanged(bool modified);

    // The misaligned-vision walk: the first search (false: nothing found), the next one.
    // `tooMany` says the list was cut.
    bool FindMisalignedVision(bool& tooMany);
    bool NextMisalignedVision();
    void ClearMisalignedList();
    int MisalignedCount() const { return static_cast<int>(misaligned_.size()); }
    std::pair<int, int> CurrentMisaligned() const { return misaligned_.at(misalignedIndex_); }
    TileEdit ClearMisalignedVision(const TileRect& area);

private:
    ObjectSelection::Host SelectionHost();
    void Modified();
    void MarkPixels(const library::Rect& r);
    void ForgetTileSelection();
    void DiscardFloat();

    std::unique_ptr<MapData> map_;
    std::unique_ptr<ObjectShapes> shapes_;
    UndoHistory history_;
    TileEditor editor_;
    std::unique_ptr<ObjectSelection> objects_;
    ObjectFinder finder_;
    Changes changes_;
    bool radarStale_ = false;

    uint16_t floor_ = 0;
    uint16_t physics_ = 0;
    uint16_t vision_ = 0;

    library::Rect selection_;
    bool selected_ = false;
    bool band_ = false;
    bool floating_ = false;
    int floatSource_ = kNoFloat;
    SharedTiles floatTiles_;

    std::vector<std::pair<int, int>> misaligned_;
    size_t misalignedIndex_ = 0;
};

} // namespace editor::model
