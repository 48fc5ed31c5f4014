/*
 * Tests that Profile and SettingsKey read and write the same INI files through SettingsStore. A
 * test typically writes through one object, or straight to disk, and reads back through another
 * object or from the raw file. A value taken waits in memory until the event loop turns or the
 * last settings object of its file goes, so several tests use an inner block to force the write
 * before they look at the disk. The last tests put pipes, devices, folders and links where the
 * store expects its own files and check that these stay untouched.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <array>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "platform/testing/ui_test.h"
#include "platform/testing_core/pipe_watchdog.h"
#include "platform/ui/services/profile.h"
#include "platform/ui/services/settings_key.h"
#include "platform/ui/services/settings_store.h"

namespace platform {
namespace {

using testing_support::UiTest;

class SettingsTest : public UiTest {
protected:
    QString UserFile(const QString& app) const { return SettingsStore::FilePath(app, false); }
    QString SystemFile(const QString& app) const { return SettingsStore::FilePath(app, true); }

    // Makes the parent folders first, as QFile creates a file but no folder. A failed open ends
    // only this helper, because ASSERT_TRUE returns from the function it stands in; the calling
    // test goes on. The file is closed on return, so the text is on disk for whatever reads it
    // next.
    static void WriteFile(const QString& path, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A file that cannot be opened reads as empty, so a check that the text contains something
    // also fails when the file is missing.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SettingsTest, StoreLivesInTheOrganisationFolderOfEachRoot)
{
    EXPECT_EQ(UserFile("Gearsmith"), services.SettingsFolder() + "/user/Quillmarsh/Gearsmith.ini");
    EXPECT_EQ(SystemFile("Spriteforge"), services.SettingsFolder() + "/system/Quillmarsh/Spriteforge.ini");
}

TEST_F(SettingsTest, ProfileRoundTripsIntegersAndStringsBySection)
{
    {
        // The profile goes at the end of this block, which brings its values to the file before
        // the next one reads them.
        Profile profile("Gearsmith");
        EXPECT_TRUE(profile.WriteInt("Settings", "GraphicRedBackColor", 255));
        EXPECT_TRUE(profile.WriteInt("Settings", "CurrentTool", -7));
        // The comma matters: QSettings splits an unquoted INI value at commas into a list, so the
        // text comes back whole only if it was quoted when written. The last letter checks text
        // outside ASCII.
        EXPECT_TRUE(profile.WriteString("Settings", "BlobPathName", "/home/u/blobs, old/ä"));
        // The same key in another section must not disturb the first, and a stored empty string
        // must read back as empty, not as the default.
        EXPECT_TRUE(profile.WriteString("Other", "BlobPathName", ""));
    }
    Profile again("Gearsmith");
    EXPECT_EQ(again.GetInt("Settings", "GraphicRedBackColor", 128), 255);
    EXPECT_EQ(again.GetInt("Settings", "CurrentTool", 5000), -7);
    EXPECT_EQ(again.GetString("Settings", "BlobPathName", "x"), "/home/u/blobs, old/ä");
    EXPECT_EQ(again.GetString("Other", "BlobPathName", "x"), "");
    // Another program's profile is another file.
    EXPECT_EQ(Profile("Motorloft").GetInt("Settings", "GraphicRedBackColor", 128), 128);
}

TEST_F(SettingsTest, ProfileReadsMissingValuesAsTheDefaultWithoutWritingThem)
{
    Profile profile("Editor");
    EXPECT_EQ(profile.GetInt("Settings", "GridWidth", 30), 30);
    EXPECT_EQ(profile.GetString("Settings", "AutoSavePathName", "none"), "none");
    EXPECT_FALSE(QFile::exists(UserFile("Editor")));
}

TEST_F(SettingsTest, ProfileIntegersReadFromTheStoredText)
{
    struct Case {
        const char* stored;
        int read;
    };
    // 4294967295 is 2^32 - 1 and wraps to -1 as a signed int, while 4294967296 is one past the
    // range and gives the default 77. The text "1,2" reaches the store as a list of two, which is
    // no number either.
    const Case cases[] = {
        {"300", 300}, {"-5", -5},    {" 42 ", 42},       {"+8", 8},   {"4294967295", -1},         {"abc", 77},
        {"", 77},     {"12abc", 77}, {"4294967296", 77}, {"1,2", 77}, {"-2147483648", INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written past Profile, so that texts it would never store itself, such as "12abc", can be
        // tried.
        WriteFile(UserFile("Ints"), QByteArray("[Settings]\r\nValue=") + c.stored + "\r\n");
        EXPECT_EQ(Profile("Ints").GetInt("Settings", "Value", 77), c.read);
    }
}

TEST_F(SettingsTest, KeyPathNamesTheFileAndSubkeyTheSection)
{
    {
        SettingsKey key("SOFTWARE\\Quillmarsh\\Spriteforge");
        key.SelectSubkey("Misc", true);
        key.SetDword("FrameWidth", 64);
    }
    // Opened with plain QSettings once the key is gone, so this sees what reached the file. Only
    // "Misc" may be a group: the last part of the key path picks the file and leaves no section in
    // it.
    QSettings ini(UserFile("Spriteforge"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Misc/FrameWidth").toString(), "64");
    EXPECT_EQ(ini.childGroups(), QStringList{"Misc"});
}

TEST_F(SettingsTest, MissingDwordsAndStringsAreWrittenWithTheirDefaultsWhenFirstRead)
{
    {
        SettingsKey key("SOFTWARE\\Quillmarsh\\Spriteforge");
        key.SelectSubkey("Misc", true);
        // Has to come before the reads below, since GetDword stores its default when the value is
        // missing.
        EXPECT_FALSE(key.HasValue("FrameCount"));
        EXPECT_EQ(key.GetDword("FrameCount", uint32_t(-1)), 0xFFFFFFFFu);
        EXPECT_EQ(key.GetDword("AnimationTime", 0), 0u);
        EXPECT_EQ(key.GetString("InitialDirectory", "C:\\", 512), "C:\\");
    }
    SettingsKey key("SOFTWARE\\Quillmarsh\\Spriteforge");
    key.SelectSubkey("Misc", true);
    EXPECT_TRUE(key.HasValue("FrameCount"));
    // The defaults differ from those of the first round on purpose: getting the old ones back
    // proves that the first read stored them.
    EXPECT_EQ(key.GetDword("FrameCount", 5), 0xFFFFFFFFu);
    EXPECT_EQ(key.GetDword("AnimationTime", 9), 0u);
    EXPECT_EQ(key.GetString("InitialDirectory", "/other", 512), "C:\\");
}

TEST_F(SettingsTest, StringsTooLongForTheBufferGiveTheDefaultAndAreOverwritten)
{
    SettingsKey key("SOFTWARE\\Quillmarsh\\Cellweaver");
    key.SelectSubkey("Misc", true);
    struct Case {
        const char* stored;
        size_t buffer;
        const char* fallback;
        const char* read;
        const char* storedAfter;
    };
    // The buffer size counts the terminating zero: "abcd" needs 5 and fits, "abcde" needs 6 and
    // does not. In the last case the caller gets the default cut to 4 characters, "0123", yet the
    // whole "0123456789" is stored.
    const Case cases[] = {
        {"abcd", 5, "z", "abcd", "abcd"},                 // fits with its terminating zero
        {"abcde", 5, "z", "z", "z"},                      // one too long
        {"abcde", 5, "0123456789", "0123", "0123456789"}, // the default is cut to the buffer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        key.SetString("InitialDirectory", c.stored);
        EXPECT_EQ(key.GetString("InitialDirectory", c.fallback, c.buffer), c.read);
        // A buffer of 100 is ample for these texts, so this read shows the stored text uncut.
        EXPECT_EQ(key.GetString("InitialDirectory", "", 100), c.storedAfter);
    }
}

TEST_F(SettingsTest, BinaryValuesFillAZeroedBuffer)
{
    SettingsKey key("SOFTWARE\\Quillmarsh\\Spriteforge");
    key.SelectSubkey("Misc", true);
    const std::array<uint8_t, 3> data{1, 0, 200};
    key.SetBinary("Blob", data);

    std::array<uint8_t, 5> buffer;
    // The filler shows that GetBinary clears the whole buffer: the two bytes past the data must
    // come back as 0, not 0xAA.
    buffer.fill(0xAA);
    key.GetBinary("Blob", buffer);
    EXPECT_EQ(buffer, (std::array<uint8_t, 5>{1, 0, 200, 0, 0}));

    std::array<uint8_t, 2> small;
    small.fill(0xAA);
    key.GetBinary("Blob", small); // does not fit: nothing read
    EXPECT_EQ(small, (std::array<uint8_t, 2>{0, 0}));

    buffer.fill(0xAA);
    key.GetBinary("Missing", buffer); // nothing read, nothing written
    EXPECT_EQ(buffer, (std::array<uint8_t, 5>{}));
    EXPECT_FALSE(key.HasValue("Missing"));
    // Three bytes read as a little-endian DWORD.
    EXPECT_EQ(key.GetDword("Blob", 0), 200u << 16 | 1u);
}

TEST_F(SettingsTest, WithoutASubkeyNothingIsReadOrWritten)
{
    // SelectSubkey is never called here, so the reads give their defaults without storing them and
    // SetString is dropped.
    SettingsKey key("SOFTWARE\\Quillmarsh\\Spriteforge");
    EXPECT_EQ(key.GetDword("FrameWidth", 3), 3u);
    key.SetString("Name", "x");
    EXPECT_EQ(key.GetString("Name", "d", 10), "d");
    EXPECT_FALSE(QFile::exists(UserFile("Spriteforge")));
}

TEST_F(SettingsTest, MachineWideRootIsReadWhenPresentAndWrittenOnlyWhenWritable)
{
    WriteFile(SystemFile("Spriteforge"), "[Misc]\r\nFrameWidth=32\r\n");
    {
        SettingsKey key("SOFTWARE\\Quillmarsh\\Spriteforge");
        // False selects the machine-wide root, true the per-user one.
        key.SelectSubkey("Misc", false);
        EXPECT_EQ(key.GetDword("FrameWidth", 0), 32u);
        EXPECT_EQ(key.GetDword("FrameHeight", 16), 16u); // written: the folder is writable
        key.SelectSubkey("Misc", true);
        // The per-user file has no FrameWidth yet, so the default 1 is stored there; the last
        // check of this test relies on that 1.
        EXPECT_EQ(key.GetDword("FrameWidth", 1), 1u); // the per-user root is apart
    }
    EXPECT_TRUE(ReadFile(SystemFile("Spriteforge")).contains("FrameHeight=16"));

    // A system folder that cannot be made (a file stands in its way), even for the superuser.
    WriteFile(services.SettingsFolder() + "/blocked", "");
    // The user root stays the same, so the per-user file written above can still be read at the
    // end.
    SettingsStore::SetRoots({services.SettingsFolder() + "/user", services.SettingsFolder() + "/blocked/system"});
    SettingsKey key("SOFTWARE\\Quillmarsh\\Spriteforge");
    key.SelectSubkey("Misc", false);
    EXPECT_EQ(key.GetDword("FrameWidth", 8), 8u);
    key.SetDword("FrameWidth", 9);
    EXPECT_EQ(key.GetDword("FrameWidth", 10), 10u);                       // never stored, so the default each time
    EXPECT_EQ(Profile("Spriteforge").GetInt("Misc", "FrameWidth", 0), 1); // nor went elsewhere
}

TEST_F(SettingsTest, BothShapesShareOneStore)
{
    Profile("Gearsmith").WriteInt("Settings", "GraphicLinkSliders", 1);
    // Forward slashes and "Software" in another case must lead to the same file as the backslash
    // form used elsewhere.
    SettingsKey key("Software/Quillmarsh/Gearsmith");
    key.SelectSubkey("Settings", true);
    EXPECT_EQ(key.GetDword("GraphicLinkSliders", 0), 1u);
    key.SetString("BlobPathName", "/blobs");
    // The key still lives and the event loop has not turned since SetString, so the profile must
    // see a value that may still be waiting to be written.
    EXPECT_EQ(Profile("Gearsmith").GetString("Settings", "BlobPathName", ""), "/blobs");
}

// A program stores many values as it ends (the level editor some forty): the file is written once
// for all the values taken since its last write, when the event loop turns or the settings go, and
// reads see the values before they are written.
TEST_F(SettingsTest, TheValuesTakenAreWrittenAtOneWrite)
{
    const QString file = UserFile("Gearsmith");
    {
        Profile profile("Gearsmith");
        SettingsKey key("SOFTWARE\\Quillmarsh\\Gearsmith");
        key.SelectSubkey("Settings", true);
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(profile.WriteInt("Settings", QStringLiteral("Value%1").arg(i), i));
        key.SetString("BlobPathName", "/blobs");
        EXPECT_EQ(profile.GetString("Settings", "BlobPathName", ""), "/blobs");
        EXPECT_EQ(key.GetDword("Value39", 0), 39u);
        // All 41 values are still waiting. The count is kept per path for the whole process, so it
        // starts from zero only because nothing has written this path before.
        EXPECT_EQ(SettingsStore::WritesOf(file), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(SettingsStore::WritesOf(file), 1);
        EXPECT_TRUE(ReadFile(file).contains("Value39=39"));
        EXPECT_TRUE(ReadFile(file).contains("BlobPathName=/blobs"));

        // Taken as the program ends: written once, as the last settings of the file go.
        for (int i = 0; i < 40; ++i)
            profile.WriteInt("Settings", QStringLiteral("Value%1").arg(i), 100 + i);
        // This temporary profile goes at the end of the statement, but the outer profile and the
        // key still hold the file, so its end must not cause a write; the count stays at 1 below.
        Profile("Gearsmith").WriteInt("Settings", "Other", 5);
        key.SetString("BlobPathName", "/end");
        EXPECT_EQ(SettingsStore::WritesOf(file), 1);
    }
    EXPECT_EQ(SettingsStore::WritesOf(file), 2);
    EXPECT_TRUE(ReadFile(file).contains("Value39=139"));
    EXPECT_TRUE(ReadFile(file).contains("Other=5"));
    EXPECT_TRUE(ReadFile(file).contains("BlobPathName=/end"));
    // The write made as the settings went must leave no second one waiting for the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(SettingsStore::WritesOf(file), 2);

    // A link put in the file's place after a value was taken is left as it is.
    const QString elsewhere = services.SettingsFolder() + "/elsewhere.ini";
    WriteFile(elsewhere, "[Settings]\nValue1=1\n");
    {
        Profile profile("Gearsmith");
        profile.WriteInt("Settings", "Value1", 7);
        // The swap happens while the value 7 still waits, so the store has to look at the path
        // again when it writes, not only when it opens the file. The write is then given up: the
        // count stays at 2.
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::link(elsewhere, file));
    }
    EXPECT_EQ(SettingsStore::WritesOf(file), 2);
    EXPECT_EQ(ReadFile(elsewhere), "[Settings]\nValue1=1\n");
}

// A named pipe, a device, a folder or a link in the place of a program's settings file (a link to
// a device is a common way to keep a program from remembering): the program starts at once with
// its defaults, and what stands there, and what a link names, stays as it was, whatever the
// program writes.
TEST_F(SettingsTest, ASettingsFileThatIsNoRegularFileIsNeitherReadNorWritten)
{
    struct Case {
        const char* name;
        const char* node; // "pipe", "device", "folder" or "file"
        bool throughLink;
    } cases[] = {
        {"a named pipe", "pipe", false}, {"a link to a named pipe", "pipe", true},
        {"a device", "device", false},   {"a link to a device", "device", true},
        {"a folder", "folder", false},   {"a link to a file elsewhere", "file", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = QFileInfo(UserFile("Gearsmith")).absolutePath();
        // Clears what the previous case left in the program's folder; a link there is removed
        // without touching what it names.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        // Through a link, the node stands outside the program's folder and the link takes the
        // settings file's place; otherwise the node itself stands there.
        const QString node = c.throughLink ? services.SettingsFolder() + "/node" : UserFile("Gearsmith");
        // A node outside the folder outlives the clearing above, and mkfifo and mknod fail on a
        // path that exists.
        QFile::remove(node);
        const QByteArray nodeName = QFile::encodeName(node);
        const std::string kind = c.node;
        if (kind == "pipe") {
            ASSERT_EQ(::mkfifo(nodeName.constData(), 0666), 0);
        } else if (kind == "device") {
            // The null device's number, on a node of the test's own.
            if (::mknod(nodeName.constData(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
                // Leaves out only the device cases; the others still run.
                continue; // making a device node needs root
            }
        } else if (kind == "file") {
            QFile file(node);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\nGraphicRedBackColor=7\nBlobPathName=/linked\n");
        } else {
            ASSERT_TRUE(QDir().mkdir(node));
        }
        if (c.throughLink) {
            ASSERT_TRUE(QFile::link(node, UserFile("Gearsmith")));
        }
        // lstat looks at the node without opening it, which on a pipe could wait for the other
        // end.
        struct stat before {};
        ASSERT_EQ(::lstat(nodeName.constData(), &before), 0);
        // QDir::System is needed for pipes and devices to be listed at all. The same listing is
        // compared afterwards, so a lock file or other leftover beside the settings file shows up.
        const QStringList files = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        // Set up before the settings are opened, because opening a pipe for reading normally
        // blocks until a writer comes.
        testing_support::PipeWatchdog watchdog(nodeName.constData(), std::chrono::seconds(5));
        {
            Profile profile("Gearsmith");
            EXPECT_EQ(profile.GetInt("Settings", "GraphicRedBackColor", 128), 128);
            EXPECT_EQ(profile.GetString("Settings", "BlobPathName", "blobs"), "blobs");
            EXPECT_FALSE(profile.WriteInt("Settings", "GraphicRedBackColor", 200));
            EXPECT_FALSE(profile.WriteString("Settings", "BlobPathName", "/elsewhere"));
            // The refused 200 must not linger in memory either, so the default is read again.
            EXPECT_EQ(profile.GetInt("Settings", "GraphicRedBackColor", 128), 128);

            SettingsKey key("SOFTWARE\\Quillmarsh\\Gearsmith");
            key.SelectSubkey("Settings", true);
            EXPECT_EQ(key.GetDword("CurrentTool", 5), 5u);
            key.SetString("BlobPathName", "/elsewhere");
            // SetString answers nothing, so its refusal shows only in this read.
            EXPECT_EQ(key.GetString("BlobPathName", "blobs", 260), "blobs");
        }
        EXPECT_FALSE(watchdog.Fired()) << "the settings waited on the pipe";

        struct stat after {};
        ASSERT_EQ(::lstat(nodeName.constData(), &after), 0);
        // The mode holds the node's type, st_rdev the device it stands for, and the inode tells
        // whether another file was put in its place, as saving through a temporary file and a
        // rename would do.
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(QFileInfo(UserFile("Gearsmith")).isSymLink(), c.throughLink);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), files);
        if (kind == "file") {
            // The linked file holds 7 and "/linked", yet the reads above gave 128 and "blobs": the
            // link was not followed for reading either.
            EXPECT_EQ(ReadFile(node), "[Settings]\nGraphicRedBackColor=7\nBlobPathName=/linked\n");
        }
    }
}

// QSettings writes under "<file>.lock" and waits on one it can neither take nor find stale: with a
// pipe there the settings are read, and a write is refused at once instead of waiting.
TEST_F(SettingsTest, AWriteIsRefusedWhenWhatStandsAtTheLockIsNoFileOfItsOwn)
{
    {
        // A normal write first, finished when the block ends and before the pipe takes the lock's
        // place, so there is a stored 7 to read and to keep.
        Profile profile("Gearsmith");
        ASSERT_TRUE(profile.WriteInt("Settings", "GraphicRedBackColor", 7));
    }
    const QByteArray lock = QFile::encodeName(UserFile("Gearsmith") + ".lock");
    ASSERT_EQ(::mkfifo(lock.constData(), 0666), 0);
    testing_support::PipeWatchdog watchdog(lock.constData(), std::chrono::seconds(5));
    {
        Profile profile("Gearsmith");
        EXPECT_EQ(profile.GetInt("Settings", "GraphicRedBackColor", 128), 7);
        // Refused when the value is offered, not later at the write, so the caller learns of it
        // and the next read still gives 7.
        EXPECT_FALSE(profile.WriteInt("Settings", "GraphicRedBackColor", 200));
        EXPECT_EQ(profile.GetInt("Settings", "GraphicRedBackColor", 128), 7);
    }
    EXPECT_FALSE(watchdog.Fired()) << "the write waited on the lock";
    // The earlier value must still be in the file after the profile has gone, the moment at which
    // a waiting value would be written.
    EXPECT_TRUE(ReadFile(UserFile("Gearsmith")).contains("GraphicRedBackColor=7"));
}

} // namespace
} // namespace platform
