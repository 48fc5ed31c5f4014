#pragma once

namespace editor::model {

// Editing the low and high heights of the physics flags one flag at a time: the pair shown is
// stored into the map's tables when another flag is chosen and when editing ends.
struct MapHeader;

class FlagHeightsEditor {
public:
    // The map's header; null without a document (every height reads 0, nothing is stored).
    explicit FlagHeightsEditor(MapHeader* heights, int flag = 0) : heights_(heights), flag_(flag) {}

    int Flag() const { return flag_; }
    // The current flag's heights as the map holds them.
    int Low() const;
    int High() const;
    // Writes the edited pair at the current flag; true when a value changed.
    bool Store(int low, int high);
    // Stores the pair, then makes `flag` current; true when a value changed.
    bool Select(int flag, int low, int high);

private:
    MapHeader* heights_;
    int flag_;
};

} // namespace editor::model
