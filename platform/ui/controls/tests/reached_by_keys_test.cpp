#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/testing/notification_log.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/list_view.h"
#include "platform/ui/controls/tree_control.h"

namespace platform {
namespace {

using testing_support::NotificationLog;
using Lines = std::vector<std::string>;

constexpr int kViewId = 4000;
const char* const kRows[] = {"Axe", "Mace", "Rocket"};

// Each kind of view with the rows above, unsorted, and the notifications its selection changes
// report.
struct Kind {
    const char* name;
    std::function<QAbstractItemView*(QWidget* host)> make;
    Lines notes;
    const char* onActivation; // the row selected as the window gives the view the focus back
};

QAbstractItemView* MakeListBox(QWidget* host, bool multiSelect)
{
    auto* list = new ListBox(false, multiSelect, host);
    for (const char* row : kRows) {
        list->AddString(row);
    }
    return list;
}

const Kind kKinds[] = {
    {"tree",
     [](QWidget* host) {
         auto* tree = new TreeControl(true, host);
         for (const char* row : kRows) {
             tree->InsertItem(row);
         }
         return tree;
     },
     {"SelChanging", "SelChanged"},
     "Axe"},
    {"list view of several selections",
     [](QWidget* host) {
         auto* list = new ListView(false, true, host);
         list->InsertColumn(0, "File Name", 200);
         for (const char* row : kRows) {
             list->InsertItem(-1, row);
         }
         return list;
     },
     {"SelChange"},
     nullptr},
    {"list box", [](QWidget* host) { return MakeListBox(host, false); }, {"SelChange"}, nullptr},
    {"list box of several selections", [](QWidget* host) { return MakeListBox(host, true); }, {"SelChange"}, nullptr},
};

// A view made fresh for each case, after another control that takes the focus: Tab and
// Shift+Tab from that control both reach the view.
class ReachedByKeysTest : public testing_support::UiTest {
public:
    ReachedByKeysTest()
    {
        host.resize(300, 200);
        NotificationSink::Attach(&host, &log);
        other = new QWidget(&host);
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(0, 190, 10, 10);
        ShowActive(host);
    }

    void Make(const Kind& kind)
    {
        view.reset(kind.make(&host));
        SetControlId(view.get(), kViewId);
        view->setGeometry(0, 0, 300, 180);
        view->show();
    }
    QModelIndex Row(int row) const { return view->model()->index(row, 0, view->rootIndex()); }
    void Click(int row)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(Row(row)).center());
    }
    void FocusOther()
    {
        other->setFocus();
        log.Clear();
    }
    Lines Selected() const
    {
        Lines rows;
        for (const QModelIndex& index : view->selectionModel()->selectedRows()) {
            rows.push_back(ToFileText(index.data().toString()));
        }
        return rows;
    }
    // The selection notifications that came, in order.
    Lines Notes() const
    {
        Lines notes;
        for (const auto& e : log.Entries()) {
            if (e.code == Notification::kSelChanging || e.code == Notification::kSelChanged ||
                e.code == Notification::kSelChange) {
                notes.push_back(testing_support::NotificationName(e.code));
            }
        }
        return notes;
    }

    QWidget host;
    NotificationLog log;
    QWidget* other;
    std::unique_ptr<QAbstractItemView> view;
};

// Trees and lists the keys reach with nothing selected select their current row, the first
// when none is current, and report it as the user's change: Down then moves on from it. A
// click selects only the row it hits; a row selected before stays, with no report.
TEST_F(ReachedByKeysTest, TheKeysStartFromASelectedRow)
{
    struct Case {
        const char* name;
        int current; // -1: none
        std::function<void(ReachedByKeysTest&)> reach;
        const char* selected;
        bool reported;
        const char* down; // the row Down moves to
    };
    const Case cases[] = {
        {"Shift+Tab", -1, [](ReachedByKeysTest& t) { QTest::keyClick(t.other, Qt::Key_Backtab, Qt::ShiftModifier); },
         "Axe", true, "Mace"},
        {"Tab to a current row", 1, [](ReachedByKeysTest& t) { QTest::keyClick(t.other, Qt::Key_Tab); }, "Mace", true,
         "Rocket"},
        {"click", -1, [](ReachedByKeysTest& t) { t.Click(1); }, "Mace", true, "Rocket"},
        {"Tab back to a row clicked before", -1,
         [](ReachedByKeysTest& t) {
             t.Click(0);
             t.FocusOther();
             QTest::keyClick(t.other, Qt::Key_Tab);
         },
         "Axe", false, "Mace"},
    };
    for (const Kind& kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            Make(kind);
            if (c.current >= 0) {
                view->selectionModel()->setCurrentIndex(Row(c.current), QItemSelectionModel::NoUpdate);
            }
            FocusOther();
            c.reach(*this);
            EXPECT_EQ(QApplication::focusWidget(), view.get());
            EXPECT_EQ(Selected(), Lines{c.selected});
            EXPECT_EQ(Notes(), c.reported ? kind.notes : Lines{});
            QTest::keyClick(view.get(), Qt::Key_Down);
            EXPECT_EQ(view->currentIndex().data().toString(), c.down);
        }
        // A window that opens or comes back gives a tree its first row, as the keys would, and a
        // list none: its selection could play a sound nobody asked for.
        SCOPED_TRACE(std::string(kind.name) + ", the window activated");
        Make(kind);
        FocusOther();
        view->setFocus(Qt::ActiveWindowFocusReason);
        EXPECT_EQ(Selected(), kind.onActivation ? Lines{kind.onActivation} : Lines{});
    }
}

} // namespace
} // namespace platform
