/*
 * Keeps several panes (property sheets, plain widgets and dialogs) in one place of a parent view,
 * showing at most one through Show. A sheet's window is not built until Arrange, which finds the
 * width the panes share, builds the sheets at it and gives the windows one common rectangle.
 * Relayout repeats this for a new width and builds the sheets again. An entry is found by its pane
 * pointer: the sheet itself for a sheet, the window for the other kinds. Entries hold raw
 * pointers, so panes must outlive their use here.
 */
#include "editorui/embedded_sheets.h"

#include <QSize>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "platform/ui/services/after_layout.h"

namespace editorui {

void EmbeddedSheets::Add(platform::PropertySheet* sheet)
{
    sheet->SetRoom(room_);
    panes_.push_back(Entry{sheet, nullptr,
                           [sheet](bool show) {
                               if (show) {
                                   // Switching to a sheet starts it at its first page. Code that
                                   // must keep the page calls ShowWindow directly, as Relayout
                                   // does.
                                   sheet->SetActivePage(0);
                               }
                               sheet->ShowWindow(show);
                           },
                           [sheet] { sheet->ShowActivePageAgain(); }, sheet});
    // Arrange has already run, so a late sheet is built at once in the common rectangle.
    if (arranged_) {
        Entry& e = panes_.back();
        Build(e, largest_.width());
        e.window->setGeometry(QRect(origin_, largest_));
    }
}

void EmbeddedSheets::SetRoom(int room)
{
    room_ = room;
    for (const Entry& e : panes_) {
        if (e.sheet) {
            e.sheet->SetRoom(room);
        }
    }
}

void EmbeddedSheets::Build(Entry& e, int width)
{
    // The width is kept so that WidthWithin can put it back after measuring.
    e.width = width;
    e.sheet->SetWidth(width);
    e.window = e.sheet->Create(view_);
}

void EmbeddedSheets::Add(QWidget* pane, std::function<void()> onShow)
{
    pane->setParent(view_);
    pane->hide();
    panes_.push_back(Entry{pane, pane,
                           [pane, onShow](bool show) {
                               // onShow may be empty. It runs before the pane becomes visible, so
                               // the pane appears with its content up to date.
                               if (show && onShow) {
                                   onShow();
                               }
                               pane->setAttribute(Qt::WA_ShowWithoutActivating, true);
                               pane->setVisible(show);
                           },
                           [onShow] {
                               if (onShow) {
                                   onShow();
                               }
                           }});
}

void EmbeddedSheets::Add(platform::Dialog* pane)
{
    QWidget* window = pane->Window();
    window->hide();
    panes_.push_back(
        Entry{window, window, [pane](bool show) { pane->ShowWindow(show); }, [pane] { pane->ShowWindow(true); }});
}

void EmbeddedSheets::Arrange(QPoint origin, Pane blank)
{
    const platform::LayoutScope layout;
    int width = 0;
    // Two passes are needed: the width must be known from the panes together before a sheet can be
    // built at it, and heights are known after building.
    for (const Entry& e : panes_) {
        width = std::max(width,
                         e.window ? e.window->sizeHint().expandedTo(e.window->size()).width()
                                  : e.sheet->WidthIn(view_->font()));
    }
    QSize largest(width, 0);
    for (Entry& e : panes_) {
        if (!e.window) {
            Build(e, width);
        }
        largest = largest.expandedTo(e.window->sizeHint().expandedTo(e.window->size()));
    }
    largest_ = largest;
    origin_ = origin;
    arranged_ = true;
    laidAt_ = largest.width();
    // Wider than the room it was given: no pane can be narrower.
    least_ = room_ > 0 && largest.width() > room_ ? largest.width() : 0;
    for (const Entry& e : panes_) {
        e.window->setGeometry(QRect(origin, largest));
        e.show(false);
    }
    // Cleared so that Show does not take blank for the pane already shown and skip it.
    shown_ = nullptr;
    Show(blank);
}

bool EmbeddedSheets::Relays(int width) const
{
    // Panes that came out wider than their room cannot shrink further. If they needed 340 in a
    // room of 300, a width of 320 changes nothing and is refused, while 360 is laid out.
    return arranged_ && width > 0 && width != laidAt_ && (width > least_ || largest_.width() != least_);
}

int EmbeddedSheets::WidthWithin(int room) const
{
    int widest = 0;
    for (const Entry& e : panes_) {
        if (e.sheet) {
            // Measures by changing the sheet for a moment: the trial room and no fixed width, then
            // the real values again.
            e.sheet->SetRoom(room);
            e.sheet->SetWidth(0);
            widest = std::max(widest, e.sheet->WidthIn(view_->font()));
            // As its window was built, and its pages, which are built as they are shown: the next
            // ones are built so too.
            e.sheet->SetRoom(room_);
            e.sheet->SetWidth(e.width);
            e.sheet->WidthIn(view_->font());
        } else if (e.window) {
            widest = std::max(widest, e.window->sizeHint().expandedTo(e.window->minimumSize()).width());
        }
    }
    return widest;
}

int EmbeddedSheets::TabRowsWidth() const
{
    int widest = 0;
    for (const Entry& e : panes_) {
        // The cast gives null for a window that is not a SheetWindow or not built yet; such sheets
        // are passed over, and the result is 0 if none has tabs.
        const auto* window = e.sheet ? qobject_cast<const platform::SheetWindow*>(e.window) : nullptr;
        if (window && window->Tabs()) {
            widest = std::max(widest, window->Tabs()->sizeHint().width());
        }
    }
    return widest;
}

void EmbeddedSheets::Move(QPoint origin)
{
    // Remembered for sheets added later and for the next Relayout, which place their windows here.
    origin_ = origin;
    for (const Entry& e : panes_) {
        if (e.window) {
            e.window->move(origin);
        }
    }
}

bool EmbeddedSheets::Relayout(int width)
{
    if (!Relays(width)) {
        return false;
    }
    const platform::LayoutScope layout;
    laidAt_ = width;
    room_ = width;
    int widest = 0;
    for (const Entry& e : panes_) {
        if (e.sheet) {
            e.sheet->SetRoom(width);
            e.sheet->SetWidth(width);
            widest = std::max(widest, e.sheet->WidthIn(view_->font()));
        } else {
            // The current size is left out, since the last layout stretched the pane to the common
            // rectangle. A pane needing 200 but stretched to 340 would otherwise hold the width at
            // 340.
            widest = std::max(widest, e.window->sizeHint().expandedTo(e.window->minimumSize()).width());
        }
    }
    QSize largest(widest, 0);
    for (Entry& e : panes_) {
        if (e.sheet) {
            // Replaces the sheet's window, so a pointer obtained from Window() earlier has to be
            // fetched again after a relayout that returned true.
            Build(e, widest);
        }
        largest =
            largest.expandedTo(e.window->sizeHint().expandedTo(e.sheet ? e.window->size() : e.window->minimumSize()));
    }
    largest_ = largest;
    least_ = largest.width() > width ? largest.width() : 0;
    for (const Entry& e : panes_) {
        e.window->setGeometry(QRect(origin_, largest));
        // A sheet made anew is hidden, on the page it had.
        if (e.sheet && e.pane == shown_) {
            e.sheet->ShowWindow(true);
        }
    }
    return true;
}

void EmbeddedSheets::Show(Pane pane, QWidget* focusBack)
{
    const platform::LayoutScope layout;
    // Showing the current pane again leaves its page alone. A null or unknown pane hides the old
    // one and shows nothing.
    if (pane != shown_) {
        if (const Entry* old = Find(shown_)) {
            old->show(false);
        }
        shown_ = pane;
        if (const Entry* e = Find(pane)) {
            e->show(true);
        }
    }
    // Done last, and also when the pane did not change, so that showing a pane cannot keep the
    // focus.
    if (focusBack) {
        focusBack->setFocus();
    }
}

void EmbeddedSheets::ShowAgain()
{
    const Entry* e = Find(shown_);
    // isVisible() is also false while a parent is hidden, so nothing is refreshed then.
    if (!e || !e->window || !e->window->isVisible()) {
        return;
    }
    const platform::LayoutScope layout;
    e->showAgain();
}

QWidget* EmbeddedSheets::Window(Pane pane) const
{
    const Entry* e = Find(pane);
    return e ? e->window : nullptr;
}

const EmbeddedSheets::Entry* EmbeddedSheets::Find(Pane pane) const
{
    if (!pane) {
        return nullptr;
    }
    // The result points into panes_, so it must not be kept across an Add, which may move the
    // entries.
    for (const Entry& e : panes_) {
        if (e.pane == pane) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace editorui
