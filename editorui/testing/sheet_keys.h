#pragma once
// The page keys of a record editor's sheets, run over every sheet of the program: the first
// record that shows each sheet is clicked in the tree, then each page of its sheet is left by a
// key sent to the focused control (Ctrl+Tab round every page, then Ctrl+PageDown, Ctrl+Shift+Tab
// and Ctrl+PageUp), once from the page's first control and once from a later one, then
// Ctrl+PageDown and Ctrl+PageUp from the record tree, which keeps its record (and a group of
// records, which shows a sheet of one page, keeps the focus too; chosen with the view scrolled
// down, that sheet shows with its row of tabs). Each key turns
// to the next (previous) page, round the ends, and puts the focus on the new page's first
// control, which draws its focus frame as it does after Tab: Shift+Tab from it reaches the
// sheet's row of tabs and Tab comes back to it, looking the same. Every sheet of more than one
// page is met. Run again on a screen smaller than the window, where the view scrolls both ways:
// each key is pressed with the view at one end or the other, and the view moves no further than
// shows the control that took the focus with, as far as the room holds them, the sheet's current
// tab and the tree's selected record, so that the user sees where the key took them, and the
// record tree beside it where the room allows (the tree and the control's start, where the
// control is wider than the room beside the tree), as Shift+Tab to the row of tabs moves it no
// further than shows the current tab. Run again on a 1024x768 screen at both larger fonts (on an
// unscaled desktop and on one scaled to match), where the view scrolls down. The same keys
// typed in a drop-down or a slider of any page turn the page and keep the value, and a save after
// them writes what a save before them wrote.
//
//     struct PropwrightSheets {
//         class Fixture : public PropwrightTest {
//         public:
//             void StartOnEveryKind() { StartOnSample(); }
//         };
//     };
//     INSTANTIATE_TYPED_TEST_SUITE_P(Propwright, SheetKeysTest, PropwrightSheets);
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/layout_check.h"
#include "platform/testing/page_keys.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/controls/tree_control.h"
#include "platform/ui/dialogs/sheet_window.h"

// Traits give Fixture, the program's RecordEditorTest with StartOnEveryKind(), which starts the
// program on a file with a record of every kind.
template <typename Traits>
class SheetKeysTest : public Traits::Fixture {
protected:
    platform::SheetWindow* ShownSheet()
    {
        for (auto* sheet : this->view->template findChildren<platform::SheetWindow*>()) {
            if (sheet->isVisible()) {
                return sheet;
            }
        }
        return nullptr;
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = Focus();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }
    // A page key pressed before any key has moved the focus in the window, as by a user who
    // chose the record with the mouse: the toolkit draws focus frames only once a key has moved
    // the focus in a window, and from then on.
    void PressFirstKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        ASSERT_NE(Focus(), nullptr);
        Focus()->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        Press(key, modifiers);
    }
    // The view's scroll area where the window gives the view less room than it takes.
    QScrollArea* ViewArea() const { return qobject_cast<QScrollArea*>(this->frame->centralWidget()); }
    // What the view shows of itself, and a rectangle of `w` in the view.
    static QRect Shown(const QScrollArea& area) { return QRect(-area.widget()->pos(), area.viewport()->size()); }
    static QRect InView(const QScrollArea& area, const QWidget& w, const QRect& r)
    {
        return r.translated(w.mapTo(area.widget(), QPoint(0, 0)));
    }
    // Where a view `room` long goes, from `before`, within [low, high], to show the span `control`
    // and, beside it, `keep` (empty where they overlap on this axis): the nearest place that shows,
    // in this order of choice, the two whole; for a control too wide to be whole beside `keep`,
    // `keep` and the most of the control from its start; the control whole; the most of it from
    // its start. With `also`, the control shows with as many of them, in their order, as a place
    // shows whole with it, and that whole counts as the control. Every place is tried.
    static int ExpectedScroll(int before, int low, int high, int room, std::pair<int, int> control,
                              std::pair<int, int> keep, const std::vector<std::pair<int, int>>& also = {})
    {
        for (size_t n = also.size(); n > 0; --n) {
            std::pair<int, int> whole = control;
            for (size_t k = 0; k < n; ++k) {
                whole = {std::min(whole.first, also[k].first), std::max(whole.second, also[k].second)};
            }
            for (int at = low; at <= high; ++at) {
                if (at <= whole.first && whole.second <= at + room) {
                    return ExpectedScroll(before, low, high, room, whole, keep);
                }
            }
        }
        const auto [from, to] = control;
        const bool apart = keep.first < keep.second && (keep.second <= from || to <= keep.first);
        const auto shows = [&](int at, int a, int b) { return at <= a && b <= at + room; };
        const auto ofControl = [&](int at) { return std::max(0, std::min(to, at + room) - std::max(from, at)); };
        const std::function<bool(int)> choices[] = {
            [&](int at) { return apart && shows(at, keep.first, keep.second) && shows(at, from, to); },
            [&](int at) {
                return apart && to - from > room - (keep.second - keep.first) && shows(at, keep.first, keep.second) &&
                    shows(at, from, from + 1);
            },
            [&](int at) { return shows(at, from, to); },
            [&](int at) { return shows(at, from, from + 1); },
        };
        for (size_t c = 0; c < std::size(choices); ++c) {
            int best = INT_MIN;
            const auto better = [&](int at) {
                if (best == INT_MIN) {
                    return true;
                }
                // Where only the control's start need show, the more of it the better.
                if (c % 2 == 1 && ofControl(at) != ofControl(best)) {
                    return ofControl(at) > ofControl(best);
                }
                return std::abs(at - before) < std::abs(best - before);
            };
            for (int at = low; at <= high; ++at) {
                if (choices[c](at) && better(at)) {
                    best = at;
                }
            }
            if (best != INT_MIN) {
                return best;
            }
        }
        return before;
    }
    // A page key pressed with the view scrolled to its start or its end both ways: the view then
    // stands at the nearest place to where it was that shows the focused control (its start
    // where it is larger than the view) with the sheet's current tab and the selected record as
    // far as the room holds them, and the record tree beside it where the room allows.
    void PressScrolled(Qt::Key key, Qt::KeyboardModifiers modifiers, bool atEnd, const std::string& what)
    {
        QScrollArea* area = ViewArea();
        if (!area) {
            // The window gives its view all the room it takes.
            PressFirstKey(key, modifiers);
            return;
        }
        QScrollBar* bars[] = {area->horizontalScrollBar(), area->verticalScrollBar()};
        scrolling += bars[0]->maximum() > 0 && bars[1]->maximum() > 0 ? 1 : 0;
        scrollingDown += bars[1]->maximum() > 0 ? 1 : 0;
        int before[2];
        for (int k : {0, 1}) {
            bars[k]->setValue(atEnd ? bars[k]->maximum() : bars[k]->minimum());
            before[k] = bars[k]->value();
        }
        PressFirstKey(key, modifiers);
        platform::SheetWindow* sheet = ShownSheet();
        ASSERT_TRUE(sheet && sheet->Tabs()) << what;
        ExpectFollowed(*area, {before[0], before[1]}, what, sheet->Tabs());
    }
    // The view, which stood at `before` (across, down) as the focus moved, stands where
    // ExpectedScroll says for the focused control (a row of tabs: its current tab) and the tree;
    // after a page key turned `turned`, with its current tab and the tree's selected record (its
    // row down, the tree across) in that order.
    void ExpectFollowed(const QScrollArea& area, QPoint before, const std::string& what,
                        const QTabBar* turned = nullptr)
    {
        const auto* tabs = qobject_cast<QTabBar*>(Focus());
        const QRect r = InView(area, *Focus(), tabs ? tabs->tabRect(tabs->currentIndex()) : Focus()->rect());
        const QRect tree = InView(area, this->Tree(), this->Tree().rect());
        const std::pair<int, int> spans[2][2] = {{{r.left(), r.right() + 1}, {tree.left(), tree.right() + 1}},
                                                 {{r.top(), r.bottom() + 1}, {tree.top(), tree.bottom() + 1}}};
        std::vector<std::pair<int, int>> also[2];
        QRect tab;
        QRect record;
        if (turned) {
            tab = InView(area, *turned, turned->tabRect(turned->currentIndex()));
            const QRect row =
                InView(area, *this->Tree().viewport(), this->Tree().visualItemRect(this->Tree().GetSelectedItem()));
            record = QRect(QPoint(tree.left(), row.top()), QPoint(tree.right(), row.bottom()));
            for (const QRect& with : {tab, record}) {
                also[0].emplace_back(with.left(), with.right() + 1);
                also[1].emplace_back(with.top(), with.bottom() + 1);
            }
        }
        const QScrollBar* bars[] = {area.horizontalScrollBar(), area.verticalScrollBar()};
        const int from[] = {before.x(), before.y()};
        const int room[] = {area.viewport()->width(), area.viewport()->height()};
        for (int k : {0, 1}) {
            EXPECT_EQ(bars[k]->value(),
                      ExpectedScroll(from[k], bars[k]->minimum(), bars[k]->maximum(), room[k], spans[k][0], spans[k][1],
                                     also[k]))
                << what << ": the view stood " << (k == 0 ? "across at " : "down at ") << from[k] << " before it, "
                << room[k] << " long, and a " << Focus()->metaObject()->className() << " at "
                << ::testing::PrintToString(r) << " took the focus, the tree at " << ::testing::PrintToString(tree)
                << (turned ? ", the current tab at " + ::testing::PrintToString(tab) + ", the selected record at " +
                            ::testing::PrintToString(record)
                           : std::string());
        }
    }
    int scrolling = 0;     // the page keys pressed in a view that scrolls both ways
    int scrollingDown = 0; // and in one that scrolls down

    // The focus is on the first control of the active page: inside the page, right after the
    // row of tabs in the Tab order, and drawn as Tab draws it there. Shift+Tab to the row moves the
    // view only as far as its current tab needs, with the tree where the room allows.
    void ExpectOnFirstControl(platform::SheetWindow& sheet, const std::string& where)
    {
        QWidget* first = Focus();
        QWidget* page = sheet.PageArea();
        ASSERT_TRUE(first && page->isAncestorOf(first)) << where << ": the focus left the page";
        QScrollArea* area = ViewArea();
        const QPoint shown = area ? Shown(*area).topLeft() : QPoint();
        const QImage reached = first->grab().toImage();
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focus(), sheet.Tabs()) << where << ": Shift+Tab went to a " << Focus()->metaObject()->className()
                                         << " " << ::testing::PrintToString(Focus()->objectName());
        if (area && Focus() == sheet.Tabs()) {
            ExpectFollowed(*area, shown, where + ", Shift+Tab");
        }
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), first) << where;
        EXPECT_TRUE(first->grab().toImage() == reached)
            << where << ": the " << first->metaObject()->className() << " draws its focus otherwise after Tab";
    }
    // Clicks in the tree, in turn, the first record that shows each sheet with a row of tabs, and
    // hands that sheet and the record's name to `visit`.
    void ForEachSheetOnce(const std::function<void(platform::SheetWindow&, const std::string&)>& visit)
    {
        platform::TreeControl& tree = this->Tree();
        std::set<platform::SheetWindow*> met;
        std::function<void(platform::TreeItem*)> walk = [&](platform::TreeItem* under) {
            for (platform::TreeItem* node = tree.GetChildItem(under); node; node = tree.GetNextSiblingItem(node)) {
                if (tree.ItemHasChildren(node)) {
                    walk(node);
                    continue;
                }
                for (platform::TreeItem* up = node->parent(); up; up = up->parent()) {
                    up->setExpanded(true);
                }
                tree.scrollToItem(node);
                QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
                platform::SheetWindow* sheet = ShownSheet();
                if (sheet && sheet->Tabs() && met.insert(sheet).second) {
                    visit(*sheet, platform::ToFileText(tree.GetItemText(node)));
                }
            }
        };
        walk(nullptr);
    }
    // Tab to the page's next control where it has one.
    void MoveOnInPage(platform::SheetWindow& sheet)
    {
        Press(Qt::Key_Tab);
        if (!sheet.PageArea()->isAncestorOf(Focus())) {
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
        }
    }
};

TYPED_TEST_SUITE_P(SheetKeysTest);

TYPED_TEST_P(SheetKeysTest, PageKeysTurnEverySheetFromAnyControl)
{
    this->StartOnEveryKind();
    this->ShowActive(*this->frame);
    platform::TreeControl& tree = this->Tree();
    std::set<platform::SheetWindow*> met;
    // Every record in turn, each sheet tried at the first record that shows it.
    std::vector<platform::TreeItem*> records;
    std::function<void(platform::TreeItem*)> gather = [&](platform::TreeItem* under) {
        for (platform::TreeItem* node = tree.GetChildItem(under); node; node = tree.GetNextSiblingItem(node)) {
            if (tree.ItemHasChildren(node)) {
                gather(node);
            } else {
                records.push_back(node);
            }
        }
    };
    gather(nullptr);
    for (platform::TreeItem* record : records) {
        // A record's name is a file's text: its bytes as the file holds them.
        const std::string name = platform::ToFileText(tree.GetItemText(record));
        SCOPED_TRACE(name);
        for (platform::TreeItem* up = record->parent(); up; up = up->parent()) {
            up->setExpanded(true);
        }
        tree.scrollToItem(record);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(record).center());
        ASSERT_EQ(tree.GetSelectedItem(), record);
        platform::SheetWindow* sheet = this->ShownSheet();
        if (!sheet || !sheet->Tabs() || sheet->Tabs()->count() < 2 || met.count(sheet)) {
            continue;
        }
        met.insert(sheet);
        QTabBar& tabs = *sheet->Tabs();
        const int count = tabs.count();
        ASSERT_EQ(tabs.currentIndex(), 0);
        // Into the sheet by Tab from its row of tabs.
        tabs.setFocus(Qt::TabFocusReason);
        this->Press(Qt::Key_Tab);
        this->ExpectOnFirstControl(*sheet, "page 0");
        for (int turn = 1; turn <= count; ++turn) {
            if (turn % 2 == 0) {
                this->MoveOnInPage(*sheet);
            }
            this->PressScrolled(Qt::Key_Tab, Qt::ControlModifier, turn % 2 == 0, "Ctrl+Tab");
            EXPECT_EQ(tabs.currentIndex(), turn % count) << "Ctrl+Tab";
            this->ExpectOnFirstControl(*sheet, "Ctrl+Tab to page " + std::to_string(turn % count));
        }
        struct Turn {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int page;
            const char* what;
        };
        const Turn turns[] = {
            {Qt::Key_PageDown, Qt::ControlModifier, 1, "Ctrl+PageDown"},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0, "Ctrl+Shift+Tab"},
            {Qt::Key_PageUp, Qt::ControlModifier, count - 1, "Ctrl+PageUp"},
        };
        for (const Turn& t : turns) {
            this->MoveOnInPage(*sheet);
            this->PressScrolled(t.key, t.modifiers, t.page != 0, t.what);
            EXPECT_EQ(tabs.currentIndex(), t.page) << t.what;
            this->ExpectOnFirstControl(*sheet, t.what);
        }
        // From the record tree, clicked on the record shown: the sheet turns, the record stays.
        for (const Turn& t : {Turn{Qt::Key_PageDown, Qt::ControlModifier, 1, "Ctrl+PageDown in the tree"},
                              Turn{Qt::Key_PageUp, Qt::ControlModifier, -1, "Ctrl+PageUp in the tree"}}) {
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(record).center());
            ASSERT_TRUE(tree.hasFocus()) << t.what;
            const int page = (tabs.currentIndex() + t.page + count) % count;
            this->PressScrolled(t.key, t.modifiers, t.page > 0, t.what);
            EXPECT_EQ(tree.GetSelectedItem(), record) << t.what << " changed the record";
            EXPECT_EQ(this->ShownSheet(), sheet) << t.what;
            EXPECT_EQ(tabs.currentIndex(), page) << t.what;
            this->ExpectOnFirstControl(*sheet, t.what);
        }
        this->services.Verify();
    }
    // A group of records shows the blank sheet, of one page: the page keys in the tree keep the
    // group and the focus.
    platform::TreeItem* group = tree.GetChildItem(nullptr);
    ASSERT_TRUE(group && tree.ItemHasChildren(group));
    tree.scrollToItem(group);
    // Chosen with the view scrolled down past a page's row of tabs, the group's sheet shows with
    // its own.
    QScrollArea* area = this->ViewArea();
    if (area) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    }
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(group).center());
    if (platform::SheetWindow* blank = this->ShownSheet(); area && blank && blank->Tabs()) {
        const QRect row = this->InView(*area, *blank->Tabs(), blank->Tabs()->rect());
        const QRect shown = this->Shown(*area);
        EXPECT_TRUE(shown.top() <= row.top() && row.bottom() <= shown.bottom())
            << "the group's sheet shows its row of tabs at " << ::testing::PrintToString(row) << " out of sight in "
            << ::testing::PrintToString(shown);
    }
    for (const auto& [key, what] :
         {std::pair{Qt::Key_PageDown, "Ctrl+PageDown"}, std::pair{Qt::Key_PageUp, "Ctrl+PageUp"}}) {
        this->Press(key, Qt::ControlModifier);
        EXPECT_EQ(tree.GetSelectedItem(), group) << what << " on a group";
        EXPECT_EQ(this->Focus(), &tree) << what << " on a group";
    }
    int sheets = 0;
    for (auto* sheet : this->view->template findChildren<platform::SheetWindow*>()) {
        sheets += sheet->Tabs() && sheet->Tabs()->count() > 1 ? 1 : 0;
    }
    EXPECT_EQ(int(met.size()), sheets) << "a sheet of several pages was not met";
    EXPECT_GT(sheets, 0);
    // Where the window is smaller than its view both ways: narrower than the tree at its least
    // beside the pages at theirs; and on a 1024x768 screen at both larger fonts.
    using Variables = std::vector<std::pair<QString, QString>>;
    const QString screen = qEnvironmentVariable(platform::testing_support::kScreenVariable);
    if (screen.isEmpty()) {
        platform::testing_support::RunAgainOnScreen(QSize(640, 480));
        for (const Variables& fonts : {Variables{{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
                                                 {QStringLiteral("QT_FONT_DPI"), QStringLiteral("120")}},
                                       Variables{{QStringLiteral("QT_FONT_DPI"), QStringLiteral("120")}}}) {
            platform::testing_support::RunAgainWith(QStringLiteral("1024x768"), fonts);
        }
    } else if (screen == QStringLiteral("640x480")) {
        EXPECT_GT(this->scrolling, 0) << "the view did not scroll both ways on the small screen";
    } else {
        EXPECT_GT(this->scrollingDown, 0) << "the view did not scroll down on the 1024x768 screen at the larger font";
    }
}

// The page keys typed in a drop-down or a slider of every page of every sheet turn the page and
// keep the value; a save after them writes what a save before them wrote.
TYPED_TEST_P(SheetKeysTest, PageKeysKeepEveryValue)
{
    this->StartOnEveryKind();
    this->ShowActive(*this->frame);
    const QString path = this->view->GetDocument()->PathName();
    this->TypeKey(this->frame, Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = this->ReadFile(path);
    ASSERT_FALSE(saved.isEmpty());
    int tried = 0;
    this->ForEachSheetOnce([&](platform::SheetWindow& sheet, const std::string& name) {
        for (int page = 0; page < sheet.Tabs()->count(); ++page) {
            sheet.Tabs()->setCurrentIndex(page);
            tried += platform::testing_support::ExpectPageKeysKeepValues(*sheet.PageArea(),
                                                                         name + ", page " + std::to_string(page));
        }
    });
    EXPECT_GT(tried, 0) << "no drop-down met";
    this->TypeKey(this->frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(this->ReadFile(path) == saved) << "the save after the page keys wrote another file";
}

// The page keys typed in a multi-line field of any page (a description, a message, a skill
// logic) turn the page as from any other control and type nothing into it: Ctrl+Tab and
// Ctrl+Shift+Tab no tab. The page key back returns to the field's page with the focus on its
// first control, and the field, left, shows no caret of its own: one caret, where the keys go.
TYPED_TEST_P(SheetKeysTest, PageKeysInAMultiLineFieldTurnThePageAndLeaveNoCaret)
{
    this->StartOnEveryKind();
    this->ShowActive(*this->frame);
    platform::TreeControl& tree = this->Tree();
    int tried = 0;
    this->ForEachSheetOnce([&](platform::SheetWindow& shown, const std::string& name) {
        platform::SheetWindow* sheet = &shown;
        if (sheet->Tabs()->count() < 2) {
            return;
        }
        QTabBar& tabs = *sheet->Tabs();
        const int count = tabs.count();
        for (int page = 0; page < count; ++page) {
            tabs.setCurrentIndex(page);
            for (auto* field : sheet->PageArea()->template findChildren<platform::MultiLineEdit*>()) {
                if (!field->isVisible() || !field->isEnabled() || field->isReadOnly()) {
                    continue;
                }
                const std::string where = name + ", page " + std::to_string(page);
                SCOPED_TRACE(where);
                ++tried;
                tree.setFocus(Qt::MouseFocusReason);
                const QString text = field->Text();
                const QImage left = field->grab().toImage();
                const struct {
                    Qt::Key key;
                    Qt::Key back;
                    Qt::KeyboardModifiers modifiers;
                    Qt::KeyboardModifiers backModifiers;
                    int step;
                    const char* what;
                } turns[] = {
                    {Qt::Key_Tab, Qt::Key_Backtab, Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier, 1,
                     "Ctrl+Tab"},
                    {Qt::Key_Backtab, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier, -1,
                     "Ctrl+Shift+Tab"},
                    {Qt::Key_PageDown, Qt::Key_PageUp, Qt::ControlModifier, Qt::ControlModifier, 1, "Ctrl+PageDown"},
                    {Qt::Key_PageUp, Qt::Key_PageDown, Qt::ControlModifier, Qt::ControlModifier, -1, "Ctrl+PageUp"},
                };
                for (const auto& t : turns) {
                    field->setFocus(Qt::TabFocusReason);
                    ASSERT_EQ(this->Focus(), field) << t.what;
                    this->Press(t.key, t.modifiers);
                    EXPECT_EQ(tabs.currentIndex(), (page + t.step + count) % count) << t.what;
                    EXPECT_TRUE(sheet->PageArea()->isAncestorOf(this->Focus()) && this->Focus() != field)
                        << t.what << ": the focus is not on the new page";
                    this->Press(t.back, t.backModifiers);
                    EXPECT_EQ(tabs.currentIndex(), page) << t.what << " and back";
                    EXPECT_EQ(field->Text(), text) << t.what << " typed into the field";
                    if (this->Focus() != field) {
                        EXPECT_TRUE(field->grab().toImage() == left)
                            << t.what << " and back: the field left shows a caret";
                    }
                }
            }
        }
    });
    EXPECT_GT(tried, 0) << "no multi-line field met";
}

REGISTER_TYPED_TEST_SUITE_P(SheetKeysTest, PageKeysTurnEverySheetFromAnyControl, PageKeysKeepEveryValue,
                            PageKeysInAMultiLineFieldTurnThePageAndLeaveNoCaret);
