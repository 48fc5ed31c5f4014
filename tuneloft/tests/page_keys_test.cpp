// The page keys never change a value of a pane.
#include <QFile>

#include "platform/testing/page_keys.h"
#include "samples/content/sample_names.h"
#include "tuneloft/tests/tuneloft_fixture.h"
#include "platform/ui/controls/file_text.h"

namespace tuneloft {
namespace {

class PageKeysTest : public TuneloftTest {};

// Ctrl+PageDown and Ctrl+PageUp typed in every drop-down and slider of every key's pane keep the
// value shown, and a save after them writes what a save before them wrote.
TEST_F(PageKeysTest, PageKeysKeepEveryValue)
{
    // The sample sound archive and the item, vehicle and skill files in the configuration's
    // folder, listed by opening it again.
    const QString archive =
        QStringLiteral(KES_SOURCE_DIR "/samples/blobs/") + samples::kSampleSoundArchive + QStringLiteral(".blo");
    ASSERT_TRUE(QFile::copy(archive, Path(QStringLiteral("sounds.blo"))));
    for (const char* name : {"kestrion.itm", "kestrion.veh", "kestrion.rpg"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KES_SOURCE_DIR "/samples/") + name, Path(QString::fromLatin1(name))));
    }
    Start();
    ASSERT_TRUE(Doc()->OnOpenDocument(configPath));
    View()->OnInitialUpdate();
    ShowActive(*Frame());
    TypeKey(Frame(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = ReadFile(configPath);
    ASSERT_FALSE(saved.isEmpty());
    int tried = 0;
    for (int i = 0; i < Tree().topLevelItemCount(); ++i) {
        const QString section = Tree().topLevelItem(i)->text(0);
        for (platform::TreeItem* key = Tree().GetChildItem(Node(section)); key; key = Tree().GetNextSiblingItem(key)) {
            const QString name = key->text(0);
            Select(section, name);
            tried += platform::testing_support::ExpectPageKeysKeepValues(*View()->ShownPane()->Window(),
                                                                         platform::ToFileText(section + "/" + name));
        }
    }
    // The choice, the three ids, the graphic's two drop-downs and three sliders, the sound's two
    // and the bong's one.
    EXPECT_EQ(tried, 12) << "drop-downs and sliders met";
    TypeKey(Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ReadFile(configPath) == saved) << "the save after the page keys wrote another file";
}

} // namespace
} // namespace tuneloft
