/*
 * Checks ResizeBuffer, where one call allocates, grows, shrinks or frees depending on the block
 * and size it is given, and the message box hook through which it reports a size it cannot hold.
 * The pointer a call returns replaces the one passed in, and a size that rounds to 0 ends the
 * block's life. The hook is process-wide state, so the test that installs one in this process also
 * removes it.
 */
#include "library/message_box.h"
#include "library/resize_buffer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace library;

namespace {

TEST(ResizeBuffer, RoundsToTheUnitAndKeepsTheBlockWhileTheRoundedSizeHolds)
{
    // 10 rounds up to 16 in units of 8, and the requests for 16 and 9 round to 16 too, so the same
    // pointer comes back. The last call frees the block.
    void* b = ResizeBuffer(nullptr, 10, 8);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(BufferSize(b), 16);
    EXPECT_EQ(ResizeBuffer(b, 16, 8), b);
    EXPECT_EQ(ResizeBuffer(b, 9, 8), b);
    EXPECT_EQ(ResizeBuffer(b, 0, 8), nullptr);
}

TEST(ResizeBuffer, SizeWordForSizesAndUnits)
{
    // A unit below 1 leaves the size as it is (3 with unit 0 stays 3), while 4097 in units of 4096
    // takes two units, 8192.
    struct Case {
        int32_t size;
        int32_t unit;
        int32_t stored;
    } cases[] = {
        {1, 1, 1},   {7, 1, 7},   {1, 4096, 4096}, {4096, 4096, 4096}, {4097, 4096, 8192},
        {10, 8, 16}, {16, 8, 16}, {17, 8, 24},     {3, 0, 3},          {5, -2, 5},
    };
    for (const Case& c : cases) {
        void* b = ResizeBuffer(nullptr, c.size, c.unit);
        ASSERT_NE(b, nullptr) << c.size << "/" << c.unit;
        EXPECT_EQ(BufferSize(b), c.stored) << c.size << "/" << c.unit;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % alignof(std::max_align_t), 0u);
        // Writes the whole rounded size, not just the requested one, since callers may use all
        // that BufferSize reports.
        std::memset(b, 0xAB, static_cast<size_t>(c.stored));
        ResizeBuffer(b, 0, 1);
    }
}

TEST(ResizeBuffer, ZeroOrSmallNegativeSizeFreesAndGivesNull)
{
    EXPECT_EQ(ResizeBuffer(nullptr, 0, 8), nullptr);
    void* b = ResizeBuffer(nullptr, 100, 1);
    EXPECT_EQ(ResizeBuffer(b, -3, 8), nullptr); // rounds to 0
}

TEST(ResizeBuffer, GrowingAndShrinkingKeepTheContents)
{
    char* b = static_cast<char*>(ResizeBuffer(nullptr, 100, 1));
    for (int i = 0; i < 100; ++i)
        b[i] = static_cast<char>(i);
    b = static_cast<char*>(ResizeBuffer(b, 100000, 4096));
    EXPECT_EQ(BufferSize(b), 102400);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(b[i], static_cast<char>(i));
    b = static_cast<char*>(ResizeBuffer(b, 50, 1));
    EXPECT_EQ(BufferSize(b), 50);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(b[i], static_cast<char>(i));
    ResizeBuffer(b, 0, 1);
}

TEST(ResizeBufferDeathTest, SizeThatCannotBeHeldEndsTheProcessWithTheMessage)
{
    struct Case {
        int32_t size;
        int32_t unit;
    } cases[] = {{-100, 8}, {INT32_MAX, 4096}, {INT32_MAX - 2, 8}, {INT32_MIN, 4096}, {INT32_MIN, 1}};
    // INT32_MAX - 2 would round up to 2147483648, one more than int32_t holds; -100 is still
    // negative after rounding.
    for (const Case& c : cases) {
        EXPECT_EXIT(ResizeBuffer(nullptr, c.size, c.unit), ::testing::ExitedWithCode(1),
                    "Error: Out of memory \\(Resize\\)")
            << c.size;
    }
}

void ShoutingHook(const char* text, const char* caption, MessageIcon icon)
{
    std::fprintf(stderr, "[%s|%s|%d]\n", caption, text, static_cast<int>(icon));
}

TEST(ResizeBufferDeathTest, MessageGoesThroughTheInstalledHook)
{
    // The statement runs in a child process, so the hook set there does not reach the
    // MessageBoxHook test, which expects none.
    EXPECT_EXIT(
        {
            SetMessageBoxHook(ShoutingHook);
            ResizeBuffer(nullptr, -100, 8);
        },
        ::testing::ExitedWithCode(1),
        "\\[Error\\|Out of memory \\(Resize\\)\\|" + std::to_string(static_cast<int>(MessageIcon::Warning)) + "\\]");
}

std::string g_seen;
void RecordingHook(const char* text, const char* caption, MessageIcon)
{
    g_seen = std::string(caption) + "/" + text;
}

TEST(MessageBoxHook, InstallingAndRemovingAHook)
{
    EXPECT_EQ(SetMessageBoxHook(RecordingHook), nullptr);
    ShowMessageBox("text", "Caption", MessageIcon::Information);
    EXPECT_EQ(g_seen, "Caption/text");
    EXPECT_EQ(SetMessageBoxHook(nullptr), RecordingHook);
    g_seen.clear();
    ::testing::internal::CaptureStderr();
    ShowMessageBox("fallback", "Error", MessageIcon::Error);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: fallback\n");
    EXPECT_EQ(g_seen, "");
}

} // namespace
