/*
 * Checks the configuration model from reading to saving. Dump turns a model into one line of text,
 * so that most expectations compare sections, keys and their order at once. The load tests fix
 * what the reader keeps and drops, the get and set tests cover lookup, defaults and insertion, and
 * the save tests compare written bytes. Tests that touch the disk work in a TempDir, and two take
 * their input from KES_TEST_DATA.
 */
#include "library/testing/huge_file_refusal.h"
#include "tuneloft/model/config_model.h"

#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>
#include <string>

using namespace tuneloft::model;

using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

// The model as "[section]" lines and "key=value" lines in model order, each ended by '|'.
std::string Dump(const ConfigModel& m)
{
    std::string out;
    for (int32_t i = 0; i < m.SectionCount(); ++i) {
        out += std::string("[") + m.SectionAt(i).name + "]|";
        for (int32_t j = 0; j < m.SectionKeyCount(i); ++j)
            out += std::string(m.KeyAt(i, j).name) + "=" + m.KeyAt(i, j).value + "|";
    }
    return out;
}

// Each case isolates one reading rule. Literals such as "ab\x80" "cd" are split because the
// hexadecimal escape would otherwise swallow the c and d as further digits.
TEST(ConfigModelLoad, ReadingRules)
{
    // Longer than the 39 characters a name can hold, so the cut shows in the model.
    const std::string name50(50, 'n');
    struct Case {
        const char* what;
        // A std::string and not a plain pointer, because one case contains NULs and must give its
        // length, 16, explicitly.
        std::string text;
        std::string model;
    } cases[] = {
        {"comment, blanks and a key before any section", "; comment\r\n\r\nEarly=1\r\n[S]\r\n\r\nA=1\r\n", "[S]|A=1|"},
        {"blanks collapsed", "[S]\nName = value   with   blanks \n", "[S]|Name=value with blanks|"},
        {"name stops at a blank", "[S]\nMax Speed=5\n", "[S]|Max=5|"},
        {"no '=', or not a letter", "[S]\nFlag\n5=7\n;A=1\n=3\n A=2\n", "[S]|"},
        {"tab ends the value", "[S]\nText=abc\tdef\n", "[S]|Text=abc|"},
        {"high byte ends the value",
         "[S]\nText=ab\x80"
         "cd\n",
         "[S]|Text=ab|"},
        {"DEL stays in the value",
         "[S]\nText=a\x7F"
         "b\n",
         "[S]|Text=a\x7F"
         "b|"},
        {"lone CR ends the value", "[S]\nA=1\r2\nB=3\r\n", "[S]|A=1|B=3|"},
        {"header without ']' keeps the line end", "[Level\r\nA=1\r\n", "[Level\n]|A=1|"},
        {"header at the end of the text", "[S]\nA=1\n[End", "[S]|A=1|[End]|"},
        {"name ends at the first ']'", "[ab]cd]\nA=1\n", "[ab]|A=1|"},
        {"empty names", "[]\nA=\nB=   \n", "[]|A=|B=|"},
        {"blank before '='", "[S]\nKey =x\nKey x=y\nK=a=b\n", "[S]|Key=x|Key=y|K=a=b|"},
        {"text ends at a NUL", std::string("[S\0x]\nA=1\0junk\nB", 16) + "=2\n", "[S]|A=1|B=2|"},
        {"long names are cut", "[" + name50 + "]\n" + name50 + "=v\n",
         "[" + name50.substr(0, 39) + "]|" + name50.substr(0, 39) + "=v|"},
        {"duplicates kept", "[S]\nA=1\nA=2\n[S]\nA=3\n", "[S]|A=1|A=2|[S]|A=3|"},
    };
    for (const Case& c : cases) {
        ConfigModel m;
        m.LoadText(c.text);
        EXPECT_EQ(Dump(m), c.model) << c.what;
        // Loading alone must set neither the changed mark nor a used flag; those belong to later
        // gets and sets.
        EXPECT_FALSE(m.Changed()) << c.what;
        for (int32_t i = 0; i < m.SectionCount(); ++i)
            for (int32_t j = 0; j < m.SectionKeyCount(i); ++j)
                EXPECT_EQ(m.KeyAt(i, j).used, 0) << c.what;
    }
}

TEST(ConfigModelLoad, LongLinesArriveInPiecesOf2047Characters)
{
    std::string value(2100, 'b');
    ConfigModel m;
    m.LoadText("[S]\nA=" + value + "\n");
    ASSERT_EQ(m.SectionKeyCount(0), 1); // the rest, "bbb...", has no '='
    // Of the 2047 characters in the first piece "A=" takes two, which leaves 2045 for the value.
    EXPECT_EQ(std::string(m.KeyAt(0, 0).value), value.substr(0, 2045));

    // The rest of a long line is a line of its own.
    m.LoadText("[S]\nA=" + std::string(2045, 'c') + "x=1\r\n");
    EXPECT_EQ(Dump(m), "[S]|A=" + std::string(2045, 'c') + "|x=1|");

    // The line end counts against the piece: a full piece leaves it for the next one.
    m.LoadText("[S]\nA=" + std::string(2045, 'd') + "\r\nB=2\r\n");
    // The second piece is then only the line end; it starts with no letter and is skipped, so B is
    // still read as usual.
    EXPECT_EQ(Dump(m), "[S]|A=" + std::string(2045, 'd') + "|B=2|");
}

TEST(ConfigModelLoad, FileThatCannotBeOpenedGivesAnEmptyModel)
{
    TempDir dir;
    // The second path is the directory itself: it exists but is no regular file. The model must
    // come out just as empty as for the missing file, with the path remembered.
    for (auto path : {dir.path() / "missing.cfg", dir.path()}) {
        ConfigModel m(path);
        EXPECT_EQ(m.SectionCount(), 0);
        EXPECT_EQ(m.Path(), path);
        EXPECT_FALSE(m.Changed());
    }
}

TEST(ConfigModelLoad, LoadingAgainStartsAfresh)
{
    ConfigModel m;
    m.LoadText("[A]\nx=1\n");
    // Sets the changed mark, so that the second load has something to clear besides the old
    // sections.
    m.SetString("B", "y", "2");
    EXPECT_TRUE(m.Changed());
    m.LoadText("[C]\nz=3\n");
    EXPECT_EQ(Dump(m), "[C]|z=3|");
    EXPECT_FALSE(m.Changed());
}

TEST(ConfigModelGet, FoundKeysAndDefaults)
{
    ConfigModel m;
    m.LoadText("[Level]\nItmFile=game.itm\n[Physics]\nGravity=9.81\n");
    // Both names are asked for in another letter case than the file's.
    EXPECT_EQ(m.GetString("level", "ITMFILE", "x", 260), "game.itm");
    EXPECT_EQ(m.KeyAt(0, 0).used, 1);
    // Only the key that was found is marked; its neighbour stays unused.
    EXPECT_EQ(m.KeyAt(1, 0).used, 0);
    // A capacity of 4 leaves three characters, and a capacity of 1 leaves none.
    EXPECT_EQ(m.GetString("Physics", "Gravity", "", 4), "9.8");
    EXPECT_EQ(m.GetString("Physics", "Gravity", "", 1), "");

    EXPECT_EQ(m.GetString("Level", "Missing", "  a  b ", 4096), "a b");
    // The default is collapsed to "a b" before it is cut to two characters, so the blank at the
    // end stays.
    EXPECT_EQ(m.GetString("Nowhere", "Missing", "  a  b ", 3), "a ");
    // The two missing keys must have added neither a key nor a section.
    EXPECT_FALSE(m.Changed());
    EXPECT_EQ(m.SectionKeyCount(0), 1);
    EXPECT_EQ(m.SectionCount(), 2);

    EXPECT_EQ(m.GetOrAddString("Level", "Missing", "  a  b ", 4096), "a b");
    EXPECT_TRUE(m.Changed());
    EXPECT_EQ(Dump(m), "[Level]|ItmFile=game.itm|Missing=a b|[Physics]|Gravity=9.81|");
    EXPECT_EQ(m.KeyAt(0, 1).used, 1);
    // The first call stored "a b", so this one finds the key and its own default counts for
    // nothing.
    EXPECT_EQ(m.GetOrAddString("Level", "Missing", "other", 4096), "a b");
}

// The help file keeps a key's sentence under the key's name and its type under that name with "_t"
// added. A key it does not know falls back to the defaults given here.
TEST(ConfigModelGet, HelpFileGivesSentenceAndType)
{
    ConfigModel help(std::filesystem::path(KES_TEST_DATA) / "TuneloftHelp.cfg");
    EXPECT_EQ(help.GetString("Physics", "Gravity", "", 4096), "Pull in pixels per second squared.");
    EXPECT_EQ(help.GetString("Physics", "Gravity_t", "0", 1024), "3,0,100");
    EXPECT_EQ(help.GetString("Physics", "Friction", "", 4096), "");
    EXPECT_EQ(help.GetString("Physics", "Friction_t", "0", 1024), "0");
    EXPECT_FALSE(help.Changed());
}

TEST(ConfigModelGet, LongNamesMeanTheSameKeyEveryTime)
{
    const std::string longName(45, 'k');
    ConfigModel m;
    m.LoadText("[S]\n" + longName + "=1\n");
    EXPECT_EQ(m.GetString("S", longName, "", 100), "1");
    // These 46 characters are cut to the same 39 k's, so the call finds the existing key and does
    // not store "2".
    m.GetOrAddString("S", longName + "x", "2", 100); // the same first 39 characters
    EXPECT_EQ(m.SectionKeyCount(0), 1);
    EXPECT_EQ(m.GetString("S", longName.substr(0, 39), "", 100), "1");
}

// The cases cover both number forms, text behind the number and text with no number at all. Values
// wider than 24 bits lose their upper part: 0x1ABCDEF keeps 0xABCDEF, and -1, with all bits set,
// gives 0xFFFFFF.
TEST(ConfigModelGet, ColorsFromHexadecimalOrDecimalText)
{
    struct Case {
        const char* text;
        uint32_t colour;
    } cases[] = {
        {"0x00FF00", 0x00FF00},
        {"65280", 0x00FF00},
        {"0x1ABCDEF", 0xABCDEF},
        {"0X00ff00, 5", 0x00FF00},
        {"\"0x0000FF\"", 0xFF},
        {"123abc", 123},
        {"-1", 0xFFFFFF},
        {"0xZZ", 0},
        {"", 0},
        {"1x10", 0x10},
        {"x", 0},
        {"0x", 0},
    };
    for (const Case& c : cases) {
        ConfigModel m;
        m.LoadText(std::string("[Colors]\nC=") + c.text + "\n");
        EXPECT_EQ(m.GetColor("Colors", "C", "0x000000"), c.colour) << c.text;
        // The key exists in every case, even where its value is empty, so the default is never
        // stored.
        EXPECT_FALSE(m.Changed()) << c.text;
    }
    ConfigModel m;
    EXPECT_EQ(m.GetColor("Colors", "Radar", "0x000000"), 0u);
    EXPECT_TRUE(m.Changed());
    // A missing key is stored as the default's text, not as the number read from it.
    EXPECT_EQ(Dump(m), "[Colors]|Radar=0x000000|");
    EXPECT_EQ(m.GetColor("Colors", "Team", "0xFF8000"), 0xFF8000u);
}

TEST(ConfigModelSet, StoresAndReplacesCollapsedText)
{
    ConfigModel m;
    m.LoadText("[S]\nA=old\n");
    m.SetString("s", "a", "  new   value  ");
    EXPECT_EQ(Dump(m), "[S]|A=new value|");
    EXPECT_EQ(m.KeyAt(0, 0).used, 1);
    EXPECT_TRUE(m.Changed());

    struct Case {
        const char* key;
        double number;
        const char* text;
    } floats[] = {{"F1", 1.5, "1.500000"}, {"F2", -0.25, "-0.250000"}, {"F3", 0, "0.000000"}, {"F4", 1e-7, "0.000000"}};
    // Six decimals are kept, which is why 1e-7 comes back as zero.
    for (const Case& c : floats) {
        m.SetFloat("N", c.key, c.number);
        EXPECT_EQ(m.GetString("N", c.key, "", 100), c.text);
    }
    // The smallest int is written as a subtraction because 2147483648 does not fit an int.
    for (int32_t v : {0, -1, 2147483647, -2147483647 - 1}) {
        m.SetInt("N", "I", v);
        EXPECT_EQ(m.GetString("N", "I", "", 100), std::to_string(v));
    }
}

TEST(ConfigModelSet, InsertionKeepsEverySectionsKeys)
{
    ConfigModel m;
    // The keys start at indexes 0 for A, 2 for both the empty E and B, and 3 for C. The shared
    // index makes E the hard case for the shifting.
    m.LoadText("[A]\na1=1\na2=2\n[E]\n[B]\nb1=1\n[C]\nc1=1\n");
    // The new key takes index 2, so E and B move to 3 and C to 4.
    m.SetString("A", "a3", "3");
    EXPECT_EQ(Dump(m), "[A]|a1=1|a2=2|a3=3|[E]|[B]|b1=1|[C]|c1=1|");
    m.SetString("B", "b2", "2");
    EXPECT_EQ(Dump(m), "[A]|a1=1|a2=2|a3=3|[E]|[B]|b1=1|b2=2|[C]|c1=1|");
    // E and B both start at 3 here. E must stay there to own the new key while B moves to 4;
    // otherwise e1 would show up under B.
    m.SetString("E", "e1", "1");
    EXPECT_EQ(Dump(m), "[A]|a1=1|a2=2|a3=3|[E]|e1=1|[B]|b1=1|b2=2|[C]|c1=1|");
    m.SetString("A", "a4", "4");
    m.SetString("D", "d1", "1");
    EXPECT_EQ(Dump(m), "[A]|a1=1|a2=2|a3=3|a4=4|[E]|e1=1|[B]|b1=1|b2=2|[C]|c1=1|[D]|d1=1|");
    // Four keys of A and one of E lie before B's first.
    EXPECT_EQ(m.SectionAt(2).firstKey, 5);
    EXPECT_EQ(m.SaveText(),
              "[A]\r\na1=1\r\na2=2\r\na3=3\r\na4=4\r\n\r\n[E]\r\ne1=1\r\n\r\n[B]\r\nb1=1\r\nb2=2\r\n\r\n"
              "[C]\r\nc1=1\r\n\r\n[D]\r\nd1=1\r\n\r\n");
}

TEST(ConfigModelSet, RepeatedSectionsAndKeys)
{
    ConfigModel m;
    m.LoadText("[Bong]\nBong1=a,b\n[Other]\nx=1\n[Bong]\nBong2=c,d\n");
    // A get looks through every section of the name ...
    EXPECT_EQ(m.GetString("Bong", "Bong2", "", 4096), "c,d");
    // ... a store only through the first.
    m.SetString("Bong", "Bong2", "e,f");
    EXPECT_EQ(Dump(m), "[Bong]|Bong1=a,b|Bong2=e,f|[Other]|x=1|[Bong]|Bong2=c,d|");
    // The lookup now meets the key in the first [Bong] and no longer reaches the second one's
    // "c,d".
    EXPECT_EQ(m.GetString("Bong", "Bong2", "", 4096), "e,f");

    m.LoadText("[S]\nK=first\nK=second\n");
    EXPECT_EQ(m.GetString("S", "k", "", 100), "first");
    // Of two equal keys in one section only the first is replaced, the one a get finds.
    m.SetString("S", "K", "third");
    EXPECT_EQ(Dump(m), "[S]|K=third|K=second|");
}

// These files already have the form SaveText writes, so loading and saving must not change a byte.
TEST(ConfigModelSave, SuiteWrittenFilesComeBackByteForByte)
{
    TempDir dir;
    for (const char* name : {"game.cfg", "TuneloftHelp.cfg"}) {
        std::filesystem::path original = std::filesystem::path(KES_TEST_DATA) / name;
        ConfigModel m(original);
        // A file that could not be opened would give an empty model without an error; this stops
        // the test there.
        ASSERT_GT(m.SectionCount(), 0) << name;
        ASSERT_TRUE(m.Save(dir.path() / name)) << name;
        EXPECT_EQ(m.Path(), dir.path() / name);
        EXPECT_EQ(ReadAll(dir.path() / name), ReadAll(original)) << name;
    }
}

TEST(ConfigModelSave, HandWrittenFileLosesWhatTheReaderIgnores)
{
    TempDir dir;
    auto path = dir.Write("hand.cfg",
                          "; Settings of the game\n"
                          "Early=1\n"
                          "\n"
                          "[Empty]\n"
                          "[Level]\n"
                          "   indented=1\n"
                          "ItmFile = game.itm   ; the items\n"
                          "Flag\n"
                          "\n"
                          "[Level2\n"
                          "Speed=5\n");
    ConfigModel m(path);
    ASSERT_TRUE(m.Save(path));
    // A ';' starts a comment only at the beginning of a line, so "; the items" stays in the value.
    // The header without ']' keeps its line end in the name, which puts the bracket on a line of
    // its own. Read again, that line is skipped and the name comes out the same, so the text no
    // longer changes.
    const std::string expected = "[Level]\r\nItmFile=game.itm ; the items\r\n\r\n[Level2\r\n]\r\nSpeed=5\r\n\r\n";
    EXPECT_EQ(ReadAll(path), expected);
    // The written form is stable.
    ConfigModel again(path);
    ASSERT_TRUE(again.Save(path));
    EXPECT_EQ(ReadAll(path), expected);
}

TEST(ConfigModelSave, OwnPathOnlyWhenChanged)
{
    TempDir dir;
    auto path = dir.path() / "game.cfg";
    ConfigModel m(path); // does not exist yet
    // Nothing has changed, so the call succeeds without creating the file.
    ASSERT_TRUE(m.Save());
    EXPECT_FALSE(std::filesystem::exists(path));

    m.SetInt("Level", "Count", 3);
    ASSERT_TRUE(m.Save());
    EXPECT_EQ(ReadAll(path), "[Level]\r\nCount=3\r\n\r\n");
    EXPECT_TRUE(m.Changed()); // saving does not clear it

    ConfigModel unchanged(path);
    auto elsewhere = dir.path() / "copy.cfg";
    // Given a path, Save writes even though the model is unchanged.
    ASSERT_TRUE(unchanged.Save(elsewhere));
    EXPECT_EQ(ReadAll(elsewhere), ReadAll(path));
}

TEST(ConfigModelSave, FailedSaveIsReported)
{
    TempDir dir;
    ConfigModel m;
    m.LoadText("[S]\nA=1\n");
    // The parent directory does not exist; the next call names a directory where a file is needed.
    EXPECT_FALSE(m.Save(dir.path() / "missing" / "game.cfg"));
    EXPECT_FALSE(m.Save(dir.path()));
    m.SetString("S", "A", "2");
    // The failed call before left the directory as the model's path, so saving the change there
    // fails as well.
    EXPECT_FALSE(m.Save());
    EXPECT_TRUE(m.Changed());
}

TEST(ConfigModelSave, ControlCharactersInStoredTextAreWrittenAsTheyAre)
{
    ConfigModel m;
    m.SetString("S", "A", "one\ttwo");
    // SetString keeps the '\n', and the writer turns it into CR-LF, which splits the value over
    // two lines.
    m.SetString("S", "B", "line\nbreak");
    EXPECT_EQ(m.SaveText(), "[S]\r\nA=one\ttwo\r\nB=line\r\nbreak\r\n\r\n");
    // Read back, each value stops at its control character.
    ConfigModel back;
    back.LoadText(m.SaveText());
    // The line "break" has no '=' and is dropped on the way back.
    EXPECT_EQ(Dump(back), "[S]|A=one|B=line|");
}

TEST(ConfigModelFile, AFileLargerThanTheModelReadsIsRefusedUnread)
{
    TempDir dir;
    // The text names a section, so a model that had read it would not count 0.
    EXPECT_TRUE(
        RefusesHugeFile(dir.path() / "huge.cfg", "[S]\r\nA=1\r\n", "The configuration file ",
                        [](const std::filesystem::path& path) { return ConfigModel(path).SectionCount() == 0; }));
}

} // namespace
