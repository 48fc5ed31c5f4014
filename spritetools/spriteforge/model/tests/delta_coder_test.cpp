/*
 * Checks the delta coder on byte vectors first and then on real files. Expected deltas are built
 * by hand from Record and Concat: a positive count is followed by a second record holding the
 * offset to copy from, a negative count by that many literal bytes. The DeltaFile tests apply
 * deltas to a 100-byte file in a folder of their own, and look at both its contents and the number
 * of files left there.
 */
#include "platform/testing_core/test_dir.h"
#include "library/testing/huge_file_refusal.h"
#include "spritetools/spriteforge/model/delta_coder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

using namespace spriteforge::model;

namespace spriteforge_test {
namespace {

// Writes n as four bytes, lowest first. The cast to unsigned makes the shifts well defined for
// negative counts: -3 becomes FD FF FF FF.
std::vector<uint8_t> Record(int32_t n, std::vector<uint8_t> tail = {})
{
    std::vector<uint8_t> b;
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i)));
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> b;
    for (const auto& p : parts)
        b.insert(b.end(), p.begin(), p.end());
    return b;
}

// Values wrap after 255, so up to 256 bytes are all distinct and each run of them occurs at just
// one offset.
std::vector<uint8_t> Counting(size_t n, uint8_t start = 0)
{
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<uint8_t>(start + i);
    return b;
}

TEST(DeltaCoder, RandomPairsRoundTrip)
{
    // The fixed seed repeats the same 60 pairs on each run, so a failing round number can be
    // reproduced.
    std::mt19937 rng(7);
    for (int round = 0; round < 60; ++round) {
        std::vector<uint8_t> old(rng() % 5000);
        // Every third round draws from four values only, which makes short sequences recur
        // throughout the old data and gives the encoder many competing matches.
        for (auto& b : old)
            b = static_cast<uint8_t>(rng() % (round % 3 == 0 ? 4 : 256));
        // New: pieces of old, shifted, with random edits and fresh bytes.
        std::vector<uint8_t> now;
        // An empty old vector skips the loop, since rng() % 0 is undefined, and so tests empty
        // against empty.
        while (now.size() < old.size() + 200 && !old.empty()) {
            const size_t at = rng() % old.size(), n = std::min<size_t>(rng() % 700, old.size() - at);
            now.insert(now.end(), old.begin() + static_cast<ptrdiff_t>(at),
                       old.begin() + static_cast<ptrdiff_t>(at + n));
            for (int k = static_cast<int>(rng() % 20); k > 0; --k)
                now.push_back(static_cast<uint8_t>(rng()));
        }
        const std::vector<uint8_t> delta = DeltaCoder::Encode(old, now);
        // Even when little can be copied, the records may add no more than 1024 bytes to the new
        // data.
        EXPECT_LE(delta.size(), now.size() + 1024);
        std::vector<uint8_t> back;
        ASSERT_TRUE(DeltaCoder::ApplyBytes(old, delta, back)) << round;
        EXPECT_EQ(back, now) << round;
    }
}

TEST(DeltaCoder, RecordsForTheTypicalShapes)
{
    const std::vector<uint8_t> distinct = Counting(200);
    // Equal data of distinct windows: one copy of everything at offset 0.
    EXPECT_EQ(DeltaCoder::Encode(distinct, distinct), Concat({Record(200), Record(0)}));
    // New data of 16 bytes or less: one literal.
    EXPECT_EQ(DeltaCoder::Encode(distinct, Counting(16)), Concat({Record(-16, Counting(16))}));
    // Old data too short for an index: everything literal.
    EXPECT_EQ(DeltaCoder::Encode(Counting(16), Counting(40)), Concat({Record(-40, Counting(40))}));
    // A literal between two copies.
    std::vector<uint8_t> now = Counting(40, 10);
    // Old data holds 1, 2, 3 as well, but the expected delta keeps so short a run literal. The 40
    // bytes before it start at old offset 10 and the 30 after it at 100, which are the two offsets
    // expected below.
    now.insert(now.end(), {1, 2, 3});
    const std::vector<uint8_t> tail = Counting(30, 100);
    now.insert(now.end(), tail.begin(), tail.end());
    EXPECT_EQ(DeltaCoder::Encode(distinct, now),
              Concat({Record(40), Record(10), Record(-3, {1, 2, 3}), Record(30), Record(100)}));
    // Empty new data needs no record at all, not even a zero count.
    EXPECT_TRUE(DeltaCoder::Encode(distinct, {}).empty());
}

class DeltaFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name in the folder name keeps the tests of this fixture apart, and remove_all
        // clears what an interrupted run left behind.
        dir_ = std::filesystem::temp_directory_path() /
            ("sf_delta_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        target_ = (dir_ / "data.bin").string();
        Write(target_, old_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    static void Write(const std::string& path, const std::vector<uint8_t>& b)
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    static std::vector<uint8_t> Read(const std::string& path)
    {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // Counts every entry, so a temporary file left beside the target shows up as 2.
    size_t FilesInDir() const
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
    }

    std::filesystem::path dir_;
    std::string target_;
    std::vector<uint8_t> old_ = Counting(100);
};

TEST_F(DeltaFile, RebuildsTheNewVersionInPlace)
{
    // Old bytes 30 to 89 move to 3 to 62 behind three new ones. The file shrinks from 100 bytes to
    // 63, so a leftover old tail would fail the comparison.
    std::vector<uint8_t> now = Counting(60, 30);
    now.insert(now.begin(), {9, 9, 9});
    ASSERT_TRUE(DeltaCoder::Apply(target_, DeltaCoder::Encode(old_, now)));
    EXPECT_EQ(Read(target_), now);
    EXPECT_EQ(FilesInDir(), 1u); // no temporary file left behind
}

TEST_F(DeltaFile, DamagedDeltasAreRefusedWithTheOldFileIntact)
{
    // Offsets are judged against the 100-byte old file: 20 bytes from 90 would end at 110. Two
    // cases begin with a valid literal, so the refusal comes after a good record and the target
    // must still be untouched. INT32_MIN has its own case because its negation does not fit in 32
    // bits.
    const struct {
        const char* what;
        std::vector<uint8_t> delta;
    } cases[] = {
        {"copy past the old end", Record(20, Record(90))},
        {"copy at a negative offset", Record(4, Record(-1))},
        {"copy longer than the old file", Record(200, Record(0))},
        {"copy without its offset", Record(5)},
        {"literal past the delta's end", Record(-10, {1, 2, 3})},
        {"zero count", Concat({Record(-1, {7}), Record(0)})},
        {"most negative count", Record(INT32_MIN, {1})},
        {"count cut short", {0x05, 0x00}},
        {"good record, then garbage", Concat({Record(-1, {7}), {0x01}})},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(DeltaCoder::Apply(target_, c.delta, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(Read(target_), old_) << c.what;
        EXPECT_EQ(FilesInDir(), 1u) << c.what;
    }
}

TEST_F(DeltaFile, MissingTargetIsCreatedFromLiteralsOnly)
{
    // Without a target there are no old bytes to copy, so the copy record fails and must not leave
    // a new file behind, while a literal needs no old data.
    std::filesystem::remove(target_);
    EXPECT_FALSE(DeltaCoder::Apply(target_, Record(4, Record(0))));
    EXPECT_FALSE(std::filesystem::exists(target_));
    EXPECT_TRUE(DeltaCoder::Apply(target_, Record(-2, {5, 6})));
    EXPECT_EQ(Read(target_), (std::vector<uint8_t>{5, 6}));
}

} // namespace
TEST(DeltaCoderFile, AnOldFileLargerThanADeltaReachesIsRefusedUnread)
{
    platform::testing_support::TempDir dir;
    // The callback returns true only when Apply fails with the read error and the huge file still
    // has its full size afterwards.
    EXPECT_TRUE(RefusesHugeFile(dir.path() / "old.cfs", "head", nullptr, [](const std::filesystem::path& path) {
        std::string error;
        return !DeltaCoder::Apply(path.string(), Record(-1, {7}), &error) && error == "The file cannot be read." &&
            std::filesystem::file_size(path) == platform::testing_support::kHugeFileBytes;
    }));
}

} // namespace spriteforge_test
