// The page keys never change a value of the skill form.
#include <QApplication>
#include <QTest>

#include "knackworks/tests/knackworks_fixture.h"
#include "knackworks/skill_form.h"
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

// The form has no pages to turn: Ctrl+Tab and Ctrl+Shift+Tab, typed in the Description, do what
// they do in the Name field, which is nothing, and type no tab into it; a save writes none.
TEST_F(PageKeysTest, TheSheetKeysTypeNoTabIntoTheDescription)
{
    const QString path = CopySample();
    ASSERT_TRUE(Start(path));
    ShowActive(*frame);
    const QString category = Children().value(0);
    const QString skill = Children({category}).value(0);
    ASSERT_TRUE(Select({category, skill}));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* what;
    } keys[] = {{Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
                {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
                {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab as X11 sends it"}};
    for (const int id : {SkillForm::kName, SkillForm::kDescription}) {
        QWidget* field = FormControl(id);
        Type(id, QStringLiteral("Ward"));
        field->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), field);
        TypeKey(frame, Qt::Key_End, id == SkillForm::kDescription ? Qt::ControlModifier : Qt::NoModifier);
        for (const auto& k : keys) {
            SCOPED_TRACE(k.what);
            TypeKey(frame, k.key, k.modifiers);
            EXPECT_EQ(QApplication::focusWidget(), field);
        }
        QTest::keyClicks(QApplication::focusWidget(), "en");
        EXPECT_EQ(Text(id), QStringLiteral("Warden"));
    }
    FormControl(SkillForm::kName)->setFocus(Qt::TabFocusReason);
    TypeKey(frame, Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = ReadFile(path);
    EXPECT_TRUE(saved.contains("Warden"));
    EXPECT_FALSE(saved.contains('\t'));
}

} // namespace
} // namespace knackworks
