#include "platform/ui/dialogs/sheet_window.h"

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <vector>

#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/dialog_units.h"
#include "platform/ui/dialogs/dialog_fit.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/room_source.h"

namespace platform {

namespace {

// In dialog units.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;
constexpr int kFrameInset = 3; // pixels between the tab frame and the page

void OnKeys(QWidget* window, const QList<QKeySequence>& keys, std::function<void()> run)
{
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    // Whichever control of the sheet's window has the focus (the tree beside an embedded sheet
    // too), before the control sees the key; a hidden sheet takes none.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(run));
}

// The raised panel round an embedded sheet's page, and how far in from its edge the page stands.
void ShapePageFrame(QFrame& frame)
{
    frame.setFrameShape(QFrame::StyledPanel);
    frame.setFrameShadow(QFrame::Raised);
}

int PageInset(const QFrame& frame)
{
    return frame.frameWidth() + kFrameInset;
}

} // namespace

int SheetWindow::FrameWidth(bool wizard)
{
    if (wizard) {
        return 0;
    }
    QFrame frame;
    ShapePageFrame(frame);
    return 2 * PageInset(frame);
}

SheetWindow::SheetWindow(PropertySheet* sheet, QWidget* parent, bool wizard, QSize pageSize, const QStringList& tabs)
    : QDialog(parent, wizard ? Qt::Dialog : Qt::Widget)
    , sheet_(sheet)
{
    setWindowTitle(sheet->Caption());
    if (!wizard) {
        // QDialog makes itself a window unless told again.
        setWindowFlags(Qt::Widget);
        tabs_ = new QTabBar(this);
        tabs_->setUsesScrollButtons(true);
        tabs_->setExpanding(false);
        tabs_->setElideMode(Qt::ElideNone);
        tabs_->setDrawBase(false);
        for (const QString& t : tabs) {
            tabs_->addTab(t);
        }
        // The row's scroll arrows are for the mouse; the keys move along the row of tabs itself.
        for (QToolButton* arrow : tabs_->findChildren<QToolButton*>()) {
            arrow->setFocusPolicy(Qt::NoFocus);
        }
        // From outside the sheet, a sheet of one page has nothing to turn to: the focus stays.
        const auto turn = [this](int step) {
            if (sheet_ && (sheet_->GetPageCount() > 1 || isAncestorOf(QApplication::focusWidget()))) {
                sheet_->TurnPage(step);
            }
        };
        // Shift+Tab comes as Backtab where the keyboard sends it so.
        OnKeys(this, {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}, [turn] { turn(1); });
        OnKeys(this,
               {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_PageUp},
               [turn] { turn(-1); });
        int tabHeight = tabs_->sizeHint().height();
        auto* frame = new QFrame(this);
        ShapePageFrame(*frame);
        area_ = frame;
        int inset = PageInset(*frame);
        origin_ = QPoint(inset, inset);
        QSize areaSize = pageSize + QSize(2 * inset, 2 * inset);
        tabs_->setGeometry(0, 0, areaSize.width(), tabHeight);
        area_->setGeometry(0, tabHeight - 1, areaSize.width(), areaSize.height());
        setFixedSize(areaSize.width(), tabHeight - 1 + areaSize.height());
        tabs_->raise();
        connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
            if (!sheet_ || index == sheet_->GetActiveIndex()) {
                return;
            }
            if (!sheet_->SetActivePage(index)) {
                QSignalBlocker block(tabs_);
                tabs_->setCurrentIndex(sheet_->GetActiveIndex());
            }
        });
        return;
    }

    DialogUnits du = DialogUnits::FromFont(font());
    area_ = new QWidget(this);
    area_->setGeometry(QRect(QPoint(0, 0), pageSize));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    int lineY = pageSize.height() + du.ToPixelsY(kButtonGap);
    line->setGeometry(du.ToPixelsX(kMargin), lineY, pageSize.width() - 2 * du.ToPixelsX(kMargin), 2);
    int buttonY = lineY + 2 + du.ToPixelsY(kMargin);
    int w = du.ToPixelsX(kButtonWidth);
    int h = du.ToPixelsY(kButtonHeight);
    int gap = du.ToPixelsX(kButtonGap);
    int right = pageSize.width() - du.ToPixelsX(kMargin);
    auto make = [&](int id, const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        SetControlId(b, id);
        b->setAutoDefault(false);
        b->setGeometry(x, buttonY, w, h);
        return b;
    };
    QPushButton* cancel = make(kIdCancel, QStringLiteral("Cancel"), right - w);
    QPushButton* next = make(kIdWizNext, QStringLiteral("Next >"), right - 2 * w - 2 * gap);
    QPushButton* finish = make(kIdWizFinish, QStringLiteral("Finish"), right - 2 * w - 2 * gap);
    QPushButton* back = make(kIdWizBack, QStringLiteral("< Back"), right - 3 * w - 2 * gap);
    finish->hide();
    next->setDefault(true);
    connect(back, &QPushButton::clicked, this, [this] {
        if (sheet_)
            sheet_->PressBack();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        if (sheet_)
            sheet_->PressNext();
    });
    connect(finish, &QPushButton::clicked, this, [this] {
        if (sheet_)
            sheet_->PressFinish();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (sheet_)
            sheet_->PressCancel();
    });
    setFixedSize(pageSize.width(), buttonY + h + du.ToPixelsY(kMargin));
}

QPushButton* SheetWindow::Button(int id) const
{
    for (QPushButton* b : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (ControlIdOf(b) == id) {
            return b;
        }
    }
    return nullptr;
}

void SheetWindow::TakeIntoTabOrder(QWidget* page)
{
    if (!tabs_) {
        return;
    }
    // A page made after the window's other controls sits at the end of the window's chain: it
    // moves, with its controls in their order, to just after the row of tabs.
    // The toolkit orders only what takes the focus.
    std::vector<QWidget*> moving;
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus) {
            moving.push_back(w);
        }
    }
    QWidget* previous = tabs_;
    for (QWidget* w : moving) {
        setTabOrder(previous, w);
        previous = w;
    }
}

void SheetWindow::setVisible(bool visible)
{
    if (visible && !fitted_ && !tabs_) {
        fitted_ = true;
        FitRoom();
    }
    QDialog::setVisible(visible);
}

void SheetWindow::FitRoom()
{
    const QRect area = RoomSource::AreaFor(this);
    strip_ = height() - area_->height();
    if (area.isEmpty() || (width() <= area.width() && height() <= area.height())) {
        return;
    }
    QPointer<QWidget> focus = FocusAsOpened(*this);
    SizeClient(
        ScrolledClientSize(area_->size(), strip_, area.size(), style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    GiveFocusBack(focus);
}

void SheetWindow::SizeClient(QSize client)
{
    // The line and the buttons under the pages keep their places from the window's foot and right.
    const QPoint shift(client.width() - width(), client.height() - height());
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == area_ || w == scroll_) {
            continue;
        }
        w->move(w->pos() + shift);
        if (qobject_cast<QFrame*>(w)) {
            w->resize(w->width() + shift.x(), w->height());
        }
    }
    setFixedSize(client);
    const QRect view(0, 0, client.width(), client.height() - strip_);
    if (scroll_) {
        scroll_->setGeometry(view);
    } else {
        scroll_ = ScrollInside(*this, *area_, view);
    }
    if (PropertyPage* page = sheet_ ? sheet_->GetActivePage() : nullptr; page && page->Window()) {
        FitPage(*page->Window());
    }
}

void SheetWindow::FitFrame()
{
    const QWindow* handle = windowHandle();
    const QScreen* screen = handle ? handle->screen() : nullptr;
    if (tabs_ || !isVisible() || !screen) {
        return;
    }
    // Till the window manager has framed it, the guess it was placed with holds.
    const QMargins frame = handle->frameMargins();
    if (frame.isNull() || frame == framed_) {
        return;
    }
    framed_ = frame;
    const QRect client = FramedClient(geometry(), area_->size(), strip_, frame, screen->availableGeometry(),
                                      style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (client.size() != size()) {
        QPointer<QWidget> focus = focusWidget();
        SizeClient(client.size());
        GiveFocusBack(focus);
    }
    if (client.topLeft() != geometry().topLeft()) {
        setGeometry(client);
    }
}

int SheetWindow::RoomBesideScrollBar() const
{
    const QRect area = RoomSource::AreaFor(this);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (tabs_ || area.isEmpty() || height() <= area.height() || width() + extent <= area.width()) {
        return 0;
    }
    return std::max(area.width() - extent, 1);
}

void SheetWindow::FitPage(QWidget& page)
{
    if (scroll_) {
        area_->resize(area_->width(), page.y() + CloseUpToFoot(page));
        return;
    }
    // An embedded sheet keeps the size its host gave it; in a view that scrolls down, a short
    // page's help still stands under its fields.
    for (QWidget* w = parentWidget(); tabs_ && w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<QScrollArea*>(w); view && view->widget() && view->widget()->isAncestorOf(this)) {
            if (view->verticalScrollBar()->maximum() > 0) {
                CloseUpToFoot(page);
            }
            return;
        }
    }
}

void SheetWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!tabs_) {
        MoveIntoRoom(*this);
        FitFrame();
    }
}

bool SheetWindow::event(QEvent* event)
{
    const bool done = QDialog::event(event);
    // The window manager frames a window as it shows or soon after: a move or a resize of its own,
    // or the activation it gives, tells the frame.
    if (event->spontaneous() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowActivate)) {
        FitFrame();
    }
    return done;
}

void SheetWindow::reject()
{
    if (sheet_ && !tabs_) {
        sheet_->PressCancel();
    }
}

} // namespace platform
