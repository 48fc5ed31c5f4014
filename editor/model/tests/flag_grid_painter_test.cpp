/*
 * Drives the flag grid painter with mouse positions and checks the grid bytes it leaves. A press
 * starts a stroke, moves continue it until the release, and the mode chooses which bits of a cell
 * change.
 */
#include <gtest/gtest.h>

#include "editor/model/flag_grid_painter.h"

using namespace editor::model;

namespace {

TEST(FlagGridPainterTest, PaintingAndErasingTouchOnlyTheModesBits)
{
    DefaultFlagGrid grid{};
    // A cell holds the vision flag from bit 5 up and the physics flag in the low five bits: here
    // vision 3, physics 7.
    grid[21] = 3 << 5 | 7;
    FlagGridPainter painter(grid);
    painter.SetPhysicsFlag(6);
    painter.SetVisionFlag(2);
    // Cells are 16 pixels wide, 20 to a row: (17, 31) is column 1, row 1, so 1 * 20 + 1 = 21.
    EXPECT_EQ(painter.Press(17, 31, false), 21);
    EXPECT_EQ(grid[21], 3 << 5 | 6) << "physics painting keeps the vision bits";
    EXPECT_EQ(painter.Move(40, 31), 22) << "a drag paints on";
    EXPECT_EQ(grid[22], 6);
    painter.Release();
    EXPECT_EQ(painter.Move(60, 31), -1) << "without a button nothing is painted";
    EXPECT_TRUE(painter.Changed());

    painter.SetPhysicsMode(false);
    EXPECT_EQ(painter.Press(319, 319, false), 399);
    EXPECT_EQ(grid[399], 2 << 5);
    EXPECT_EQ(painter.Press(17, 31, true), 21);
    EXPECT_EQ(grid[21], 6) << "vision erasing keeps the physics bits";
    EXPECT_EQ(painter.Move(320, 10), -1) << "past the grid";
}

TEST(FlagGridPainterTest, NothingIsPaintedWithTheOverlayOff)
{
    DefaultFlagGrid grid{};
    FlagGridPainter painter(grid);
    painter.SetPhysicsFlag(1);
    painter.SetOverlay(false);
    EXPECT_EQ(painter.Press(5, 5, false), -1);
    EXPECT_EQ(grid[0], 0);
    EXPECT_FALSE(painter.Changed());
}

TEST(FlagGridPainterTest, TheOriginFallsOnACellCorner)
{
    // 160 - 20 - 4 = 136 -> 128; 160 - 200 - 0 = -40 -> -32 (toward zero).
    EXPECT_EQ(FlagGridPainter::Origin(320, 40, 4), 128);
    EXPECT_EQ(FlagGridPainter::Origin(320, 400, 0), -32);
}

TEST(FlagGridPainterTest, LinkedSlidersMoveTogetherWithinTheirRange)
{
    std::array<int, 3> colour{250, 10, 128};
    // Slider 0 goes from 250 to 255, so the others gain 5 too. The move back to 0 takes 255 off,
    // and the others stop at 0.
    MoveLinked(colour, 0, 255);
    EXPECT_EQ(colour, (std::array<int, 3>{255, 15, 133}));
    MoveLinked(colour, 0, 0);
    EXPECT_EQ(colour, (std::array<int, 3>{0, 0, 0}));
}

} // namespace
