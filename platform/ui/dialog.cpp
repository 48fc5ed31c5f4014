/*
 * Builds a window from a template, runs it as a modal dialog or an embedded child, and answers its
 * controls' notifications. BuildWindow is the path both share: window, notification sink,
 * controls, tool tips, then OnInitDialog, which loads the data. DoModal destroys the window after
 * its run, while one from Create lives until DestroyWindow, a rebuild or the destructor. The
 * shared state is window_; while it is null, the item, timer and UpdateData calls do nothing or
 * return an empty result.
 */
#include "platform/ui/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/ui/control_lookup.h"
#include "platform/ui/control_text.h"
#include "platform/ui/dialog_builder.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/screen_centring.h"
#include "platform/ui/services.h"

namespace platform {

// Takes Enter, Escape and Ctrl+Break away from every widget of one window before they arrive.
class Dialog::KeySwallower : public QObject {
public:
    // Installed on the application, the filter sees events before their target widgets do. As a
    // child of the window it is deleted with it, which also removes the filter.
    explicit KeySwallower(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt can offer a key as a ShortcutOverride before it sends the KeyPress, so both are
        // checked.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        // isAncestorOf is false for the window itself, hence the separate test, and it stops at
        // window borders, so another dialog opened over this one keeps its keys.
        if (!w || (w != window_ && !window_->isAncestorOf(w))) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Cancel:
            return true;
        // Ctrl+Break may arrive as Key_Cancel or as Pause with Ctrl held; a plain Pause passes
        // through.
        case Qt::Key_Pause:
            return (key->modifiers() & Qt::ControlModifier) != 0;
        default:
            return false;
        }
    }

private:
    QWidget* window_;
};

// Only the template's address is kept, so the template must outlive the dialog.
Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : template_(&dialogTemplate)
{
}

Dialog::~Dialog()
{
    DestroyWindow();
}

void Dialog::BuildWindow(QWidget* parent, bool child)
{
    DestroyWindow();
    window_ = new DialogWindow(this, parent, child);
    NotificationSink::Attach(window_, this);
    DialogBuilder::Build(window_, *template_);
    // Tips given before the window existed are applied now; ids without a control are skipped.
    for (const auto& [id, text] : toolTips_) {
        if (QWidget* c = Item(id)) {
            c->setToolTip(text);
        }
    }
    if (swallowKeys_) {
        new KeySwallower(window_);
    }
    if (!child && template_->style & dlg::kCentered) {
        CenterWindow(parent);
    }
    // Comes last because the handler expects the controls to exist: its default fills them through
    // UpdateData(false).
    OnInitDialog();
}

int Dialog::DoModal(QWidget* parent)
{
    BuildWindow(parent, false);
    ScreenCentring::WhenOwnerHidden(window_, parent);
    OnShowWindow(true);
    // A handler may destroy the window during the run. The QPointer then reads null and the hide
    // notice is skipped, but the code is still returned.
    QPointer<DialogWindow> window = window_;
    int code = Services::Modal().Run(*window);
    if (window) {
        OnShowWindow(false);
    }
    DestroyWindow();
    return code;
}

QWidget* Dialog::Create(QWidget* parent)
{
    BuildWindow(parent, true);
    return window_;
}

void Dialog::DestroyWindow()
{
    if (window_) {
        DialogWindow* w = window_;
        // Cleared before the delete, so calls that come back during destruction find no window.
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
    window_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window_->setVisible(show);
}

void Dialog::EndDialog(int code)
{
    if (window_) {
        // Deletes nothing itself; DoModal destroys the window once Run has returned.
        window_->done(code);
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
        // Without a screen the rectangle is invalid and the window stays where it is.
        area = screen ? screen->availableGeometry() : QRect();
    }
    if (area.isValid()) {
        // The client area is placed: its frame, unknown before the window is shown, sits evenly
        // round it.
        QRect r(QPoint(0, 0), window_->size());
        // A 300 by 200 window over an 800 by 600 frame at (100, 100) lands at (350, 300).
        r.moveCenter(area.center());
        window_->setGeometry(r);
    }
}

bool Dialog::UpdateData(bool save)
{
    if (!window_) {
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
    On(ids, Notification::kKillFocus, [this](NotifyEvent&) {
        ValidateOnFocusLoss();
        SetHelpText(QString());
    });
}

void Dialog::SetHelpText(const QString& text)
{
    SetItemText(helpLine_, text);
}

void Dialog::ToolTip(int id, const QString& text)
{
    // Kept even when the control exists, so that a rebuilt window gets the tip again; for a
    // repeated id the later text wins.
    toolTips_.emplace_back(id, text);
    if (QWidget* c = Item(id)) {
        c->setToolTip(text);
    }
}

void Dialog::StartTimer(int id, int intervalMs)
{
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
    // Base 10 is explicit, so "010" gives 10. Empty text, "12a" or a number too large for int
    // gives 0, and only `ok` tells that from a real 0.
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

bool Dialog::OnNotify(NotifyEvent& event)
{
    // Registered handlers go first, so one that handles the OK or Cancel click replaces OnOK or
    // OnCancel. window_ is tested only afterwards because a handler may have destroyed it.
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
    // A failed exchange leaves the dialog open; OnCancel ends it without saving anything.
    if (UpdateData(true)) {
        EndDialog(kIdOk);
    }
}

void Dialog::OnCancel()
{
    EndDialog(kIdCancel);
}

} // namespace platform
