/*
 * Tests the assembler on real files in a temporary folder, with frames whose pixels are computed,
 * and checks the parsing of series names separately. WriteSeries builds the frames, Assemble runs
 * one request and keeps console text, count and error in the fixture, ReadSheet parses the written
 * file back, and ExpectSheet compares its pixels with the formula that made them. The refusal
 * tests look for the error line and an empty result. Assemble must run before console, added or
 * error are read, and ReadSheet before bytes.
 */
#include "library/testing/huge_file_refusal.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "library/bmp_image.h"
#include "library/testing/bmp_fixture.h"
#include "platform/testing_core/ordinary_user.h"
#include "spritetools/cellweaver/model/sheet_assembler.h"

using namespace library;
using namespace cellweaver::model;
using platform::testing_support::GiveToOrdinaryUser;
using platform::testing_support::RunAsOrdinaryUser;

namespace {

namespace fs = std::filesystem;

// Pixel (x, y) of frame `k`, distinct for every frame, place and channel.
uint32_t FramePixel(int k, int x, int y)
{
    // For k 1, x 2, y 3 the sum is 80, or 0x50, spread to 0x505050; the xor then changes the top
    // channel to give 0x515050. A swapped frame or a flipped row therefore shows as a wrong
    // colour.
    return static_cast<uint32_t>((k * 37 + x * 5 + y * 11) & 0xff) * 0x010101u ^ (k << 16);
}

// Each test gets an empty folder and reads results from the members that Assemble and ReadSheet
// fill.
class SheetAssemblerTest : public testing::Test {
public:
    void SetUp() override
    {
        // The process id and the test name keep tests running side by side out of each other's
        // files.
        dir = fs::temp_directory_path() /
            ("cellweaver_" + std::to_string(::getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }
    static void Save(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static std::vector<uint8_t> Load(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Frames base000.bmp ... of the given geometry; `height` negative writes them top-down.
    void WriteSeries(const std::string& base, int first, int count, int width, int height, int bits = 24)
    {
        for (int k = first; k < first + count; ++k) {
            BmpFixture bmp;
            bmp.width = width;
            bmp.height = height;
            bmp.bitCount = bits;
            // An 8-bit frame needs a colour table; the pixel function below then returns an index
            // into it, cut to 0..255.
            if (bits == 8)
                for (int i = 0; i < 256; ++i)
                    bmp.table.push_back(static_cast<uint32_t>(i) * 0x010203u);
            bmp.pixel = [k, bits](int x, int y) { return FramePixel(k, x, y) & (bits == 8 ? 0xff : 0xffffff); };
            char name[64];
            std::snprintf(name, sizeof name, "%s%03d.bmp", base.c_str(), k);
            Save(Path(name), bmp.Build());
        }
    }
    std::optional<std::string> Assemble(const std::string& chosen, int start, int count, int columns)
    {
        console.clear();
        SheetAssembler assembler([this](std::string_view text) { console += text; });
        // mayReplace stays unset, so an existing sheet is replaced without a question, and the
        // automatic width stays at 640.
        SheetAssembler::Request request;
        request.chosenPath = Path(chosen);
        request.startIndex = start;
        request.frameCount = count;
        request.columns = columns;
        auto output = assembler.AssembleFrames(request);
        added = assembler.FramesAdded();
        error = assembler.Error();
        return output;
    }
    // The written sheet, its bytes kept in `bytes`.
    std::optional<BmpImage> ReadSheet(const std::optional<std::string>& output)
    {
        bytes = output ? Load(*output) : std::vector<uint8_t>();
        return BmpImage::Read(bytes, true);
    }
    // Every cell of the sheet holds its frame upright (frames counted from `first`); the cells
    // past the last frame are black.
    static void ExpectSheet(const BmpImage& sheet, int first, int frames, int columns, int width, int height)
    {
        for (int cy = 0; cy < sheet.Height() / height; ++cy)
            for (int cx = 0; cx < columns; ++cx) {
                // The inverse of the placement: cell row 2, column 1 of 4 columns holds frame 9.
                const int k = cy * columns + cx;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        const uint32_t want = k < frames ? FramePixel(first + k, x, y) & 0xffffff : 0;
                        // ASSERT leaves only this helper at the first wrong pixel; the calling
                        // test goes on.
                        ASSERT_EQ(sheet.Color(cx * width + x, cy * height + y), want)
                            << "frame " << k << " at " << x << "," << y;
                    }
            }
    }

    fs::path dir;
    std::string console;
    std::vector<uint8_t> bytes;
    int added = 0;
    std::string error;
};

TEST_F(SheetAssemblerTest, DefaultsPutTenFramesInOneRowOfTheAutomaticWidth)
{
    // Ten frames of 64 pixels fill the automatic 640 exactly. Frame 3 is the one chosen, yet the
    // sheet starts at 0: the chosen name gives only base and digit count.
    WriteSeries("a", 0, 10, 64, 64);
    const auto output = Assemble("a003.bmp", 0, 0, 0);
    ASSERT_TRUE(output) << console;
    EXPECT_EQ(*output, Path("a.bmp"));
    EXPECT_EQ(added, 10);
    const auto sheet = ReadSheet(output);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Width(), 640);
    EXPECT_EQ(sheet->Height(), 64);
    ExpectSheet(*sheet, 0, 10, 10, 64, 64);
    EXPECT_EQ(console.substr(0, 29), "Processing Frames: 0 to 9\nFra");
    EXPECT_NE(console.find("10 frames successfully added.\n"), std::string::npos);
}

TEST_F(SheetAssemblerTest, GivenColumnsLeaveTheLastRowsEmptyCellsBlack)
{
    // 10 frames in 4 columns need 3 cell rows, 9 pixels high, with the last two cells empty.
    WriteSeries("walk", 0, 10, 5, 3);
    const auto output = Assemble("walk000.bmp", 0, 0, 4);
    const auto sheet = ReadSheet(output);
    ASSERT_TRUE(sheet) << console;
    EXPECT_EQ(sheet->Width(), 20);
    EXPECT_EQ(sheet->Height(), 9);
    ExpectSheet(*sheet, 0, 10, 4, 5, 3);
    // The header's sizes are the sheet's; rows of 60 bytes need no padding.
    EXPECT_EQ(bytes.size(), 54u + 60u * 9);
    // The size fields are read lowest byte first; 594 and 540 fit into the bytes taken here.
    EXPECT_EQ(bytes[2] | bytes[3] << 8 | bytes[4] << 16, static_cast<int>(bytes.size()));
    EXPECT_EQ(bytes[34] | bytes[35] << 8, 60 * 9);
}

TEST_F(SheetAssemblerTest, StartIndexCountsTheRestOfTheSeries)
{
    WriteSeries("a", 0, 10, 4, 4);
    // From index 3 the scan finds 3 to 9, so 7 frames; the other 153 cells of the 160 are black.
    const auto output = Assemble("a000.bmp", 3, 0, 0);
    ASSERT_TRUE(output) << console;
    EXPECT_EQ(console.rfind("Processing Frames: 3 to 9\n", 0), 0u);
    EXPECT_EQ(added, 7);
    const auto sheet = ReadSheet(output);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Width(), 640) << "160 columns of 4 pixels";
    ExpectSheet(*sheet, 3, 7, 160, 4, 4);
}

TEST_F(SheetAssemblerTest, AMissingFrameEndsTheSeriesAndTheSheetIsSizedFromTheFramesFound)
{
    WriteSeries("a", 0, 3, 4, 2);
    // Frames 4 and 5 lie behind the gap at 3 and must not be reached, though 8 frames are asked
    // for.
    WriteSeries("a", 4, 2, 4, 2);
    const auto output = Assemble("a000.bmp", 0, 8, 2);
    ASSERT_TRUE(output) << console;
    EXPECT_EQ(console.rfind("Processing Frames: 0 to 7\n", 0), 0u);
    EXPECT_EQ(added, 3);
    const auto sheet = ReadSheet(output);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Height(), 4) << "two cell rows for three frames, not four for eight";
    ExpectSheet(*sheet, 0, 3, 2, 4, 2);
}

TEST_F(SheetAssemblerTest, TopDownFramesAndPaddedRowsOf24Bits)
{
    // 3 pixels of 24 bits: 9 bytes a cell; two columns give 18-byte rows padded to 20.
    WriteSeries("t", 0, 3, 3, -2);
    const auto output = Assemble("t000.bmp", 0, 0, 2);
    const auto sheet = ReadSheet(output);
    ASSERT_TRUE(sheet) << console;
    ASSERT_EQ(bytes.size(), 54u + 20u * 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(bytes[54 + row * 20 + 18] | bytes[54 + row * 20 + 19], 0) << "padding of row " << row;
    EXPECT_EQ(sheet->Height(), 4);
    ExpectSheet(*sheet, 0, 3, 2, 3, 2);
    // The frames' own height field is -2; a sheet that kept the sign would be read upside down.
    EXPECT_EQ(bytes[22], 4) << "the sheet is stored bottom-up";
}

TEST_F(SheetAssemblerTest, EightBitFramesKeepTheirColourTable)
{
    WriteSeries("p", 0, 2, 6, 3, 8);
    const auto output = Assemble("p000.bmp", 0, 0, 2);
    const auto sheet = ReadSheet(output);
    ASSERT_TRUE(sheet) << console;
    ASSERT_EQ(sheet->BitCount(), 8);
    EXPECT_EQ(sheet->Width(), 12);
    // Compares stored indices, not colours, so the bytes must have been copied unchanged.
    for (int k = 0; k < 2; ++k)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(sheet->Index(k * 6 + x, y), static_cast<int>(FramePixel(k, x, y) & 0xff));
}

TEST_F(SheetAssemblerTest, AFrameWiderThanTheAutomaticWidthGetsOneColumn)
{
    // 640 / 700 is 0 columns, which the assembler raises to 1, so the two frames stand one above
    // the other.
    WriteSeries("w", 0, 2, 700, 1);
    const auto output = Assemble("w000.bmp", 0, 0, 0);
    const auto sheet = ReadSheet(output);
    ASSERT_TRUE(sheet) << console;
    EXPECT_EQ(sheet->Width(), 700);
    EXPECT_EQ(sheet->Height(), 2);
    ExpectSheet(*sheet, 0, 2, 1, 700, 1);
}

TEST_F(SheetAssemblerTest, ANameWithoutDigitsNumbersItsFramesPlainly)
{
    BmpFixture bmp;
    // shot.bmp itself is no frame: with no digits the series is shot0.bmp, shot1.bmp and so on,
    // and the sheet's name falls on the chosen file, which is overwritten.
    Save(Path("shot.bmp"), bmp.Build());
    bmp.pixel = [](int, int) { return 0x123456u; };
    Save(Path("shot0.bmp"), bmp.Build());
    Save(Path("shot1.bmp"), bmp.Build());
    const auto output = Assemble("shot.bmp", 0, 0, 0);
    ASSERT_TRUE(output) << console;
    EXPECT_EQ(*output, Path("shot.bmp")) << "the sheet is the chosen file itself";
    EXPECT_EQ(added, 2);
    const auto sheet = ReadSheet(output);
    ASSERT_TRUE(sheet);
    // 213 columns of 3 pixels make 639. The two frames cover x 0 to 5, so x 6 is the first black
    // pixel.
    EXPECT_EQ(sheet->Width(), 639);
    EXPECT_EQ(sheet->Color(5, 1), 0x123456u);
    EXPECT_EQ(sheet->Color(6, 1), 0u);
}

TEST(SeriesNameTest, BaseAndDigits)
{
    // frame7 is the path expected for index 7. The cases cover a digit folder that must not join
    // the number, an upper-case extension that comes back as lower case, and a name too short for
    // an extension.
    struct Case {
        const char* path;
        const char* base;
        int digits;
        const char* frame7;
    } cases[] = {
        {"/d/walk012.bmp", "/d/walk", 3, "/d/walk007.bmp"},
        {"/d/sheet.bmp", "/d/sheet", 0, "/d/sheet7.bmp"},
        {"/d/7/000001.BMP", "/d/7/", 6, "/d/7/000007.bmp"},
        {"x.bmp", "x", 0, "x7.bmp"},
        {"bmp", "bmp", 0, "bmp7.bmp"},
    };
    for (const Case& c : cases) {
        const SeriesName name = SeriesName::FromPath(c.path);
        EXPECT_EQ(name.base, c.base) << c.path;
        EXPECT_EQ(name.digits, c.digits) << c.path;
        EXPECT_EQ(name.FramePath(7), c.frame7) << c.path;
        EXPECT_EQ(name.SheetPath(), std::string(c.base) + ".bmp") << c.path;
    }
}

// Every refusal writes its console line, answers no output and writes nothing.
TEST_F(SheetAssemblerTest, Refusals)
{
    // prepare fills an empty folder; line is the expected end of the console text, so a case may
    // leave out the folder part of a path.
    struct Case {
        const char* name;
        std::function<void(SheetAssemblerTest&)> prepare;
        std::string line;
        bool ordinaryUser = false; // tried by a user whom the file modes bind
    };
    const auto frame = [](int width, int height, int bits) {
        BmpFixture bmp;
        bmp.width = width;
        bmp.height = height;
        bmp.bitCount = bits;
        // Depths up to 8 need a table of 2^bits entries: 16 for 4 bits, 256 for 8.
        if (bits <= 8)
            bmp.table.assign(size_t{1} << bits, 0);
        return bmp.Build();
    };
    const Case cases[] = {
        {"no first frame", [](SheetAssemblerTest&) {}, "ERROR: Could not find input file\n"},
        {"another width",
         [&](SheetAssemblerTest& t) {
             Save(t.Path("r000.bmp"), frame(4, 4, 24));
             Save(t.Path("r001.bmp"), frame(5, 4, 24));
         },
         "r001.bmp differs from the first frame in size or depth\n"},
        {"another height",
         [&](SheetAssemblerTest& t) {
             Save(t.Path("r000.bmp"), frame(4, 4, 24));
             Save(t.Path("r001.bmp"), frame(4, -5, 24));
         },
         "r001.bmp differs from the first frame in size or depth\n"},
        {"another depth",
         [&](SheetAssemblerTest& t) {
             Save(t.Path("r000.bmp"), frame(4, 4, 24));
             Save(t.Path("r001.bmp"), frame(4, 4, 32));
         },
         "r001.bmp differs from the first frame in size or depth\n"},
        {"under 8 bits", [&](SheetAssemblerTest& t) { Save(t.Path("r000.bmp"), frame(4, 4, 4)); },
         "r000.bmp has fewer than 8 bits per pixel\n"},
        {"truncated",
         [&](SheetAssemblerTest& t) {
             auto bytes = frame(4, 4, 24);
             // One byte short, so the last row is incomplete while the head still promises it.
             bytes.resize(bytes.size() - 1);
             Save(t.Path("r000.bmp"), bytes);
         },
         "r000.bmp is not an uncompressed BMP file\n"},
        {"compressed",
         [&](SheetAssemblerTest& t) {
             BmpFixture bmp;
             bmp.bitCount = 8;
             // The table is complete, so the compression field is what must cause the refusal.
             bmp.compression = 1;
             bmp.table.assign(256, 0);
             Save(t.Path("r000.bmp"), bmp.Build());
         },
         "r000.bmp is not an uncompressed BMP file\n"},
        {"a frame the user may not read",
         [&](SheetAssemblerTest& t) {
             Save(t.Path("r000.bmp"), frame(4, 4, 24));
             Save(t.Path("r001.bmp"), frame(4, 4, 24));
             // File modes do not bind root, so this case sets ordinaryUser to be refused whoever
             // runs the tests.
             fs::permissions(t.Path("r001.bmp"), fs::perms::none);
         },
         "ERROR: Could not open file " + Path("r001.bmp") + ": permission denied\n", true},
        // What is there but is no file is a frame that cannot be opened, not the series' end; a
        // pipe is refused unopened, or the assembly would wait for a writer.
        {"a folder as the first frame", [](SheetAssemblerTest& t) { fs::create_directory(t.Path("r000.bmp")); },
         "ERROR: Could not open file " + Path("r000.bmp") + ": it is not a regular file\n"},
        {"a named pipe amid the series",
         [&](SheetAssemblerTest& t) {
             // Three good frames come first: the failure must discard them rather than save a
             // sheet of three.
             for (const char* name : {"r000.bmp", "r001.bmp", "r002.bmp", "r004.bmp"})
                 Save(t.Path(name), frame(4, 4, 24));
             ASSERT_EQ(::mkfifo(t.Path("r003.bmp").c_str(), 0600), 0);
         },
         "ERROR: Could not open file " + Path("r003.bmp") + ": it is not a regular file\n"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.prepare(*this);
        std::optional<std::string> output;
        const auto assemble = [&] { output = Assemble("r000.bmp", 0, 0, 0); };
        if (c.ordinaryUser) {
            GiveToOrdinaryUser(dir);
            EXPECT_TRUE(RunAsOrdinaryUser(assemble)) << c.name;
        } else {
            assemble();
        }
        EXPECT_FALSE(output) << c.name;
        EXPECT_GE(console.size(), c.line.size()) << c.name;
        // min keeps the start index from wrapping when the console text is shorter than the
        // expected line, so the mismatch is reported instead of substr throwing.
        EXPECT_EQ(console.substr(console.size() - std::min(console.size(), c.line.size())), c.line) << c.name;
        // The line again for a message box, without its line end.
        EXPECT_TRUE(error.starts_with("ERROR: ")) << c.name;
        EXPECT_TRUE(console.ends_with(error + "\n")) << c.name;
        EXPECT_FALSE(fs::exists(Path("r.bmp"))) << c.name;
    }
}

TEST_F(SheetAssemblerTest, AFrameTheFileCannotHoldIsRefusedUnread)
{
    WriteSeries("h", 0, 1, 4, 4);
    BmpFixture bmp;
    const std::vector<uint8_t> start = bmp.Build();
    // True only when no sheet comes back and the message names h001.bmp; the path handed in is not
    // used, as Assemble builds its own.
    const auto refused = [&](const fs::path&) {
        return !Assemble("h000.bmp", 0, 0, 0) &&
            console.find("h001.bmp is not an uncompressed BMP file") != std::string::npos;
    };
    // Larger than a BMP can be.
    EXPECT_TRUE(RefusesHugeFile(Path("h001.bmp"), std::string(start.begin(), start.end()), nullptr, refused));
    // A gigabyte whose header places rows past its end: judged by the head alone.
    BmpFixture tall;
    tall.width = 1 << 14;
    const std::vector<uint8_t> built = tall.Build();
    // Only the head is kept; its height is then patched, so the rows it promises are never built.
    std::string head(built.begin(), built.begin() + BmpImage::kHeadBytes);
    // 65536 written lowest byte first gives 0, 0, 1, 0 at offset 22. With a width of 16384 that
    // promises 2^30 pixels.
    for (int i = 0; i < 4; ++i)
        head[22 + static_cast<size_t>(i)] = static_cast<char>(1 << 16 >> (8 * i));
    EXPECT_TRUE(RefusesFileShorterThanItsHead(Path("h001.bmp"), head, nullptr, refused));
}

} // namespace
