/*
 * Checks the run-length form of tile bytes, a sequence of (count, value) pairs with counts up to
 * 255. Fixed tables pin the exact pairs and the decoder's behaviour when stream and output differ
 * in length; a random round trip then checks longer inputs and that the encoder splits runs no
 * more than it must.
 */
#include "editor/model/tile_stream.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace editor::model;

namespace {

std::vector<uint8_t> Repeat(size_t n, uint8_t value)
{
    return std::vector<uint8_t>(n, value);
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(TileStreamTest, EncodesRunsOfAtMost255)
{
    const struct {
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> stream;
    } cases[] = {
        {{}, {}},
        {{5, 0, 0, 0}, {1, 5, 3, 0}},
        {Repeat(300, 7), {255, 7, 45, 7}},
        {Repeat(255, 1), {255, 1}},
        {Repeat(256, 1), {255, 1, 1, 1}},
        {Repeat(510, 2), {255, 2, 255, 2}},
        {{1, 2, 1, 2}, {1, 1, 1, 2, 1, 1, 1, 2}},
        {Join({Repeat(3, 9), Repeat(2, 0), Repeat(1, 9)}), {3, 9, 2, 0, 1, 9}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeTileStream(c.bytes), c.stream);
        // The 0xEE filler occurs in none of the inputs, so a byte the decoder fails to write shows
        // up in the comparison.
        std::vector<uint8_t> back(c.bytes.size(), 0xEE);
        EXPECT_EQ(DecodeTileStream(c.stream, back), c.bytes.size());
        EXPECT_EQ(back, c.bytes);
    }
}

TEST(TileStreamTest, DecodingStopsAtEitherEnd)
{
    const struct {
        std::vector<uint8_t> stream;
        size_t outSize;
        size_t written;
        std::vector<uint8_t> out;
    } cases[] = {
        // A short stream leaves the rest as it was.
        {{2, 4}, 5, 2, {4, 4, 0xEE, 0xEE, 0xEE}},
        // A long one is cut at the end of the output.
        {{200, 4, 9, 1}, 3, 3, {4, 4, 4}},
        // A lone last byte is no pair; a zero count writes nothing.
        {{1, 3, 0, 8, 2, 6, 9}, 4, 3, {3, 6, 6, 0xEE}},
        {{}, 2, 0, {0xEE, 0xEE}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> out(c.outSize, 0xEE);
        EXPECT_EQ(DecodeTileStream(c.stream, out), c.written);
        EXPECT_EQ(out, c.out);
    }
}

TEST(TileStreamTest, RandomRunsComeBackAndUseNoMorePairsThanNeeded)
{
    // The fixed seed gives the same runs each time, so a failure can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 50; ++round) {
        std::vector<uint8_t> bytes;
        size_t runs = 0;
        while (bytes.size() < 4000) {
            const uint8_t value = static_cast<uint8_t>(random() % 3);
            const size_t n = 1 + random() % 700;
            // Only a value that differs from the last byte is appended; an equal one would merge
            // with the run before it and make the count too high. A run of n bytes needs n / 255
            // pairs, rounded up: 700 gives (700 + 254) / 255 = 3, for 255 + 255 + 190.
            if (bytes.empty() || bytes.back() != value)
                runs += (n + 254) / 255;
            else
                continue;
            bytes.insert(bytes.end(), n, value);
        }
        const std::vector<uint8_t> stream = EncodeTileStream(bytes);
        EXPECT_EQ(stream.size(), 2 * runs);
        std::vector<uint8_t> back(bytes.size());
        DecodeTileStream(stream, back);
        EXPECT_EQ(back, bytes);
    }
}

} // namespace
