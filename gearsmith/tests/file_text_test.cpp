#include <gtest/gtest.h>

#include "gearsmith/nested_item_style.h"
#include "gearsmith_fixture.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/controls/file_text.h"

using namespace library;
using namespace editorui;

namespace gearsmith {
namespace {

using FileTextTest = GearsmithTest;

// A nested item whose name holds bytes from 0x80 up (the five Windows-1252 leaves undefined
// among them), as the game's tools write them: viewing it changes nothing, and the file saves
// back byte for byte.
TEST_F(FileTextTest, ANameOfHighBytesIsViewedAndSavedUnchanged)
{
    const std::string name = "Caf\xE9 \x81\x8D\x8F\x90\x9D \x80\x9F\xA0\xFF";
    const QByteArray bytes = QByteArray("18,v57,990,\"Extra items\",\"extra.itm\"\r\n18,v57,991,\"") +
        QByteArray::fromStdString(name) + "\",\"more.itm\"\r\n";
    itemsPath = WriteFile(QStringLiteral("names.itm"), bytes);
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, itemsPath}));

    const QString shown = platform::FromFileText(name);
    ASSERT_TRUE(Tree().SelectItem(Node({"Nested Items", "Unknown", shown})));
    QWidget* nameEdit = Control(view->NestedSheet()->Window(), kNestedNameEdit);
    EXPECT_EQ(platform::ControlText(nameEdit), shown);
    auto* record = static_cast<NestedItem*>(Set()->FindById(991));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(view->NestedSheet()->StoreRecord(*record, kStoreCompare), 0);

    ASSERT_TRUE(Tree().SelectItem(Node({"Nested Items", "Unknown", "Extra items"})));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(record->name, name);

    Doc()->SetModifiedFlag(true);
    ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileSave));
    EXPECT_EQ(ReadFile(itemsPath), bytes);
}

} // namespace
} // namespace gearsmith
