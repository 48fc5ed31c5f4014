// Floating tiles: drawn over the map where they would land, with the floors beneath them when
// a flag layer is edited, and following the view when it scrolls.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "editor/model/map_data.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor/tile_float_wnd.h"
#include "editor_fixture.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/services/file_path.h"

using namespace editor::model;

namespace editor {
namespace {

class TileFloatTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        BlobImage ground;
        ground.Add("grass.cfs", PatternSprite(64, 48, "grass"));
        ground.Save(platform::EncodeFileName(dir.path() + QStringLiteral("/f_ground.blo")));
        Start();
        app->OnFileNew();
        ASSERT_NE(View(), nullptr);
        for (int row = 0; row < 40; ++row)
            for (int column = 0; column < 40; ++column)
                Session()->Map().Tile(column, row).SetFloor(0);
        View()->RedrawVisible();
    }

    // The colour of a pixel of a widget as it shows it.
    static QRgb Pixel(QWidget* widget, QPoint point) { return widget->grab().toImage().pixel(point); }
};

TEST_F(TileFloatTest, FlagLayersShowTheFloorsBeneathAndTheFloorLayerTheFloatingOnes)
{
    // Floating: 2 x 2 tiles without a floor (floor 1 is nothing catalogued).
    std::vector<MapTile> tiles(4);
    for (MapTile& tile : tiles)
        tile.SetFloor(1);
    const QRect area(QPoint(4 * 16 - 1, 4 * 16 - 1), QPoint(6 * 16, 6 * 16));
    const QPoint inside(1 + 5, 1 + 7);
    const QPoint beneath(4 * 16 + 5, 4 * 16 + 7);

    Frame()->Settings().tileVisionDisplay = true;
    View()->FloatTiles(tiles, 2, 2, area);
    TileFloatWnd* floating = View()->TileFloat();
    ASSERT_TRUE(floating->isVisible());
    EXPECT_EQ(floating->geometry(), View()->Geometry().MapToClient(area));
    EXPECT_TRUE(floating->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QRgb mapPixel = Pixel(View()->Screen(), beneath);
    EXPECT_NE(mapPixel, qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(floating, inside), mapPixel);

    // Editing floors, the floating tiles' own floors show: here none.
    Frame()->Settings().tileVisionDisplay = false;
    View()->FloatTiles(tiles, 2, 2, area);
    EXPECT_EQ(Pixel(floating, inside), qRgb(0, 0, 0));
    // The outline: black under white dots.
    EXPECT_EQ(Pixel(floating, QPoint(1, 0)), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(floating, QPoint(0, 0)), qRgb(255, 255, 255));

    // Scrolling down a line moves the window up by a tile: it stays over the same map place.
    const QPoint before = floating->pos();
    View()->ScrollBar(Qt::Vertical)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(View()->Geometry().rows.first, 1);
    EXPECT_EQ(floating->pos(), before - QPoint(0, 16));
}

} // namespace
} // namespace editor
