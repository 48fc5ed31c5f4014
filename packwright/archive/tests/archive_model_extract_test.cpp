/*
 * Checks how one member of a filled ArchiveModel is extracted into a folder on disk. Each test
 * fills a model in memory, scripts the answers to overwrite questions in ScriptedPrompts and calls
 * ExtractMember with an id built from a name and a size. It then compares the result code, the
 * prompts shown and the files left behind. Answers have to be set before the extraction that asks
 * for them.
 */
#include "packwright/archive/tests/doc_fixture.h"

using namespace packwright::archive;

namespace packwright::archive {

using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace fs = std::filesystem;

namespace {

// Every file below `folder`, as "relative path" entries ended by '|'.
std::string Tree(const fs::path& folder)
{
    // Folders become entries too: a tree holding just an empty folder "out" gives "out|", and an
    // empty tree gives "".
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(e.path(), folder).string());
    // Directory iteration has no fixed order, so without the sort the result could not be compared
    // with a literal.
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& n : names)
        out += n + "|";
    return out;
}

} // namespace

TEST(ArchiveModelExtract, WritesTheMemberUnderItsOwnName)
{
    TempDir dir;
    fs::create_directory(dir.path() / "out");
    ArchiveModel doc;
    // Two members share a name and differ in size, 12 and 5 bytes, so the size in the id decides
    // which is meant. The explicit length 12 keeps the bytes after the embedded zero, where a
    // plain C string would stop.
    Fill(doc, {{"a.cfs", std::string("sprite\0bytes", 12)}, {"a.cfs", "other"}, {"b.wav", ""}});
    ScriptedPrompts prompts;
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "a.cfs", 5), dir.path() / "out", prompts), ExtractResult::kWritten);
    EXPECT_EQ(ReadAll(dir.path() / "out" / "a.cfs"), "other");
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "b.wav", 0), dir.path() / "out", prompts), ExtractResult::kWritten);
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "out" / "b.wav"));
    // "other" already sits under this name, so the third extraction is the first to ask; the
    // single entry in overwrites confirms it.
    prompts.answers = {true};
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "a.cfs", 12), dir.path() / "out", prompts), ExtractResult::kWritten);
    EXPECT_EQ(ReadAll(dir.path() / "out" / "a.cfs"), std::string("sprite\0bytes", 12));
    EXPECT_EQ(prompts.overwrites, std::vector<fs::path>{dir.path() / "out" / "a.cfs"});

    // No member of that exact name and size: nothing is written.
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "A.CFS", 5), dir.path() / "out", prompts), ExtractResult::kNotFound);
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "b.wav", 1), dir.path() / "out", prompts), ExtractResult::kNotFound);
    EXPECT_EQ(Tree(dir.path() / "out"), "a.cfs|b.wav|");
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST(ArchiveModelExtract, CancelLeavesTheExistingFile)
{
    TempDir dir;
    const auto existing = dir.Write("out/a.cfs", "mine");
    ArchiveModel doc;
    Fill(doc, {{"a.cfs", "theirs"}});
    ScriptedPrompts prompts;
    prompts.answers = {false};
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "a.cfs", 6), dir.path() / "out", prompts), ExtractResult::kCancelled);
    EXPECT_EQ(ReadAll(existing), "mine");
    EXPECT_EQ(prompts.overwrites, std::vector<fs::path>{existing});
}

TEST(ArchiveModelExtract, LinksAreReplacedNeverFollowed)
{
    TempDir dir;
    const auto outside = dir.Write("outside.cfs", "outside");
    fs::create_directory(dir.path() / "out");
    fs::create_symlink(outside, dir.path() / "out" / "a.cfs");
    fs::create_symlink(dir.path() / "nowhere.cfs", dir.path() / "out" / "b.cfs");
    ArchiveModel doc;
    Fill(doc, {{"a.cfs", "AAA"}, {"b.cfs", "BBB"}});
    ScriptedPrompts prompts;
    prompts.answers = {true, true};
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "a.cfs", 3), dir.path() / "out", prompts), ExtractResult::kWritten);
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "b.cfs", 3), dir.path() / "out", prompts), ExtractResult::kWritten);
    EXPECT_EQ(prompts.overwrites.size(), 2u); // a dangling link is asked about too
    // Writing through the link would have changed this file, and for b.cfs would have created
    // nowhere.cfs.
    EXPECT_EQ(ReadAll(outside), "outside");
    EXPECT_FALSE(fs::exists(dir.path() / "nowhere.cfs"));
    EXPECT_EQ(ReadAll(dir.path() / "out" / "a.cfs"), "AAA");
    EXPECT_FALSE(fs::is_symlink(dir.path() / "out" / "b.cfs"));
}

TEST(ArchiveModelExtract, NamesFromTheArchiveNeverLeaveTheFolder)
{
    // "a..b" would stay inside the folder yet is refused as well: the rule looks for ".." anywhere
    // in the name, not at where the path would lead.
    const std::string names[] = {"../evil.cfs", "..\\evil.cfs", "sub/evil.cfs", "/tmp/evil.cfs", "..", "", "a..b"};
    TempDir dir;
    fs::create_directory(dir.path() / "out");
    for (const std::string& name : names) {
        ArchiveModel doc;
        Fill(doc, {{name, "evil"}});
        // The model keeps the name unaltered, so the refusal below is the work of ExtractMember.
        ASSERT_EQ(doc.Members()[0].name, name);
        ScriptedPrompts prompts;
        EXPECT_EQ(doc.ExtractMember(IdOf(doc, name, 4), dir.path() / "out", prompts), ExtractResult::kRefused) << name;
        EXPECT_EQ(prompts.messages,
                  std::vector<std::string>{name +
                                           " cannot be extracted: its name is empty or holds a slash, a "
                                           "backslash or \"..\"."})
            << name;
    }
    // The listing starts one level above the target, so a file written through "../evil.cfs" would
    // show up as "evil.cfs|out|".
    EXPECT_EQ(Tree(dir.path()), "out|");
}

TEST(ArchiveModelExtract, WriteFailureIsReported)
{
    TempDir dir;
    fs::create_directories(dir.path() / "out" / "a.cfs"); // a folder where the file would go
    ArchiveModel doc;
    Fill(doc, {{"a.cfs", "data"}, {"b.cfs", "data"}});
    ScriptedPrompts prompts;
    prompts.answers = {true};
    // Agreeing to overwrite does not allow a folder to be replaced; the extraction fails and the
    // folder stays.
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "a.cfs", 4), dir.path() / "out", prompts), ExtractResult::kFailed);
    // The target folder has to exist beforehand, since ExtractMember does not create it.
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "b.cfs", 4), dir.path() / "missing", prompts), ExtractResult::kFailed);
    EXPECT_EQ(prompts.errors.size(), 2u);
    EXPECT_TRUE(fs::is_directory(dir.path() / "out" / "a.cfs"));
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

} // namespace packwright::archive
