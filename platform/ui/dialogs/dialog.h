#pragma once
// A dialog made from a template: the object holds the members, the bindings and the handlers
// and outlives its window, which exists from Create or DoModal until DestroyWindow or the end of
// the modal run. Controls report to it by (id, code) through On(...); OK (id 1) runs OnOK, which
// reads the bindings and closes only when they pass; Cancel (id 2), Escape and the close box run
// OnCancel.
//
//     class FindDialog : public platform::Dialog {
//     public:
//         FindDialog() : Dialog(kFindTemplate) {
//             Bind().Text(1050, what_).MaxChars(63);
//             Bind().Radio(1259, by_);
//             Help(1050, "Type the name or id to look for.");
//             On(1320, Notification::kClicked, [this] { OnMatchCase(); });
//         }
//     };
//     FindDialog find;
//     if (find.DoModal(frame) == kIdOk) ...
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <list>
#include <map>
#include <tuple>
#include <vector>

#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_layout.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/dialogs/dialog_window.h"
#include "platform/ui/controls/notification_sink.h"

namespace platform {

class Profile;
class WindowScrollBars;

class Dialog : public NotificationSink {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate);
    ~Dialog() override;

    const DialogTemplate& Template() const { return *template_; }

    // Builds the window, runs it through Services::Modal() and destroys it; answers the code it
    // was closed with (kIdOk, kIdCancel or EndDialog's).
    int DoModal(QWidget* parent = nullptr);
    // A modeless child window of `parent` (a pane, a form), built hidden; ShowWindow shows it.
    QWidget* Create(QWidget* parent);
    // A modeless pop-up: a top-level window over `owner` (a frame: it stays above the frame and
    // goes with it) or without an owner, built hidden; ShowWindow shows it. OK, Cancel and the
    // close box end it as they end a modal run: its window goes once the handler that ended it
    // has returned. DestroyWindow closes it at once.
    QWidget* CreatePopup(QWidget* owner = nullptr);
    bool IsPopup() const { return window_ && window_->IsPopup(); }
    // The dialogs whose pop-up windows are open (shown or hidden), in the order they were made.
    static std::vector<Dialog*> Popups();
    // The first open pop-up of a template; null when there is none.
    static Dialog* FindPopup(int templateId);
    // Runs whenever the last open pop-up window has gone (empty: nothing).
    static void WhenPopupsClosed(std::function<void()> handler);
    void DestroyWindow();
    DialogWindow* Window() const { return window_; }
    // The widest in pixels the window built next may grow past its template for a text to show
    // whole: the room its host leaves it (0: what RoomSource answers for its parent).
    void SetRoom(int room) { room_ = room; }
    int Room() const { return room_; }
    // The width in pixels the window built next is laid out at, at the least: a page's sheet's,
    // whose pages share one width (0: the template's, grown as its texts need).
    void SetWidth(int width) { width_ = width; }
    // The layout the window built next takes in `font`: its bindings' widest texts, its room and
    // its width.
    DialogLayout LayoutIn(const QFont& font) const;
    // The window built next as that layout places it in `font`: laid out once for each font, room,
    // width and widest texts of its bindings, however often a sheet asks before the window is built.
    // The last kLaidOutKept asked are kept; one asked again after as many others is laid out anew.
    const DialogLayoutResult& LaidOutIn(const QFont& font) const;
    // A sheet tries a few widths for its pages, and a view lays them out again at each width its
    // viewport takes: a few layouts serve.
    static constexpr size_t kLaidOutKept = 8;
    bool HasWindow() const { return !window_.isNull(); }

    // Shows or hides the window and calls OnShowWindow, without taking the focus.
    void ShowWindow(bool show);
    // Ends a modal run with `code`; ends a pop-up.
    void EndDialog(int code);
    // Runs with the code as the dialog ends, once its window is hidden: what the program shows
    // next (a message, a file chooser, another dialog) never comes up over the closed dialog.
    void WhenEnded(std::function<void(int code)> handler) { ended_ = std::move(handler); }
    // Centres the window over `over`, or on the screen when null.
    void CenterWindow(QWidget* over = nullptr);

    // The declared bindings, run by DoDataExchange.
    DataExchange& Bind() { return exchange_; }
    // The widest text a control holds through its binding, which its window is laid out for.
    QString WidestText(int id) const { return exchange_.WidestText(id); }
    // Controls into members (save) or members into controls; false when a check failed, when
    // another reading's message is up, or without a window.
    bool UpdateData(bool save = true);

    // The static that shows the help sentences.
    void SetHelpLine(int staticId) { helpLine_ = staticId; }
    // On set-focus of each control the help line shows `sentence`; on kill-focus the help line
    // is cleared and ValidateOnFocusLoss runs.
    void Help(std::initializer_list<int> ids, const QString& sentence);
    void Help(int id, const QString& sentence) { Help({id}, sentence); }
    void SetHelpText(const QString& text);

    // Enter, Escape and Ctrl+Break never reach the controls and never close the dialog; Enter
    // reaches only a control that acts on it as on the mouse (ReturnActs).
    void SwallowDialogKeys(bool swallow = true) { swallowKeys_ = swallow; }
    // A tooltip for a control; one for an id the template lacks is kept but shows nowhere.
    void ToolTip(int id, const QString& text);

    // A window of a template with kResizable is resized by the user within these limits (its
    // client area; an empty size is no limit). Set before or while the window exists.
    void SetSizeLimits(const QSize& minimum, const QSize& maximum = QSize());
    // The size of the window's client area is kept in `profile` under `section`: read when the
    // window is built (the template's size while there is none) and written when it goes.
    void RememberSize(Profile& profile, const QString& section, const QString& widthKey, const QString& heightKey);
    // The window's own scroll bars, made by kHScrollBar and kVScrollBar in the template's style
    // or by Show; null without a window. OnScroll hears them.
    WindowScrollBars* ScrollBars() const;
    // The window's client area, inside its scroll bars.
    QRect ClientRect() const;

    // Timers by id, owned by the window: they end with it. OnTimer handles them.
    void StartTimer(int id, int intervalMs);
    void StopTimer(int id);

    // The window's controls.
    QWidget* Item(int id) const;
    template <typename T>
    T* ItemAs(int id) const
    {
        return qobject_cast<T*>(Item(id));
    }
    QString ItemText(int id) const;
    void SetItemText(int id, const QString& text);
    // The control's text as a number; `ok` false (and 0) when it is none.
    int ItemInt(int id, bool* ok = nullptr) const;
    void SetItemInt(int id, int value);
    void EnableItem(int id, bool enable);
    // A check box's or radio button's state (false without one); setting it reports no click.
    bool ItemChecked(int id) const;
    void CheckItem(int id, bool on);

    bool OnNotify(NotifyEvent& event) override;

protected:
    // After the controls are built: the default writes the members into them.
    virtual void OnInitDialog();
    virtual bool DoDataExchange(bool save);
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnShowWindow(bool) {}
    // The window's activation: 1 active, 0 inactive.
    virtual void OnActivate(int) {}
    // A mouse move over the window (or over a control transparent to the mouse), in window
    // coordinates.
    virtual void OnMouseMove(const QPoint&) {}
    virtual void OnTimer(int) {}
    // Run by the help handlers when a control loses the focus, before the help line is cleared.
    virtual void ValidateOnFocusLoss() {}
    // The window's own drawing, over its background; the controls draw over it.
    virtual void OnPaint(QPainter&) {}
    // A key that no control took; answers whether it was taken. One not taken works as ever
    // (Enter presses the default button, Escape cancels).
    virtual bool OnKeyDown(int /*key*/, Qt::KeyboardModifiers) { return false; }
    // The window was resized: `client` is its client area (inside its scroll bars).
    virtual void OnSize(const QRect& /*client*/) {}
    // One of the window's own scroll bars was used (WindowScrollBars tells the codes).
    virtual void OnScroll(Qt::Orientation, ScrollCode, int /*position*/) {}

    // Builds the window (a child inside `parent`, a modal dialog or a pop-up over it) and runs
    // OnInitDialog.
    void BuildWindow(QWidget* parent, DialogWindow::Kind kind);

private:
    friend class DialogWindow;
    class KeySwallower;
    struct SizeKeys {
        Profile* profile = nullptr;
        QString section;
        QString width;
        QString height;
    };

    void ApplySizeLimits();
    void RestoreSize();
    void StoreSize();

    const DialogTemplate* template_;
    QPointer<DialogWindow> window_;
    int room_ = 0;
    int width_ = 0;
    struct LaidOut {
        std::tuple<QString, int, int, QString> key; // the font, room, width and widest texts
        DialogLayoutResult layout;
    };
    mutable std::list<LaidOut> laidOut_; // the last asked first
    DataExchange exchange_;
    int helpLine_ = kNoControlId;
    bool swallowKeys_ = false;
    std::vector<std::pair<int, QString>> toolTips_;
    QSize minimumSize_;
    QSize maximumSize_;
    SizeKeys sizeKeys_;
    std::function<void(int)> ended_;
};

} // namespace platform
