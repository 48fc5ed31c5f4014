#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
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

} // namespace
} // namespace platform
