/*
 * Builds windows off the screen, reads what each control shows into plain ShownPage data and lets
 * the layout rules judge it, reporting faults as GoogleTest failures. BuiltWindow builds one
 * template at one font; its Page feeds BrokenRules, and ExpectLayoutsFit does this at the default
 * and the larger font before it compares the two pages. ExpectMainWindowFits starts a whole
 * program instead and checks widgets, scrolling and floating windows. Both can run the current
 * test again in a child process on another screen, told by environment variables what to draw. The
 * application font is shared state that the larger font is derived from, so it is replaced within
 * a scope.
 */
#include "platform/testing/layout_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QStatusBar>
#include <QToolBar>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/testing/desktop.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/dialogs/room_source.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/dialog_measures.h"
#include "platform/ui/layout/dialog_units.h"

namespace platform::testing_support {

namespace {

// A name of the 24 characters a picker filled from files is made wide enough for.
const QString kSampleName = QStringLiteral("Sample Member Name 00042");
constexpr int kSampleLines = 3;
const QString kSampleHelp = QStringLiteral(
    "The help line: the sentence of the control that has the focus, which often runs to a second line when it "
    "explains the field's units and range.");

// Keeps the order of first appearance and drops empty texts and repeats, so a line that a
// drop-down holds and its template also lists counts once.
void AddText(QStringList& texts, const QString& text)
{
    if (!text.isEmpty() && !texts.contains(text)) {
        texts << text;
    }
}

// The widest of `texts` in `font`.
QString Widest(const QStringList& texts, const QFont& font)
{
    // The search starts from an empty text of width 0 and replaces it only by something strictly
    // wider: the first of equally wide texts wins, and an empty list gives an empty text.
    const QFontMetrics metrics(font);
    QString widest;
    for (const QString& text : texts) {
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) {
            widest = text;
        }
    }
    return widest;
}

// What one built widget shows.
ShownControl ShownOf(const QWidget& w, const ControlSpec& spec, bool label,
                     const std::function<QString(int id)>& content)
{
    ShownControl shown;
    // A pointer into the template, not a copy: the template must outlive the page. Picture also
    // finds controls by this address.
    shown.spec = &spec;
    shown.label = label;
    shown.rect = w.geometry();
    // isHidden() tells the control's own state. isVisible() would be false for every control of a
    // host that is never shown, as in CheckLayout.
    shown.hidden = w.isHidden();
    if (auto* text = qobject_cast<const QLabel*>(&w)) {
        AddText(shown.texts, WithoutMnemonics(text->text()));
    } else if (auto* group = qobject_cast<const QGroupBox*>(&w)) {
        AddText(shown.texts, WithoutMnemonics(group->title()));
    } else if (auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        AddText(shown.texts, WithoutMnemonics(button->text()));
    } else if (auto* combo = qobject_cast<const QComboBox*>(&w)) {
        // The items now in the list come first, then the template's fixed lines below, so the
        // widest line is known even where the list has not been filled yet.
        for (int i = 0; i < combo->count(); ++i) {
            AddText(shown.lines, combo->itemText(i));
        }
        for (const char* line : spec.lines) {
            AddText(shown.lines, QString::fromUtf8(line));
        }
    } else if (auto* edit = qobject_cast<const QLineEdit*>(&w)) {
        // A control without an id cannot be asked for, and `content` may be empty, as it is for a
        // window without an owner; both leave `widest` empty and let the template's lines speak.
        QString widest = content && spec.id != kNoControlId ? content(spec.id) : QString();
        // An edit no binding fills: the values the program shows in it.
        QStringList shows;
        // The template's lines are read only where the binding brought nothing; otherwise the loop
        // runs over an empty span.
        for (const char* line : widest.isEmpty() ? spec.lines : std::span<const char* const>()) {
            AddText(shows, QString::fromUtf8(line));
        }
        widest = widest.isEmpty() ? Widest(shows, w.font()) : widest;
        // What a user may type there in another form, while the field is being edited.
        widest = Widest({widest, WidestOtherForm(widest)}, w.font());
        const QFontMetrics metrics(w.font());
        // The text the edit holds now counts only if it is wider than what the binding or the
        // template's lines bring.
        shown.widest =
            metrics.horizontalAdvance(edit->text()) > metrics.horizontalAdvance(widest) ? edit->text() : widest;
        // Taken from `widest` and not from `shown.widest`: text the edit merely holds does not
        // make it bound, while a value from the template's lines does.
        shown.bound = !widest.isEmpty();
    }
    // For a static or a group box the template's lines are further texts shown in its place, so
    // each has to fit. A made label keeps just its own text.
    if (!label && (spec.kind == ControlKind::kStatic || spec.kind == ControlKind::kGroupBox)) {
        for (const char* line : spec.lines) {
            AddText(shown.texts, QString::fromUtf8(line));
        }
    }
    return shown;
}

} // namespace

// Reads the application font at the time of the call: inside a ScopedApplicationFont it gives that
// scope's font.
QFont DefaultDialogFont()
{
    return QApplication::font();
}

// The old font is saved in the initializer, before the body replaces it.
ScopedApplicationFont::ScopedApplicationFont(const QFont& font) : previous_(QApplication::font())
{
    QApplication::setFont(font);
}

ScopedApplicationFont::~ScopedApplicationFont()
{
    // Scopes that nest must end in reverse order, or an inner font would be left in place.
    QApplication::setFont(previous_);
}

// A quarter larger than the application font at the time of the call, so a call inside an already
// enlarged scope enlarges twice.
QFont LargeDialogFont()
{
    QFont font = QApplication::font();
    // A font sized in pixels reports a point size of -1. Its pixel size is scaled in whole
    // numbers, rounding down: 13 px becomes 65 / 4 = 16 px.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 1.25);
    } else {
        font.setPixelSize(font.pixelSize() * 5 / 4);
    }
    return font;
}

// Reads a window that is already built; nothing in it is changed. Sizes come from the window and
// its own font, texts from its widgets, and `content` gives the widest value of a control by id.
ShownPage ShownPageOf(const QWidget& window, const DialogTemplate& dialog, QSize sheetUnits,
                      const std::function<QString(int id)>& content, int room)
{
    ShownPage page;
    page.font = window.font();
    page.size = window.size();
    const DialogUnits units = DialogUnits::FromFont(window.font());
    // A default QSize is invalid, which leaves `sheet` empty: the window is then judged as one of
    // its own, not as a page.
    if (sheetUnits.isValid()) {
        // A sheet takes its widest page: it grows as far as a page grows past its template.
        const int grown = dialog.width > 0 ? window.width() - units.ToPixelsX(dialog.width) : 0;
        // With a template 400 pixels wide and a window of 430 the sheet is taken 30 pixels wider.
        // A window narrower than its template does not shrink the sheet, since `grown` is held at
        // 0 or more.
        page.sheet = units.ToPixels(sheetUnits) + QSize(std::max(grown, 0), 0);
    }
    // A room of 0 or less means the caller knows none, and the window's own source is asked.
    page.room = room > 0 ? room : RoomSource::For(&window);
    // Direct children only: the inner widgets of a compound control, such as the edit within a
    // combo box, are no controls of the template.
    for (const QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool label = false;
        const int entry = DialogBuilder::EntryOf(w, &label);
        // Widgets that stand for no entry of the template are left out, so `controls` may be
        // shorter than the list of children.
        if (entry >= 0 && size_t(entry) < dialog.controls.size()) {
            page.controls.push_back(ShownOf(*w, dialog.controls[size_t(entry)], label, content));
        }
    }
    return page;
}

// Judges a template without an owner. The host is never shown, so the geometry is what Build left;
// the font is set first because the page is measured in the host's font.
QStringList CheckLayout(const DialogTemplate& dialog, const QFont& font, QSize sheetUnits,
                        const std::function<QString(int id)>& content)
{
    QWidget host;
    host.setAttribute(Qt::WA_DontShowOnScreen);
    host.setFont(font);
    DialogBuilder::Build(&host, dialog, {}, content);
    return BrokenRules(ShownPageOf(host, dialog, sheetUnits, content));
}

CheckedTemplate Checked(Dialog& owner, QSize sheetUnits, std::function<void(Dialog&)> fill)
{
    // Holds pointers to the owner and to the template the owner returns by reference, so the owner
    // must outlive the result. WithOwners relies on that template address to match entries.
    return {&owner.Template(), sheetUnits, &owner, std::move(fill)};
}

BuiltWindow::BuiltWindow(const CheckedTemplate& checked, const QFont& font)
    : checked_(checked)
    , host_(std::make_unique<QWidget>())
{
    host_->setAttribute(Qt::WA_DontShowOnScreen);
    host_->setFont(font);
    if (checked.owner) {
        // Room and width are handed over before Create, so that they are known when the window is
        // built.
        checked.owner->SetRoom(checked.RoomIn(font));
        checked.owner->SetWidth(checked.WidthIn(font));
        window_ = checked.owner->Create(host_.get());
        window_->move(checked.margin, checked.margin);
        // The margin lies on both sides: a window of 300x200 with a margin of 10 stands at (10,
        // 10) in a host of 320x220.
        host_->resize(window_->size() + QSize(2 * checked.margin, 2 * checked.margin));
        host_->show();
        // A picker its window leaves empty is filled later, when shown, from files.
        for (QWidget* w : window_->findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly)) {
            bool label = false;
            const int entry = DialogBuilder::EntryOf(w, &label);
            // This has to run before ShowWindow and `fill` below: once they have filled the
            // picker, its count is no longer 0 and it would pass for one with lines of its own.
            if (entry >= 0 && checked.dialog->controls[size_t(entry)].lines.empty() &&
                static_cast<QComboBox*>(w)->count() == 0) {
                laterPickers_.push_back(&checked.dialog->controls[size_t(entry)]);
            }
        }
        // As a sheet or a view shows it: what the owner fills on showing (a page's slot names,
        // its lists) is filled.
        checked.owner->ShowWindow(true);
        // Runs last, on a window that is shown and filled, so what it puts there is what Page and
        // Picture then read.
        if (checked.fill) {
            checked.fill(*checked.owner);
        }
    } else {
        // Without an owner the template is built straight into the host, so the window and the
        // host are one widget and the margin plays no part.
        DialogBuilder::Build(
            host_.get(), *checked.dialog,
            DialogLayout::ForFont(font).WithRoom(checked.RoomIn(font)).WithWidth(checked.WidthIn(font)));
        window_ = host_.get();
        host_->show();
    }
}

BuiltWindow::~BuiltWindow()
{
    // The body of the destructor runs before `host_` is destroyed with its children, so the owner
    // takes down its window while that still exists.
    if (checked_.owner) {
        checked_.owner->DestroyWindow();
    }
}

QStringList BuiltWindow::Faults() const
{
    // The page is judged twice: as it stands, and with the lines of pickers filled later taken
    // out. Faults are compared by their text, so one found both ways is reported once, and those
    // of the page as it stands come first.
    QStringList faults = BrokenRules(Page());
    // A picker filled later lists files at run time, whatever it holds here without them: it is
    // judged as one whose lines are still to come too.
    for (const QString& fault : BrokenRules(PageAsLaidOut())) {
        if (!faults.contains(fault)) {
            faults << fault;
        }
    }
    return faults;
}

ShownPage BuiltWindow::PageAsLaidOut() const
{
    ShownPage page = Page();
    for (ShownControl& c : page.controls) {
        // With its lines cleared a picker is judged by the sample length the rules assume, so the
        // result does not depend on the files present where the test runs.
        if (!c.label && FilledLater(*c.spec)) {
            c.lines.clear();
        }
    }
    return page;
}

ShownPage BuiltWindow::Page() const
{
    // Stays empty for a window without an owner; ShownOf tests for that before it calls.
    std::function<QString(int)> content;
    if (checked_.owner) {
        // The owner's pointer is captured by value, so the function does not reach back into this
        // object.
        content = [owner = checked_.owner](int id) { return owner->WidestText(id); };
    }
    return ShownPageOf(*window_, *checked_.dialog, checked_.sheetUnits, content, checked_.RoomIn(host_->font()));
}

QImage BuiltWindow::Picture()
{
    // Taken before any sample is written, so the samples come from what the window really holds.
    // The samples stay in the window afterwards: call Faults and PageAsLaidOut before Picture, as
    // ExpectLayoutsFit does.
    const ShownPage page = Page();
    for (QWidget* w : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool label = false;
        const int entry = DialogBuilder::EntryOf(w, &label);
        // A made label carries the entry of a template control too; without this test it would be
        // treated as that control.
        if (entry < 0 || label) {
            continue;
        }
        const ControlSpec& spec = checked_.dialog->controls[size_t(entry)];
        // Page read the same children and recorded the same entry addresses, which is why the
        // result is used without a test for the end.
        const auto shown = std::find_if(page.controls.begin(), page.controls.end(),
                                        [&](const ShownControl& c) { return c.spec == &spec && !c.label; });
        // Samples for the eye, not input: the program hears nothing of them.
        const QSignalBlocker quiet(w);
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !shown->widest.isEmpty()) {
            edit->setText(shown->widest);
            // setText leaves the cursor at the end, which scrolls a long value to its tail; at
            // position 0 the picture shows its beginning.
            edit->setCursorPosition(0);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // A picker filled later shows a file's name where its lines are narrower.
            const QString widest = Widest(
                FilledLater(spec) || shown->lines.isEmpty() ? shown->lines + QStringList{kSampleName} : shown->lines,
                w->font());
            // The sample name, or a line the template lists but the list does not hold, has to be
            // added before it can be made current; a line already there is not doubled.
            if (combo->findText(widest) < 0) {
                combo->addItem(widest);
            }
            combo->setCurrentIndex(combo->findText(widest));
        } else if (auto* list = qobject_cast<QListWidget*>(w); list && list->count() == 0) {
            // A list the program fills from a file shows a few of its names.
            for (int line = 0; line < kSampleLines; ++line) {
                // The last two digits are replaced by 42, 43 and 44, which gives names from
                // "Sample Member Name 00042" to "Sample Member Name 00044".
                list->addItem(kSampleName.left(kSampleName.size() - 2) + QString::number(42 + line));
            }
        } else if (auto* text = qobject_cast<QLabel*>(w); text && spec.Has(dlg::kHelpLine)) {
            text->setText(kSampleHelp);
        }
    }
    // With a margin the host is drawn, so the picture shows the window with the space round it.
    QWidget* shown = checked_.margin > 0 ? host_.get() : window_;
    return shown->grab().toImage();
}

std::vector<CheckedTemplate> DialogsOf(const ResourceSet& resources)
{
    std::vector<CheckedTemplate> dialogs;
    for (const DialogTemplate& dialog : resources.dialogs) {
        // Points into `resources`, which must outlive the list. The empty size is an invalid
        // QSize, so ShownPageOf takes each template as a window of its own.
        dialogs.push_back({&dialog, {}});
    }
    return dialogs;
}

// Gives listed templates the dialogs that own them. Templates are matched by address, so an equal
// copy of a template does not match.
std::vector<CheckedTemplate> WithOwners(std::vector<CheckedTemplate> listed, std::initializer_list<Dialog*> owners)
{
    for (Dialog* owner : owners) {
        auto same = std::find_if(listed.begin(), listed.end(),
                                 [owner](const CheckedTemplate& t) { return t.dialog == &owner->Template(); });
        if (same != listed.end()) {
            // Only the owner changes: the sheet size the entry was listed with stays. If two
            // owners share a template, the later one replaces the earlier.
            same->owner = owner;
        } else {
            // An owner whose template is not listed is still checked, after the listed ones.
            listed.push_back(Checked(*owner));
        }
    }
    return listed;
}

namespace {

// Where a template's picture goes in `gallery`, without its ending.
QString PictureName(const QString& gallery, const char* program, const DialogTemplate& dialog)
{
    // Each run of other characters becomes one underscore: for program "tool", id 101 and caption
    // "Open File..." the name ends in "tool-101-Open_File_". An empty caption leaves out its dash
    // too.
    const QString caption = QString::fromUtf8(dialog.caption)
                                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return QStringLiteral("%1/%2-%3%4")
        .arg(gallery, DecodeFileName(program))
        .arg(dialog.id)
        .arg(caption.isEmpty() ? QString() : QLatin1Char('-') + caption);
}

} // namespace

void ExpectLayoutsFit(const char* program, std::span<const CheckedTemplate> templates)
{
    // A run on a screen at the larger font's scale only draws the larger font's pictures.
    if (const QString scaled = qEnvironmentVariable(kScaledGalleryVariable); !scaled.isEmpty()) {
        for (const CheckedTemplate& t : templates) {
            // The default font is right here, though the file is named "-large": the screen's
            // scale does the enlarging, and LargeDialogFont would enlarge a second time.
            BuiltWindow window(t, DefaultDialogFont());
            const QString name = PictureName(scaled, program, *t.dialog) + QStringLiteral("-large.png");
            // The folder is already there: the run that started this one made it before it started
            // the child.
            EXPECT_TRUE(window.Picture().save(name)) << QFile::encodeName(name).constData();
        }
        return;
    }
    const QString gallery = qEnvironmentVariable("KES_GALLERY");
    if (!gallery.isEmpty()) {
        QDir().mkpath(gallery);
    }
    int faulty = 0;
    for (const CheckedTemplate& t : templates) {
        const DialogTemplate& dialog = *t.dialog;
        const QString file = PictureName(gallery, program, dialog);
        bool clean = true;
        std::vector<ShownPage> pages;
        // The order matters: pages[0] must be the default font's page and pages[1] the larger
        // one's for the comparison after the loop.
        for (const bool large : {false, true}) {
            const QFont font = large ? LargeDialogFont() : DefaultDialogFont();
            BuiltWindow window(t, font);
            // Kept without the lines of pickers filled later, so that files found between the two
            // builds cannot make the fonts differ. It is also taken before Picture writes its
            // samples.
            pages.push_back(window.PageAsLaidOut());
            for (const QString& fault : window.Faults()) {
                ADD_FAILURE() << program << " template " << dialog.id << " \"" << dialog.caption << "\" at "
                              << font.pointSizeF() << " pt: " << fault;
                clean = false;
            }
            // Only the default font is drawn here; the larger font's pictures come from the run on
            // a scaled screen at the end.
            if (!gallery.isEmpty() && !large) {
                const QString name = file + QStringLiteral(".png");
                EXPECT_TRUE(window.Picture().save(name)) << QFile::encodeName(name).constData();
            }
        }
        for (const QString& fault : LabelsPlacedOtherwiseAtTheLargerFont(pages[0], pages[1])) {
            ADD_FAILURE() << program << " template " << dialog.id << " \"" << dialog.caption
                          << "\" at both fonts: labels placed otherwise at the larger font: " << fault;
            clean = false;
        }
        // Counts templates, not faults: a template with three faults adds 1.
        faulty += clean ? 0 : 1;
    }
    std::printf("%s: %d of %zu templates have layout faults\n", program, faulty, templates.size());
    if (!gallery.isEmpty()) {
        // Without a gallery the second run would have nothing to do, since it only draws.
        RunAgainOnScreen(QSize(1280, 1024), kLargeScale, gallery);
    }
}

namespace {

// Whether the widget shows a template's controls: a page, form, pane or dialog.
bool ShowsTemplate(const QWidget& w)
{
    // Looks at direct children only, so a frame that merely holds such a page does not count as
    // one itself.
    for (const QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (DialogBuilder::EntryOf(child) >= 0) {
            return true;
        }
    }
    return false;
}

QString Described(const QWidget& w)
{
    const QRect r = w.geometry();
    // Falls back to the class name where the widget has no object name, so a fault always names
    // something.
    QString name = w.objectName().isEmpty() ? QString::fromUtf8(w.metaObject()->className()) : w.objectName();
    return QStringLiteral("%1 at (%2, %3) %4x%5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString DescribedWindow(const QWidget& w)
{
    // The frame's rectangle, title bar and borders included, as the overlap checks compare frames.
    const QRect r = w.frameGeometry();
    return QStringLiteral("\"%1\" at (%2, %3) %4x%5")
        .arg(w.windowTitle())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The floating windows shown over `owner`: its tool windows and modeless dialogs.
std::vector<QWidget*> FloatingWindowsOver(const QWidget& owner)
{
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The parent must be `owner` itself: a dialog opened from a tool window is not listed, nor
        // is a modal one.
        if (w->isVisible() && w->parentWidget() == &owner && !w->isModal() &&
            (w->windowType() == Qt::Tool || w->windowType() == Qt::Dialog)) {
            windows.push_back(w);
        }
    }
    return windows;
}

// The part of a widget on the screen that the widgets round it up to its window leave in sight.
QRect SeenRect(const QWidget& w)
{
    // Works in global coordinates, so parts of different windows can be compared. A control at x
    // 250 and 100 wide inside a viewport 300 wide leaves 50 pixels in sight. The walk stops after
    // the window itself, because a window is not clipped by its parent.
    QRect seen(w.mapToGlobal(QPoint(0, 0)), w.size());
    for (const QWidget* p = w.parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        seen &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    }
    return seen;
}

// The controls a user sees in a window: its shown widgets that hold no shown widget.
std::vector<const QWidget*> SeenControlsOf(const QWidget& window)
{
    std::vector<const QWidget*> controls;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // findChildren also goes down into windows parented to this one; their widgets belong to
        // another window and are left out.
        if (w->window() != &window || !w->isVisible()) {
            continue;
        }
        const QList<QWidget*> children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // A container is represented by its innermost shown widgets, so covering just its empty
        // space is no fault. A list, for instance, is represented by its viewport.
        if (std::any_of(children.begin(), children.end(), [](const QWidget* c) { return c->isVisible(); })) {
            continue;
        }
        // A control scrolled or clipped wholly out of sight cannot be covered.
        if (!SeenRect(*w).isEmpty()) {
            controls.push_back(w);
        }
    }
    return controls;
}

QString DescribedControl(const QWidget& w)
{
    const int id = ControlIdOf(&w);
    const QString name = QString::fromUtf8(w.metaObject()->className());
    return id == kNoControlId ? name : QStringLiteral("%1 %2").arg(name).arg(id);
}

// Each floating window inside the screen's room, none over a control of another nor over the
// main window's menus, toolbars and status bar.
QStringList FloatingWindowFaults(QWidget& mainWindow, const QRect& room)
{
    QStringList faults;
    const std::vector<QWidget*> floating = FloatingWindowsOver(mainWindow);
    std::vector<const QWidget*> bars;
    for (const QWidget* w : mainWindow.findChildren<QWidget*>()) {
        // The test on window() keeps out the bars of floating windows, and a toolbar that floats
        // as a window of its own.
        if (w->window() == &mainWindow && w->isVisible() &&
            (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w) ||
             qobject_cast<const QStatusBar*>(w))) {
            bars.push_back(w);
        }
    }
    for (const QWidget* over : floating) {
        const QRect cover = over->frameGeometry();
        if (!room.contains(cover)) {
            faults << QStringLiteral("the window %1 leaves the screen's room, %2x%3")
                          .arg(DescribedWindow(*over))
                          .arg(room.width())
                          .arg(room.height());
        }
        // Every ordered pair is looked at, and the stacking order is not: two windows that lie
        // over each other's controls give faults both ways.
        for (const QWidget* under : floating) {
            if (under == over) {
                continue;
            }
            for (const QWidget* control : SeenControlsOf(*under)) {
                if (SeenRect(*control).intersects(cover)) {
                    faults << QStringLiteral("the window %1 covers %2 of the window %3")
                                  .arg(DescribedWindow(*over), DescribedControl(*control), DescribedWindow(*under));
                }
            }
        }
        for (const QWidget* bar : bars) {
            if (SeenRect(*bar).intersects(cover)) {
                faults << QStringLiteral("the window %1 covers the main window's %2")
                              .arg(DescribedWindow(*over), DescribedControl(*bar));
            }
        }
    }
    return faults;
}

// The main window as a user sees it, its floating windows over it.
QImage PictureWithFloatingWindows(QWidget& mainWindow)
{
    QImage picture = mainWindow.grab().toImage();
    QPainter painter(&picture);
    for (QWidget* w : FloatingWindowsOver(mainWindow)) {
        // Grabbing the main window leaves out windows of their own, so they are painted on at
        // their offset: with the main window at (100, 50) and a tool window at (140, 90) it goes
        // to (40, 40). Both are client areas, so no title bars appear, and parts beyond the main
        // window are cut off.
        painter.drawImage(w->geometry().topLeft() - mainWindow.geometry().topLeft(), w->grab().toImage());
    }
    return picture;
}

// A view that scrolls starts at its top left, the control with the focus in sight.
QStringList ScrolledViewFaults(const QScrollArea& area)
{
    QStringList faults;
    const QScrollBar* across = area.horizontalScrollBar();
    const QScrollBar* down = area.verticalScrollBar();
    // Compared with each bar's minimum, which need not be 0.
    if (across->value() != across->minimum() || down->value() != down->minimum()) {
        faults << QStringLiteral("the view starts scrolled to (%1, %2), not at its top left")
                      .arg(across->value() - across->minimum())
                      .arg(down->value() - down->minimum());
    }
    const QWidget* focus = QApplication::focusWidget();
    // The focus may be nowhere, or in a floating window; neither says anything about this view.
    if (focus && area.widget()->isAncestorOf(focus)) {
        const QRect shown(focus->mapTo(area.viewport(), QPoint(0, 0)), focus->size());
        // Both rectangles are in the viewport's coordinates. Any overlap is enough: a focused
        // control that is partly in sight passes.
        if (!area.viewport()->rect().intersects(shown)) {
            faults << QStringLiteral("the focused %1 is out of the view's sight").arg(Described(*focus));
        }
    }
    return faults;
}

// The sheets a view shows, each page as wide as its window, or where it has none yet, as the
// window it will be built as.
ShownView ShownSheetsOf(const QWidget& view)
{
    ShownView shown;
    for (const SheetWindow* window : view.findChildren<SheetWindow*>()) {
        PropertySheet* sheet = window->Sheet();
        // A window that has no sheet or no tabs yet shows no pages to measure.
        if (!sheet || !window->Tabs()) {
            continue;
        }
        // The page's origin is taken off at both sides: an area 400 wide with its origin at x 5
        // leaves 390 for a page.
        ShownSheet s{sheet->Caption(), window->width(), window->PageArea()->width() - 2 * window->PageOrigin().x(), {}};
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            const PropertyPage* page = sheet->GetPage(i);
            // A page the user has not turned to has no window. Its layout is then worked out in
            // the page area's font, so its width can be compared without building it.
            const int width =
                page->HasWindow() ? page->Window()->width() : page->LaidOutIn(window->PageArea()->font()).size.width();
            s.pages.push_back({page->Caption(), width});
        }
        // The pane is as wide as the widest of its sheets, which is what the narrower ones are
        // measured against.
        shown.paneWidth = std::max(shown.paneWidth, s.width);
        shown.sheets.push_back(std::move(s));
    }
    return shown;
}

} // namespace

QStringList MainWindowFaults(QWidget& mainWindow)
{
    QStringList faults;
    if (const QScreen* screen = mainWindow.screen()) {
        faults << FloatingWindowFaults(mainWindow, screen->availableGeometry());
        const QSize room = screen->availableGeometry().size();
        // At a fractional scale a window that takes the whole room may round a pixel past it.
        const double ratio = screen->devicePixelRatio();
        // At a scale of 1.25 one pixel more is allowed, at 1 or 2 none.
        const int rounding = ratio != std::floor(ratio) ? 1 : 0;
        if (mainWindow.frameGeometry().width() > room.width() + rounding ||
            mainWindow.frameGeometry().height() > room.height() + rounding) {
            faults << QStringLiteral("the window, %1x%2, is larger than the screen's room, %3x%4")
                          .arg(mainWindow.frameGeometry().width())
                          .arg(mainWindow.frameGeometry().height())
                          .arg(room.width())
                          .arg(room.height());
        }
    }
    auto* frame = qobject_cast<QMainWindow*>(&mainWindow);
    QWidget* central = frame ? frame->centralWidget() : nullptr;
    if (!central) {
        // The checks below need a view; the faults found so far are returned with this one.
        return faults << QStringLiteral("no view in the window");
    }
    // The view shows in the room of the window whole, or scrolls there.
    QWidget* view = central;
    if (auto* area = qobject_cast<QScrollArea*>(central); area && area->widget()) {
        // The content is checked instead of the scroll area, whose viewport may rightly show only
        // part of it.
        view = area->widget();
        faults << ScrolledViewFaults(*area);
    }
    faults << PagesShortOfTheirSheetOrView(ShownSheetsOf(*view));
    for (QWidget* page : view->findChildren<QWidget*>()) {
        // Visibility is asked relative to the view, so pages behind another tab are passed over
        // whether or not the window itself is on the screen.
        if (!page->isVisibleTo(view) || !ShowsTemplate(*page)) {
            continue;
        }
        // Inside each window up to the view.
        for (const QWidget* w = page; w != view; w = w->parentWidget()) {
            // Each step compares a widget with its direct parent, as geometry() is in the parent's
            // coordinates. The walk ends at the view, so a view larger than its viewport is not
            // reported here.
            if (!w->parentWidget()->rect().contains(w->geometry())) {
                faults << QStringLiteral("%1 is cut by %2, %3x%4")
                              .arg(Described(*w), Described(*w->parentWidget()))
                              .arg(w->parentWidget()->width())
                              .arg(w->parentWidget()->height());
            }
        }
        for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Made labels have an entry as well and are checked like controls; hidden controls may
            // lie anywhere.
            if (DialogBuilder::EntryOf(control) >= 0 && control->isVisibleTo(page) &&
                !page->rect().contains(control->geometry())) {
                faults << QStringLiteral("control %1 of %2 is past its window")
                              .arg(ControlIdOf(control))
                              .arg(Described(*page));
            }
        }
    }
    return faults;
}

// Calls `start` once for each font. The window stays with whoever made it: nothing here closes or
// deletes it, so `start` must cope with a second call.
void ExpectMainWindowFits(const char* program, const std::function<QWidget*()>& start, bool leastRoom)
{
    const QString gallery = qEnvironmentVariable("KES_GALLERY");
    const QString scaled = qEnvironmentVariable(kScaledGalleryVariable);
    // Read before the loop replaces the application font, as the width demanded below is scaled
    // from it.
    const QFont normal = DefaultDialogFont();
    for (const bool large : {false, true}) {
        const QFont font = large ? LargeDialogFont() : normal;
        // Must stand before start(), so the program builds its window in this font. It ends with
        // each pass, so the next pass derives its font from the original one.
        const ScopedApplicationFont started(font);
        QWidget* window = start();
        if (!window) {
            ADD_FAILURE() << program << " did not start at " << font.pointSizeF() << " pt";
            continue;
        }
        // The scroll bars and layouts the start posted.
        EXPECT_TRUE(Settle()) << program << " never went quiet after its start";
        QStringList faults = MainWindowFaults(*window);
        // A screen 1024 logical pixels wide holds every view whole across at the default font
        // under any frame up to 8 px a side, one as much wider at a larger font: a page grows only
        // within the room its window has there.
        const auto* frame = qobject_cast<QMainWindow*>(window);
        const auto* area = frame ? qobject_cast<QScrollArea*>(frame->centralWidget()) : nullptr;
        const QScreen* screen = window->screen();
        // The room demanded grows with the font: at 12.5 pt against 10 pt it is 1.25 times as
        // wide.
        const double wide = kLeastRoom * font.pointSizeF() / normal.pointSizeF();
        // What the frame takes is subtracted: a screen 1024 wide and a frame of 8 pixels a side
        // leave 1008. With no screen the room is 0, and sideways scrolling is not judged.
        const int room =
            screen ? screen->availableGeometry().width() - (window->frameGeometry().width() - window->width()) : 0;
        // In a smaller room a view may scroll sideways, so it is a fault only where the room would
        // have been enough.
        if (room >= wide && area && area->horizontalScrollBar()->isVisible()) {
            faults << QStringLiteral("the view, %1 wide, scrolls sideways in its window's %2 in a room %3 wide")
                          .arg(area->widget()->width())
                          .arg(area->viewport()->width())
                          .arg(room);
        }
        for (const QString& fault : faults) {
            ADD_FAILURE() << program << " main window at " << font.pointSizeF() << " pt: " << fault;
        }
        // The larger font's picture is the default font's on a desktop at that scale.
        const QString into = large ? QString() : !scaled.isEmpty() ? scaled : gallery;
        // `into` is empty for the larger font and where no gallery is asked for, and then nothing
        // is drawn.
        if (!into.isEmpty()) {
            QDir().mkpath(into);
            const QString name =
                QStringLiteral("%1/%2-main%3.png").arg(into, DecodeFileName(program), scaled.isEmpty() ? "" : "-large");
            EXPECT_TRUE(PictureWithFloatingWindows(*window).save(name)) << QFile::encodeName(name).constData();
        }
    }
    // Where the window scrolls, and on a desktop at 125 %: both leave a view 1024 pixels across.
    if (RunAgainOnScreen(QSize(1024, 768))) {
        // Reached only if the first run was started. In a child it is not, so the runs below are
        // skipped there too.
        if (leastRoom) {
            RunAgainOnScreen(QSize(kLeastRoom, 768));
        }
        RunAgainOnScreen(QSize(1280, 1024), kLargeScale, gallery);
    }
}

bool RunAgainOnScreen(QSize screen, double scale, const QString& gallery)
{
    const QString named = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()) +
        (scale != 1 ? QStringLiteral("@%1").arg(scale) : QString());
    std::vector<std::pair<QString, QString>> variables;
    // Without a gallery the variable is not set, and the child checks without drawing.
    if (!gallery.isEmpty()) {
        variables.emplace_back(QString::fromLatin1(kScaledGalleryVariable), gallery);
    }
    return RunAgainWith(named, variables);
}

bool RunAgainWith(const QString& screen, const std::vector<std::pair<QString, QString>>& variables)
{
    // The child is started with this variable set, so it stops here. Without this test each run
    // would start another without end.
    if (qEnvironmentVariableIsSet(kScreenVariable)) {
        return false;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no name to hand to the filter.
    if (!test) {
        return false;
    }
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kScreenVariable), screen);
    // The one test, whatever shard or filter this run has; its pictures are this run's.
    for (const char* variable : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_FILTER", "KES_GALLERY"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    QString named = screen;
    for (const auto& [variable, value] : variables) {
        // Inserted after the removals above, so a variable the caller passes is kept even if it is
        // one of those.
        environment.insert(variable, value);
        named += QLatin1Char(' ') + variable + QLatin1Char('=') + value;
    }
    QProcess run;
    run.setProcessEnvironment(environment);
    // Both streams go into one output, so a failure shows the child's messages together.
    run.setProcessChannelMode(QProcess::MergedChannels);
    // A test's name is an identifier: plain ASCII.
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=") + QLatin1String(name.data(), qsizetype(name.size()))});
    // Waits without a time limit, so a child that hangs holds this test too. The result is false
    // if the child could not be started.
    const bool finished = run.waitForFinished(-1);
    const QByteArray output = run.readAll();
    EXPECT_TRUE(finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        << name << " on a " << named << " screen:\n"
        << output.constData();
    // The exit code is not enough: a filter that matches no test, or a test that skips itself,
    // also exits with 0.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << name << " did not run on a " << named << " screen:\n"
                                                        << output.constData();
    // Tells that a run was made, not that it passed; a failure has already been recorded in the
    // current test.
    return true;
}

void PressKeys(QWidget& widget, std::initializer_list<Qt::Key> keys)
{
    for (const Qt::Key key : keys) {
        // Each key is pressed and released on `widget` itself, whichever widget has the focus.
        QTest::keyClick(&widget, key);
    }
}

int CountTemplateDefinitions(const QString& folder)
{
    // Finds definitions at the start of a line, such as "constexpr DialogTemplate kAbout = {" or
    // "static const platform::DialogTemplate kAbout{". A declaration like "extern const
    // DialogTemplate kAbout;" does not match, nor does a parameter or a reference.
    static const QRegularExpression definition(
        QStringLiteral(R"(^\s*(?:static\s+)?(?:constexpr|const)\s+)"
                       R"((?:platform::)?DialogTemplate\s+[A-Za-z0-9_:]+\s*[{=])"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression skipped(QStringLiteral("/(tests|testing|model|bench|fuzz)/"));
    int count = 0;
    QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = it.next();
        // Only the path below `folder` is tested, so a tree that itself lies under a folder called
        // "tests" is still counted. `folder` must come without a slash at its end, so that the
        // rest begins with the slash the pattern asks for.
        if (skipped.match(path.mid(folder.size())).hasMatch()) {
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        QString text = QString::fromUtf8(file.readAll());
        for (auto m = definition.globalMatch(text); m.hasNext(); m.next()) {
            ++count;
        }
    }
    return count;
}

} // namespace platform::testing_support
