#pragma once
// The tree beside a view's panes, one table for every program with one: on a 1280x1024 and a
// 1024x768 screen, at the default font, with the fonts at 120 dots per inch on an unscaled desktop
// and on one scaled to match. The program started as a user starts it shows every name of its tree
// whole where the screen allows, its tree shows no sideways bar where its names fit, and its
// window is no wider than the tree and the panes need: the tree narrower than its most only where
// the window takes the screen's whole width; and no label of any pane wraps while the tree is
// wider than its names need.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "editorui/tree_beside_panes.h"
#include "platform/testing/desktop.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/app/window_room.h"
#include "platform/ui/controls/tree_control.h"
#include "platform/testing/qt_printers.h"

namespace editorui::testing {

// A program started for the table: its main window, the view's tree, and the least width its
// panes take (empty: panes of a fixed size, as the view shows them).
struct StartedTreeView {
    QWidget* window = nullptr;
    platform::TreeControl* tree = nullptr;
    std::function<int()> leastPanes = {};
    // The width the panes take with every label on one line, and the width they take now (empty
    // both: panes of a fixed size).
    std::function<int()> wholePanes = {};
    std::function<int()> panesNow = {};
};

// `start` starts the program (a null window where it did not start); the tree takes `most` at its
// widest.
inline void ExpectTheTreeKeepsItsNames(const std::function<StartedTreeView()>& start, int most)
{
    using Variables = std::vector<std::pair<QString, QString>>;
    const Variables unscaled{{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
                             {QStringLiteral("QT_FONT_DPI"), QStringLiteral("120")}};
    const Variables scaled{{QStringLiteral("QT_FONT_DPI"), QStringLiteral("120")}};
    bool ran = false;
    for (const QString& screen : {QStringLiteral("1280x1024"), QStringLiteral("1024x768")}) {
        for (const Variables& fonts : {Variables{}, unscaled, scaled}) {
            ran = platform::testing_support::RunAgainWith(screen, fonts) || ran;
        }
    }
    if (ran) {
        return;
    }
    const StartedTreeView started = start();
    ASSERT_TRUE(started.window && started.tree);
    QWidget* window = started.window;
    platform::TreeControl* tree = started.tree;
    // On the screen as a window manager framed it (on a desktop of the tests' own) and the program
    // heard of the frame; what it does then comes in a few rounds of the loop.
    auto* framed = qobject_cast<platform::FrameWindow*>(window);
    ASSERT_NE(framed, nullptr);
    ASSERT_TRUE(platform::testing_support::TurnUntil([&] {
        return window->windowHandle() && window->windowHandle()->isExposed() && framed->RoomOwner().FrameKnown() &&
            (!platform::testing_support::WithWindowManager() ||
             platform::testing_support::FrameExtents(platform::testing_support::WindowOf(*window)));
    })) << "the window never came on the screen framed";
    // The rectangles below are read once the window stands where the program holds it (on a
    // desktop, the window manager answered) and the program went quiet.
    ASSERT_TRUE(platform::testing_support::OnDesktop() ? platform::testing_support::SettleWith(*window)
                                                       : platform::testing_support::Settle())
        << "the window never stood as the program held it";
    const auto* frame = qobject_cast<const QMainWindow*>(window);
    const auto* area = frame ? qobject_cast<const QScrollArea*>(frame->centralWidget()) : nullptr;
    ASSERT_TRUE(area && area->widget());
    const int names = std::min(NamesWidth(*tree), most);
    const int panes =
        started.leastPanes ? started.leastPanes() : area->widget()->width() - tree->width() - kTreeViewMargins;
    // What the screen leaves the view: its viewport and what the window leaves of the room.
    const int room = window->screen()->availableGeometry().width();
    const int forView = area->viewport()->width() + std::max(room - window->frameGeometry().width(), 0);
    const QString what = QStringLiteral("the tree %1 wide (its names %2) beside panes of %3 at their least, the "
                                        "view %4 in %5, the window %6 in a room %7, a sideways bar in the tree: %8")
                             .arg(tree->width())
                             .arg(names)
                             .arg(panes)
                             .arg(area->widget()->width())
                             .arg(area->viewport()->width())
                             .arg(window->frameGeometry().width())
                             .arg(room)
                             .arg(tree->horizontalScrollBar()->isVisible() ? "yes" : "no");
    // What was measured, in the test's report (--gtest_output).
    ::testing::Test::RecordProperty("measured", ::testing::PrintToString(what));
    // Panes whose labels are whole beside a tree narrower than its names have that width to fit.
    const bool whole = started.wholePanes && started.panesNow && started.panesNow() >= started.wholePanes();
    if (tree->width() < names) {
        EXPECT_GT(names + (whole ? started.wholePanes() : panes) + kTreeViewMargins, forView)
            << "names cut where the screen holds them: " << what;
    }
    if (tree->width() > names) {
        if (started.wholePanes && started.panesNow) {
            EXPECT_GE(started.panesNow(), started.wholePanes())
                << "a label wraps beside a tree wider than its names: " << what;
        }
        // On the page in sight: a field's label as wide as its text.
        for (const QLabel* label : area->widget()->findChildren<QLabel*>()) {
            const QString text = QString(label->text()).remove(QLatin1Char('&'));
            if (label->buddy() && label->isVisibleTo(area->widget()) && !text.contains(QLatin1Char('\n')) &&
                label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width()) {
                ADD_FAILURE() << "the label \"" << text << "\" wraps in " << label->contentsRect().width()
                              << " beside a tree wider than its names: " << what;
            }
        }
    }
    if (tree->width() >= NamesWidth(*tree)) {
        EXPECT_FALSE(tree->horizontalScrollBar()->isVisible()) << what;
    }
    // The view scrolls sideways only where the tree is at its least.
    if (area->widget()->width() > area->viewport()->width()) {
        EXPECT_EQ(tree->width(), std::min(TopLevelNamesWidth(*tree), most)) << what;
    }
}

} // namespace editorui::testing
