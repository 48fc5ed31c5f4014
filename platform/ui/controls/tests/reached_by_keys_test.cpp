#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/testing/notification_log.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/color_swatch.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/list_view.h"
#include "platform/ui/controls/owner_draw_button.h"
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

// Counts the key presses that come to a widget: those its controls left to it.
class KeysReaching : public QObject {
public:
    explicit KeysReaching(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::KeyPress ? 1 : 0;
        return false;
    }
    int count = 0;
};

// Controls the keys reach act on keys as on the mouse. Reached by Tab, each draws its focus
// frame, and each of its keys reports what the mouse reports, with the same node, where the
// window acts on that; where nothing acts on it, a swatch and a tree leave the keys to the window
// (Return to a dialog's default button), while a button is clicked all the same.
TEST_F(ReachedByKeysTest, ControlsActOnKeysAsOnTheMouse)
{
    struct Acting {
        const char* name;
        std::function<QWidget*(QWidget* host)> make;
        std::function<void(QWidget& control)> mouse;
        Notification code;
        std::vector<Qt::Key> keys;
        bool leavesKeys; // unless the window acts on them
    };
    auto click = [](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, w.rect().center()); };
    const Acting kinds[] = {
        {"colour swatch",
         [](QWidget* host) {
             auto* swatch = new ColorSwatch(host);
             swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
             swatch->SetColor(0x336699);
             return swatch;
         },
         click,
         Notification::kClicked,
         {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
         true},
        {"owner-drawn button",
         [](QWidget* host) { return new OwnerDrawButton(host); },
         click,
         Notification::kClicked,
         {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
         false},
        {"tree",
         [](QWidget* host) { return kKinds[0].make(host); },
         [](QWidget& w) {
             auto& tree = static_cast<TreeControl&>(w);
             const QPoint at = tree.visualItemRect(tree.GetSelectedItem()).center();
             QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
         },
         Notification::kDoubleClicked,
         {Qt::Key_Return, Qt::Key_Enter},
         true},
    };
    for (const Acting& kind : kinds) {
        for (bool acts : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (acts ? ", acted on" : ", not acted on"));
            NotificationLog reports;
            NotificationSink::Attach(&host, &reports);
            std::unique_ptr<QWidget> control(kind.make(&host));
            SetControlId(control.get(), kViewId);
            control->setGeometry(20, 20, 60, 60);
            control->show();
            int acted = 0;
            if (acts) {
                reports.On(kViewId, kind.code, [&] { ++acted; });
            }
            FocusOther();
            const QImage unfocused = control->grab().toImage();
            QTest::keyClick(other, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), control.get());
            EXPECT_NE(control->grab().toImage(), unfocused) << "no focus frame";
            KeysReaching left(host);
            reports.Clear();
            for (Qt::Key key : kind.keys) {
                QTest::keyClick(control.get(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            }
            EXPECT_EQ(acted, acts ? int(kind.keys.size()) : 0);
            EXPECT_EQ(left.count, !acts && kind.leavesKeys ? int(kind.keys.size()) : 0) << "the keys the window got";
            if (acts) {
                // What the keys reported is what the mouse reports.
                const NotifyEvent byKey = reports.Entries().back().event;
                reports.Clear();
                kind.mouse(*control);
                ASSERT_EQ(reports.Count(kViewId, kind.code), 1);
                EXPECT_EQ(reports.Entries().back().event.newItem, byKey.newItem);
            }
            NotificationSink::Attach(&host, &log);
        }
    }
}

} // namespace
} // namespace platform
