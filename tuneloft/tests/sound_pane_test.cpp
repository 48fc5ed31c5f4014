#include <QPushButton>
#include <gtest/gtest.h>
#include <QFile>

#include "library/item_set.h"
#include "library/sound.h"
#include "platform/testing/dialog_input.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/file_text.h"
#include "samples/content/sample_names.h"
#include "samples/content/sample_records.h"
#include "tuneloft/bong_pane.h"
#include "tuneloft/id_pane.h"
#include "tuneloft/sound_pane.h"
#include "tuneloft/tests/tuneloft_fixture.h"

using namespace library;
using namespace samples;

namespace tuneloft {
namespace {

// The sample sound archive in the folder the help file was chosen from, listed by opening the
// configuration again.
class SoundPaneTest : public TuneloftTest {
protected:
    void StartWithSounds()
    {
        // The checked-in sample archive: the samples' own test keeps it what the generator writes.
        const QString archive = QStringLiteral(KES_SOURCE_DIR "/samples/blobs/") + kSampleSoundArchive + ".blo";
        ASSERT_TRUE(QFile::copy(archive, Path(QStringLiteral("sounds.blo"))));
        Start();
        ASSERT_TRUE(Doc()->OnOpenDocument(configPath));
        View()->OnInitialUpdate();
    }
    platform::ComboBox* Combo(int id) const { return View()->ShownPane()->ItemAs<platform::ComboBox>(id); }
    void Choose(int id, const QString& text) { platform::testing_support::ChooseLine(*View()->ShownPane(), id, text); }
    static bool Plays(const PaneSound& sound) { return sound.Playing() && sound.Playing()->IsPlaying(-1); }
};

TEST_F(SoundPaneTest, ASoundKeyShowsItsArchiveAndSoundAndPlaysIt)
{
    StartWithSounds();
    Select("Sound", "Pickup");
    auto* pane = dynamic_cast<SoundPane*>(View()->ShownPane());
    ASSERT_TRUE(pane);
    EXPECT_EQ(Help(), "The sound of picking an item up.");
    EXPECT_EQ(Combo(1012)->currentText(), kSampleSoundArchive);
    EXPECT_EQ(Combo(1013)->currentText(), kSampleChime);
    EXPECT_TRUE(Plays(pane->Sound()));
    EXPECT_EQ(View()->SoundArchives().front().archiveName, "None");

    // Hiding the pane stops the sound; Play Sound starts it again.
    Select("Sound");
    EXPECT_FALSE(pane->Sound().Playing());
    Select("Sound", "Pickup");
    pane->Sound().Playing()->Stop(-1);
    pane->ItemAs<QPushButton>(1014)->click();
    EXPECT_TRUE(Plays(pane->Sound()));

    // Another sound plays at once; leaving the key stores it.
    Choose(1013, QString::fromLatin1(kSampleZap));
    EXPECT_TRUE(Plays(pane->Sound()));
    Select("Sound");
    EXPECT_EQ(Stored("Sound", "Pickup"), std::string(kSampleSoundArchive) + "," + kSampleZap);
    EXPECT_TRUE(Doc()->IsModified());

    // The archive "None" leaves no sound, and the value empty.
    Select("Sound", "Pickup");
    Choose(1012, QStringLiteral("None"));
    EXPECT_EQ(Combo(1013)->currentText(), "None");
    EXPECT_FALSE(pane->Sound().Playing());
    Select("Sound");
    EXPECT_EQ(Stored("Sound", "Pickup"), "");
}

// Values read into the pane and taken back unchanged: each reads back as itself.
TEST_F(SoundPaneTest, TheValueTextComesBackAsItWasStored)
{
    StartWithSounds();
    Select("Sound", "Pickup");
    auto* pane = dynamic_cast<SoundPane*>(View()->ShownPane());
    ASSERT_TRUE(pane);
    struct Case {
        const char* stored;
        const char* written;
        const char* soundShown;
        bool plays;
    };
    const Case cases[] = {
        {"sounds,chime", "sounds,chime", "chime", true},
        {"sounds", "sounds", "", false}, // the archive alone: an empty sound entry, nothing found
        {"sounds,None", "sounds", "None", false},
        {"", "", "None", false},
        {"elsewhere,ghost", "elsewhere,ghost", "ghost", false}, // names the folder lacks are kept
    };
    for (const Case& c : cases) {
        pane->Load("", c.stored);
        pane->UpdateData(false);
        ASSERT_TRUE(pane->UpdateData(true));
        EXPECT_EQ(pane->ValueText(), c.written) << c.stored;
        EXPECT_EQ(Combo(1013)->currentText(), c.soundShown) << c.stored;
        EXPECT_EQ(pane->Sound().Playing() != nullptr, c.plays) << c.stored;
    }
}

TEST_F(SoundPaneTest, TheBongListComesFromTheConfigurationAndTheChosenBongPlays)
{
    StartWithSounds();
    Model().SetString("Bong", "Bong12", "sounds,chime");
    Model().SetString("Bong", "Bong2", "");
    Doc()->SetModifiedFlag(false);
    Select("Sound", "AlarmBong");
    auto* pane = dynamic_cast<BongPane*>(View()->ShownPane());
    ASSERT_TRUE(pane);
    std::vector<QString> rows;
    for (int i = 0; i < Combo(1007)->GetCount(); ++i)
        rows.push_back(Combo(1007)->GetLBText(i));
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[0], "00 None selected");
    EXPECT_EQ(rows[1], "01 sounds,zap");
    EXPECT_EQ(rows[2], "02 No Bong Defined");
    EXPECT_EQ(rows[11], "11 No Bong Defined");
    EXPECT_EQ(rows[12], "12 sounds,chime");
    EXPECT_EQ(rows[30], "30 No Bong Defined");
    // The stored bong 2 is selected; it has no sound now, so nothing plays.
    EXPECT_EQ(Combo(1007)->GetCurSel(), 2);
    EXPECT_FALSE(pane->Sound().Playing());

    Choose(1007, QStringLiteral("12 sounds,chime"));
    EXPECT_TRUE(Plays(pane->Sound()));
    Select("Sound");
    EXPECT_EQ(Stored("Sound", "AlarmBong"), "12");
    EXPECT_TRUE(Doc()->IsModified());

    // A number outside the list shows no row and is kept.
    Model().SetString("Sound", "AlarmBong", "45");
    Doc()->SetModifiedFlag(false);
    Select("Sound", "AlarmBong");
    EXPECT_EQ(Combo(1007)->GetCurSel(), -1);
    Select("Sound");
    EXPECT_EQ(Stored("Sound", "AlarmBong"), "45");
    EXPECT_FALSE(Doc()->IsModified());

    // Selecting the key plays its bong at once.
    Model().SetString("Sound", "AlarmBong", "1");
    Select("Sound", "AlarmBong");
    EXPECT_TRUE(Plays(pane->Sound()));
}

// A change command lists the new file in the shown id pane at once.
TEST_F(SoundPaneTest, AChangedItemFileIsListedStraightAway)
{
    ItemSet items;
    FillSampleItems(items);
    ASSERT_TRUE(items.WriteFile(platform::ToFilePath(Path(QStringLiteral("kestrion.itm")))));
    ItemSet few;
    FillSampleItems(few);
    // One item that is offered (items never held in the inventory are not).
    int keep = 0;
    while (few.At(keep)->probability == -1)
        ++keep;
    const int kept = few.At(keep)->id;
    for (int i = few.Count() - 1; i >= 0; --i)
        if (few.At(i)->id != kept)
            few.RemoveById(few.At(i)->id);
    const QString other = Path(QStringLiteral("few.itm"));
    ASSERT_TRUE(few.WriteFile(platform::ToFilePath(other)));
    Start();
    Select("Player", "StartItem");
    auto* pane = dynamic_cast<IdPane*>(View()->ShownPane());
    ASSERT_TRUE(pane);
    const int before = Combo(1007)->GetCount();
    services.fileDialogs.ExpectOpen(other);
    services.messages.Expect(QStringLiteral("Would you like this new item file added to the current cfg file?"),
                             platform::kIdNo);
    Frame()->SendCommand(32771); // Change Item File
    EXPECT_EQ(pane->ItemText(1008), "Item Id's from " + other);
    EXPECT_LT(Combo(1007)->GetCount(), before);
    EXPECT_GE(Combo(1007)->FindStringExact(-1, platform::FromFileText(few.At(0)->name)), 0);
    EXPECT_FALSE(Doc()->IsModified());
}

} // namespace
} // namespace tuneloft
