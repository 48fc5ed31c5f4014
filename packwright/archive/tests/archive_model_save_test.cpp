/*
 * Checks how an archive model is written out: the exact bytes, the member offsets, the document's
 * state after a save, and what a refused target leaves behind. The tests build a model by adding
 * members or reading an archive, save it to a temporary folder or to memory, and compare the
 * result with a stored golden archive or with one laid out by BuildArchive. Prompts are scripted,
 * so an unexpected question fails the test instead of waiting for an answer.
 */
#include "packwright/archive/tests/doc_fixture.h"

using namespace packwright::archive;

namespace packwright::archive {

using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

const std::filesystem::path kData = KES_TEST_DATA;

// Members of every shape: empty, binary with NULs, high bytes in the name, the longest name,
// names that differ only in case, added out of order.
void AddGoldenMembers(ArchiveModel& doc, ScriptedPrompts& prompts)
{
    std::string binary;
    // 7 shares no factor with 256, so the first 256 bytes take each byte value once; at i = 256
    // the product 1792 wraps to 0 and the run starts again.
    for (int i = 0; i < 300; ++i)
        binary.push_back(static_cast<char>(i * 7));
    // The RIFF text is given its length of 16, because a plain literal would end at its first NUL
    // and leave 5 bytes.
    const std::vector<std::pair<std::string, std::string>> members = {
        {"walker.cfs", binary},
        {"boom.wav", std::string("RIFF\x10\0\0\0WAVEfmt ", 16)},
        {"empty.txt", ""},
        {"Crate.cfs", std::string(64, '\xAB')},
        {"readme", "plain text, with a comma"},
        {"a name of thirty-one letters.xy", "longest"},
        {"caf\xE9.wav", "high"},
    };
    for (const auto& [name, data] : members)
        ASSERT_TRUE(doc.AddMember(name, Data(data), prompts).added) << name;
}

} // namespace

TEST(ArchiveModelSave, GoldenArchiveRoundTripsByteForByte)
{
    const std::string golden = ReadAll(kData / "members_v2.blo");
    ASSERT_FALSE(golden.empty());
    TempDir dir;
    ScriptedPrompts prompts;

    ArchiveModel built;
    AddGoldenMembers(built, prompts);
    ASSERT_TRUE(built.OnSaveDocument(dir.path() / "built.blo", prompts));
    EXPECT_EQ(ReadAll(dir.path() / "built.blo"), golden);

    // The other direction: a model filled by reading must dump like the one built by hand and
    // write the same bytes again.
    ArchiveModel read;
    ASSERT_TRUE(read.OnOpenDocument(kData / "members_v2.blo", prompts));
    EXPECT_EQ(read.Version(), 2);
    EXPECT_EQ(Dump(read), Dump(built));
    ASSERT_TRUE(read.OnSaveDocument(dir.path() / "again.blo", prompts));
    EXPECT_EQ(ReadAll(dir.path() / "again.blo"), golden);
    EXPECT_TRUE(prompts.Quiet());
}

TEST(ArchiveModelSave, LayoutIsHeaderDirectoryThenDataInListOrder)
{
    ArchiveModel doc;
    ScriptedPrompts prompts;
    // Added as z, m, a but expected as a, m, z, so the order of adding must not show in the bytes.
    doc.AddMember("z.cfs", Data("zz"), prompts);
    doc.AddMember("m.wav", Data(""), prompts);
    doc.AddMember("a.cfs", Data("aaa"), prompts);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(doc.ArchiveBytes(bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              BuildArchive(2, {{"a.cfs", "aaa"}, {"m.wav", ""}, {"z.cfs", "zz"}}));
    // The offsets follow what was written.
    EXPECT_EQ(doc.Members()[0].offset, 8 + 3 * 40);
    // The header takes 8 bytes and three directory entries 40 each, so data starts at 128. The 3
    // bytes of a.cfs put m.wav at 131, and z.cfs shares that offset because m.wav is empty.
    EXPECT_EQ(doc.Members()[1].offset, 8 + 3 * 40 + 3);
    EXPECT_EQ(doc.Members()[2].offset, 8 + 3 * 40 + 3);
}

TEST(ArchiveModelSave, EmptyArchiveIsEightBytes)
{
    TempDir dir;
    ScriptedPrompts prompts;
    ArchiveModel fresh;
    ASSERT_TRUE(fresh.OnSaveDocument(dir.path() / "new.blo", prompts));
    EXPECT_EQ(ReadAll(dir.path() / "new.blo"), BuildArchive(2, {}));
    EXPECT_EQ(ReadAll(dir.path() / "new.blo").size(), 8u);

    // Removing every member leaves the same.
    ArchiveModel doc;
    Fill(doc, {{"a.cfs", "1"}, {"b.cfs", "22"}});
    // IdOf matches name and size together, so the 1 and 2 are the data lengths given to Fill.
    ASSERT_TRUE(doc.RemoveMember(IdOf(doc, "a.cfs", 1)));
    ASSERT_TRUE(doc.RemoveMember(IdOf(doc, "b.cfs", 2)));
    EXPECT_EQ(doc.Count(), 0);
    ASSERT_TRUE(doc.OnSaveDocument(dir.path() / "emptied.blo", prompts));
    EXPECT_EQ(ReadAll(dir.path() / "emptied.blo"), BuildArchive(2, {}));
}

TEST(ArchiveModelSave, SaveBindsTheDocumentAndClearsModified)
{
    TempDir dir;
    ScriptedPrompts prompts;
    ArchiveModel doc;
    doc.AddMember("a.cfs", Data("1"), prompts);
    ASSERT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.OnSaveDocument(dir.path() / "a.blo", prompts));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.PathName(), dir.path() / "a.blo");
    EXPECT_TRUE(prompts.Quiet());
}

TEST(ArchiveModelSave, FailedSaveKeepsTheDocumentAndReportsIt)
{
    TempDir dir;
    const auto file = dir.Write("kept.blo", BuildArchive(2, {{"old", "old"}}));
    const std::filesystem::path targets[] = {
        dir.path(),                       // a folder
        file / "inside.blo",              // under a file
        dir.path() / "missing" / "x.blo", // in a folder that does not exist
    };
    for (const auto& target : targets) {
        // A fresh document for each target, so one failure cannot colour the next.
        ArchiveModel doc;
        ScriptedPrompts prompts;
        ASSERT_TRUE(doc.OnOpenDocument(file, prompts));
        doc.AddMember("new", Data("new"), prompts);
        EXPECT_FALSE(doc.OnSaveDocument(target, prompts)) << target;
        EXPECT_EQ(prompts.errors.size(), 1u) << target;
        EXPECT_TRUE(doc.IsModified()) << target;
        EXPECT_EQ(doc.PathName(), file) << target;
        EXPECT_EQ(Dump(doc), "new=new|old=old|") << target;
    }
    EXPECT_EQ(ReadAll(file), BuildArchive(2, {{"old", "old"}}));
    // The one entry is kept.blo: a failed save must leave no partial or temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

} // namespace packwright::archive
