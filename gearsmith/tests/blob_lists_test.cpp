#include <gtest/gtest.h>

#include "gearsmith_fixture.h"

using namespace editorui;

namespace gearsmith {
namespace {

using BlobListsTest = GearsmithTest;

QStringList Archives(const BlobMemberList* list)
{
    QStringList names;
    for (const BlobMemberEntry& e : *list) {
        names << QString::fromStdString(e.archiveName);
    }
    return names;
}

// The view's lists over the fixture folder: archives named f_ or o_, of another version or with a
// damaged directory are left out; "FAKE.blo" is listed (only a file named "FAKE" would not be).
TEST_F(BlobListsTest, ViewListsTheArchivesOfTheBlobDirectory)
{
    ASSERT_TRUE(Start({QStringLiteral("-b:" KES_TEST_DATA "/blobs")}));
    const BlobMemberList* graphics = frame->GraphicBlobList();
    const BlobMemberList* sounds = frame->SoundBlobList();
    ASSERT_NE(graphics, nullptr);
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(Archives(graphics), (QStringList{"None", "weapons", "sounds", "FAKE"}));
    EXPECT_EQ((*graphics)[1].members, (std::vector<std::string>{"gun", "SHOT"}));
    EXPECT_EQ((*graphics)[2].members, std::vector<std::string>{"a_member_name_of_30_cha"});
    EXPECT_EQ(Archives(sounds), (QStringList{"None", "weapons", "sounds"}));
    EXPECT_EQ((*sounds)[1].members, std::vector<std::string>{"bang"});
}

// A changed blob directory rebuilds both lists.
TEST_F(BlobListsTest, NewBlobDirectoryRebuildsTheLists)
{
    ASSERT_TRUE(Start({"-b:" + blobs}));
    EXPECT_EQ(Archives(frame->GraphicBlobList()), QStringList{"None"});
    EXPECT_EQ(Archives(frame->SoundBlobList()), QStringList{"None"});
    frame->SetBlobDirectory(QStringLiteral(KES_TEST_DATA "/blobs"));
    view->RefreshBlobLists();
    EXPECT_EQ(Archives(frame->GraphicBlobList()).size(), 4);
    EXPECT_EQ(Archives(frame->SoundBlobList()).size(), 3);
}

} // namespace
} // namespace gearsmith
