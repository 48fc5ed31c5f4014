// The object tool without a window: picking, dragging, the band, the key nudges and the other
// buttons, with the object count and the windows the host was asked for.
#include "editor/tools/object_tool.h"
#include "editor/tools/tests/fake_host.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace editor::model;
using namespace editor::tools;

namespace {

// Sprite 1 is the fixture's rock: a 32 x 24 cell whose drawn box is 24 x 16 at (4, 4).
class ObjectToolTest : public ToolTest {
protected:
    void Place(int x, int y) { Session().Map().Objects().Insert(Object(x, y, 1)); }
    size_t Placed() { return Session().Map().Objects().GetRecords().size(); }
    ObjectTool tool;
};

TEST_F(ObjectToolTest, PickDragBandAndNudgeKeepEveryObject)
{
    Place(100, 100);
    Place(300, 100);
    Place(300, 300);
    struct Step {
        const char* name;
        ToolMouse press;
        int toX, toY;
        int selected;
        size_t placed;
        bool dialog;
    };
    const Step steps[] = {
        {"a click picks the object and drags it", At(110, 110), 142, 110, 1, 2, true},
        {"Shift adds the second", At(310, 110, ToolMouse::kLeft, true), 310, 110, 2, 1, false},
        {"a click beside puts both back and bands over the third", At(290, 290), 340, 330, 1, 2, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Drag(tool, s.press, s.toX, s.toY);
        EXPECT_FALSE(tool.Dragging());
        EXPECT_EQ(Session().Objects().Count(), s.selected);
        EXPECT_EQ(Placed(), s.placed);
        EXPECT_EQ(host.dialog, s.dialog);
        EXPECT_FALSE(host.captured);
    }
    EXPECT_EQ(tool.Cursor(host, 310, 310), kSelectionCursor);
    EXPECT_EQ(tool.Cursor(host, 110, 110), 0);
    // The first object went back where the drag left it.
    const auto placed = Session().Map().Objects().GetRecords();
    EXPECT_NE(std::find(placed.begin(), placed.end(), Object(132, 100, 1)), placed.end());
    ASSERT_TRUE(tool.Key(host, 1, 0));
    EXPECT_EQ(Session().Objects().Nodes().front().record.X(), 316);
    ASSERT_FALSE(tool.Key(host, -100, 0)) << "past the map's edge";
    Session().Settle(MapSession::End::kDrop);
    EXPECT_EQ(Placed(), 3u);
}

TEST_F(ObjectToolTest, TheOtherButtonsOpenTheObjectWindows)
{
    Place(100, 100);
    tool.Press(host, At(110, 110));
    tool.Release(host, Up(At(110, 110)));
    host.dialog = false;
    tool.Press(host, At(110, 110, ToolMouse::kRight));
    EXPECT_TRUE(host.dialog);
    tool.Press(host, At(110, 110, ToolMouse::kMiddle, true));
    EXPECT_EQ(host.groupDialog, 2);
    EXPECT_EQ(Session().Objects().Count(), 1) << "neither button changes the selection";
}

} // namespace
