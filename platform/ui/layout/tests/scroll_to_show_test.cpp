#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <memory>

#include "platform/ui/layout/focus_scroll_area.h"
#include "platform/ui/layout/scroll_to_show.h"

namespace platform {
namespace {

// A view of `size` without a frame or scroll bars, showing `page`, made the active window so that
// the focus moves in it.
void ShowActive(FocusScrollArea& area, QSize size, QWidget* page)
{
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.resize(size);
    area.setWidget(page);
    area.show();
    area.activateWindow();
    for (int step = 0; step < 100 && !area.isActiveWindow(); ++step) {
        QApplication::processEvents();
    }
}

// A view of 400x200 onto a page of 1200x600 with a tree down its left side, 150 wide: the
// focus comes to a control by Tab (or as the case says), the view standing at `from` before.
TEST(ScrollToShowTest, TheViewMovesOnlyAsFarAsTheFocusedControlNeeds)
{
    struct Case {
        const char* what;
        QPoint from;
        QRect control; // empty: the tree itself takes the focus
        bool keepTree;
        Qt::FocusReason reason;
        QPoint to;
    };
    const QRect tree(10, 10, 150, 580);
    const Case cases[] = {
        {"inside the view", QPoint(300, 100), QRect(400, 150, 80, 20), false, Qt::TabFocusReason, QPoint(300, 100)},
        {"left of and above it", QPoint(600, 300), QRect(100, 50, 80, 20), false, Qt::TabFocusReason, QPoint(100, 50)},
        {"right of and below it", QPoint(0, 0), QRect(700, 400, 100, 30), false, Qt::TabFocusReason, QPoint(400, 230)},
        {"wider than the view, from its left", QPoint(0, 0), QRect(500, 50, 600, 20), false, Qt::TabFocusReason,
         QPoint(500, 0)},
        {"wider than the view, from its right", QPoint(800, 0), QRect(500, 50, 600, 20), false, Qt::TabFocusReason,
         QPoint(500, 0)},
        {"a click", QPoint(0, 0), QRect(700, 400, 100, 30), false, Qt::MouseFocusReason, QPoint(0, 0)},
        {"the window given back the activation", QPoint(0, 0), QRect(700, 400, 100, 30), false,
         Qt::ActiveWindowFocusReason, QPoint(0, 0)},
        // The tree kept in sight where it fits with the control: down, the tree is beside it.
        {"left of the view, with the tree", QPoint(600, 300), QRect(300, 50, 80, 20), true, Qt::TabFocusReason,
         QPoint(10, 50)},
        {"the tree and the control in sight", QPoint(0, 0), QRect(320, 50, 80, 20), true, Qt::TabFocusReason,
         QPoint(0, 0)},
        // Too far from the tree to show both whole: the control whole, the tree giving way, however
        // little of the control would show beside the tree.
        {"far from the tree, half of it beside the tree", QPoint(0, 0), QRect(380, 50, 60, 20), true,
         Qt::TabFocusReason, QPoint(40, 0)},
        {"far from the tree, its first pixels beside the tree", QPoint(0, 0), QRect(405, 50, 50, 20), true,
         Qt::TabFocusReason, QPoint(55, 0)},
        // Wider than the room beside the tree: the tree and the control's start, not its end.
        {"wider than the room beside the tree", QPoint(0, 0), QRect(380, 50, 300, 20), true, Qt::TabFocusReason,
         QPoint(10, 0)},
        {"wider than the room beside the tree, from the right", QPoint(800, 0), QRect(380, 50, 300, 20), true,
         Qt::ShortcutFocusReason, QPoint(10, 0)},
        // Its start too far from the tree to show both: the control's start alone.
        {"wider than the view, with the tree", QPoint(800, 0), QRect(500, 50, 600, 20), true, Qt::TabFocusReason,
         QPoint(500, 0)},
        {"the tree itself", QPoint(600, 300), QRect(), true, Qt::TabFocusReason, QPoint(10, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FocusScrollArea area;
        auto* page = new QWidget;
        page->setFixedSize(1200, 600);
        auto* kept = new QLineEdit(page);
        kept->setGeometry(tree);
        if (c.keepTree) {
            KeepInSight(*kept);
        }
        QLineEdit* control = kept;
        if (!c.control.isEmpty()) {
            control = new QLineEdit(page);
            control->setGeometry(c.control);
        }
        ShowActive(area, QSize(400, 200), page);
        ASSERT_TRUE(area.isActiveWindow());
        ASSERT_EQ(area.viewport()->size(), QSize(400, 200));
        if (QWidget* focus = QApplication::focusWidget()) {
            focus->clearFocus();
        }
        area.horizontalScrollBar()->setValue(c.from.x());
        area.verticalScrollBar()->setValue(c.from.y());
        control->setFocus(c.reason);
        ASSERT_TRUE(control->hasFocus());
        EXPECT_EQ(area.horizontalScrollBar()->value(), c.to.x());
        EXPECT_EQ(area.verticalScrollBar()->value(), c.to.y());
    }
}

// A view 300x200 onto a page of 600x800: a column of fields down it and a help line along its
// foot, kept there; the focus goes down the fields by Tab.
TEST(ScrollToShowTest, WhatIsKeptAtTheFootStaysInSightUnderEveryField)
{
    struct Case {
        const char* what;
        int helpHeight;
        bool pinned;
    };
    const Case cases[] = {
        {"a help line", 40, true},
        // Taking more than half the view, it stays where it is, shown with the field where they fit.
        {"a help box taller than half the view", 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FocusScrollArea area;
        auto* body = new QWidget;
        body->setFixedSize(600, 800);
        auto* page = new QWidget(body);
        page->setGeometry(0, 0, 600, 800);
        std::vector<QLineEdit*> fields;
        for (int y = 10; y + 30 < 800 - c.helpHeight - 10; y += 60) {
            fields.push_back(new QLineEdit(page));
            // Every other field stands right of the view: the view slides to it, not back to the help.
            fields.back()->setGeometry(fields.size() % 2 ? 0 : 400, y, 150, 30);
        }
        auto* help = new QLabel(QStringLiteral("help"), page);
        help->setGeometry(5, 800 - c.helpHeight - 5, 590, c.helpHeight);
        KeepAtFoot(*help);
        ShowActive(area, QSize(300, 200), body);
        ASSERT_TRUE(area.isActiveWindow());
        const QRect view = area.viewport()->rect();
        const QRect home = help->geometry();
        for (QLineEdit* field : fields) {
            field->setFocus(Qt::TabFocusReason);
            const QRect f(field->mapTo(area.viewport(), QPoint(0, 0)), field->size());
            const QRect h(help->mapTo(area.viewport(), QPoint(0, 0)), help->size());
            EXPECT_TRUE(view.contains(f)) << field->y();
            EXPECT_FALSE(f.intersects(h)) << field->y();
            EXPECT_EQ(area.horizontalScrollBar()->value(), field->x() < 300 ? 0 : 250) << field->y();
            if (c.pinned) {
                EXPECT_TRUE(h.top() >= view.top() && h.bottom() <= view.bottom()) << field->y();
                // Against the view's foot, nothing seen under it, until its own place is in sight.
                EXPECT_TRUE(h.bottom() == view.bottom() || help->geometry() == home) << field->y();
            } else {
                EXPECT_EQ(help->geometry(), home);
            }
        }
        // Scrolled back to the top by the mouse, the help line comes along.
        area.verticalScrollBar()->setValue(0);
        EXPECT_EQ(help->y(), c.pinned ? 200 - c.helpHeight : home.y());
    }
}

// A view of 400x200 onto a page of 1200x600: a list of records down its left side, kept in sight,
// rows of 20 px from y 10, and a sheet beside it from x 170 with a row of tabs at its top and a
// help line at its foot in some cases. A page key turned the sheet and put the focus on the
// control: the view, standing at `from`, shows the control with the current tab and the selected
// record as far as the room holds them, in that order.
TEST(ScrollToShowTest, ATurnShowsTheTabAndTheSelectedRecordWithTheControl)
{
    struct Case {
        const char* what;
        QPoint from;
        QRect control; // in the sheet
        int record;    // the selected row
        bool help;     // a help line 40 high at the sheet's foot, 60 from it
        QPoint to;
        bool recordShown;
    };
    const Case cases[] = {
        {"scrolled down and across past them", QPoint(600, 300), QRect(30, 60, 100, 20), 1, false, QPoint(10, 10),
         true},
        {"the record just below the view", QPoint(0, 0), QRect(30, 60, 100, 20), 9, false, QPoint(0, 10), true},
        {"the record too far down to show with the tab", QPoint(0, 300), QRect(30, 60, 100, 20), 20, false,
         QPoint(0, 10), false},
        // The help line covers the sheet's columns, not the records'.
        {"the record beside the help line", QPoint(0, 0), QRect(30, 60, 100, 20), 9, true, QPoint(0, 10), true},
        {"the control taller than the view", QPoint(0, 0), QRect(30, 100, 100, 300), 1, false, QPoint(0, 100), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FocusScrollArea area;
        auto* page = new QWidget;
        page->setFixedSize(1200, 600);
        auto* records = new QListWidget(page);
        records->setFrameShape(QFrame::NoFrame);
        records->setGeometry(10, 10, 150, 580);
        for (int i = 0; i < 25; ++i) {
            auto* item = new QListWidgetItem(QStringLiteral("record %1").arg(i), records);
            item->setSizeHint(QSize(140, 20));
        }
        records->setCurrentRow(c.record);
        KeepInSight(*records);
        auto* sheet = new QWidget(page);
        sheet->setGeometry(170, 0, 1030, 600);
        auto* tabs = new QTabBar(sheet);
        for (const char* tab : {"One", "Two", "Three"}) {
            tabs->addTab(QString::fromLatin1(tab));
        }
        tabs->move(0, 10);
        tabs->resize(tabs->sizeHint());
        tabs->setCurrentIndex(1);
        auto* control = new QLineEdit(sheet);
        control->setGeometry(c.control);
        if (c.help) {
            auto* help = new QLabel(QStringLiteral("help"), sheet);
            help->setGeometry(5, 540, 1020, 40);
            KeepAtFoot(*help);
        }
        ShowActive(area, QSize(400, 200), page);
        ASSERT_TRUE(area.isActiveWindow());
        ASSERT_EQ(records->visualItemRect(records->currentItem()).top(), 20 * c.record);
        area.horizontalScrollBar()->setValue(c.from.x());
        area.verticalScrollBar()->setValue(c.from.y());
        {
            // The focus moves while the view is held: it stays, to move once from where it stood.
            const ScrollHeld held(*control);
            control->setFocus(Qt::ShortcutFocusReason);
        }
        ASSERT_TRUE(control->hasFocus());
        EXPECT_EQ(area.horizontalScrollBar()->value(), c.from.x());
        EXPECT_EQ(area.verticalScrollBar()->value(), c.from.y());
        ScrollToShowTurned(*control, *tabs);
        EXPECT_EQ(area.horizontalScrollBar()->value(), c.to.x());
        EXPECT_EQ(area.verticalScrollBar()->value(), c.to.y());
        const QRect view = area.viewport()->rect();
        const auto inView = [&](const QWidget& w, const QRect& r) {
            return r.translated(w.mapTo(area.viewport(), QPoint(0, 0)));
        };
        EXPECT_TRUE(view.contains(inView(*control, control->rect())) || c.control.height() > view.height());
        EXPECT_EQ(view.contains(inView(*records->viewport(), records->visualItemRect(records->currentItem()))),
                  c.recordShown);
        EXPECT_TRUE(view.contains(inView(*tabs, tabs->tabRect(1))) || c.control.height() > view.height());
    }
}

} // namespace
} // namespace platform
