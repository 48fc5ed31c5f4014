#pragma once
// The window of a PropertySheet: the page area with a tab bar over it (embedded) or the wizard
// buttons under it (wizard). It forwards the user's tab clicks, page keys and buttons to its
// sheet. A wizard opens within the room its screen leaves it: where its pages are larger, they
// scroll inside it and its buttons stay along its foot (dialog_fit.h).
#include <QDialog>
#include <QMargins>

class QTabBar;
class QPushButton;
class QScrollArea;

namespace platform {

class PropertySheet;

class SheetWindow : public QDialog {
    Q_OBJECT
public:
    SheetWindow(PropertySheet* sheet, QWidget* parent, bool wizard, QSize pageSize, const QStringList& tabs);

    // What the window puts beside its page, in width: the tab frame round it (embedded), nothing
    // (a wizard, whose buttons go under it).
    static int FrameWidth(bool wizard);

    // The sheet the window shows; null once the sheet let it go.
    PropertySheet* Sheet() const { return sheet_; }
    QWidget* PageArea() const { return area_; }
    // Where a page's window goes inside the page area.
    QPoint PageOrigin() const { return origin_; }
    QTabBar* Tabs() const { return tabs_; }
    QPushButton* Button(int id) const;
    // A page's window goes into the Tab order right after the row of tabs.
    void TakeIntoTabOrder(QWidget* page);
    void Forget() { sheet_ = nullptr; }
    // The room its pages are laid out in where the wizard scrolls down and its scroll bar would
    // push them past the room's side; 0 where they stand as they are.
    int RoomBesideScrollBar() const;
    // A page about to show in a wizard that scrolls takes its own height, and what scrolls with
    // it: a short page shows its help under its fields, not past an empty band. The window keeps
    // its size from page to page; an embedded sheet in a view that scrolls keeps its own size,
    // its short page's help moving up under its fields.
    void FitPage(QWidget& page);

    void reject() override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // A wizard larger than the room: the page area scrolls, the buttons under it stay in sight.
    void FitRoom();
    // The wizard's client at `client`'s size: the line and the buttons along its foot, the page
    // area scrolling above them where it is larger.
    void SizeClient(QSize client);
    // Once the window manager framed the wizard: whole on the screen with that frame.
    void FitFrame();

    PropertySheet* sheet_;
    bool fitted_ = false;
    QTabBar* tabs_ = nullptr;
    QWidget* area_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    int strip_ = 0; // the height of what stands under the page area
    QMargins framed_;
    QPoint origin_;
};

} // namespace platform
