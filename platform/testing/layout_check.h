#pragma once
// The layout check: builds each dialog and page of a program offscreen in a font, as the program
// builds it (the object's own window with its bindings and what it fills in, where the program
// makes one), and names every place it breaks one of the layout rules (layout_rules.h): a value
// cut, a text at its limit cut while its window has room for it, a picker narrower or far wider
// than its widest line, a text cut, a field wider than its content while
// another is cut, a control past its page or the help line, a hole left by a hidden control or
// inside a group, a text wrapped beside free room, a
// label off its field's centre line, a field apart from its column, numbers of one column in
// different widths, rows side by side placed differently, a one-line field taller than a line, a
// cramped multi-line edit, overlapping controls, a help line shorter than two lines; and between
// the two fonts, a label placed otherwise at the larger one where it has room as at the default.
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/testing/layout/layout_rules.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/services/resource_set.h"

namespace platform::testing_support {

// What a built window shows: its controls and made labels, their places and texts.
// `sheetUnits`: the page area of the sheet that shows it, in dialog units; empty for a window of
// its own. `content` answers the widest value of an edit (Dialog::WidestText). `room`: the widest
// the window was given to grow to (Dialog::SetRoom); 0 for the screen's available width.
ShownPage ShownPageOf(const QWidget& window, const DialogTemplate& dialog, QSize sheetUnits = {},
                      const std::function<QString(int id)>& content = {}, int room = 0);

// The template's controls alone, built in `font` as the layer builds them, checked against every
// rule; `content` as above.
QStringList CheckLayout(const DialogTemplate& dialog, const QFont& font, QSize sheetUnits = {},
                        const std::function<QString(int id)>& content = {});

// The application's font for as long as the object lives (what a program started meanwhile
// takes for its windows), then the old one back.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(const QFont& font);
    ~ScopedApplicationFont();
    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

private:
    QFont previous_;
};

// The fonts the check runs at: the default one and one a quarter larger.
QFont DefaultDialogFont();
QFont LargeDialogFont();

struct CheckedTemplate {
    const DialogTemplate* dialog = nullptr;
    QSize sheetUnits; // as for CheckLayout
    // The dialog or page that shows the template: its own window is built, filled by its
    // OnInitDialog, and its bindings say what its edits hold.
    Dialog* owner = nullptr;
    // What the program puts into the owner's window once it is shown (a file's lists and names).
    std::function<void(Dialog&)> fill = {};
    // The room in pixels the program's view leaves round a pane it places, which its picture shows.
    int margin = 0;
    // The widest in pixels the program lets the window grow to (Dialog::SetRoom): what its
    // window leaves a page of a view; 0 for a dialog or page on its own, the screen's room.
    int room = 0;
    // Where the room depends on the font (a view's tree takes more of it at a larger font): the
    // room in a font, which `room` overrides.
    std::function<int(const QFont&)> roomIn = {};
    // The width its sheet lays it out at (Dialog::SetWidth); 0 for its own.
    int width = 0;
    // Where the width depends on the font (a view's sheets are as wide as its widest page there):
    // the width in a font, which `width` overrides.
    std::function<int(const QFont&)> widthIn = {};
    // The width it is laid out at in `font`.
    int WidthIn(const QFont& font) const { return width > 0 || !widthIn ? width : widthIn(font); }
    int RoomIn(const QFont& font) const { return room > 0 || !roomIn ? room : roomIn(font); }
};

// A page or dialog object as the program makes it, checked with what its bindings hold.
CheckedTemplate Checked(Dialog& owner, QSize sheetUnits = {}, std::function<void(Dialog&)> fill = {});

// The window of a checked template as the program shows it, in a font: the owner's window,
// built and initialised, shown and filled, or the template's controls alone. It goes with the
// object.
class BuiltWindow {
public:
    BuiltWindow(const CheckedTemplate& checked, const QFont& font);
    ~BuiltWindow();
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;

    QWidget& Window() const { return *window_; }
    ShownPage Page() const;
    // The page as the layout measured it: a picker filled later from files without its lines.
    ShownPage PageAsLaidOut() const;
    // Every rule's faults.
    QStringList Faults() const;
    // The picture a reviewer sees: each edit its widest value, a picker the program fills from
    // files a name of 24 characters, an empty list box a few such names, the help line a two-line
    // sentence; a pane with its margin.
    QImage Picture();

private:
    bool FilledLater(const ControlSpec& spec) const
    {
        return std::find(laterPickers_.begin(), laterPickers_.end(), &spec) != laterPickers_.end();
    }

    const CheckedTemplate checked_; // a copy: a caller may pass a temporary
    std::unique_ptr<QWidget> host_;
    QWidget* window_ = nullptr;
    // The pickers the window leaves empty until it is shown or filled: lists of files.
    std::vector<const ControlSpec*> laterPickers_;
};

// Makes and keeps the pages and dialogs a check lists, as the program makes them.
class MadeDialogs {
public:
    template <class D, class... Args>
    CheckedTemplate Make(QSize sheetUnits, Args&&... args)
    {
        owned_.push_back(std::make_unique<D>(std::forward<Args>(args)...));
        return Checked(*owned_.back(), sheetUnits);
    }
    // A record page: a caption, no sheet, not the last page, no host.
    template <class P>
    CheckedTemplate RecordPage(QSize sheetUnits)
    {
        return Make<P>(sheetUnits, QString(), nullptr, false, nullptr);
    }
    // A page or dialog the program's own maker made.
    CheckedTemplate Keep(std::unique_ptr<Dialog> made, QSize sheetUnits)
    {
        owned_.push_back(std::move(made));
        return Checked(*owned_.back(), sheetUnits);
    }

private:
    std::vector<std::unique_ptr<Dialog>> owned_;
};

// The dialogs of a program's resource set, each a dialog of its own.
std::vector<CheckedTemplate> DialogsOf(const ResourceSet& resources);

// `listed` with each template one of `owners` shows checked with that object's bindings, as the
// program makes it; an object whose template is not listed is added.
std::vector<CheckedTemplate> WithOwners(std::vector<CheckedTemplate> listed, std::initializer_list<Dialog*> owners);

// Checks every template at both fonts and fails the running test with each fault found. When the environment names a
// folder in KES_GALLERY, each template is also drawn there as <program>-<id>-<caption>.png at the default font, and as
// <program>-<id>-<caption>-large.png at the larger one as a desktop at that scale shows it: by a run of the test on a
// screen of that scale (kScaledGalleryVariable), which draws and checks nothing else.
void ExpectLayoutsFit(const char* program, std::span<const CheckedTemplate> templates);

// A program's main window as it started, at the font it started with: each page, form or pane
// its view shows (a window of a template's controls) lies whole inside the view with each of its
// controls, and the window inside the screen's available area, its view scrolling where larger
// and then starting at its top left, the focused control in sight. Every sheet the view holds,
// shown or not, is as wide as the widest, and each of its pages as wide as its page area.
// Its floating windows (tool windows, modeless dialogs) lie inside that area too, and none
// covers a control of another, nor the main window's menus, toolbars and status bar. Answers
// each fault.
QStringList MainWindowFaults(QWidget& mainWindow);

// Starts the program at each of the check's fonts (`start` answers its main window, its first
// page, form or pane shown) and fails the running test with each fault MainWindowFaults finds,
// and where its view scrolls sideways in a room kLeastRoom logical pixels wide or wider (a screen
// kWideScreen wide under any frame up to kMostFrameSide a side; at a larger font, one as much
// wider): on the test's screen, again on a 1024x768 one, with `leastRoom` on one kLeastRoom wide
// (the room a 1024 one leaves in the widest frame) and on a 1280x1024 one at a scale of 1.25.
// With KES_GALLERY set, the window is drawn there, its floating windows over it, as
// <program>-main.png, and as <program>-main-large.png by the run on the screen at a scale of 1.25,
// at its default font: the larger font at the desktop's own scale.
void ExpectMainWindowFits(const char* program, const std::function<QWidget*()>& start, bool leastRoom = false);
inline constexpr int kWideScreen = 1024;
inline constexpr int kMostFrameSide = 8;
inline constexpr int kLeastRoom = kWideScreen - 2 * kMostFrameSide;
// The environment variable that names the size of the one screen a test binary runs on, and its
// scale ("1024x768", "1280x1024@1.25"; 1280x1024 at a scale of 1 without it).
inline constexpr const char* kScreenVariable = "KES_TEST_SCREEN";
// Runs the running test once more in a run of this binary on a screen of `screen`'s size in
// device pixels at `scale`, and fails it with that run's output where it fails there. Answers
// false, running nothing, inside such a run. `gallery`: the folder that run draws its pictures
// into as the larger font's (kScaledGalleryVariable); empty: none.
bool RunAgainOnScreen(QSize screen, double scale = 1, const QString& gallery = {});
// The same on a screen named as kScreenVariable names it, with these environment variables set
// besides (the desktop's font settings: "QT_FONT_DPI", "120").
bool RunAgainWith(const QString& screen, const std::vector<std::pair<QString, QString>>& variables);
// The environment variable that names the gallery a run on a screen at the larger font's scale
// draws its default font's pictures into, as the larger font's.
inline constexpr const char* kScaledGalleryVariable = "KES_GALLERY_SCALED";
// The scale of a desktop whose font is the check's larger one.
inline constexpr double kLargeScale = 1.25;

// Presses the keys in the widget, as a user opening the samples up does.
void PressKeys(QWidget& widget, std::initializer_list<Qt::Key> keys);

// The templates defined in the sources of `folder` (relative to the source tree, tests left
// out): what a program's list of templates must hold as many of.
int CountTemplateDefinitions(const QString& folder);

} // namespace platform::testing_support
