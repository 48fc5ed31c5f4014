/*
 * Exercises the editing of an archive in memory: finding, inserting, adding, removing and renaming
 * members, and converting file names on the way in and out. A typical test fills a document, edits
 * it and compares the whole list, written as "name=data|" in list order, so a misplaced or stray
 * member shows as well as a missing one. Members are picked by name and size, but the model is
 * then handed their ids. Answers to questions are scripted before the call, and the same prompts
 * object afterwards tells what was shown and asked.
 */
#include "packwright/archive/tests/doc_fixture.h"

#include "packwright/archive/erase_named.h"
#include "packwright/archive/packwright_texts.h"

#include <algorithm>
#include <cstdio>

using namespace packwright::archive;

namespace packwright::archive {

using platform::testing_support::TempDir;

namespace {

// Spelled out here and not taken from packwright_texts.h, so a change of wording in the model's
// messages makes these tests fail.
const std::string kTooLong = "File names must be 31 characters or shorter.";
const std::string kUnsafe =
    "File names must not be empty or hold a comma, a double quote, a slash, a backslash or \"..\".";
const std::string kExtensionQuestion =
    "If you change a file name extension the file may become unusable.\nAre you sure you want to do this?";

} // namespace

TEST(ArchiveModelEdit, FindsByNameIgnoringAsciiCase)
{
    ArchiveModel doc;
    // A hex escape takes in every hex digit that follows it, so \xC9 may be followed by t or a dot
    // here but not by a letter from a to f.
    Fill(doc, {{"Sprite.cfs", "12345"}, {"sprite.cfs", "1"}, {"\xC9t\xC9.wav", "22"}});
    int32_t size = -1;
    EXPECT_TRUE(doc.FindMemberNoCase("SPRITE.CFS", &size));
    EXPECT_EQ(size, 5); // the first in list order
    EXPECT_TRUE(doc.FindMemberNoCase("\xC9T\xC9.WAV", &size));
    EXPECT_EQ(size, 2);
    // Only ASCII letters fold: a byte above 127 is compared as it is.
    EXPECT_FALSE(doc.FindMemberNoCase("\xE9t\xE9.wav", &size));
    // The signs are the neighbours of the two letter ranges: @ and [ enclose A to Z, ` and {
    // enclose a to z. A range one too wide would turn @ into ` or [ into {.
    EXPECT_EQ(ArchiveModel::LowerCase("AbZ@[`{\xC9"), "abz@[`{\xC9");
}

// Members of the same name and size stay apart; an id is never handed out again, not even after
// the archive is read anew, so a stale one finds nothing.
TEST(ArchiveModelEdit, IdsNameOneMemberEach)
{
    ArchiveModel doc;
    Fill(doc, {{"x.cfs", "11"}, {"x.cfs", "22"}});
    const MemberId first = doc.Members()[0].id;
    const MemberId second = doc.Members()[1].id;
    EXPECT_NE(first, kNoMember);
    EXPECT_NE(first, second);
    EXPECT_EQ(doc.FindMember(second), &doc.Members()[1]);
    EXPECT_EQ(doc.FindMember(kNoMember), nullptr);

    ScriptedPrompts prompts;
    ASSERT_EQ(doc.RenameMember(second, "y.cfs", prompts), RenameResult::kRenamed);
    EXPECT_EQ(Dump(doc), "x.cfs=11|y.cfs=22|");
    // Goes to the front of the list and moves the others along by one; an id must still find its
    // member where an index would now name a different one.
    doc.InsertMember({"a.cfs", 0, Data("3")}, true);
    EXPECT_EQ(doc.FindMember(first)->name, "x.cfs");
    ASSERT_TRUE(doc.RemoveMember(first));
    EXPECT_FALSE(doc.RemoveMember(first));
    EXPECT_EQ(Dump(doc), "a.cfs=3|y.cfs=22|");

    // A replaced member names the id it had; its successor has a new one.
    AddResult added = doc.AddMember("Y.cfs", Data("4"), prompts);
    // Y.cfs equals y.cfs ignoring case, so the add replaces the member that was renamed above and
    // has kept its id through the rename.
    EXPECT_EQ(added.replacedId, second);
    EXPECT_EQ(doc.FindMember(second), nullptr);
    EXPECT_NE(added.member->id, second);

    std::vector<MemberId> before;
    for (const ArchiveMember& m : doc.Members())
        before.push_back(m.id);
    // The same names and data as before, so ids made from a member's contents or place would
    // repeat here.
    Fill(doc, {{"a.cfs", "3"}, {"Y.cfs", "4"}});
    for (const ArchiveMember& m : doc.Members())
        for (MemberId old : before)
            EXPECT_NE(m.id, old) << m.name;
    EXPECT_TRUE(prompts.Quiet());
}

TEST(ArchiveModelEdit, InsertGoesAfterEqualNamesAndCutsTheName)
{
    ArchiveModel doc;
    Fill(doc, {{"b", "1"}, {"d", "2"}});
    doc.InsertMember({"b", 0, Data("3")}, false);
    EXPECT_FALSE(doc.IsModified());
    doc.InsertMember({"c", 0, Data("4")}, true);
    EXPECT_TRUE(doc.IsModified());
    doc.InsertMember({std::string(40, 'e'), 0, Data("5")}, false);
    // The length has to be given, since a string built from the literal alone would end at the NUL
    // and leave nothing to cut. The member becomes "a" and sorts first.
    doc.InsertMember({std::string("a\0hidden", 8), 0, Data("6")}, false);
    EXPECT_EQ(Dump(doc), "a=6|b=1|b=3|c=4|d=2|" + std::string(31, 'e') + "=5|");
    EXPECT_EQ(doc.Count(), 6);
}

TEST(ArchiveModelEdit, RemoveTakesTheFirstExactNameAndSize)
{
    ArchiveModel doc;
    Fill(doc, {{"x.cfs", "11"}, {"x.cfs", "22"}, {"x.cfs", "333"}, {"X.cfs", "44"}});
    EXPECT_FALSE(doc.RemoveMember(IdOf(doc, "x.cfs", 4)));
    // The case must match here, unlike in FindMemberNoCase: the list has X.cfs with two bytes but
    // no X.CFS.
    EXPECT_FALSE(doc.RemoveMember(IdOf(doc, "X.CFS", 2)));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.RemoveMember(IdOf(doc, "x.cfs", 2)));
    EXPECT_TRUE(doc.IsModified());
    // Of the two x.cfs members with two bytes the earlier, "11", has gone. X.cfs leads because X
    // (88) sorts before x (120).
    EXPECT_EQ(Dump(doc), "X.cfs=44|x.cfs=22|x.cfs=333|");
    EXPECT_EQ(doc.Count(), 3);
}

// Many members go in one pass over the archive: removing 100,000 of them, as a whole archive
// selected, leaves the right ones in their order.
TEST(ArchiveModelEdit, RemovingManyMembersIsOnePass)
{
    constexpr int kCount = 100000;
    std::vector<FixtureMember> members;
    for (int i = 0; i < kCount; ++i) {
        char name[16];
        // Padding to six digits keeps name order equal to number order, so the member at index i
        // is number i and the split by index below is a split by number.
        std::snprintf(name, sizeof name, "m%06d.cfs", i);
        members.push_back({name, "x"});
    }
    ArchiveModel doc;
    ScriptedPrompts prompts;
    ASSERT_TRUE(doc.ReadArchive(AsBytes(BuildArchive(2, members)), prompts));
    std::vector<MemberId> odd, rest;
    for (size_t i = 0; i < doc.Members().size(); ++i)
        (i % 2 ? odd : rest).push_back(doc.Members()[i].id);
    rest.erase(rest.begin());    // m000000.cfs stays
    // The second call therefore names 50,000 ids again, 49,999 present and one already removed,
    // and must answer 49,999.
    rest.push_back(odd.front()); // gone by then: not counted

    EXPECT_EQ(doc.RemoveMembers(odd), size_t{kCount / 2});
    EXPECT_EQ(doc.RemoveMembers(rest), size_t{kCount / 2 - 1});
    EXPECT_EQ(Dump(doc), "m000000.cfs=x|");
    EXPECT_TRUE(doc.IsModified());

    // Nothing named: nothing changes.
    ArchiveModel untouched;
    ASSERT_TRUE(untouched.ReadArchive(AsBytes(BuildArchive(2, {{"a.cfs", "a"}})), prompts));
    // One id that belongs to no member and one far beyond those given out so far: a call that
    // matches nothing must leave the modified flag alone too.
    EXPECT_EQ(untouched.RemoveMembers(std::vector<MemberId>{kNoMember, 99999999}), 0u);
    EXPECT_FALSE(untouched.IsModified());
    EXPECT_TRUE(prompts.Quiet());
}

// The removal's work counted in steps: each member looked at once and each kept one moved at most
// once, where a pass per named member would look at members some billions of times.
TEST(ArchiveModelEdit, RemovingNamedMembersLooksAtEachOnce)
{
    // Counts its own moves through a counter shared by all items. Declaring the move operations
    // takes the copy operations away, so an EraseNamed that copied items would not compile.
    struct Counted {
        int id = 0;
        size_t* moves = nullptr;
        Counted(int i, size_t* m) : id(i), moves(m) {}
        Counted(Counted&& o) noexcept : id(o.id), moves(o.moves) { ++*moves; }
        Counted& operator=(Counted&& o) noexcept
        {
            id = o.id;
            moves = o.moves;
            ++*moves;
            return *this;
        }
    };
    constexpr int kCount = 100000;
    size_t moves = 0, looks = 0;
    std::vector<Counted> items;
    // Without the reserve the vector would move its items each time it grew.
    items.reserve(kCount);
    std::vector<int> odd;
    for (int i = 0; i < kCount; ++i) {
        items.emplace_back(i, &moves);
        if (i % 2)
            odd.push_back(i);
    }
    // Starts the count afresh, so that what follows measures EraseNamed and not the filling of the
    // vector.
    moves = 0;
    // The ids go in as a span because the template deduces Id from that argument, and deduction
    // does not convert a vector to a span.
    const size_t removed = EraseNamed(items, std::span<const int>(odd), [&](const Counted& c) {
        ++looks;
        return c.id;
    });
    EXPECT_EQ(removed, size_t{kCount / 2});
    EXPECT_EQ(looks, size_t{kCount});
    // Half the items are kept, and item 0 has no gap before it to move into, so 49,999 moves are
    // enough. The bound allows one move for each kept item.
    EXPECT_LE(moves, size_t{kCount / 2});
    ASSERT_EQ(items.size(), size_t{kCount / 2});
    EXPECT_TRUE(std::ranges::all_of(items, [](const Counted& c) { return c.id % 2 == 0; }));
    EXPECT_EQ(items.back().id, kCount - 2);
}

// A file's name goes through the naming the program gives: into the archive's encoding when
// added (refused, with the name as that encoding holds it, when it cannot), and back to a file
// name when extracted.
TEST(ArchiveModelEdit, FileNamesGoThroughTheNaming)
{
    TempDir dir;
    ArchiveModel doc;
    // Stands for the program's conversions: "ue" is stored as one byte, "X" cannot be.
    doc.SetFileNaming({
        [](const std::filesystem::path& file, std::string& member) {
            member = file.string();
            // Each replacement removes one "ue" and puts none back, so the loop ends: mue.wav
            // becomes m\xFC.wav.
            for (size_t at; (at = member.find("ue")) != std::string::npos;)
                member.replace(at, 2, "\xFC");
            // Must be read before the next line, which overwrites every X and with it the evidence
            // that the name did not fit.
            const bool fits = member.find('X') == std::string::npos;
            std::replace(member.begin(), member.end(), 'X', '?');
            return fits;
        },
        [](std::string_view member) {
            std::string file(member);
            for (size_t at; (at = file.find('\xFC')) != std::string::npos;)
                file.replace(at, 1, "ue");
            return std::filesystem::path(file);
        },
    });
    ScriptedPrompts prompts;
    EXPECT_TRUE(doc.AddFile(dir.Write("mue.wav", "sound"), prompts).added);
    EXPECT_FALSE(doc.AddFile(dir.Write("Xray.wav", "x"), prompts).added);
    EXPECT_EQ(Dump(doc), "m\xFC.wav=sound|");
    // The refusal shows the name on disk, Xray.wav, and not the ?ray.wav that the conversion left.
    // It arrives as an error, not as a plain message.
    EXPECT_EQ(prompts.errors, std::vector<std::string>{std::string(kNameUnfitText) + "\nXray.wav will be skipped."});

    // The file that was added lies in the temporary folder itself as mue.wav, so extracting there
    // would raise the overwrite question.
    std::filesystem::create_directory(dir.path() / "out");
    EXPECT_EQ(doc.ExtractMember(IdOf(doc, "m\xFC.wav", 5), dir.path() / "out", prompts), ExtractResult::kWritten);
    EXPECT_EQ(platform::testing_support::ReadAll(dir.path() / "out" / "mue.wav"), "sound");
}

TEST(ArchiveModelEdit, AddFilePutsTheFileAtItsPlace)
{
    struct Case {
        const char* what;
        std::vector<FixtureMember> archive;
        std::string file;     // written with the contents "new" unless it is "OTHER"
        std::string replaced; // "name size", empty when none
        std::string list;
    } cases[] = {
        {"new name", {{"a.cfs", "a"}, {"z.cfs", "z"}}, "m.wav", "", "a.cfs=a|m.wav=new|z.cfs=z|"},
        {"the same name in another case is replaced",
         {{"Sprite.CFS", "old data"}, {"other", "o"}},
         "sprite.cfs",
         "Sprite.CFS 8",
         "other=o|sprite.cfs=new|"},
        {"only the first of two case variants",
         {{"a.cfs", "1"}, {"A.cfs", "22"}},
         "A.CFS",
         "A.cfs 2",
         "A.CFS=new|a.cfs=1|"},
        {"a file that is not there costs the archive nothing and is named with the reason",
         {{"Sprite.CFS", "old data"}, {"other", "o"}},
         "OTHER",
         "",
         "Sprite.CFS=old data|other=o|"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ArchiveModel doc;
        Fill(doc, c.archive);
        ScriptedPrompts prompts;
        // OTHER is never written, so its path leads to no file and the read fails.
        const auto file = c.file == "OTHER" ? dir.path() / c.file : dir.Write(c.file, "new");
        AddResult r = doc.AddFile(file, prompts);
        const bool added = c.file != "OTHER";
        EXPECT_EQ(r.added, added) << c.what;
        // Name and size are joined to compare both at once: "Sprite.CFS 8" stands for the replaced
        // member and the eight bytes of "old data".
        EXPECT_EQ(r.replaced ? r.replacedName + " " + std::to_string(r.replacedSize) : "", c.replaced) << c.what;
        EXPECT_EQ(Dump(doc), c.list) << c.what;
        // A refused file must leave the document unmodified, or the user would be asked to save a
        // change that never happened.
        EXPECT_EQ(doc.IsModified(), added) << c.what;
        const std::vector<std::string> errors;
        EXPECT_EQ(prompts.errors,
                  added ? errors
                        : std::vector<std::string>{"The file " + file.string() +
                                                   " could not be read: it does not exist.\nOTHER will be skipped."})
            << c.what;
        EXPECT_TRUE(prompts.messages.empty() && prompts.questions.empty()) << c.what;
        if (added) {
            ASSERT_NE(r.member, nullptr) << c.what;
            EXPECT_EQ(r.member->name + " " + std::to_string(r.member->Size()), c.file + " 3") << c.what;
        }
    }
}

TEST(ArchiveModelEdit, LongNameIsSkippedWithOneMessage)
{
    TempDir dir;
    // 36 letters and the four of ".cfs" make 40 characters, well over the limit of 31.
    const std::string longName = std::string(36, 'l') + ".cfs";
    ArchiveModel doc;
    ScriptedPrompts prompts;
    // The long name stands in the middle to show that its refusal does not affect the file added
    // after it. Each file holds its own name as its data.
    for (const char* name : {"first.cfs", longName.c_str(), "third.cfs"})
        doc.AddFile(dir.Write(name, name), prompts);
    EXPECT_EQ(Dump(doc), "first.cfs=first.cfs|third.cfs=third.cfs|");
    EXPECT_EQ(prompts.messages, std::vector<std::string>{kTooLong + "\n" + longName + " will be skipped."});
}

TEST(ArchiveModelEdit, NamesThatCannotBeStoredAreRefused)
{
    struct Case {
        // The 31 and 32 letter names sit on either side of the limit. Two dots are refused
        // anywhere in a name, as in a..b.cfs, and the name with a NUL is given its length so that
        // the NUL is part of it.
        std::string name;
        std::string message; // empty: accepted
    } cases[] = {
        {std::string(31, 'n'), ""},
        {"sprite.cfs", ""},
        {"with space.wav", ""},
        {std::string(32, 'n'), kTooLong},
        {"a,b.cfs", kUnsafe},
        {"say\"hi\".wav", kUnsafe},
        {"../up.cfs", kUnsafe},
        {"..", kUnsafe},
        {"a..b.cfs", kUnsafe},
        {"sub/x.cfs", kUnsafe},
        {"sub\\x.cfs", kUnsafe},
        {"", kUnsafe},
        {std::string("nul\0.cfs", 8), kUnsafe},
    };
    for (const Case& c : cases) {
        ArchiveModel doc;
        ScriptedPrompts prompts;
        AddResult r = doc.AddMember(c.name, Data("data"), prompts);
        EXPECT_EQ(r.added, c.message.empty()) << c.name;
        EXPECT_EQ(doc.Count(), c.message.empty() ? 1 : 0) << c.name;
        EXPECT_EQ(doc.IsModified(), c.message.empty()) << c.name;
        const std::vector<std::string> shown = {c.message + "\n" + c.name + " will be skipped."};
        EXPECT_EQ(prompts.messages, c.message.empty() ? std::vector<std::string>{} : shown) << c.name;

        // A rename to the same name is refused with the same reason, without the skip line.
        Fill(doc, {{"old.cfs", "o"}});
        // Drops the message from the add above, which would otherwise be counted against the
        // rename.
        prompts = {};
        // An accepted name may raise the extension question, so a Yes is ready; sprite.cfs keeps
        // its extension. The refused names get no answer, as they must be turned down without a
        // question.
        if (c.message.empty())
            prompts.answers = {true}; // names without ".cfs" change the extension
        RenameResult rr = doc.RenameMember(IdOf(doc, "old.cfs", 1), c.name, prompts);
        EXPECT_EQ(rr, c.message.empty() ? RenameResult::kRenamed : RenameResult::kRefused) << c.name;
        EXPECT_EQ(doc.Members()[0].name, c.message.empty() ? c.name : "old.cfs");
        EXPECT_EQ(prompts.messages, c.message.empty() ? std::vector<std::string>{} : std::vector{c.message}) << c.name;
    }
}

TEST(ArchiveModelEdit, RenameRules)
{
    // Each case starts from the same two members and gives the scripted answers, the result,
    // whether the extension question appears and the names in list order afterwards.
    struct Case {
        const char* what;
        std::string from;
        std::string to;
        std::deque<bool> answers;
        RenameResult result;
        bool asked;
        std::string list;
    } cases[] = {
        {"same name in another case",
         "sprite.cfs",
         "Sprite.CFS",
         {},
         RenameResult::kUnchanged,
         false,
         "Other.cfs|sprite.cfs|"},
        {"same extension", "sprite.cfs", "hero.cfs", {}, RenameResult::kRenamed, false, "Other.cfs|hero.cfs|"},
        {"extension changed, Yes",
         "sprite.cfs",
         "sprite.bmp",
         {true},
         RenameResult::kRenamed,
         true,
         "Other.cfs|sprite.bmp|"},
        {"extension changed, No",
         "sprite.cfs",
         "sprite.bmp",
         {false},
         RenameResult::kRefused,
         true,
         "Other.cfs|sprite.cfs|"},
        {"extension letters compared exactly",
         "sprite.cfs",
         "hero.CFS",
         {true},
         RenameResult::kRenamed,
         true,
         "Other.cfs|hero.CFS|"},
        {"dot dropped", "sprite.cfs", "sprite", {false}, RenameResult::kRefused, true, "Other.cfs|sprite.cfs|"},
        {"last dot counts", "sprite.cfs", "a.b.cfs", {}, RenameResult::kRenamed, false, "Other.cfs|a.b.cfs|"},
        {"keeps its place", "sprite.cfs", "aaa.cfs", {}, RenameResult::kRenamed, false, "Other.cfs|aaa.cfs|"},
        {"taken by another ignoring case",
         "sprite.cfs",
         "other.CFS",
         {},
         RenameResult::kRefused,
         false,
         "Other.cfs|sprite.cfs|"},
        {"no such member", "ghost.cfs", "g.cfs", {}, RenameResult::kRefused, false, "Other.cfs|sprite.cfs|"},
    };
    for (const Case& c : cases) {
        ArchiveModel doc;
        // Other.cfs leads in the expected lists although it is given second, since O (79) sorts
        // before s (115).
        Fill(doc, {{"sprite.cfs", "s"}, {"Other.cfs", "o"}});
        ScriptedPrompts prompts;
        prompts.answers = c.answers;
        EXPECT_EQ(doc.RenameMember(IdOf(doc, c.from, 1), c.to, prompts), c.result) << c.what;
        // Fixes the order of the tests as well: Sprite.CFS and other.CFS both change the letters
        // of the extension, yet neither may ask, because the unchanged name and the taken name are
        // settled first.
        EXPECT_EQ(prompts.questions.size(), c.asked ? 1u : 0u) << c.what;
        for (const std::string& q : prompts.questions)
            EXPECT_EQ(q, kExtensionQuestion) << c.what;
        std::string list;
        for (const ArchiveMember& m : doc.Members())
            list += m.name + "|";
        EXPECT_EQ(list, c.list) << c.what;
        // An unchanged name counts as no edit, just like a refusal.
        EXPECT_EQ(doc.IsModified(), c.result == RenameResult::kRenamed) << c.what;
    }

    // The refusal of a taken name says which.
    ArchiveModel doc;
    Fill(doc, {{"a.cfs", "a"}, {"b.cfs", "b"}});
    ScriptedPrompts prompts;
    EXPECT_EQ(doc.RenameMember(IdOf(doc, "a.cfs", 1), "B.cfs", prompts), RenameResult::kRefused);
    // The message gives the name as it was typed, B.cfs, and not the b.cfs it collides with.
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"B.cfs is already the name of another file in this blob."});
}

TEST(ArchiveModelEdit, RenameTakesTheMemberOfThatExactNameAndSize)
{
    ArchiveModel doc;
    Fill(doc, {{"A.cfs", "big"}, {"a.cfs", "small"}});
    ScriptedPrompts prompts;
    // Ignoring case both members would match and A.cfs would come first; the exact name and the
    // five bytes of "small" pick the second.
    EXPECT_EQ(doc.RenameMember(IdOf(doc, "a.cfs", 5), "b.cfs", prompts), RenameResult::kRenamed);
    EXPECT_EQ(Dump(doc), "A.cfs=big|b.cfs=small|");
    // A size that does not match renames nothing.
    EXPECT_EQ(doc.RenameMember(IdOf(doc, "A.cfs", 4), "c.cfs", prompts), RenameResult::kRefused);
    EXPECT_EQ(Dump(doc), "A.cfs=big|b.cfs=small|");
}

TEST(ArchiveModelEdit, RenamedMemberStaysPutUntilReadAgain)
{
    TempDir dir;
    ArchiveModel doc;
    Fill(doc, {{"b.cfs", "b"}, {"d.cfs", "d"}, {"f.cfs", "f"}});
    ScriptedPrompts prompts;
    // The list is now z, d, f and no longer sorted, which the two adds below have to cope with.
    ASSERT_EQ(doc.RenameMember(IdOf(doc, "b.cfs", 1), "z.cfs", prompts), RenameResult::kRenamed);
    // A new member goes before the first name that sorts after it.
    doc.AddMember("e.cfs", Data("e"), prompts);
    // For e the first later name is z at the front, giving e, z, d, f; y then passes e and stops
    // before z. A binary search for e would meet d first and put it between d and f.
    doc.AddMember("y.cfs", Data("y"), prompts);
    EXPECT_EQ(Dump(doc), "e.cfs=e|y.cfs=y|z.cfs=b|d.cfs=d|f.cfs=f|");

    ASSERT_TRUE(doc.OnSaveDocument(dir.path() / "r.blo", prompts));
    ASSERT_TRUE(doc.OnOpenDocument(dir.path() / "r.blo", prompts));
    // Opening the file inserts every member at its sorted place, so z.cfs moves from the middle of
    // the list to the end.
    EXPECT_EQ(Dump(doc), "d.cfs=d|e.cfs=e|f.cfs=f|y.cfs=y|z.cfs=b|");
    EXPECT_TRUE(prompts.Quiet());
}

TEST(ArchiveModelEdit, NewDocumentEmptiesTheListOnlyWhenItHadMembers)
{
    ArchiveModel doc;
    RecordingView view;
    doc.SetView(&view);
    // With no members to drop the view hears nothing, so its record stays empty.
    doc.OnNewDocument();
    EXPECT_EQ(view.rows, "");

    ScriptedPrompts prompts;
    doc.AddMember("b.cfs", Data("bb"), prompts);
    // A member without data is valid and is listed with size 0.
    doc.AddMember("a.wav", Data(""), prompts);
    doc.FillView();
    // Each member appears once, so the adds themselves sent no rows; FillView did, in name order
    // and not in the order of adding.
    EXPECT_EQ(view.rows, "a.wav 0|b.cfs 2|");
    doc.OnNewDocument();
    EXPECT_EQ(view.rows, "a.wav 0|b.cfs 2|clear|");
    EXPECT_EQ(doc.Count(), 0);
    EXPECT_EQ(doc.Version(), 0);
    // The adds had set the flag, so this shows that a new document clears it.
    EXPECT_FALSE(doc.IsModified());
}

} // namespace packwright::archive
