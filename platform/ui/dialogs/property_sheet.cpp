#include "platform/ui/dialogs/property_sheet.h"

#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <vector>

#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_layout.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/scroll_to_show.h"
#include "platform/ui/services/modal_focus_return.h"
#include "platform/ui/services/after_layout.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/services/services.h"
#include "platform/ui/dialogs/sheet_window.h"

namespace platform {

PropertySheet::PropertySheet(QString caption) : caption_(std::move(caption))
{
}

PropertySheet::~PropertySheet()
{
    // The pages, members of the derived sheet, are gone already, their windows with them.
    pages_.clear();
    DestroyWindow();
}

void PropertySheet::AddPage(PropertyPage* page)
{
    page->SetSheet(this);
    pages_.push_back(page);
    if (window_ && window_->Tabs()) {
        window_->Tabs()->addTab(page->Caption());
    }
}

PropertyPage* PropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? pages_[size_t(index)] : nullptr;
}

QWidget* PropertySheet::Window() const
{
    return window_;
}

void PropertySheet::Build(QWidget* parent)
{
    const LayoutScope layout;
    DestroyWindow();
    QStringList tabs;
    for (PropertyPage* page : pages_) {
        tabs << page->Caption();
    }
    const QFont font = parent ? parent->font() : QFont();
    window_ = new SheetWindow(this, parent, wizard_, LayPages(font), tabs);
    // A wizard scrolls down only: its pages are laid out in the room its scroll bar leaves.
    if (const int room = room_ > 0 ? 0 : window_->RoomBesideScrollBar(); room > 0) {
        DestroyWindow();
        room_ = room;
        const QSize pageSize = LayPages(font);
        room_ = 0;
        window_ = new SheetWindow(this, parent, wizard_, pageSize, tabs);
    }
    int first = active_;
    active_ = -1;
    SetActivePage(std::clamp(first, 0, std::max(0, GetPageCount() - 1)));
}

QSize PropertySheet::LayPages(const QFont& font)
{
    const int room = PageRoom(room_, wizard_);
    int width = std::max(width_ - SheetWindow::FrameWidth(wizard_), 0);
    // Every page fits: the area takes the largest page's size. A page laid out wider may set its
    // labels beside their fields and want more again.
    constexpr int kRounds = 3;
    QSize area(0, 0);
    for (int round = 0; round < kRounds; ++round) {
        area = QSize(0, 0);
        std::vector<int> widths;
        for (PropertyPage* page : pages_) {
            page->SetRoom(room);
            page->SetWidth(width);
            const QSize size = page->LaidOutIn(font).size;
            widths.push_back(size.width());
            area = area.expandedTo(size);
        }
        if (std::all_of(widths.begin(), widths.end(), [&area](int w) { return w == area.width(); })) {
            break;
        }
        width = area.width();
    }
    return area;
}

int PropertySheet::WidthIn(const QFont& font)
{
    return LayPages(font).width() + SheetWindow::FrameWidth(wizard_);
}

int PropertySheet::PageRoom(int room, bool wizard)
{
    return room > 0 ? std::max(room - SheetWindow::FrameWidth(wizard), 1) : 0;
}

QWidget* PropertySheet::Create(QWidget* parent)
{
    wizard_ = false;
    Build(parent);
    window_->hide();
    return window_;
}

void PropertySheet::ShowWindow(bool show)
{
    if (!window_) {
        return;
    }
    const LayoutScope layout;
    OnShowWindow(show);
    if (PropertyPage* page = GetActivePage(); show && page && page->HasWindow()) {
        window_->FitPage(*page->Window());
    }
    window_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window_->setVisible(show);
}

void PropertySheet::ShowActivePageAgain()
{
    PropertyPage* page = GetPage(active_);
    if (!window_ || !page || !page->HasWindow() || !window_->isVisible()) {
        return;
    }
    const LayoutScope layout;
    page->OnShowWindow(true);
}

void PropertySheet::DestroyWindow()
{
    for (PropertyPage* page : pages_) {
        page->DestroyWindow();
    }
    if (window_) {
        SheetWindow* w = window_;
        window_ = nullptr;
        w->Forget();
        delete w;
    }
}

bool PropertySheet::SetActivePage(int index)
{
    PropertyPage* page = GetPage(index);
    if (!page) {
        return false;
    }
    if (!window_) {
        active_ = index;
        return true;
    }
    PropertyPage* old = GetPage(active_);
    if (old == page && page->HasWindow()) {
        return true;
    }
    if (old && old->HasWindow() && !old->OnKillActive()) {
        return false;
    }
    // The page is built and shown: what it asks of the user waits till that has ended.
    const LayoutScope layout;
    if (!page->HasWindow()) {
        page->activatedBefore_ = false;
        page->Create(window_->PageArea());
        page->Window()->move(window_->PageOrigin());
        window_->TakeIntoTabOrder(page->Window());
    }
    active_ = index;
    if (QTabBar* tabs = window_->Tabs()) {
        QSignalBlocker block(tabs);
        tabs->setCurrentIndex(index);
    }
    page->OnSetActive();
    if (old && old != page && old->HasWindow()) {
        // A page hidden with the focus in it passes the focus on, and a view round the sheet
        // scrolls to wherever that lands: the row of tabs holds it meanwhile, for no reason a
        // view follows. A move for no reason tells the control left nothing, so it is told
        // first that it lost the focus: an edit would go on blinking its caret, hidden and
        // shown again.
        if (QWidget* focused = QApplication::focusWidget(); window_->Tabs() && old->Window()->isAncestorOf(focused)) {
            focused->clearFocus();
            window_->Tabs()->setFocus(Qt::NoFocusReason);
        }
        old->Window()->hide();
        old->OnShowWindow(false);
    }
    window_->FitPage(*page->Window());
    ShowPage(page);
    return true;
}

void PropertySheet::ShowPage(PropertyPage* page)
{
    page->Window()->setAttribute(Qt::WA_ShowWithoutActivating, true);
    page->Window()->show();
    page->TakeWindowActivation();
    page->OnShowWindow(true);
    if (wizard_) {
        FocusFirstControl(page->Window());
    }
}

void PropertySheet::TurnPage(int step)
{
    const int count = GetPageCount();
    if (!window_ || count == 0 || !SetActivePage(((active_ + step) % count + count) % count)) {
        return;
    }
    QWidget* page = GetActivePage()->Window();
    {
        // The view moves once, below, from where the user had it.
        const ScrollHeld held(*page);
        // The toolkit shows focus frames once a key moved the focus; Tab alone sets that for its
        // own moves, so a page key says it too.
        FocusFirstControl(page, Qt::ShortcutFocusReason);
        // A page without a control leaves the focus on its tab.
        if (!page->isAncestorOf(QApplication::focusWidget()) && window_->Tabs()) {
            window_->Tabs()->setFocus(Qt::ShortcutFocusReason);
        }
    }
    // The view round the sheet shows where the key led: the row of tabs and what is kept in
    // sight with the control (a view's record tree its selected record), as the room allows.
    if (QWidget* focus = QApplication::focusWidget(); focus && window_->Tabs()) {
        ScrollToShowTurned(*focus, *window_->Tabs());
    } else if (focus) {
        ScrollToShow(*focus);
    }
}

int PropertySheet::DoModal(QWidget* parent)
{
    wizard_ = true;
    Build(parent);
    QPointer<SheetWindow> window = window_;
    ModalFocusReturn back(parent);
    int code = Services::Modal().Run(*window);
    DestroyWindow();
    return code;
}

void PropertySheet::PostWizardButtons(int buttons)
{
    if (!wizard_ || !window_) {
        return;
    }
    QMetaObject::invokeMethod(
        window_, [this, buttons] { ApplyWizardButtons(buttons); }, Qt::QueuedConnection);
}

void PropertySheet::ApplyWizardButtons(int buttons)
{
    if (!window_) {
        return;
    }
    QPushButton* back = window_->Button(kIdWizBack);
    QPushButton* next = window_->Button(kIdWizNext);
    QPushButton* finish = window_->Button(kIdWizFinish);
    back->setEnabled(buttons & kWizBack);
    // A wizard of one page has nowhere to go back to: Finish stands alone.
    back->setVisible(GetPageCount() > 1);
    bool finishing = buttons & (kWizFinish | kWizDisabledFinish);
    next->setVisible(!finishing);
    next->setEnabled(buttons & kWizNext);
    finish->setVisible(finishing);
    finish->setEnabled(buttons & kWizFinish);
    (finishing ? finish : next)->setDefault(true);
}

void PropertySheet::PressBack()
{
    PropertyPage* page = GetActivePage();
    if (!window_ || !page || active_ == 0 || page->OnWizardBack() == -1) {
        return;
    }
    SetActivePage(active_ - 1);
}

void PropertySheet::PressNext()
{
    PropertyPage* page = GetActivePage();
    if (!window_ || !page || active_ + 1 >= GetPageCount() || page->OnWizardNext() == -1) {
        return;
    }
    SetActivePage(active_ + 1);
}

void PropertySheet::PressFinish()
{
    PropertyPage* page = GetActivePage();
    if (!window_ || !page || !page->OnWizardFinish() || (finishCheck_ && !finishCheck_())) {
        return;
    }
    window_->done(kIdWizFinish);
}

void PropertySheet::PressCancel()
{
    if (window_) {
        window_->done(kIdCancel);
    }
}

} // namespace platform
