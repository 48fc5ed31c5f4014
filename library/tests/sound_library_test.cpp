/*
 * Looks up sounds by folder, archive and member name, and checks what the library finds, what it
 * keeps and what it refuses. Each test saves small archives into a temporary folder, then asks a
 * SoundLibrary built on the fixture's device. The sounds differ in length, so LengthOf shows which
 * one came back, with -1 for none. The archive and item counts show what the library remembers
 * between calls.
 */
#include "library/sound_library.h"

#include "library/sound_device.h"
#include "library/testing/blob_image.h"
#include "library/testing/wave_image.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace library;

namespace fs = std::filesystem;
using platform::testing_support::TempDir;

namespace {

class SoundLibraryTest : public ::testing::Test {
protected:
    // 8-bit mono at the device rate, `centiseconds` long: the length tells sounds apart.
    static std::vector<uint8_t> Wav(int centiseconds)
    {
        // The rate is 220.5 samples per centisecond, so the code multiplies by 2205 before
        // dividing by 10: 10 centiseconds give 2205 one-byte samples.
        return wave_image::Simple(1, 22050, 8,
                                  std::vector<uint8_t>(static_cast<size_t>(centiseconds) * 2205 / 10, 200));
    }

    // An archive of sounds "<name>" with their lengths in centiseconds.
    static void SaveArchive(const fs::path& file, const std::vector<std::pair<std::string, int>>& sounds)
    {
        BlobImage image;
        for (const auto& [name, centiseconds] : sounds)
            image.Add(name, Wav(centiseconds));
        image.Save(file);
    }

    static int LengthOf(const Sound* s) { return s ? s->Length() : -1; }

    TempDir dir;
    // Has to stay below dir, because members are initialized in the order of their declaration and
    // this one reads dir's path.
    fs::path base = dir.path() / "blobs";
    SoundDevice device{22050, 8, 1, false, false};
};

TEST_F(SoundLibraryTest, FindsMembersIgnoringCaseAndKeepsTheFirstVoices)
{
    SaveArchive(base / "Sounds.blo", {{"Beep.WAV", 10}, {"boop.wav", 20}});
    SoundLibrary lib(&device);

    Sound* beep = lib.Find(base.string(), "sounds", "beep", 2, false);
    ASSERT_EQ(LengthOf(beep), 10);
    // The same pointer comes back, so the sound was not loaded again, and the 5 voices asked for
    // here have no effect.
    EXPECT_EQ(lib.Find(base.string(), "SOUNDS", "BEEP", 5, false), beep);
    EXPECT_EQ(LengthOf(lib.Find(base.string(), "Sounds", "Boop", 1, false)), 20);
    EXPECT_EQ(lib.ArchiveCount(), 1);
    EXPECT_EQ(lib.ItemCount(), 2);
    // Two voices, as the first Find asked: the third play comes back to the first voice.
    std::vector<int> used;
    for (int i = 0; i < 3; ++i)
        used.push_back(beep->Play(0, 0, false, 0));
    EXPECT_EQ(used, (std::vector<int>{0, 1, 0}));
}

TEST_F(SoundLibraryTest, ArchiveNamesThatStandForNoneOpenNothing)
{
    // These archives really exist with a sound inside, so a null result below comes from the name
    // and not from a missing file.
    for (const char* name : {"0", "none", "nosound"})
        SaveArchive(base / (std::string(name) + ".blo"), {{"beep.wav", 10}});
    SoundLibrary lib(&device);
    for (const char* archive : {"", "0", "NONE", "None", "NOSOUND", "nosound", "NoSound"}) {
        SCOPED_TRACE(archive);
        EXPECT_EQ(lib.Find(base.string(), archive, "beep", 1, false), nullptr);
    }
    EXPECT_EQ(lib.ArchiveCount(), 0);
}

TEST_F(SoundLibraryTest, MissingMembersLeaveNoItemAndAreLookedUpAgain)
{
    SaveArchive(base / "sounds.blo", {{"beep.wav", 10}});
    SoundLibrary lib(&device);
    EXPECT_EQ(lib.Find(base.string(), "sounds", "ghost", 1, false), nullptr);
    EXPECT_EQ(lib.Find(base.string(), "absent", "beep", 1, false), nullptr);
    EXPECT_EQ(lib.ItemCount(), 0);
    // The archive without a file is remembered too, while a member that was not found leaves no
    // item behind.
    EXPECT_EQ(lib.ArchiveCount(), 2);
    // Refused names are not sounds either, even where a file would answer.
    SaveBytes(base / "beep.wav", Wav(30));
    // Seen from the folder base/sounds, this name would lead to the file just written, so only a
    // refusal of the name explains the null.
    EXPECT_EQ(lib.Find(base.string(), "sounds", "../beep", 1, false), nullptr);

    SaveBytes(base / "sounds" / "ghost.wav", Wav(40));
    // A loose file in the folder named like the archive also answers. It is found although the
    // same member was missing before, so the earlier miss was not kept.
    EXPECT_EQ(LengthOf(lib.Find(base.string(), "sounds", "GHOST", 1, false)), 40);
    EXPECT_EQ(lib.ItemCount(), 1);
}

TEST_F(SoundLibraryTest, FindByRefReadsTheFirstTwoFields)
{
    SaveArchive(base / "sounds.blo", {{"beep.wav", 10}, {"boop.wav", 20}});
    SoundLibrary lib(&device);
    struct Case {
        const char* ref;
        int length; // -1: none
    };
    const Case cases[] = {
        {"sounds,beep", 10},
        {"  Sounds ,  BOOP  ", 20},
        {"\"sounds\",\"beep\",3,0", 10},
        {"sounds,boop,beep", 20},
        {"NOSOUND,beep", -1},
        {"sounds", -1},
        {",beep", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        // Blanks and quotes around a field are dropped and anything after the second field is
        // ignored: "sounds,boop,beep" finds boop, with length 20.
        EXPECT_EQ(LengthOf(lib.FindByRef(base.string(), c.ref, 1, false)), c.length);
    }
    // Four rows find a sound, but they share two items, and the failed rows add none.
    EXPECT_EQ(lib.ItemCount(), 2);
}

} // namespace
