/*
 * Checks that ReportMessage formats its arguments, hands the text to the installed sink and
 * returns the sink's answer, and that ReportStream passes text on line by line. One sink serves
 * all callers, so a test that installs one takes it out again before the local it captures goes
 * out of scope. SetMessageSink returns the sink it replaces, which lets a test put the earlier one
 * back.
 */
#include "library/message_sink.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace library;

namespace {

TEST(ReportMessage, WithoutASinkAnswersZero)
{
    SetMessageSink(nullptr);
    EXPECT_EQ(ReportMessage("nobody hears %d", 1), 0);
}

TEST(ReportMessage, SinkGetsTheTextAndGivesTheAnswer)
{
    std::vector<std::string> seen;
    SetMessageSink([&seen](const char* text) {
        seen.push_back(text);
        return 42;
    });
    EXPECT_EQ(ReportMessage("object %d at (%d, %d) %s %.2f", 7, -3, 12, "bad", 1.5), 42);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "object 7 at (-3, 12) bad 1.50");
    EXPECT_TRUE(static_cast<bool>(SetMessageSink(nullptr)));
    EXPECT_EQ(ReportMessage("gone"), 0);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(ReportMessage, TextIsCutTo511Characters)
{
    std::string seen;
    SetMessageSink([&seen](const char* text) {
        seen = text;
        return 1;
    });
    // 510 and 511 characters arrive whole; 512 and 2000 both arrive as 511.
    for (size_t length : {510, 511, 512, 2000}) {
        std::string long_text(length, 'x');
        ReportMessage("%s", long_text.c_str());
        EXPECT_EQ(seen.size(), std::min<size_t>(length, 511)) << length;
    }
    SetMessageSink(nullptr);
}

} // namespace

TEST(MessageSink, ReportStreamHandsOverWholeLines)
{
    std::vector<std::string> got;
    MessageSink previous = SetMessageSink([&](const char* text) {
        got.emplace_back(text);
        return 0;
    });
    ReportStream() << "first " << 1 << "\n"
                   << "second";
    // "second" has no line end yet, so it is held until the next statement completes the line.
    EXPECT_EQ(got, std::vector<std::string>{"first 1"});
    ReportStream() << " line\n";
    EXPECT_EQ(got, (std::vector<std::string>{"first 1", "second line"}));
    SetMessageSink(previous);
}
