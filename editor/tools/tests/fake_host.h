/*
 * Gives tests a command host made of plain fields and a fixture that plays the mouse into a tool.
 * A test sets fields such as layer, answer or visible, the code under test reads them through the
 * overrides, and other overrides write fields the test checks afterwards. The session's changes
 * reach modified only through Refresh, and once true it stays so until a test clears it.
 */
#pragma once
// A map session and a host without a window for the tools and the map commands: the view shows
// map pixels from (0, 0) one to one, answers questions as told and records what it was asked.
#include "editor/model/catalogue_shapes.h"
#include "editor/model/map_session.h"
#include "editor/model/testing/map_fixture.h"
#include "editor/tools/command_host.h"
#include "editor/tools/map_tool.h"
#include "editor/tools/map_tools.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FakeHost : public editor::tools::CommandHost {
public:
    explicit FakeHost(std::unique_ptr<editor::model::MapSession> session) : session_(std::move(session))
    {
        tools.Switch(nullptr, editor::tools::kToolTile);
    }

    editor::model::MapSession& Session() override { return *session_; }
    const editor::model::MapSession& Session() const override { return *session_; }
    void ClientToMap(int x, int y, int& mapX, int& mapY) const override
    {
        mapX = x;
        mapY = y;
    }
    void TileAt(int x, int y, int& column, int& row) const override
    {
        // Whole division without a range check: with 16-pixel tiles (200, 24) is column 12, row 1,
        // and past the map's edge the numbers run on.
        column = x / editor::model::kTileSize;
        row = y / editor::model::kTileSize;
    }
    library::Rect MapToClient(const library::Rect& map) const override { return map; }
    editor::model::TileLayer EditedLayer() const override { return layer; }
    bool SnapToGrid() const override { return snap; }
    void Refresh() override
    {
        const editor::model::MapSession::Changes c = session_->TakeChanges();
        modified |= c.modified;
        ++refreshes;
    }
    void RepaintAll() override { ++repaints; }
    void Warn(const char* text) override { said.push_back(text); }
    bool Ask(const char* text, Icon) override
    {
        // Questions, warnings and messages share one list in call order, so its size also tells
        // whether a question was asked.
        said.push_back(text);
        return answer;
    }
    void Wait(bool) override {}
    void Capture(bool on) override { captured = on; }
    // 0 is stopped, 1 a drag, 2 a band.
    void Autoscroll(int, int, bool band) override { autoscroll = band ? 2 : 1; }
    void StopAutoscroll() override { autoscroll = 0; }
    // Drawing a band and taking it off are the same call, so an even number of entries means none
    // is left on the screen.
    void InvertBand(const library::Rect& band) override { bands.push_back(band); }
    void HidePalettesForDrag() override { palettesHidden = true; }
    void ShowPalettes() override { palettesHidden = false; }
    void FloatMoved() override { ++floatMoves; }
    void MoveObjectFloat() override { ++objectMoves; }
    // Opens for exactly one selected object and closes for none or several, so adding a second
    // with Shift turns it off.
    void ShowObjectDialog() override { dialog = session_->Objects().Count() == 1; }
    void HideObjectDialog() override { dialog = false; }
    void ToggleObjectDialog(int, int) override { dialog = !dialog; }
    void OpenGroupDialog(bool shift, int, int) override { groupDialog = shift ? 2 : 1; }
    void ValuePicked(editor::model::TileLayer, uint16_t value) override { picked = value; }
    editor::tools::MapTools& Tools() override { return tools; }
    editor::model::TileRect VisibleTiles() const override { return visible; }
    void CentreOnTile(int column, int row) override
    {
        // The size is kept and the corner is not held inside the map: a 40 x 30 view centred on
        // tile (6, 6) runs from -14 to 26 across and from -9 to 21 down.
        const int w = visible.right - visible.left, h = visible.bottom - visible.top;
        visible = {column - w / 2, row - h / 2, column - w / 2 + w, row - h / 2 + h};
        ++centred;
    }
    void RepaintObjectFloat() override { ++objectRepaints; }
    bool HidePalettesOnDrag() const override { return hidePalettes; }
    editor::model::ObjectDefaults* Defaults() const override { return defaults; }
    std::optional<editor::model::ObjectFinder::Choice> ChosenSprite() const override { return chosen; }
    void Inform(const char* text) override { said.push_back(text); }

    editor::model::TileLayer layer = editor::model::TileLayer::kFloor;
    bool snap = false;
    bool answer = true;
    bool modified = false;
    int refreshes = 0, repaints = 0, floatMoves = 0, objectMoves = 0;
    std::vector<std::string> said;
    bool captured = false;
    int autoscroll = 0;
    std::vector<library::Rect> bands;
    bool palettesHidden = false;
    bool dialog = false;
    int groupDialog = 0;
    // Wider than the uint16_t it receives, so -1 can not be mistaken for a picked value.
    int picked = -1;
    editor::tools::MapTools tools;
    // 40 x 30 tiles from the map's corner.
    editor::model::TileRect visible{0, 0, 40, 30};
    int centred = 0, objectRepaints = 0;
    bool hidePalettes = true;
    editor::model::ObjectDefaults* defaults = nullptr;
    std::optional<editor::model::ObjectFinder::Choice> chosen;

private:
    std::unique_ptr<editor::model::MapSession> session_;
};

// A new map of the fixture catalogue in a session, the tools' host over it.
class ToolTest : public MapTest {
protected:
    // The base fixture is built before the host and torn down after it, so the catalogue whose
    // address is passed here outlasts the session.
    ToolTest()
        : host(std::make_unique<editor::model::MapSession>(
              NewMap(), std::make_unique<editor::model::CatalogueShapes>(&catalogue)))
    {
    }

    editor::model::MapSession& Session() { return host.Session(); }
    editor::model::MapTile& Tile(int column, int row) { return Session().Map().Tile(column, row); }
    static editor::tools::ToolMouse At(int x, int y,
                                       editor::tools::ToolMouse::Button button = editor::tools::ToolMouse::kLeft,
                                       bool shift = false, bool control = false)
    {
        editor::tools::ToolMouse m;
        m.button = button;
        m.x = x;
        m.y = y;
        // The button field names the one that changed, the three flags tell which are held; a
        // press has just its own down.
        m.left = button == editor::tools::ToolMouse::kLeft;
        m.right = button == editor::tools::ToolMouse::kRight;
        m.middle = button == editor::tools::ToolMouse::kMiddle;
        m.shift = shift;
        m.control = control;
        return m;
    }
    // The button is up.
    static editor::tools::ToolMouse Up(editor::tools::ToolMouse m)
    {
        // The button field stays set, since a release handler such as QuickEditTool's still asks
        // which one came up.
        m.left = m.right = m.middle = false;
        return m;
    }
    void Drag(editor::tools::MapTool& tool, editor::tools::ToolMouse from, int x, int y)
    {
        // One move straight to the end point, sent even when it equals the start; the modifier
        // keys stay as pressed up to the release.
        tool.Press(host, from);
        editor::tools::ToolMouse to = from;
        to.x = x;
        to.y = y;
        tool.Drag(host, to);
        tool.Release(host, Up(to));
    }

    FakeHost host;
};
