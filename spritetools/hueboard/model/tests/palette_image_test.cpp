/*
 * Checks that 8-bit BMP data is loaded or refused with the right status, and that swapping two
 * palette entries leaves the picture looking the same. The inputs are picture files from the test
 * data folder or images built in memory, some of them then damaged at chosen header bytes.
 * BmpImage decodes the bytes before and after a swap, so colours are compared as a reader of the
 * result would see them. The last test loads from disk under a memory limit, which shows that a
 * bad head is refused before the file is read whole.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "library/bmp_image.h"
#include "library/testing/bmp_fixture.h"
#include "platform/testing_core/memory_limit.h"
#include "platform/testing_core/test_dir.h"
#include "spritetools/hueboard/model/palette_image.h"

#include <filesystem>
#include <sys/stat.h>

using namespace library;
using namespace hueboard::model;

namespace {

using Status = PaletteImage::LoadStatus;

// A file that cannot be opened gives an empty vector and no error, so a caller has to check for
// that itself.
std::vector<uint8_t> DataFile(const char* name)
{
    std::ifstream in(std::filesystem::path(KES_TEST_DATA) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every pixel's colour, top row first.
std::vector<uint32_t> Colors(const std::vector<uint8_t>& bytes)
{
    const auto image = BmpImage::Read(bytes, true);
    // EXPECT and not ASSERT, as a function that returns a value cannot use ASSERT; the loop below
    // therefore tests the image again and yields no colours for a failed read.
    EXPECT_TRUE(image);
    std::vector<uint32_t> colors;
    for (int y = 0; image && y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x)
            colors.push_back(image->Color(x, y));
    return colors;
}

// Images written by an image editor: only the uncompressed 8-bit one is taken.
TEST(PaletteImageTest, ImagesOfAnOutsideToolAcceptedOrRefused)
{
    const struct {
        const char* file;
        Status status;
    } cases[] = {
        {"pal8.bmp", Status::Loaded},
        {"pal4.bmp", Status::Not8Bit},
        {"rgb24.bmp", Status::Not8Bit},
        {"rle8.bmp", Status::NotBmp},
    };
    for (const auto& c : cases) {
        const auto bytes = DataFile(c.file);
        // Empty input is itself refused as NotBmp, so without this check a missing rle8.bmp would
        // pass for a refused one.
        ASSERT_FALSE(bytes.empty()) << c.file;
        PaletteImage image;
        EXPECT_EQ(PaletteImage::Load(bytes, image), c.status) << c.file;
    }
}

TEST(PaletteImageTest, MalformedFilesAreNoBmp)
{
    const auto good = DataFile("pal8.bmp");
    auto truncated = good;
    // One byte short is enough: the last row no longer fits.
    truncated.resize(good.size() - 1);
    auto offsetPast = good;
    // Bytes 10 to 13 of a BMP hold the offset of the pixels, low byte first. Setting the low two
    // to 0xff makes it at least 65,535, which is past the end as long as pal8.bmp is smaller than
    // that.
    offsetPast[10] = 0xff;
    offsetPast[11] = 0xff;
    auto offsetIntoHeader = good;
    // The file header takes 14 bytes and the usual info header 40, so offset 20 falls inside the
    // 54 bytes before the colour table.
    offsetIntoHeader[10] = 20;
    offsetIntoHeader[11] = 0;
    auto tableOverlap = good;
    // 100 bytes past those headers is room for 25 entries of 4 bytes, far fewer than the 256 of a
    // full table.
    tableOverlap[10] = 54 + 100;
    tableOverlap[11] = 0;
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"no BM", {'M', 'B', 0, 0}},
        {"header cut", {good.begin(), good.begin() + 40}},
        {"pixels cut", truncated},
        {"pixel offset past the end", offsetPast},
        {"pixel offset inside the header", offsetIntoHeader},
        {"pixel offset inside the colour table", tableOverlap},
    };
    for (const auto& [name, bytes] : cases) {
        PaletteImage image;
        EXPECT_EQ(PaletteImage::Load(bytes, image), Status::NotBmp) << name;
        // A refused load must leave the caller's image empty, with no half-read bytes in it.
        EXPECT_TRUE(image.Bytes().empty()) << name;
    }
}

TEST(PaletteImageTest, SwapKeepsEveryColourAndMovesTheTwoEntries)
{
    const auto bytes = DataFile("pal8.bmp");
    PaletteImage image;
    ASSERT_EQ(PaletteImage::Load(bytes, image), Status::Loaded);
    const auto before = Colors(image.Bytes());
    const auto source = BmpImage::Read(bytes, true);
    ASSERT_TRUE(source);
    // Two entries the picture uses: those of its first and last rows.
    const int a = source->Index(0, 0);
    const int b = source->Index(0, source->Height() - 1);
    // With a equal to b the swap would change nothing and the checks below would prove nothing.
    ASSERT_NE(a, b);
    // Both colours are taken before the swap, as Color reads the table as it is at the time of the
    // call.
    const uint32_t colorA = *image.Color(a);
    const uint32_t colorB = *image.Color(b);

    ASSERT_TRUE(image.Swap(a, b));
    // This alone would also hold if Swap did nothing; the entry and index checks that follow rule
    // that out.
    EXPECT_EQ(Colors(image.Bytes()), before);
    EXPECT_EQ(image.Color(a), colorB);
    EXPECT_EQ(image.Color(b), colorA);
    const auto swapped = BmpImage::Read(image.Bytes(), true);
    for (int y = 0; y < swapped->Height(); ++y)
        for (int x = 0; x < swapped->Width(); ++x) {
            const int was = source->Index(x, y);
            // With a = 3 and b = 7, a pixel of 3 must become 7, a 7 must become 3, and a 4 must
            // stay 4.
            const int want = was == a ? b : was == b ? a : was;
            ASSERT_EQ(swapped->Index(x, y), want) << x << "," << y;
        }
}

TEST(PaletteImageTest, FillBytesAtTheRowEndsStay)
{
    // 13 pixels a row, padded to 16 bytes; the fill bytes hold the very indexes swapped.
    BmpFixture bmp;
    bmp.width = 13;
    bmp.height = 3;
    bmp.bitCount = 8;
    for (uint32_t i = 0; i < 256; ++i)
        bmp.table.push_back(i * 0x010101u);
    bmp.pixel = [](int x, int y) { return (x + y) % 2 ? 5u : 0u; };
    auto bytes = bmp.Build();
    // The rows are the last thing in the built file, 3 of 16 bytes each, so their start is found
    // from the end without knowing the header's size.
    const size_t pixels = bytes.size() - 16 * 3;
    for (int row = 0; row < 3; ++row)
        for (int i = 13; i < 16; ++i)
            bytes[pixels + row * 16 + i] = static_cast<uint8_t>(i == 13 ? 0 : 5);

    PaletteImage image;
    // Load comes after the fill bytes were set, and `bytes` is kept unswapped as the reference for
    // the comparison below.
    ASSERT_EQ(PaletteImage::Load(bytes, image), Status::Loaded);
    ASSERT_TRUE(image.Swap(0, 5));
    const auto& out = image.Bytes();
    for (int row = 0; row < 3; ++row) {
        for (int x = 0; x < 13; ++x)
            EXPECT_EQ(out[pixels + row * 16 + x], bytes[pixels + row * 16 + x] == 5 ? 0 : 5) << row << "," << x;
        for (int i = 13; i < 16; ++i)
            EXPECT_EQ(out[pixels + row * 16 + i], bytes[pixels + row * 16 + i]) << "fill of row " << row;
    }
    EXPECT_EQ(image.Color(0), 0x050505u);
    EXPECT_EQ(image.Color(5), 0u);
}

TEST(PaletteImageTest, AShortColourTableRefusesSwapsPastItsEnd)
{
    BmpFixture bmp;
    bmp.width = 4;
    // A negative height is how a BMP says that its top row comes first, so this also covers that
    // row order.
    bmp.height = -2;
    bmp.bitCount = 8;
    bmp.colorsUsed = 16;
    for (uint32_t i = 0; i < 16; ++i)
        bmp.table.push_back(i * 0x100000u);
    // The four columns use indexes 0, 5, 10 and 15, all within the 16 entries.
    bmp.pixel = [](int x, int) { return static_cast<uint32_t>(x * 5); };
    const auto bytes = bmp.Build();
    PaletteImage image;
    ASSERT_EQ(PaletteImage::Load(bytes, image), Status::Loaded);
    EXPECT_EQ(image.TableEntries(), 16);
    // Entries count from 0, so 16 is the first one past the table and 15 the last that may be
    // swapped.
    EXPECT_FALSE(image.Color(16));
    EXPECT_FALSE(image.Swap(3, 16));
    // The bad entry is tried in either position, as both arguments have to be checked.
    EXPECT_FALSE(image.Swap(255, 0));
    EXPECT_EQ(image.Bytes(), bytes) << "nothing changes on a refused swap";
    EXPECT_TRUE(image.Swap(15, 0));
    // Entries 0 and 15 differ in colour and both occur in the picture, so an accepted swap must
    // show in the bytes.
    EXPECT_NE(image.Bytes(), bytes);
}

} // namespace

TEST(PaletteImageTest, AFileIsCheckedAgainstItsHeadBeforeItIsRead)
{
    namespace fs = std::filesystem;
    using platform::testing_support::InCappedChild;
    using platform::testing_support::WriteSparseFile;
    // The cases below prove something only under a memory limit, so the test is skipped where none
    // can be set.
    if (!platform::testing_support::CanLimitMemory())
        GTEST_SKIP() << "sanitizer builds cannot limit their address space";
    platform::testing_support::TempDir dir;
    BmpFixture bmp;
    bmp.width = 13;
    bmp.height = 3;
    bmp.bitCount = 8;
    bmp.table.assign(256, 0x102030u);
    const std::vector<uint8_t> good = bmp.Build();
    const std::string head(good.begin(), good.end());
    // A head that says 65,536 x 65,535 pixels, in a file that holds them all: 4 GiB of rows.
    std::string huge = head;
    // Width is at bytes 18 to 21 and height at 22 to 25, low byte first: 0x00010000 is 65,536 and
    // 0x0000FFFF is 65,535. The rows come to 4,294,901,760 bytes, which leaves 65,536 of the 4 GiB
    // for what precedes them, so only the limit on row bytes can refuse the file.
    huge[18] = 0, huge[19] = 0, huge[20] = 1, huge[21] = 0;
    huge[22] = char(0xFF), huge[23] = char(0xFF), huge[24] = 0, huge[25] = 0;
    // The fixture is used again for the 24-bit picture, so this must come after `good` was built.
    bmp.bitCount = 24;
    bmp.table.clear();
    const std::vector<uint8_t> rgb = bmp.Build();
    // Opening a pipe that has no writer can block, so a loader that did not look at the kind of
    // file first could hang here.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.bmp").c_str(), 0600), 0);
    fs::create_directory(dir.path() / "folder.bmp");

    // The files are written while this table is set up. The 1,000 extra bytes are below
    // kMaxTrailingBytes, 1 MiB, while the padded file carries almost 4 GiB after its 48 bytes of
    // rows.
    const struct {
        const char* name;
        fs::path path;
        Status status;
    } cases[] = {
        {"a palette picture", dir.Write("good.bmp", head), Status::Loaded},
        {"with a little after its rows", dir.Write("tail.bmp", head + std::string(1000, 'x')), Status::Loaded},
        {"cut in its rows", dir.Write("cut.bmp", head.substr(0, head.size() - 1)), Status::NotBmp},
        {"a small picture in 4 GiB", WriteSparseFile(dir.path() / "padded.bmp", head, uint64_t{4} << 30),
         Status::NotBmp},
        {"4 GiB of rows", WriteSparseFile(dir.path() / "huge.bmp", huge, uint64_t{4} << 30), Status::NotBmp},
        {"not 8 bits", dir.Write("rgb.bmp", std::string(rgb.begin(), rgb.end())), Status::Not8Bit},
        {"empty", dir.Write("empty.bmp", ""), Status::NotBmp},
        {"a named pipe", dir.path() / "pipe.bmp", Status::Unread},
        {"a folder", dir.path() / "folder.bmp", Status::Unread},
        {"missing", dir.path() / "missing.bmp", Status::Unread},
    };
    for (const auto& c : cases) {
        // Within 256 MiB of memory: a reader that took the file whole would fail there as unread.
        EXPECT_TRUE(InCappedChild([&] {
            PaletteImage image;
            const Status status = PaletteImage::LoadFile(c.path, image);
            // A loaded image must hold the whole file, trailing bytes included. The size is asked
            // for only after a load, as file_size throws for a missing file.
            return status == c.status && (status != Status::Loaded || image.Bytes().size() == fs::file_size(c.path));
        })) << c.name;
    }
}
