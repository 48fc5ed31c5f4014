/*
 * Checks how a sound reference is read from a comma-separated line and written back, where the two
 * do not mirror each other.
 */
#include "library/sound_ref.h"

#include <gtest/gtest.h>

using namespace library;

TEST(SoundRef, SpareIsKeptButWrittenAsZero)
{
    struct Case {
        std::string text;
        // Values wrap to 16 bits: 70000 - 65536 = 4464.
        int16_t simultaneous, spare;
        std::string written;
    } cases[] = {
        {"sfx, boom , 2, 7, 9", 2, 7, "sfx,boom,2,0"},
        {"sfx,boom,70000,-1", 4464, -1, "sfx,boom,4464,0"},
        {"sfx", 0, 0, "sfx,,0,0"},
        {"\"a,b\",c,1,0", 1, 0, "a,c,1,0"},
    };
    for (const auto& c : cases) {
        RecordLine line(c.text);
        SoundRef ref;
        ReadSoundRef(ref, line);
        EXPECT_EQ(ref.simultaneous, c.simultaneous) << c.text;
        EXPECT_EQ(ref.spare, c.spare) << c.text;
        EXPECT_EQ(FormatSoundRef(ref), c.written) << c.text;
    }
}

TEST(SoundRef, LongestTextFitsItsField)
{
    SoundRef ref;
    ref.blobName = std::string(30, 'b');
    ref.soundName = std::string(30, 's');
    ref.simultaneous = -32768;
    std::string text = FormatSoundRef(ref);
    // Both 30-letter names are cut to 23 letters, so the size is 23 + 1 + 23 + 1 + 6 + 1 + 1 = 56.
    EXPECT_EQ(text, std::string(23, 'b') + "," + std::string(23, 's') + ",-32768,0");
    EXPECT_EQ(text.size(), 56u);
}
