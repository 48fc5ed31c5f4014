#pragma once
// A property sheet: pages it owns through its derived class, shown one at a time. It runs
// embedded in a view (Create: a row of scrolling tabs over the pages, no buttons, shown without
// taking the focus, wizard button requests ignored) or as a modal wizard (SetWizardMode, then
// DoModal: Back, Next or Finish, and Cancel under the pages; button requests are posted and take
// effect after the activation that made them; Finish answers kIdWizFinish and runs no kill-active;
// the page windows are destroyed when the run ends and the page objects keep their members).
//
// The sheet itself drives the page protocol on every change of page, by tab, by program or by
// the wizard buttons: the current page's OnKillActive (a refusal keeps it), the new page's
// window built on its first activation, its OnSetActive, then the old page hidden and the new
// one shown, each with its OnShowWindow.
//
// An embedded sheet turns its pages by keyboard from any of its controls: Ctrl+Tab and
// Ctrl+PageDown to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the previous one, round at
// either end, the focus on the new page's first control. Its row of tabs is a Tab stop before
// the page; a wizard goes by its Back and Next buttons.
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QFont;
class QWidget;

namespace platform {

class PropertyPage;
class SheetWindow;

// The answer of a wizard run ended by Finish, and the ids of the wizard's buttons.
enum WizardButtonId : int {
    kIdWizBack = 12323,
    kIdWizNext = 12324,
    kIdWizFinish = 12325,
};

// Wizard button requests.
enum WizardButtons : int {
    kWizBack = 1,
    kWizNext = 2,
    kWizFinish = 4,
    kWizDisabledFinish = 8,
};

class PropertySheet {
public:
    explicit PropertySheet(QString caption);
    virtual ~PropertySheet();
    PropertySheet(const PropertySheet&) = delete;
    PropertySheet& operator=(const PropertySheet&) = delete;

    const QString& Caption() const { return caption_; }
    void AddPage(PropertyPage* page);
    int GetPageCount() const { return int(pages_.size()); }
    PropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return active_; }
    PropertyPage* GetActivePage() const { return GetPage(active_); }
    // Makes the page active through the protocol; false when the current page refused to be
    // left or the index is out of range. Without a window it only sets the page to start on.
    bool SetActivePage(int index);

    // The widest in pixels the sheet's window may be, which bounds how far a page grows past its
    // template for a text to show whole: the room its host leaves it (0: a page takes what
    // RoomSource answers). Read when the window is built next.
    void SetRoom(int room) { room_ = room; }
    // The room a sheet window `room` wide leaves its page (0 for 0: what RoomSource answers).
    static int PageRoom(int room, bool wizard);
    // Every page is laid out at one width, the widest page's, or that of a sheet window `width`
    // wide where that is wider: the width its host gives the sheets it shows at one place. Read
    // when the window is built next.
    void SetWidth(int width) { width_ = width; }
    // The width of the window built next in a parent of `font`.
    int WidthIn(const QFont& font);

    // Embedded: the sheet's window as a hidden child of `parent`, its first page active.
    QWidget* Create(QWidget* parent);
    // Shows or hides the sheet's window without taking the focus, and calls OnShowWindow.
    void ShowWindow(bool show);
    void DestroyWindow();
    QWidget* Window() const;
    // Tells the active page it is shown again (OnShowWindow), so that it lists anew what it reads
    // from other files: after a file it asked for was chosen.
    void ShowActivePageAgain();

    // Wizard.
    void SetWizardMode() { wizard_ = true; }
    // Runs the wizard modally through Services::Modal(); answers kIdWizFinish or kIdCancel.
    int DoModal(QWidget* parent = nullptr);
    // Finish runs the active page's OnWizardFinish, then this check: either answering false keeps
    // the wizard open with what was typed.
    void SetFinishCheck(std::function<bool()> check) { finishCheck_ = std::move(check); }
    // Posted: applied once the current activation is over. Embedded sheets ignore it.
    void PostWizardButtons(int buttons);
    // The wizard's buttons as clicking them does.
    void PressBack();
    void PressNext();
    void PressFinish();
    void PressCancel();

protected:
    virtual void OnShowWindow(bool) {}

private:
    friend class SheetWindow;
    void Build(QWidget* parent);
    // The page area: every page laid out in `font` at one width, within the room; each page keeps
    // that width and room for its window.
    QSize LayPages(const QFont& font);
    void ApplyWizardButtons(int buttons);
    void ShowPage(PropertyPage* page);
    // The keys' page turn: `step` pages on, round the ends, the focus on the new page.
    void TurnPage(int step);

    QString caption_;
    std::vector<PropertyPage*> pages_;
    int active_ = 0;
    bool wizard_ = false;
    int room_ = 0;
    int width_ = 0;
    std::function<bool()> finishCheck_;
    QPointer<SheetWindow> window_;
};

} // namespace platform
