/*
 * Runs a dialog described by a template as a modal window, a child inside another window or a
 * free-standing pop-up. All three go through one build step that lays out the controls, applies
 * the stored settings and then lets OnInitDialog load the members. Notifications go to registered
 * handlers first; OK and Cancel fall back to saving and ending. The Dialog object can outlive its
 * window and build another, so window_ is null whenever there is none, and the methods that touch
 * it check for that. Open pop-ups are also kept in a list shared by the program.
 */
#include "platform/ui/dialogs/dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/controls/reached_by_keys.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/room_source.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/scroll_to_show.h"
#include "platform/ui/services/modal_focus_return.h"
#include "platform/ui/services/screen_centring.h"
#include "platform/ui/services/profile.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"
#include "platform/ui/controls/window_scroll_bars.h"

namespace platform {

// Takes Enter, Escape and Ctrl+Break away from every widget of one window before they arrive;
// Enter still reaches a control it acts on as on the mouse (a swatch, a tree's node).
class Dialog::KeySwallower : public QObject {
public:
    // The filter sits on the application, so it sees events before their target does. As a child
    // of the window it is deleted with it, and Qt then removes the filter.
    explicit KeySwallower(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ShortcutOverride ahead of the key press itself, so both have to be caught.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        // isAncestorOf() does not cross window borders, so keys typed in a separate window opened
        // from this one pass through.
        if (!w || (w != window_ && !window_->isAncestorOf(w))) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return !ReturnActs(*w);
        case Qt::Key_Escape:
        case Qt::Key_Cancel: return true;
        // Ctrl+Break can arrive as Key_Cancel or as Pause with Ctrl held; Pause alone is let
        // through.
        case Qt::Key_Pause: return (key->modifiers() & Qt::ControlModifier) != 0;
        default: return false;
        }
    }

private:
    QWidget* window_;
};

namespace {

// The windows of the open pop-ups, in the order they were made.
std::vector<QPointer<DialogWindow>>& PopupWindows()
{
    // The pointers are guarded: an entry turns null when its window dies, even before it is taken
    // out of the list.
    static std::vector<QPointer<DialogWindow>> windows;
    return windows;
}

// A tooltip shows "&&" as one ampersand and drops a single one, as the tooltip texts were
// written for.
QString ToolTipText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // Keeps the second of a pair and steps past it, so "Save && &Close" becomes "Save &
            // Close" and "A&&&B" becomes "A&B".
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                shown += text[++i];
            continue;
        }
        shown += text[i];
    }
    return shown;
}

std::function<void()>& PopupsClosedHandler()
{
    static std::function<void()> handler;
    return handler;
}

void OnPopupWindowGone(QObject* window)
{
    auto& windows = PopupWindows();
    // Guarded pointers are already null when `destroyed` is emitted, so the window that just went
    // is found by isNull(), not by its address.
    std::erase_if(windows, [window](const QPointer<DialogWindow>& w) { return w.isNull() || w == window; });
    // Runs when the last window is really deleted, which for a pop-up closed by EndDialog is later
    // than the call that ended it.
    if (windows.empty() && PopupsClosedHandler()) {
        PopupsClosedHandler()();
    }
}

} // namespace

// Keeps a pointer to the template, not a copy, so the template must outlive the dialog.
Dialog::Dialog(const DialogTemplate& dialogTemplate) : template_(&dialogTemplate)
{
}

Dialog::~Dialog()
{
    DestroyWindow();
}

void Dialog::BuildWindow(QWidget* parent, DialogWindow::Kind kind)
{
    // A dialog has one window at a time; building again stores the old one's size and deletes it.
    DestroyWindow();
    const bool child = kind == DialogWindow::Kind::kChild;
    window_ = new DialogWindow(this, parent, kind);
    if (kind == DialogWindow::Kind::kPopup) {
        PopupWindows().emplace_back(window_);
        QObject::connect(window_, &QObject::destroyed, &OnPopupWindowGone);
    }
    NotificationSink::Attach(window_, this);
    DialogBuilder::Build(window_, *template_, LaidOutIn(window_->font()));
    // Serves the tips registered before this window existed; the stored list also carries them
    // over to a later window.
    for (const auto& [id, text] : toolTips_) {
        if (QWidget* c = Item(id)) {
            c->setToolTip(text);
        }
    }
    if (swallowKeys_) {
        // Not a leak: the window becomes the filter's parent and deletes it.
        new KeySwallower(window_);
    }
    window_->ScrollBars().Show(Qt::Horizontal, template_->style & dlg::kHScrollBar);
    window_->ScrollBars().Show(Qt::Vertical, template_->style & dlg::kVScrollBar);
    // Limits come before the restored size, which is clamped to them, and centring comes last
    // because it needs the final size.
    ApplySizeLimits();
    RestoreSize();
    if (!child && template_->style & dlg::kCentered) {
        CenterWindow(parent);
    }
    // The controls must exist by now, since the default handler writes the members into them.
    OnInitDialog();
    // The help for the focused field stays in sight at the view's foot where the window scrolls.
    if (QWidget* help = helpLine_ != kNoControlId ? Item(helpLine_) : nullptr) {
        KeepAtFoot(*help);
    }
}

DialogLayout Dialog::LayoutIn(const QFont& font) const
{
    DialogLayout layout = DialogLayout::ForFont(font);
    // A positive room_ overrides the room found for the parent window.
    layout.WithContent([this](int id) { return WidestText(id); })
        .WithRoom(room_ > 0 ? room_ : RoomSource::For(window_ ? window_->parentWidget() : nullptr))
        .WithWidth(width_);
    return layout;
}

const DialogLayoutResult& Dialog::LaidOutIn(const QFont& font) const
{
    // What the bindings say the edits hold is part of the key: a range set later lays out anew.
    QString content;
    for (const ControlSpec& c : template_->controls) {
        if (c.kind == ControlKind::kEdit && c.id != kNoControlId) {
            // The line break keeps neighbouring texts apart: without it, "1" and "23" would give
            // the same key as "12" and "3".
            content += WidestText(c.id) + QLatin1Char('\n');
        }
    }
    const auto key = std::make_tuple(font.key(), room_, width_, content);
    const auto at = std::find_if(laidOut_.begin(), laidOut_.end(), [&key](const LaidOut& l) { return l.key == key; });
    if (at != laidOut_.end()) {
        // Moves the hit to the front without copying it, so the list stays ordered by last use.
        laidOut_.splice(laidOut_.begin(), laidOut_, at);
    } else {
        laidOut_.push_front({key, LayoutIn(font).Lay(*template_)});
        // Drops the layout unused for longest. The new entry is at the front, so the reference
        // returned below stays good, but a later call may evict it.
        if (laidOut_.size() > kLaidOutKept) {
            laidOut_.pop_back();
        }
    }
    return laidOut_.front().layout;
}

int Dialog::DoModal(QWidget* parent)
{
    BuildWindow(parent, DialogWindow::Kind::kModal);
    ScreenCentring::WhenOwnerHidden(window_, parent);
    OnShowWindow(true);
    // A handler may destroy the window while the modal loop runs; the guarded pointer then turns
    // null and the hide notification is skipped.
    QPointer<DialogWindow> window = window_;
    ModalFocusReturn back(parent);
    int code = Services::Modal().Run(*window);
    if (window) {
        OnShowWindow(false);
    }
    DestroyWindow();
    return code;
}

QWidget* Dialog::Create(QWidget* parent)
{
    BuildWindow(parent, DialogWindow::Kind::kChild);
    return window_;
}

QWidget* Dialog::CreatePopup(QWidget* owner)
{
    BuildWindow(owner, DialogWindow::Kind::kPopup);
    return window_;
}

std::vector<Dialog*> Dialog::Popups()
{
    // A separate list, so closing a pop-up while walking it does not disturb the shared one. Its
    // plain pointers do not turn null when a dialog is deleted.
    std::vector<Dialog*> dialogs;
    for (const QPointer<DialogWindow>& w : PopupWindows()) {
        // A window that was ended waits to be deleted without its dialog.
        if (w && w->Owner()) {
            dialogs.push_back(w->Owner());
        }
    }
    return dialogs;
}

Dialog* Dialog::FindPopup(int templateId)
{
    // If several pop-ups share a template, the one created first is returned.
    for (Dialog* d : Popups()) {
        if (d->Template().id == templateId) {
            return d;
        }
    }
    return nullptr;
}

void Dialog::WhenPopupsClosed(std::function<void()> handler)
{
    // There is one handler for the whole program; setting another replaces it.
    PopupsClosedHandler() = std::move(handler);
}

void Dialog::DestroyWindow()
{
    // Must run while window_ is still set, because StoreSize takes the measurements from it.
    StoreSize();
    if (window_) {
        DialogWindow* w = window_;
        // Cleared before the delete, so a call that comes back into the dialog during the teardown
        // finds no window.
        window_ = nullptr;
        w->Forget();
        delete w;
    }
}

void Dialog::ShowWindow(bool show)
{
    if (!window_) {
        return;
    }
    OnShowWindow(show);
    // A pop-up of its own (the window of a program made of dialogs) comes up active with the
    // focus in its first field, as a modal dialog does; others leave the activation where it is.
    const bool ownWindow = window_->IsPopup() && !window_->parentWidget();
    // Qt reads this attribute while showing the window, so it has to be set before setVisible().
    window_->setAttribute(Qt::WA_ShowWithoutActivating, !ownWindow);
    window_->setVisible(show);
    if (show && ownWindow) {
        window_->activateWindow();
        // Leaves the focus alone if a field already has it, for example one chosen in
        // OnInitDialog.
        if (!window_->focusWidget()) {
            FocusFirstControl(window_);
        }
    }
}

void Dialog::EndDialog(int code)
{
    if (!window_) {
        return;
    }
    if (!window_->IsPopup()) {
        // For a modal dialog this ends the loop in DoModal, which still needs the window and
        // destroys it afterwards.
        window_->done(code);
    } else {
        // The handler that ended it may still be running in one of its controls.
        OnShowWindow(false);
        window_->hide();
        window_->setResult(code);
        // The deferred deletion does not store the size, and window_ is about to be cleared, so
        // this is the last chance.
        StoreSize();
        DialogWindow* w = window_;
        window_ = nullptr;
        w->Forget();
        w->deleteLater();
    }
    // A copy: the handler may set another, or end with the dialog.
    if (std::function<void(int)> ended = ended_) {
        ended(code);
    }
}

void Dialog::CenterWindow(QWidget* over)
{
    if (!window_) {
        return;
    }
    QRect area;
    if (over) {
        QWidget* top = over->window();
        area = top->frameGeometry();
    } else {
        QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        area = screen ? screen->availableGeometry() : QRect();
    }
    if (area.isValid()) {
        // The client area is placed: its frame, unknown before the window is shown, sits evenly
        // round it.
        QRect r(QPoint(0, 0), window_->size());
        // Over an 800 by 600 window at (100, 100), a 400 by 300 dialog lands at (300, 250).
        r.moveCenter(area.center());
        window_->setGeometry(r);
    }
}

bool Dialog::UpdateData(bool save)
{
    if (!window_) {
        // False means either that there is no window or that a control failed its check.
        return false;
    }
    return DoDataExchange(save);
}

bool Dialog::DoDataExchange(bool save)
{
    return exchange_.Exchange(window_, save);
}

void Dialog::Help(std::initializer_list<int> ids, const QString& sentence)
{
    On(ids, Notification::kSetFocus, [this, sentence](NotifyEvent&) { SetHelpText(sentence); });
    // The line is cleared before the check: a refused value puts the focus back, and its
    // control's sentence shows again.
    On(ids, Notification::kKillFocus, [this](NotifyEvent&) {
        SetHelpText(QString());
        ValidateOnFocusLoss();
    });
}

void Dialog::SetHelpText(const QString& text)
{
    SetItemText(helpLine_, text);
}

void Dialog::ToolTip(int id, const QString& text)
{
    toolTips_.emplace_back(id, ToolTipText(text));
    if (QWidget* c = Item(id)) {
        c->setToolTip(toolTips_.back().second);
    }
}

void Dialog::SetSizeLimits(const QSize& minimum, const QSize& maximum)
{
    // An invalid size lifts the limit on that side. The values are kept, so they also apply to
    // windows built later.
    minimumSize_ = minimum;
    maximumSize_ = maximum;
    ApplySizeLimits();
}

void Dialog::RememberSize(Profile& profile, const QString& section, const QString& widthKey, const QString& heightKey)
{
    // Call this before the window is built, or the stored size is not restored. The profile is
    // held by address and written to when the window goes, at the latest in the destructor, so it
    // must outlive the dialog.
    sizeKeys_ = {&profile, section, widthKey, heightKey};
}

void Dialog::ApplySizeLimits()
{
    if (!window_ || !(template_->style & dlg::kResizable)) {
        return;
    }
    // The builder fixed the template's size; the limits take its place.
    window_->setMinimumSize(minimumSize_.isValid() ? minimumSize_ : QSize(0, 0));
    window_->setMaximumSize(maximumSize_.isValid() ? maximumSize_ : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void Dialog::RestoreSize()
{
    if (window_ && sizeKeys_.profile && (template_->style & dlg::kResizable)) {
        const QSize size(sizeKeys_.profile->GetInt(sizeKeys_.section, sizeKeys_.width, window_->width()),
                         sizeKeys_.profile->GetInt(sizeKeys_.section, sizeKeys_.height, window_->height()));
        // The maximum is applied last and wins a conflict. With limits of 300x200 and 800x600, a
        // stored 1000x100 becomes 800x200.
        window_->resize(size.expandedTo(window_->minimumSize()).boundedTo(window_->maximumSize()));
    }
}

void Dialog::StoreSize()
{
    if (window_ && sizeKeys_.profile && (template_->style & dlg::kResizable)) {
        sizeKeys_.profile->WriteInt(sizeKeys_.section, sizeKeys_.width, window_->width());
        sizeKeys_.profile->WriteInt(sizeKeys_.section, sizeKeys_.height, window_->height());
    }
}

WindowScrollBars* Dialog::ScrollBars() const
{
    // Null without a window, so callers have to check before using it.
    return window_ ? &window_->ScrollBars() : nullptr;
}

QRect Dialog::ClientRect() const
{
    return window_ ? window_->ScrollBars().ClientRect() : QRect();
}

void Dialog::StartTimer(int id, int intervalMs)
{
    // Timers belong to the window: a request made before it exists is dropped, not kept for later.
    if (window_) {
        Services::Timers().Start(window_, id, intervalMs, [this](int timer) { OnTimer(timer); });
    }
}

void Dialog::StopTimer(int id)
{
    if (window_) {
        Services::Timers().Stop(window_, id);
    }
}

QWidget* Dialog::Item(int id) const
{
    // The item methods below go through here, so without a window or a matching control, reads
    // give empty results and writes do nothing.
    return window_ ? FindControl(window_, id) : nullptr;
}

QString Dialog::ItemText(int id) const
{
    QWidget* c = Item(id);
    return c ? ControlText(c) : QString();
}

void Dialog::SetItemText(int id, const QString& text)
{
    if (QWidget* c = Item(id)) {
        SetControlText(c, text);
    }
}

int Dialog::ItemInt(int id, bool* ok) const
{
    bool parsed = false;
    // Malformed or empty text gives 0; `ok` is what tells it apart from a typed "0". " 42 " gives
    // 42.
    int value = ItemText(id).trimmed().toInt(&parsed, 10);
    if (ok) {
        *ok = parsed;
    }
    return parsed ? value : 0;
}

void Dialog::SetItemInt(int id, int value)
{
    SetItemText(id, QString::number(value));
}

void Dialog::EnableItem(int id, bool enable)
{
    if (QWidget* c = Item(id)) {
        c->setEnabled(enable);
    }
}

bool Dialog::ItemChecked(int id) const
{
    // qobject_cast passes null through, so a missing control and one that is not a button both
    // answer false.
    const auto* button = qobject_cast<QAbstractButton*>(Item(id));
    return button && button->isChecked();
}

void Dialog::CheckItem(int id, bool on)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Item(id))) {
        button->setChecked(on);
    }
}

bool Dialog::OnNotify(NotifyEvent& event)
{
    // A registered handler that takes the click on OK or Cancel replaces the default treatment
    // below.
    if (NotificationSink::OnNotify(event)) {
        return true;
    }
    // OK and Cancel end dialogs of their own; a child window leaves them to its handlers.
    if (!window_ || window_->IsChild()) {
        return false;
    }
    if (event.code == Notification::kClicked && event.id == kIdOk) {
        OnOK();
        return true;
    }
    if (event.code == Notification::kClicked && event.id == kIdCancel) {
        OnCancel();
        return true;
    }
    return false;
}

void Dialog::OnInitDialog()
{
    UpdateData(false);
}

void Dialog::OnOK()
{
    // If a control fails its check the dialog stays open, with the focus back in that control.
    if (UpdateData(true)) {
        EndDialog(kIdOk);
    }
}

void Dialog::OnCancel()
{
    // Ends without reading the controls, so edits not yet saved never reach the members.
    EndDialog(kIdCancel);
}

} // namespace platform
