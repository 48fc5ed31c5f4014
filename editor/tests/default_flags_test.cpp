// The default flags editor: the canvas that paints an object's flag grid on its picture, and
// the dialog around it with its palettes, colours and switches.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include "editor/default_flags_dialog.h"
#include "editor/editor_resources.h"
#include "editor/editor_settings.h"
#include "editor/flag_canvas.h"
#include "editor/flag_palette.h"
#include "editor/model/map_header.h"
#include "editor/model/object_defaults.h"
#include "editor/model/overlay_sprites.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/testing/catalogue_folder.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/resource_module.h"
#include "library/sprite.h"
#include "library/surface.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/controls/slider_control.h"

using namespace library;
using namespace editor::model;

namespace editor {
namespace {

// Converts a 0xRRGGBB colour to the 16-bit value that At() reads, so expected and drawn pixels
// compare exactly.
uint16_t To565(uint32_t rgb)
{
    return RgbToPixel(kPixelFormat565, rgb);
}

// Reads the scan line as 16-bit pixels, so the image must have a 16-bit format. The coordinates
// are not checked.
uint16_t At(const QImage& image, int x, int y)
{
    return reinterpret_cast<const uint16_t*>(image.constScanLine(y))[x];
}

// A 16 x 16 cell of a picture, row by row.
std::vector<uint16_t> Cell(const QImage& image, int column, int row)
{
    std::vector<uint16_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(At(image, column * 16 + x, row * 16 + y));
    return pixels;
}

// The cell of `picture` with a flag frame drawn over it the way the map draws flags.
std::vector<uint16_t> CellWithFlag(const QImage& picture, int column, int row, int resource, int frame)
{
    // Draws on a copy, so the picture passed in stays plain for further comparisons.
    PixelBuffer memory(picture.width(), picture.height(), 3);
    // Copied line by line, as the buffer's pitch may differ from the picture's; a pixel takes two
    // bytes.
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(memory.Bits() + y * memory.Pitch(), picture.constScanLine(y), size_t(picture.width()) * 2);
    Surface surface(&memory);
    Sprite flags("", &ResourceModule::Program(), resource, false);
    flags.Draw(frame, surface, column * 16, row * 16, 3);
    // The QImage only wraps the buffer's memory. Cell() copies the pixels out before the buffer
    // goes at the end of this function.
    return Cell(QImage(memory.Bits(), memory.Width(), memory.Height(), memory.Pitch(), QImage::Format_RGB16), column,
                row);
}

// Gives each test its own fixture catalogue and defaults store, with helpers that open a canvas on
// the rock and send it mouse events.
class DefaultFlagsTest : public platform::testing_support::UiTest {
protected:
    void SetUp() override
    {
        // The program's resources and the flag overlay sprites must be there before a canvas or a
        // dialog draws with them.
        platform::Resources::Install(&EditorResources());
        EnsureOverlayResources();
    }
    // Sprite 1 of the fixture catalogue, "rock": its frames a 24 x 16 box 4 pixels into a
    // 32 x 24 cell.
    std::unique_ptr<FlagCanvas> OpenRock(int row = 2)
    {
        auto canvas = std::make_unique<FlagCanvas>(nullptr);
        canvas->Open(&catalogue, &defaults, 1, row);
        // The grid is switched off so that pixel checks see only the picture and the flags; a test
        // that needs the grid turns it on.
        canvas->SetDrawGrid(false);
        return canvas;
    }
    static void Press(QWidget* w, Qt::MouseButton button, QPoint at) { QTest::mousePress(w, button, {}, at); }
    static void Release(QWidget* w, Qt::MouseButton button, QPoint at) { QTest::mouseRelease(w, button, {}, at); }
    static void Move(QWidget* w, QPoint at) { QTest::mouseMove(w, at); }
    // Passing true makes the entry when it is missing, so the reference can be taken before a
    // canvas has opened the object.
    DefaultFlagGrid& Grid(int sprite = 1, int row = 2) { return defaults.Find(sprite, row, true)->grid; }

    // The order of these members matters: the catalogue reads the folder, and the defaults are
    // built on the catalogue.
    CatalogueFolder folder;
    SpriteCatalogue catalogue{folder.Path()};
    ObjectDefaults defaults{catalogue};
};

TEST_F(DefaultFlagsTest, TheObjectIsDrawnWithItsCellOnACellCornerOverTheBackground)
{
    auto canvas = OpenRock();
    canvas->SetBackColor({16, 32, 64});
    // A reference, so the checks after the grid is switched on see the redrawn picture without
    // asking again.
    const QImage& shown = canvas->Shown();
    ASSERT_EQ(shown.size(), QSize(320, 320));
    // The frame's cell goes to (160 - 24 / 2 - 4) rounded down to 16 = 144 each way, its box 4
    // pixels further in.
    const uint16_t rock = To565(FixtureColour(2)), back = To565(0x102040);
    // Downwards the cell starts at 160 - 16 / 2 - 4 = 148, rounded down to 144. The box then
    // covers 148 to 171 across and 148 to 163 down, and the points below lie on its corners and
    // just outside them.
    EXPECT_EQ(At(shown, 148, 148), rock);
    EXPECT_EQ(At(shown, 171, 163), rock);
    EXPECT_EQ(At(shown, 147, 148), back);
    EXPECT_EQ(At(shown, 148, 147), back);
    EXPECT_EQ(At(shown, 172, 163), back);
    EXPECT_EQ(At(shown, 0, 0), back);

    // The grid: dotted lines on the last pixel of each cell, in the grid colour.
    canvas->SetGridColor({255, 255, 255});
    canvas->SetDrawGrid(true);
    // Cells are 16 pixels wide, so the first line lies on pixel 15 and the last one on 319.
    EXPECT_EQ(At(shown, 15, 0), 0xFFFF);
    EXPECT_EQ(At(shown, 15, 3), back) << "a dot's gap";
    EXPECT_EQ(At(shown, 0, 31), 0xFFFF);
    EXPECT_EQ(At(shown, 14, 0), back);
    EXPECT_EQ(At(shown, 319, 319), 0xFFFF);
}

TEST_F(DefaultFlagsTest, AFrameLargerThanTheCanvasIsClippedAndTheGridStaysTwentyCells)
{
    BlobImage big;
    // At 400 by 352 the frame is larger than the 320 by 320 canvas in both directions.
    big.Add("big.cfs", FixtureSprite(400, 352, 1, 1, "big", "", 5));
    big.Save(folder.Path() / "o_zbig.blo");
    // The fixture's own catalogue was built before this file was added, so a second one is read
    // from the folder.
    SpriteCatalogue wider(folder.Path());
    ObjectDefaults store(wider);
    int index = -1;
    // The sprite is looked up by name, so the test does not depend on the place the new file gets
    // in the catalogue.
    for (int i = 0; i < wider.ObjectCount(); ++i)
        if (wider.ObjectName(static_cast<uint32_t>(i)).find("big.cfs") != std::string::npos)
            index = i;
    ASSERT_GE(index, 0);
    FlagCanvas canvas(nullptr);
    canvas.Open(&wider, &store, index, 0);
    canvas.SetDrawGrid(false);
    // All four corners show the sprite's colour, so it is cut at the canvas's edges and leaves no
    // background there.
    for (QPoint p : {QPoint(0, 0), QPoint(319, 0), QPoint(0, 319), QPoint(319, 319)})
        EXPECT_EQ(At(canvas.Shown(), p.x(), p.y()), To565(FixtureColour(5))) << p.x() << "," << p.y();
    canvas.SetPhysicsFlag(4);
    Press(&canvas, Qt::LeftButton, QPoint(319, 319));
    // Pixel 319 is in column 19 and row 19, and 19 * 20 + 19 = 399 is the last cell of the grid.
    EXPECT_EQ(store.Find(static_cast<uint32_t>(index), 0, false)->grid[399], 4);
}

TEST_F(DefaultFlagsTest, TheButtonsPaintAndEraseCellsAndTheirFlagsShowOverThePicture)
{
    // Cell 21 is column 1 of row 1. The vision flag sits above the low five bits, so this is
    // vision flag 3 with physics flag 0.
    Grid()[21] = 3 << 5;
    auto canvas = OpenRock();
    // The overlay is off just long enough to copy the plain picture, on which the expected cells
    // are drawn later. The copy is needed because Shown() follows the canvas.
    canvas->SetOverlay(false);
    const QImage picture = canvas->Shown().copy();
    canvas->SetOverlay(true);
    const std::vector<uint16_t> untouched = Cell(canvas->Shown(), 7, 7);
    canvas->SetPhysicsFlag(5);

    // A press paints the cell under it, a drag the cells it passes, until the button goes up.
    Press(canvas.get(), Qt::LeftButton, QPoint(37, 20));
    Move(canvas.get(), QPoint(70, 20));
    Release(canvas.get(), Qt::LeftButton, QPoint(70, 20));
    // x 100 is column 6, cell 26, which must stay 0 as the button is up.
    Move(canvas.get(), QPoint(100, 20));
    EXPECT_EQ(Grid()[22], 5);
    EXPECT_EQ(Grid()[24], 5);
    EXPECT_EQ(Grid()[26], 0) << "moved without a button";
    EXPECT_EQ(Grid()[21], 3 << 5);
    EXPECT_EQ(Cell(canvas->Shown(), 2, 1), CellWithFlag(picture, 2, 1, kPhysicsOverlayResource, 5));
    // Proves that the flag frame changes the picture at all; without it the comparison above could
    // pass with nothing drawn.
    EXPECT_NE(Cell(canvas->Shown(), 2, 1), Cell(picture, 2, 1));
    EXPECT_EQ(Cell(canvas->Shown(), 7, 7), untouched);

    // Vision mode paints and erases the vision bits only, and shows the vision flags.
    canvas->SetPhysicsMode(false);
    canvas->SetVisionFlag(6);
    // Cell 21 still holds vision flag 3 from the start, so the vision overlay shows its frame 3
    // there.
    EXPECT_EQ(Cell(canvas->Shown(), 1, 1), CellWithFlag(picture, 1, 1, kVisionOverlayResource, 3));
    Press(canvas.get(), Qt::LeftButton, QPoint(40, 30));
    Release(canvas.get(), Qt::LeftButton, QPoint(40, 30));
    // 6 << 5 | 5 is 197: the vision flag is added and the physics flag painted earlier stays.
    EXPECT_EQ(Grid()[22], 6 << 5 | 5);
    // The right button erases along a drag as well: x 20 is cell 21 and x 40 is cell 22.
    Press(canvas.get(), Qt::RightButton, QPoint(20, 20));
    Move(canvas.get(), QPoint(40, 20));
    Release(canvas.get(), Qt::RightButton, QPoint(40, 20));
    EXPECT_EQ(Grid()[21], 0);
    EXPECT_EQ(Grid()[22], 5) << "vision erasing keeps the physics flag";
    // An erased cell is drawn with frame 0 of the overlay, so it is not compared with the bare
    // picture.
    EXPECT_EQ(Cell(canvas->Shown(), 2, 1), CellWithFlag(picture, 2, 1, kVisionOverlayResource, 0));

    // Physics erasing keeps the vision bits.
    canvas->SetPhysicsMode(true);
    // Written straight into the store while the canvas is open, which works because the canvas
    // edits that same grid. Cell 40 is column 0 of row 2, where y 40 falls; 73 becomes 64.
    Grid()[40] = 2 << 5 | 9;
    Press(canvas.get(), Qt::RightButton, QPoint(5, 40));
    EXPECT_EQ(Grid()[40], 2 << 5);
    EXPECT_TRUE(canvas->Changed());
}

TEST_F(DefaultFlagsTest, WithTheOverlayOffClicksDoNothingAndTheStandardCursorShows)
{
    auto canvas = OpenRock();
    EXPECT_EQ(canvas->cursor().shape(), Qt::BitmapCursor) << "the paint cursor";
    canvas->SetOverlay(false);
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
    canvas->SetPhysicsFlag(7);
    // The press and the drag cross cells 0 and 1, which would both get flag 7 if the overlay were
    // on.
    Press(canvas.get(), Qt::LeftButton, QPoint(5, 5));
    Move(canvas.get(), QPoint(25, 5));
    Release(canvas.get(), Qt::LeftButton, QPoint(25, 5));
    EXPECT_EQ(Grid()[0], 0);
    EXPECT_EQ(Grid()[1], 0);
    EXPECT_FALSE(canvas->Changed());
}

TEST_F(DefaultFlagsTest, OnlyAPaintedGridMarksTheDefaultsToBeSaved)
{
    // Makes the entry, so that there is one group to save.
    defaults.Find(1, 2, true);
    platform::testing_support::TempDir saved;
    ASSERT_TRUE(defaults.Save(saved.path()));
    // A saved and reloaded store starts with its group unchanged, so a later mark can only come
    // from a canvas.
    ObjectDefaults loaded(catalogue);
    loaded.Load(saved.path());
    ASSERT_EQ(loaded.Groups().size(), 1u);
    // Reads the mark anew at each call, as the checks below look at it before and after a canvas
    // goes.
    const auto changed = [&] { return loaded.Groups().front().changed; };
    ASSERT_FALSE(changed());

    // The temporary canvas is destroyed at the end of this statement, so it is opened and closed
    // without painting.
    std::make_unique<FlagCanvas>(nullptr)->Open(&catalogue, &loaded, 1, 2);
    EXPECT_FALSE(changed()) << "opened and closed";
    {
        // The block ends the canvas's life before the next check, because its destructor is what
        // marks the group.
        FlagCanvas canvas(nullptr);
        canvas.Open(&catalogue, &loaded, 1, 2);
        canvas.SetPhysicsFlag(1);
        Press(&canvas, Qt::LeftButton, QPoint(1, 1));
        EXPECT_FALSE(changed()) << "told when the canvas goes";
    }
    EXPECT_TRUE(changed());
    EXPECT_EQ(loaded.Find(1, 2, false)->grid[0], 1);
}

// Adds settings, a map header and a counter of map changes, with helpers that read and work the
// dialog's controls by id.
class DefaultFlagsDialogTest : public DefaultFlagsTest {
protected:
    FlagMapAccess Access()
    {
        // The dialog gets the fixture's header by pointer and reports a change to the map by
        // raising the counter. Both callbacks use the fixture, which outlives the dialogs.
        return {[this] { return &header; }, [this] { ++modified; }};
    }
    QString Text(QDialog& d, int id) { return platform::ControlText(Control(&d, id)); }
    std::array<int, 3> Sliders(QDialog& d)
    {
        // Reads red, green and blue in that order, which relies on the three sliders having
        // consecutive ids from kRed.
        std::array<int, 3> at{};
        for (int i = 0; i < 3; ++i)
            at[size_t(i)] = Control<platform::SliderControl>(&d, DefaultFlagsDialog::kRed + i)->GetPos();
        return at;
    }
    // As the user's drag reports it.
    void Slide(QDialog& d, int id, int to) { Control<platform::SliderControl>(&d, id)->setValue(to); }
    bool IsChecked(QDialog& d, int id) { return Control<QAbstractButton>(&d, id)->isChecked(); }
    void Click(QDialog& d, int id) { Control<QAbstractButton>(&d, id)->click(); }
    static uint16_t BackPixel(const QDialog& d)
    {
        // Pixel (1, 1) lies off the grid's lines and outside the rock, so it shows the background
        // colour.
        return At(platform::FindControlAs<FlagCanvas>(&d, DefaultFlagsDialog::kCanvas)->Shown(), 1, 1);
    }

    EditorSettings settings;
    MapHeader header = MapHeader::Defaults();
    int modified = 0;
};

TEST_F(DefaultFlagsDialogTest, TheDialogStartsFromTheSettingsAndWritesThemBack)
{
    // Red starts close to 255, so a small step of the linked sliders reaches the upper end.
    settings.flagsBackColor[0] = 250;
    settings.flagsBackColor[1] = 10;
    settings.flagsBackColor[2] = 128;
    settings.flagsLinkSliders = true;
    settings.flagsDrawGrid = false;
    // The flag line describes flag 0 when the dialog opens, so these two heights appear in it.
    header.lowHeight[0] = 2;
    header.highHeight[0] = 80;
    {
        // The dialog lives in its own block because it writes the settings when it is destroyed,
        // and the checks after the block need that done.
        DefaultFlagsDialog dialog(1, 2, {&catalogue, &defaults, &settings}, Access());
        // Registered before DoModal(), since the steps run while the dialog is open.
        services.modal.Expect("Set objects default flags", [&](QDialog& d) {
            ShowAndGrab(d, QStringLiteral("default_flags"));
            EXPECT_EQ(Sliders(d), (std::array<int, 3>{250, 10, 128}));
            EXPECT_TRUE(IsChecked(d, DefaultFlagsDialog::kLinkSliders));
            EXPECT_FALSE(IsChecked(d, DefaultFlagsDialog::kDrawGrid));
            EXPECT_FALSE(Control(&d, DefaultFlagsDialog::kSetGridColor)->isEnabled()) << "no grid, no grid colour";
            EXPECT_TRUE(IsChecked(d, DefaultFlagsDialog::kSetBackColor));
            EXPECT_TRUE(IsChecked(d, DefaultFlagsDialog::kDrawOverlay));
            EXPECT_TRUE(IsChecked(d, DefaultFlagsDialog::kShowPhysics));
            EXPECT_EQ(Text(d, DefaultFlagsDialog::kColors), QStringLiteral("Colors"));
            EXPECT_EQ(Text(d, FlagDialogBase::kFlagLine), QStringLiteral("Physics Flag None, L 2, H 80"));
            // 250, 10 and 128 are 0xFA, 0x0A and 0x80.
            EXPECT_EQ(BackPixel(d), To565(0xFA0A80));

            // Linked: the others follow the moved one within 0-255.
            Slide(d, DefaultFlagsDialog::kRed, 255);
            // Red moved by 5, so green goes from 10 to 15 and blue from 128 to 133.
            EXPECT_EQ(Sliders(d), (std::array<int, 3>{255, 15, 133}));
            Slide(d, DefaultFlagsDialog::kRed, 0);
            // Red moved by -255, which would take the others below 0, so they stop there.
            EXPECT_EQ(Sliders(d), (std::array<int, 3>{0, 0, 0}));
            // Unlinks the sliders, so that the next step moves blue alone.
            Click(d, DefaultFlagsDialog::kLinkSliders);
            Slide(d, DefaultFlagsDialog::kBlue, 200);
            EXPECT_EQ(Sliders(d), (std::array<int, 3>{0, 0, 200}));
            EXPECT_EQ(BackPixel(d), To565(0x0000C8));

            // The grid colour once the grid is drawn; dropping the grid goes back to the background.
            Click(d, DefaultFlagsDialog::kDrawGrid);
            ASSERT_TRUE(Control(&d, DefaultFlagsDialog::kSetGridColor)->isEnabled());
            Click(d, DefaultFlagsDialog::kSetGridColor);
            EXPECT_EQ(Text(d, DefaultFlagsDialog::kColors), QStringLiteral("Current grid colors"));
            // The test never set the grid colour, so these are the values EditorSettings starts
            // with.
            EXPECT_EQ(Sliders(d), (std::array<int, 3>{200, 200, 200}));
            // The sliders now edit the grid colour, so the background must still be 0, 0, 200 when
            // they return to it.
            Slide(d, DefaultFlagsDialog::kGreen, 100);
            Click(d, DefaultFlagsDialog::kDrawGrid);
            EXPECT_EQ(Text(d, DefaultFlagsDialog::kColors), QStringLiteral("Current background colors"));
            EXPECT_TRUE(IsChecked(d, DefaultFlagsDialog::kSetBackColor));
            EXPECT_EQ(Sliders(d), (std::array<int, 3>{0, 0, 200}));
            // The third click on this box: the grid was off, on and off again, and ends on, as the
            // settings must show later.
            Click(d, DefaultFlagsDialog::kDrawGrid);
            Click(d, 1);
        });
        EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
        // The background was changed to 200 in the dialog, but the settings keep 128 even after
        // OK.
        EXPECT_EQ(settings.flagsBackColor[2], 128) << "written only when the dialog goes";
    }
    EXPECT_EQ((std::array<int, 3>{settings.flagsBackColor[0], settings.flagsBackColor[1], settings.flagsBackColor[2]}),
              (std::array<int, 3>{0, 0, 200}));
    EXPECT_EQ((std::array<int, 3>{settings.flagsGridColor[0], settings.flagsGridColor[1], settings.flagsGridColor[2]}),
              (std::array<int, 3>{200, 100, 200}));
    EXPECT_FALSE(settings.flagsLinkSliders);
    EXPECT_TRUE(settings.flagsDrawGrid);
    // Working with colours and switches must not report a change to the map.
    EXPECT_EQ(modified, 0);
}

// The palette in the second column sets the width: as much room right of it as left of the
// canvas, no more.
TEST_F(DefaultFlagsDialogTest, TheWindowIsAsWideAsItsPalette)
{
    DefaultFlagsDialog dialog(1, 2, {&catalogue, &defaults, &settings}, Access());
    services.modal.Expect("Set objects default flags", [&](QDialog& d) {
        // Shown first, so that the layout has given the controls their places.
        d.show();
        const QWidget* canvas = Control(&d, DefaultFlagsDialog::kCanvas);
        const QWidget* palette = Control(&d, DefaultFlagsDialog::kPhysicsPalette);
        const int margin = canvas->x();
        EXPECT_GT(margin, 0);
        EXPECT_GE(palette->x(), canvas->geometry().right());
        // QRect's right() is the last pixel inside, so 1 is added to get the edge. The room may
        // differ from the left margin by one pixel either way.
        EXPECT_LE(d.width() - (palette->geometry().right() + 1), margin + 1);
        EXPECT_GE(d.width() - (palette->geometry().right() + 1), margin - 1);
        Click(d, 1);
    });
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
}

TEST_F(DefaultFlagsDialogTest, ThePalettesChooseWhatIsPaintedAndTheOverlayBoxSwitchesPainting)
{
    // Flag 4 gets a low height of its own, so the flag line proves which flag was chosen.
    header.lowHeight[4] = 7;
    DefaultFlagsDialog dialog(1, 2, {&catalogue, &defaults, &settings}, Access());
    services.modal.Expect("Set objects default flags", [&](QDialog& d) {
        auto* physics = Control<FlagPalette>(&d, DefaultFlagsDialog::kPhysicsPalette);
        auto* vision = Control<FlagPalette>(&d, DefaultFlagsDialog::kVisionPalette);
        auto* canvas = Control<FlagCanvas>(&d, DefaultFlagsDialog::kCanvas);
        ASSERT_TRUE(physics && vision && canvas);
        d.show();
        EXPECT_TRUE(physics->isVisible());
        EXPECT_FALSE(vision->isVisible());
        // The two palettes share one place, and only the one of the current mode is visible.
        EXPECT_EQ(vision->pos(), physics->pos());

        // Physics flag 4, the first row's fifth cell.
        QTest::mouseClick(physics, Qt::LeftButton, {}, QPoint(4 * 26 + 5, 5));
        EXPECT_EQ(Text(d, FlagDialogBase::kFlagLine).left(14), QStringLiteral("Physics Flag L"));
        // The high height is taken from the header, as the test leaves it at its default.
        const QString heights = QStringLiteral(", L 7, H %1").arg(header.highHeight[4]);
        EXPECT_TRUE(Text(d, FlagDialogBase::kFlagLine).endsWith(heights))
            << ::testing::PrintToString(Text(d, FlagDialogBase::kFlagLine));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(3, 3));
        // The point (3, 3) lies in cell 0, which now has physics flag 4 and no vision flag.
        EXPECT_EQ(Grid()[0], 4);

        Click(d, DefaultFlagsDialog::kShowVision);
        EXPECT_FALSE(physics->isVisible());
        EXPECT_TRUE(vision->isVisible());
        EXPECT_EQ(Text(d, DefaultFlagsDialog::kPaletteCaption), QStringLiteral("Vision Palette"));
        EXPECT_EQ(Text(d, DefaultFlagsDialog::kDrawCaption), QStringLiteral("Draw vision flags for this object"));
        EXPECT_FALSE(canvas->PhysicsMode());
        // Cells are 26 pixels apart, so x 57 is the third cell, vision flag 2.
        QTest::mouseClick(vision, Qt::LeftButton, {}, QPoint(2 * 26 + 5, 5));
        EXPECT_TRUE(Text(d, FlagDialogBase::kFlagLine).startsWith(QStringLiteral("Vision")));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(3, 3));
        // 2 << 5 | 4 is 68: painting vision keeps the physics flag below it.
        EXPECT_EQ(Grid()[0], 2 << 5 | 4);

        Click(d, DefaultFlagsDialog::kDrawOverlay);
        EXPECT_FALSE(canvas->Overlay());
        // With the overlay on, this right click would clear the vision flag.
        QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_EQ(Grid()[0], 2 << 5 | 4) << "nothing is erased without the overlay";

        Click(d, DefaultFlagsDialog::kShowPhysics);
        EXPECT_EQ(Text(d, DefaultFlagsDialog::kPaletteCaption), QStringLiteral("Physics Palette"));
        EXPECT_TRUE(canvas->PhysicsMode());
        // Flag 4 was chosen before the switch to vision, so each palette keeps its own choice
        // while hidden.
        EXPECT_TRUE(Text(d, FlagDialogBase::kFlagLine).endsWith(heights)) << "the physics palette's own flag again";
        Click(d, 1);
    });
    dialog.DoModal();
}

} // namespace
} // namespace editor
