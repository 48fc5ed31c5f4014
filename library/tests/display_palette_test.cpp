/*
 * Checks how a display gets its 256-entry palette, where it puts it and how brightness tables come
 * out. LoadPalette starts from a fixed colour cube and lays the table of a BMP file or resource
 * over its first entries; damaged bitmaps leave the cube and a report. CreatePalette sets entries
 * directly, and they must reach the drawing buffer and the shown picture, and outlast buffer flips
 * and a new window size. A DisplayScope stands in each test before the displays are made and
 * collects their reports.
 */
#include "library/full_screen_display.h"
#include "library/memory_presenter.h"
#include "library/pixel_format.h"
#include "library/resource_module.h"
#include "library/testing/display_fixture.h"
#include "library/window_display.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace library;

namespace {

// A folder of its own for the length of a test.
class TempFolder {
public:
    // The process id keeps test programs running at the same time out of each other's folder.
    TempFolder() : path_(std::filesystem::temp_directory_path() / ("display_palette_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }
    std::string Path(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Index bits are split 3-3-2 into red, green and blue and spread over 0 to 255: entry 200 is
// 11001000 in binary, so red is 6 * 255 / 7 = 218, green 2 * 255 / 7 = 72 and blue 0.
PaletteColor CubeEntry(int i)
{
    return PaletteColor{static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7), static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7),
                        static_cast<uint8_t>((i & 3) * 85), kPaletteNoCollapse};
}

// Entry i is 0x010203 times (i + 1) * step, cut to 24 bits. Ramp(16, 5) starts at 0x050A0F and
// ends at 0x50A0F0, so entry 0 differs from the cube's black.
std::vector<uint32_t> Ramp(size_t n, uint32_t step)
{
    std::vector<uint32_t> c(n);
    for (size_t i = 0; i < n; ++i)
        c[i] = static_cast<uint32_t>(0x010203 * (i + 1) * step) & 0xFFFFFF;
    return c;
}

PaletteColor FromRgb(uint32_t rgb)
{
    return PaletteColor{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb),
                        kPaletteNoCollapse};
}

std::array<PaletteColor, 256> Entries(Display& d)
{
    std::array<PaletteColor, 256> e;
    // The marker matches no expected colour, so an entry that GetPaletteEntries leaves unwritten
    // makes the comparison fail.
    e.fill(PaletteColor{1, 1, 1, 1});
    d.GetPaletteEntries(e);
    return e;
}

} // namespace

TEST(DisplayPalette, SixteenColourBmpReplacesTheFirstSixteenEntriesOfTheCube)
{
    DisplayScope scope;
    TempFolder folder;
    const std::vector<uint32_t> colours = Ramp(16, 5);
    const std::string path = folder.Write("sixteen.bmp", MakeBmp(4, 0, colours));
    WindowDisplay display(nullptr, false, false, true, false, nullptr);
    display.LoadPalette(nullptr, 0, path);
    const auto entries = Entries(display);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(entries[i], i < 16 ? FromRgb(colours[i]) : CubeEntry(i)) << i;
    // Entry 255 of the cube is white, entry 0 would be black.
    EXPECT_EQ(entries[255], (PaletteColor{255, 255, 255, kPaletteNoCollapse}));
    // A good load must stay silent.
    EXPECT_TRUE(scope.reports.empty());
}

TEST(DisplayPalette, LoadsFromTheFileElseTheResource)
{
    DisplayScope scope;
    TempFolder folder;
    // The two steps give different first colours, 0x09121B and 0x112233, so entry 0 tells which
    // source was used.
    const std::vector<uint32_t> fileColours = Ramp(2, 9), resourceColours = Ramp(2, 17);
    const std::string file = folder.Write("Pal.BMP", MakeBmp(1, 0, fileColours));
    const std::vector<uint8_t> resourceBytes = MakeBmp(1, 0, resourceColours, 40, false);
    ResourceModule module;
    module.Add("BITMAP", 130, resourceBytes);
    // The file wins over the resource, and the cube stays when neither can be found. Only when
    // there is neither a path nor a module is no palette made at all, and the entries read as
    // zero.
    struct Case {
        const char* name;
        const ResourceModule* module;
        int id;
        std::string path;
        bool made;
        PaletteColor first;
    };
    const Case cases[] = {
        {"file first", &module, 130, file, true, FromRgb(fileColours[0])},
        {"file found ignoring case", nullptr, 0, folder.Path("pal.bmp"), true, FromRgb(fileColours[0])},
        {"missing file, resource", &module, 130, folder.Path("none.bmp"), true, FromRgb(resourceColours[0])},
        {"no path, resource", &module, 130, "", true, FromRgb(resourceColours[0])},
        {"resource not there", &module, 131, "", true, CubeEntry(0)},
        {"missing file, no module", nullptr, 130, folder.Path("none.bmp"), true, CubeEntry(0)},
        {"neither", nullptr, 130, "", false, PaletteColor{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowDisplay display(nullptr, false, false, true, false, nullptr);
        std::array<PaletteColor, 256> old{};
        // A palette set beforehand shows whether LoadPalette replaces it: a 9 left in entry 200
        // would mean the old one survived.
        old.fill(PaletteColor{9, 9, 9, 0});
        display.CreatePalette(old);
        display.LoadPalette(c.module, c.id, c.path);
        const auto entries = Entries(display);
        EXPECT_EQ(entries[0], c.first);
        // The old palette is gone either way.
        EXPECT_EQ(entries[200], c.made ? CubeEntry(200) : PaletteColor{});
    }
    // A missing file or resource is not an error; reports are kept for bitmaps that exist but are
    // damaged.
    EXPECT_TRUE(scope.reports.empty());
}

TEST(DisplayPalette, DamagedBitmapKeepsTheCubeAndIsReported)
{
    DisplayScope scope;
    TempFolder folder;
    std::vector<uint8_t> notBmp = MakeBmp(4, 0, Ramp(16, 3));
    notBmp[0] = 'P';
    // The image ends with its table, so dropping one byte cuts the last entry. The 255 whole
    // entries before it must not be used either: entry 0 would be 0x010203 instead of the cube's
    // black.
    std::vector<uint8_t> cutTable = MakeBmp(8, 0, Ramp(256, 1));
    cutTable.resize(cutTable.size() - 1);
    const std::vector<uint8_t> tooMany = MakeBmp(8, 1000, Ramp(256, 1));
    for (const auto& bytes : {notBmp, cutTable, tooMany}) {
        scope.reports.clear();
        const std::string path = folder.Write("bad.bmp", bytes);
        WindowDisplay display(nullptr, false, false, true, false, nullptr);
        display.LoadPalette(nullptr, 0, path);
        const auto entries = Entries(display);
        EXPECT_EQ(entries[0], CubeEntry(0));
        EXPECT_EQ(entries[15], CubeEntry(15));
        ASSERT_EQ(scope.reports.size(), 1u);
        // The report has to name the file, so that a user can tell which bitmap is damaged.
        EXPECT_NE(scope.reports[0].find(path), std::string::npos);
    }
    ResourceModule module;
    module.Add("BITMAP", 7, cutTable);
    WindowDisplay display(nullptr, false, false, true, false, nullptr);
    scope.reports.clear();
    display.LoadPalette(&module, 7, "");
    EXPECT_EQ(Entries(display)[3], CubeEntry(3));
    EXPECT_EQ(scope.reports.size(), 1u);
}

TEST(DisplayPalette, PaletteSitsOnTheDrawingSurfaceAndThePicture)
{
    DisplayScope scope;
    MemoryPresenter window;
    FullScreenDisplay display(&window, 16, 8, 8, false, false, false, true, nullptr);
    std::array<PaletteColor, 256> entries{};
    for (int i = 0; i < 256; ++i)
        entries[i] = PaletteColor{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7, 0};
    // Forgets what was shown while the display was set up, so that the check below sees just the
    // effect of CreatePalette.
    window.ClearShown();
    display.CreatePalette(entries);
    // An 8-bit picture changes colour with its palette at once.
    EXPECT_EQ(window.Shown(), (std::vector<Rect>{Rect{0, 0, 16, 8}}));
    // Entry 200 is red 200, green 55, blue 7, which reads as 0xC83707. The first check looks at
    // the picture on the window, the next at the buffer being drawn to.
    EXPECT_EQ(window.Picture()->Palette()[200], 0xC83707u);
    EXPECT_EQ(display.Buffer()->Palette()[200], 0xC83707u);
    // Every buffer of the chain comes to the front with the palette on it.
    for (int i = 0; i < 3; ++i) {
        display.Present(1);
        EXPECT_EQ(window.Picture()->Palette()[1], 0x01FE07u);
        EXPECT_EQ(display.Buffer()->Palette()[1], 0x01FE07u);
    }

    // A window display on an 8-bit desktop keeps its palette over a new size.
    DisplayScope desktop(DisplayMode{640, 480, kPixelFormat8});
    MemoryPresenter other(Rect{0, 0, 30, 30});
    WindowDisplay windowed(&other, false, false, false, false, nullptr);
    windowed.CreatePalette(entries);
    other.SetClientRect(Rect{0, 0, 40, 40});
    // The window grew from 30 to 40 pixels; syncing takes over the new size, and the palette must
    // be found on both the drawing and the front buffer afterwards.
    windowed.SyncWindow();
    EXPECT_EQ(windowed.Buffer()->Width(), 40);
    EXPECT_EQ(windowed.Buffer()->Palette()[9], 0x09F607u);
    EXPECT_EQ(windowed.FrontSurface()->Buffer()->Palette()[9], 0x09F607u);
}

TEST(DisplayPalette, BrightnessTables)
{
    DisplayScope scope;
    // Brightness is in thousandths, with 1000 leaving values as they are. At 500 entry 255 becomes
    // 127, at 2000 entries from 128 up stop at 255, and a negative value gives 0 throughout.
    struct Case {
        const char* name;
        int bits;
        int perMille;
        int (*expected)(int i);
    };
    const Case cases[] = {
        {"32 bits, unchanged", 32, 1000, [](int i) { return i; }},
        {"32 bits, half", 32, 500, [](int i) { return i / 2; }},
        {"24 bits, double", 24, 2000, [](int i) { return std::min(255, 2 * i); }},
        {"24 bits, below nothing", 24, -300, [](int) { return 0; }},
        {"8 bits, half", 8, 500, [](int i) { return i / 2; }},
        {"8 bits, unchanged", 8, 1000, [](int i) { return i; }},
        {"16 bits leave the table alone", 16, 500, [](int) { return 0xAB; }},
    };
    std::array<PaletteColor, 256> greys{};
    for (int i = 0; i < 256; ++i)
        greys[i] = PaletteColor{static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPresenter window;
        FullScreenDisplay display(&window, 16, 8, c.bits, false, true, false, false, nullptr);
        display.CreatePalette(greys);
        std::array<uint8_t, 256> table;
        // The fill value shows whether the table was written at all: at 16 bits it must still be
        // there afterwards.
        table.fill(0xAB);
        display.BrightnessTable(table, c.perMille);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(table[i], c.expected(i)) << i;
    }
}
