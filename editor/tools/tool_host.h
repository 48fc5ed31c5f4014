#pragma once
// What a tool asks of the map view it works in: the session, the conversions between client
// and map pixels, the window's services and the windows that follow the selection.
#include "editor/model/tile_editor.h"
#include "library/rect.h"

#include <cstdint>

namespace editor::model {
class MapSession;
}

namespace editor::tools {

class ToolHost {
public:
    virtual ~ToolHost() = default;

    virtual editor::model::MapSession& Session() = 0;
    virtual const editor::model::MapSession& Session() const = 0;
    virtual void ClientToMap(int x, int y, int& mapX, int& mapY) const = 0;
    virtual void TileAt(int x, int y, int& column, int& row) const = 0;
    virtual library::Rect MapToClient(const library::Rect& map) const = 0;
    // The layer the tile tools edit, and the frame's switches.
    virtual editor::model::TileLayer EditedLayer() const = 0;
    virtual bool SnapToGrid() const = 0;

    // Shows what the session says changed; the picture alone.
    virtual void Refresh() = 0;
    virtual void RepaintAll() = 0;
    // An "Editor" message with the exclamation icon; a Yes/No question (true for Yes).
    enum class Icon { kNone, kQuestion, kExclamation };
    virtual void Warn(const char* text) = 0;
    virtual bool Ask(const char* text, Icon icon) = 0;
    virtual void Wait(bool on) = 0;
    virtual void Capture(bool on) = 0;
    // Autoscrolling while the mouse is at a client point, for content or a band.
    virtual void Autoscroll(int x, int y, bool band) = 0;
    virtual void StopAutoscroll() = 0;
    // The band's outline inverted (client pixels): drawn twice, it is gone.
    virtual void InvertBand(const library::Rect& band) = 0;
    // The palettes hide for a drag when the option says so, and come back after it.
    virtual void HidePalettesForDrag() = 0;
    virtual void ShowPalettes() = 0;

    // The floating tiles moved: their window follows.
    virtual void FloatMoved() = 0;
    // The selected objects moved: their window follows.
    virtual void MoveObjectFloat() = 0;
    // The Object Characteristics window: shown for the one selected object when the option
    // says so, hidden, or toggled by the right button on the object.
    virtual void ShowObjectDialog() = 0;
    virtual void HideObjectDialog() = 0;
    virtual void ToggleObjectDialog(int x, int y) = 0;
    // The middle button on a selection of several objects.
    virtual void OpenGroupDialog(bool shift, int x, int y) = 0;
    // A double click took the value of a tile: the palettes show it.
    virtual void ValuePicked(editor::model::TileLayer layer, uint16_t value) = 0;
};

} // namespace editor::tools
