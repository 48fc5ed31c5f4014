// The page keys never change a value of the skill form.
#include "knackworks/tests/knackworks_fixture.h"
#include "platform/testing/page_keys.h"
#include "platform/ui/controls/file_text.h"

namespace knackworks {
namespace {

class PageKeysTest : public KnackworksTest {};

// Ctrl+PageDown and Ctrl+PageUp typed in every drop-down of every sample skill's form keep the
// value shown, and a save after them writes what a save before them wrote.
TEST_F(PageKeysTest, PageKeysKeepEveryValue)
{
    const QString path = CopySample();
    ASSERT_TRUE(Start(path));
    ShowActive(*frame);
    TypeKey(frame, Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = ReadFile(path);
    ASSERT_FALSE(saved.isEmpty());
    int tried = 0;
    for (const QString& category : Children()) {
        for (const QString& skill : Children({category})) {
            ASSERT_TRUE(Select({category, skill}));
            tried += platform::testing_support::ExpectPageKeysKeepValues(*Form().Window(), platform::ToFileText(skill));
        }
    }
    EXPECT_EQ(tried, 6 * 5) << "the five drop-downs of each of the six skills";
    TypeKey(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ReadFile(path) == saved) << "the save after the page keys wrote another file";
}

} // namespace
} // namespace knackworks
