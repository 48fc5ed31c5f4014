#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "editorui/blob_member_scan.h"
#include "editorui/testing/blob_archive_bytes.h"
#include "library/testing/blob_fixture.h"

using namespace editorui;

namespace {

class BlobMemberScanTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary) << bytes;
    }
    BlobMemberList Scan(const std::string& extension, std::vector<std::string> excluded = {"FAKE"})
    {
        return ScanBlobMembers(dir.path().toStdString(), BlobMemberScan{extension, std::move(excluded)});
    }
    static std::vector<std::string> Names(const BlobMemberList& list)
    {
        std::vector<std::string> names;
        for (const BlobMemberEntry& e : list)
            names.push_back(e.archiveName);
        return names;
    }
    QTemporaryDir dir;
};

TEST_F(BlobMemberScanTest, FolderWithoutArchivesListsOnlyNone)
{
    Write("notes.txt", "text");
    for (const char* ext : {".cfs", ".wav"}) {
        BlobMemberList list = Scan(ext);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].archiveName, "None");
        EXPECT_EQ(list[0].members, std::vector<std::string>{"None"});
    }
    EXPECT_EQ(ScanBlobMembers((dir.path() + "/missing").toStdString(), BlobMemberScan{".cfs", {}}).size(), 1u);
}

// Both directory versions, members kept by extension in any letter case, archives in the reverse
// of the folder's order, and an archive holding only sounds in the sound list alone.
TEST_F(BlobMemberScanTest, VersionsOneAndTwo)
{
    Write("alpha.blo", Archive(1, {"ship.cfs", "Hull.CFS", "engine.wav", "noext", "map.cfsx"}));
    Write("Beta.blo", Archive(2, {"explosion_big_and_loud.cfs"}));
    Write("chimes.blo", Archive(2, {"ding.wav", "dong.WAV"}));
    BlobMemberList graphics = Scan(".cfs");
    EXPECT_EQ(Names(graphics), (std::vector<std::string>{"None", "Beta", "alpha"}));
    EXPECT_EQ(graphics[1].members, std::vector<std::string>{"explosion_big_and_loud"});
    EXPECT_EQ(graphics[2].members, (std::vector<std::string>{"ship", "Hull", "map"}));
    BlobMemberList sounds = Scan(".wav");
    EXPECT_EQ(Names(sounds), (std::vector<std::string>{"None", "chimes", "alpha"}));
    EXPECT_EQ(sounds[1].members, (std::vector<std::string>{"ding", "dong"}));
}

// Archives the scan never lists: skipped by name, of another version, or with a directory that
// does not hold together (the whole archive is refused, not read in part).
TEST_F(BlobMemberScanTest, ArchivesLeftOut)
{
    struct Case {
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"f_font.blo", Archive(1, {"a.cfs"})},
        {"F_Icons.blo", Archive(1, {"a.cfs"})},
        {"o_objects.blo", Archive(2, {"a.cfs"})},
        {"UIART.BLO", Archive(2, {"a.cfs"})},
        {"version3.blo", Archive(3, {"a.cfs"})},
        {"version0.blo", Archive(0, {"a.cfs"})},
        {"overcount.blo", Archive(2, {"a.cfs"}, 5000)},
        {"negative.blo", Archive(1, {"a.cfs"}, -1) + std::string(8, '\0')},
        {"short.blo", std::string("\x01\x00\x00", 3)},
        {"unterminated.blo", Archive(1, {"abcdefghijklmn"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir one;
        std::ofstream(one.filePath(c.file).toStdString(), std::ios::binary) << c.bytes;
        BlobMemberList list = ScanBlobMembers(one.path().toStdString(), BlobMemberScan{".cfs", {"uiart.blo"}});
        EXPECT_EQ(list.size(), 1u);
    }
}

// An archive whose directory the file size cannot rule out but no memory could hold: the scan
// leaves it out and lists the others, as at start-up.
TEST_F(BlobMemberScanTest, AHugeSparseArchiveIsLeftOut)
{
    Write("good.blo", Archive(2, {"kept.cfs"}));
    WriteHugeDirectoryArchive(dir.filePath("huge.blo").toStdString());
    EXPECT_EQ(Names(Scan(".cfs")), (std::vector<std::string>{"None", "good"}));
}

// The exclusion compares the whole file name: "FAKE" never matches "FAKE.blo".
TEST_F(BlobMemberScanTest, ExclusionComparesTheWholeName)
{
    Write("FAKE.blo", Archive(2, {"f.cfs"}));
    EXPECT_EQ(Names(Scan(".cfs")), (std::vector<std::string>{"None", "FAKE"}));
    EXPECT_EQ(Names(Scan(".cfs", {"fake.BLO"})), std::vector<std::string>{"None"});
}

} // namespace
