/*
 * Drives a two-column list view through a logging sink that both records its notifications and
 * lets handlers answer them. The fixture fills the list and registers the begin and end handlers
 * before the window is shown, and the tests then read rows back or type into the label editor with
 * simulated keys. Each label edit runs from a begin notification, through the edit field, to one
 * end notification whose handler can still turn the new text down.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/testing/notification_log.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/list_view.h"

namespace platform {
namespace {

using testing_support::NotificationLog;

// A member list: sorted, two columns, labels edited on request.
class ListViewTest : public testing_support::UiTest {
public:
    ListViewTest()
    {
        NotificationSink::Attach(&host, &log);
        list = new ListView(true, true, &host);
        SetControlId(list, 1004);
        list->setGeometry(0, 0, 300, 200);
        list->InsertColumn(0, "File Name", 200);
        list->InsertColumn(1, "File Size", 100);
        // Sorting decides where a row lands, so the size goes to the index InsertItem returns:
        // sprite.cfs goes in first yet ends at row 2, with its 1200.
        for (auto [name, size] : {std::pair{"sprite.cfs", "1200"}, {"boom.wav", "800"}, {"Axe.cfs", "64"}}) {
            int i = list->InsertItem(-1, name);
            list->SetItemText(i, 1, size);
        }
        // The handlers: a limit of 31 characters, and a refusal of names ending in .bmp.
        log.On(1004, Notification::kBeginLabelEdit, [this](NotifyEvent& e) {
            // Read when the notification arrives, so a test can change the flag after
            // construction.
            e.refuse = refuseStart;
            if (!e.refuse) {
                list->GetEditControl()->SetLimitText(31);
            }
        });
        // A cancelled edit is not refused here, whatever its text.
        log.On(1004, Notification::kEndLabelEdit,
               [](NotifyEvent& e) { e.refuse = !e.cancelled && e.text.endsWith(".bmp"); });
        ShowActive(host);
    }

    QWidget host;
    NotificationLog log;
    // Owned by host as its Qt parent.
    ListView* list;
    bool refuseStart = false;
};

TEST_F(ListViewTest, ItemsAreKeptInAscendingOrderWithTheirColumns)
{
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 0), "Axe.cfs");
    EXPECT_EQ(list->GetItemText(1, 0), "boom.wav");
    EXPECT_EQ(list->GetItemText(2, 1), "1200");
    EXPECT_EQ(list->headerItem()->text(1), "File Size");
    EXPECT_EQ(list->columnWidth(0), 200);
}

// The new label is taken only when the handler accepts it; a refused or abandoned edit keeps
// the old one, and a refused start opens no edit field.
TEST_F(ListViewTest, LabelEditsCanBeRefused)
{
    struct Case {
        const char* name;
        QString typed;
        bool escape;
        QString label;
    };
    // The last expected label is the first 31 characters of the typed text.
    const Case cases[] = {
        {"same extension", "blast.wav", false, "blast.wav"},
        {"refused", "boom.bmp", false, "boom.wav"},
        {"abandoned", "other.wav", true, "boom.wav"},
        {"over the limit", "a-name-of-more-than-thirty-one-characters.wav", false, "a-name-of-more-than-thirty-one-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have renamed row 1, and the edit field must open with a known label.
        list->SetItemText(1, 0, "boom.wav");
        log.Clear();
        EditBox* edit = list->EditLabel(1);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "boom.wav");
        // Typing then replaces the old label instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, c.escape ? Qt::Key_Escape : Qt::Key_Return);
        // Lets events queued by the closing key run before the results are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(list->GetItemText(1, 0), c.label);
        EXPECT_EQ(log.Count(1004, Notification::kEndLabelEdit), 1);
        ASSERT_FALSE(log.Entries().empty());
        EXPECT_EQ(log.Entries().back().event.cancelled, c.escape);
        EXPECT_EQ(list->GetEditControl(), nullptr);
    }
    refuseStart = true;
    list->SetItemText(1, 0, "boom.wav");
    EXPECT_EQ(list->EditLabel(1), nullptr);
    EXPECT_EQ(list->GetItemText(1, 0), "boom.wav");
}

} // namespace
} // namespace platform
