#pragma once
// A map session and a host without a window for the tools: the view shows map pixels from
// (0, 0) one to one, answers questions as told and records what the tools asked of it.
#include "editor/model/catalogue_shapes.h"
#include "editor/model/map_session.h"
#include "editor/model/testing/map_fixture.h"
#include "editor/tools/map_tool.h"
#include "editor/tools/tool_host.h"

#include <memory>
#include <string>
#include <vector>

class FakeHost : public ToolHost {
public:
    explicit FakeHost(std::unique_ptr<MapSession> session) : session_(std::move(session)) {}

    MapSession& Session() override { return *session_; }
    const MapSession& Session() const override { return *session_; }
    void ClientToMap(int x, int y, int& mapX, int& mapY) const override
    {
        mapX = x;
        mapY = y;
    }
    void TileAt(int x, int y, int& column, int& row) const override
    {
        column = x / kTileSize;
        row = y / kTileSize;
    }
    Rect MapToClient(const Rect& map) const override { return map; }
    TileLayer EditedLayer() const override { return layer; }
    bool SnapToGrid() const override { return snap; }
    void Refresh() override
    {
        const MapSession::Changes c = session_->TakeChanges();
        modified |= c.modified;
        ++refreshes;
    }
    void RepaintAll() override { ++repaints; }
    void Warn(const char* text) override { said.push_back(text); }
    bool Ask(const char* text, bool) override
    {
        said.push_back(text);
        return answer;
    }
    void Wait(bool) override {}
    void Capture(bool on) override { captured = on; }
    void Autoscroll(int, int, bool band) override { autoscroll = band ? 2 : 1; }
    void StopAutoscroll() override { autoscroll = 0; }
    void InvertBand(const Rect& band) override { bands.push_back(band); }
    void HidePalettesForDrag() override { palettesHidden = true; }
    void ShowPalettes() override { palettesHidden = false; }
    void FloatMoved() override { ++floatMoves; }
    void MoveObjectFloat() override { ++objectMoves; }
    void ShowObjectDialog() override { dialog = session_->Objects().Count() == 1; }
    void HideObjectDialog() override { dialog = false; }
    void ToggleObjectDialog(int, int) override { dialog = !dialog; }
    void OpenGroupDialog(bool shift, int, int) override { groupDialog = shift ? 2 : 1; }
    void ValuePicked(TileLayer, uint16_t value) override { picked = value; }

    TileLayer layer = TileLayer::kFloor;
    bool snap = false;
    bool answer = true;
    bool modified = false;
    int refreshes = 0, repaints = 0, floatMoves = 0, objectMoves = 0;
    std::vector<std::string> said;
    bool captured = false;
    int autoscroll = 0;
    std::vector<Rect> bands;
    bool palettesHidden = false;
    bool dialog = false;
    int groupDialog = 0;
    int picked = -1;

private:
    std::unique_ptr<MapSession> session_;
};

// A new map of the fixture catalogue in a session, the tools' host over it.
class ToolTest : public MapTest {
protected:
    ToolTest() : host(std::make_unique<MapSession>(NewMap(), std::make_unique<CatalogueShapes>(&catalogue))) {}

    MapSession& Session() { return host.Session(); }
    MapTile& Tile(int column, int row) { return Session().Map().Tile(column, row); }
    static ToolMouse At(int x, int y, ToolMouse::Button button = ToolMouse::kLeft, bool shift = false,
                        bool control = false)
    {
        ToolMouse m;
        m.button = button;
        m.x = x;
        m.y = y;
        m.left = button == ToolMouse::kLeft;
        m.right = button == ToolMouse::kRight;
        m.middle = button == ToolMouse::kMiddle;
        m.shift = shift;
        m.control = control;
        return m;
    }
    // The button is up.
    static ToolMouse Up(ToolMouse m)
    {
        m.left = m.right = m.middle = false;
        return m;
    }
    void Drag(MapTool& tool, ToolMouse from, int x, int y)
    {
        tool.Press(host, from);
        ToolMouse to = from;
        to.x = x;
        to.y = y;
        tool.Drag(host, to);
        tool.Release(host, Up(to));
    }

    FakeHost host;
};
