/*
 * Builds small RIFF images in memory and checks what the wave reader makes of them, first
 * directly, then through files and module resources, and finally against images written by
 * BuildWave. The format and the data are separate results: ParseWave fills the format it is handed
 * and returns the data as an optional, so a format can be read even when no data comes back.
 * ReadWaveFormat relies on that, since it needs only the format and tries the file before the
 * resource.
 */
#include "library/wave_format.h"

#include "library/resource_module.h"
#include "library/testing/wave_image.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

using namespace wave_image;
using namespace library;
using Bytes = std::vector<uint8_t>;

namespace {

// Gives a chunk the reader has to step over. With an odd n it also tests that the pad byte is
// skipped, as chunks start at even offsets.
Chunk Info(size_t n)
{
    return Chunk{"LIST", Bytes(n, 'x')};
}

} // namespace

TEST(ParseWave, ReadsTheDataAndFormatOfEachLayout)
{
    const Bytes odd{1, 2, 3};
    const Bytes other{9, 8, 7, 6};
    struct Case {
        const char* name;
        Bytes image;
        // No value means that no usable data chunk was found, while an empty vector means one was
        // found with nothing in it.
        std::optional<Bytes> data;
        // These are expected even when the data is missing: a format read before the trouble stays
        // in place. Zeros mean that no format was accepted. The extra size takes two bytes behind
        // the first 16, so a 17-byte format has none and an 18-byte one is the shortest that does.
        // In the row with a RIFF size of 4 + 24, the size covers the "WAVE" tag and the format
        // chunk (8 + 16), which leaves the data chunk outside.
        uint16_t channels, bits, cbSize;
    } cases[] = {
        {"plain, odd data padded", Simple(1, 22050, 8, odd), odd, 1, 8, 0},
        {"odd data, pad missing at the end", Riff({Fmt(1, 22050, 8), Chunk{"data", odd, {}, false}}), odd, 1, 8, 0},
        {"odd chunk before the data", Riff({Fmt(2, 44100, 16), Info(5), Data(other)}), other, 2, 16, 0},
        {"extra-size field and a fact chunk", Riff({Fmt(2, 11025, 16, 18), Chunk{"fact", {1, 0, 0, 0}}, Data(other)}),
         other, 2, 16, 0},
        {"extra bytes in the format", Riff({Fmt(1, 8000, 8, 22), Data(odd)}), odd, 1, 8, 4},
        {"17-byte format has no extra size", Riff({Fmt(1, 8000, 8, 17), Data(odd)}), odd, 1, 8, 0},
        {"data before the format", Riff({Data(odd), Fmt(1, 22050, 16)}), odd, 1, 16, 0},
        {"a later data chunk wins", Riff({Fmt(1, 22050, 8), Data(odd), Info(3), Data(other)}), other, 1, 8, 0},
        {"chunks after the data", Riff({Fmt(1, 22050, 8), Data(odd), Chunk{"cue ", Bytes(24, 0)}}), odd, 1, 8, 0},
        {"riff size past the end", Riff({Fmt(1, 22050, 8), Data(odd)}, 0xFFFFFFFF), odd, 1, 8, 0},
        {"empty data", Riff({Fmt(1, 22050, 8), Data({})}), Bytes{}, 1, 8, 0},
        {"no data", Riff({Fmt(1, 22050, 8)}), std::nullopt, 1, 8, 0},
        {"short format refused", Riff({Fmt(1, 22050, 8, 14), Data(odd)}), std::nullopt, 0, 0, 0},
        {"data running past the end", Riff({Fmt(1, 22050, 8), Chunk{"data", odd, 1000}}), std::nullopt, 1, 8, 0},
        {"earlier chunk running past the end", Riff({Fmt(1, 22050, 8), Chunk{"LIST", odd, 0xFFFFFFF0}, Data(odd)}),
         std::nullopt, 1, 8, 0},
        {"data outside the riff size", Riff({Fmt(1, 22050, 8), Data(odd)}, 4 + 24), std::nullopt, 1, 8, 0},
        {"not riff",
         [&] {
             Bytes b = Simple(1, 22050, 8, odd);
             b[0] = 'X';
             return b;
         }(),
         std::nullopt, 0, 0, 0},
        {"not wave", Riff({Fmt(1, 22050, 8), Data(odd)}, {}, "AVI "), std::nullopt, 0, 0, 0},
        {"too short", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V'}, std::nullopt, 0, 0, 0},
        {"header cut short",
         [] {
             Bytes b = Simple(1, 22050, 8, {});
             // With empty data the image ends in the 8-byte header of the data chunk; 5 of those
             // bytes remain, too few for a header.
             b.erase(b.end() - 3, b.end());
             return b;
         }(),
         std::nullopt, 1, 8, 0},
    };
    for (const Case& c : cases) {
        WaveFormat f;
        auto data = ParseWave(c.image, f);
        EXPECT_EQ(data, c.data) << c.name;
        EXPECT_EQ(f.channels, c.channels) << c.name;
        EXPECT_EQ(f.bitsPerSample, c.bits) << c.name;
        EXPECT_EQ(f.cbSize, c.cbSize) << c.name;
        // Without an accepted format there is no tag worth checking.
        if (c.channels) {
            EXPECT_EQ(f.formatTag, WaveFormat::kPcm) << c.name;
        }
    }
}

TEST(ParseWave, ReadsEveryFormatField)
{
    WaveFormat f;
    // The tag of 3 shows that the field is read and not assumed. Two 16-bit channels make a block
    // of 4 bytes, and 44100 * 4 = 176400 bytes per second.
    ASSERT_TRUE(ParseWave(Riff({Fmt(2, 44100, 16, 18, 3), Data({0, 0, 0, 0})}), f));
    EXPECT_EQ(f.formatTag, 3);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.samplesPerSec, 44100u);
    EXPECT_EQ(f.avgBytesPerSec, 176400u);
    EXPECT_EQ(f.blockAlign, 4);
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_EQ(f.cbSize, 0);
}

TEST(ParseWave, FormatOnlyStopsAtTheFormat)
{
    // Whatever follows the format is never looked at.
    Bytes image = Riff({Info(3), Fmt(2, 11025, 16), Chunk{"data", {1, 2}, 0xFFFFFF00}});
    WaveFormat f;
    // A false result is no failure here: in this mode the data is never returned, so the caller
    // looks at the format fields.
    EXPECT_FALSE(ParseWave(image, f, true));
    EXPECT_EQ(f.samplesPerSec, 11025u);
    EXPECT_EQ(f.channels, 2);

    WaveFormat g;
    // Even a complete data chunk is left out.
    EXPECT_FALSE(ParseWave(Simple(1, 22050, 8, {1, 2}), g, true));
    EXPECT_EQ(g.bitsPerSample, 8);
}

TEST(ReadWaveFormat, ReadsTheFileOrElseTheResource)
{
    platform::testing_support::TempDir dir;
    // The format chunk starts at 12 + 8 + 8000 = 8020.
    Bytes file = Riff({Info(8000), Fmt(2, 44100, 16), Data({0, 0, 0, 0})}); // format beyond 4,096 bytes
    // Here it starts at 3020 and ends at 3044, well within the part that is read.
    Bytes near = Riff({Info(3000), Fmt(2, 44100, 16), Data({0, 0, 0, 0})});
    const std::string far = dir.Write("far.wav", std::string(file.begin(), file.end())).string();
    const std::string close = dir.Write("Close.WAV", std::string(near.begin(), near.end())).string();
    // The module refers to these bytes without copying them, so they have to outlive it.
    static const Bytes resource = Simple(1, 11025, 8, {128});
    ResourceModule module;
    module.Add("WAVE", 7, resource);

    struct Case {
        std::string path;
        int id;
        // A file that exists settles the matter, even if its format lies out of reach: the result
        // is true with zeros, and the resource is not consulted. When neither is found, the
        // outputs keep the -1 they started with.
        bool found;
        int32_t rate, bits, channels;
    } cases[] = {
        {close, 7, true, 44100, 16, 2},
        {(dir.path() / "close.wav").string(), 7, true, 44100, 16, 2}, // letter case ignored
        {far, 7, true, 0, 0, 0},                                      // only the first 4,096 bytes are read
        {(dir.path() / "missing.wav").string(), 7, true, 11025, 8, 1},
        {"", 7, true, 11025, 8, 1},
        {"", 8, false, -1, -1, -1},
    };
    for (const Case& c : cases) {
        int32_t rate = -1, bits = -1, channels = -1;
        EXPECT_EQ(ReadWaveFormat(&module, c.id, c.path, &rate, &bits, &channels), c.found) << c.path;
        EXPECT_EQ(rate, c.rate) << c.path;
        EXPECT_EQ(bits, c.bits) << c.path;
        EXPECT_EQ(channels, c.channels) << c.path;
    }
}

TEST(ResourceModule, FindsByTypeIgnoringCaseAndBySixteenBitId)
{
    static const Bytes a{1}, b{2}, c{3};
    ResourceModule m;
    m.Add("WAVE", 101, a);
    m.Add("CFS", 101, b);
    m.Add("wave", 101 + 0x10000, c); // the same resource: replaced
    ASSERT_TRUE(m.Find("Wave", 101));
    // Comparing addresses shows which entry was found and that Find hands back the caller's own
    // bytes.
    EXPECT_EQ(m.Find("Wave", 101)->data(), c.data());
    EXPECT_EQ(m.Find("CFS", 101)->data(), b.data());
    EXPECT_FALSE(m.Find("WAVE", 102));
    EXPECT_FALSE(m.Find("BITMAP", 101));
    // The program's module is a separate object, so what was added to m does not appear in it.
    EXPECT_FALSE(ResourceModule::Program().Find("WAVE", 101));
}

TEST(BuildWave, WritesTheCommonLayoutAndReadsBack)
{
    WaveFormat format;
    format.formatTag = WaveFormat::kPcm;
    format.channels = 2;
    format.samplesPerSec = 11025;
    format.avgBytesPerSec = 44100;
    format.blockAlign = 4;
    format.bitsPerSample = 16;
    // The 3-byte data needs a pad byte in the image, which must not come back as a fourth byte on
    // reading.
    for (const Bytes& data : {Bytes{}, Bytes{1, 2, 3}, Bytes{9, 8, 7, 6}}) {
        const Bytes image = BuildWave(format, data);
        EXPECT_EQ(image, Simple(2, 11025, 16, data)) << data.size();
        WaveFormat read;
        EXPECT_EQ(ParseWave(image, read), data) << data.size();
        EXPECT_EQ(read.avgBytesPerSec, 44100u);
        EXPECT_EQ(read.blockAlign, 4);
    }
}
