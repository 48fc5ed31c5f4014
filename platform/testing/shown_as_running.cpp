/*
 * Checks that a window built from its dialog template looks like the one the program shows when
 * running. ExpectBuiltAsRunning builds the check's window with the running one's font and, for a
 * page of a sheet, its width, then passes both to DifferencesFromRunning. That compares places,
 * states, texts and list headers first; only then does it copy the running controls' values into
 * the check's window and compare pictures of the two. Each difference is a line of text and
 * becomes a test failure of its own.
 */
#include "platform/testing/shown_as_running.h"
#include "platform/testing/qt_printers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "platform/ui/controls/color_swatch.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/up_down.h"

namespace platform::testing_support {

namespace {

using Entry = std::pair<int, bool>; // the template entry, and whether it is its made label

// The window's controls and made labels by their template entry.
std::map<Entry, QWidget*> ControlsOf(const QWidget& window)
{
    // The widgets stay owned by the window. Only direct children are looked at, so the inner parts
    // of a combo box or list are left out, and a widget with a negative entry is skipped as not
    // belonging to the template.
    std::map<Entry, QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool label = false;
        const int entry = DialogBuilder::EntryOf(w, &label);
        if (entry >= 0) {
            controls[{entry, label}] = w;
        }
    }
    return controls;
}

QString Name(const ShownControl& shown)
{
    const ControlSpec& c = *shown.spec;
    // A control with id 12 and text OK reads: control 12 "OK". An empty text is left out, but the
    // pointer must not be null, since its first character is read.
    const QString text = *c.text ? QStringLiteral(" \"%1\"").arg(QString::fromUtf8(c.text)) : QString();
    return (shown.label ? QStringLiteral("the label of control %1%2") : QStringLiteral("control %1%2"))
        .arg(c.id)
        .arg(text);
}

QString Px(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QString Quoted(const QStringList& texts)
{
    return texts.isEmpty() ? QStringLiteral("none") : QLatin1Char('"') + texts.join(QStringLiteral("\", \"")) + '"';
}

// A list view's or tree's header as shown: hidden, or each column's title and width.
QString HeaderOf(const QWidget& w)
{
    auto* view = qobject_cast<const QTreeWidget*>(&w);
    if (!view || view->isHeaderHidden()) {
        return QStringLiteral("no header");
    }
    QStringList columns;
    for (int i = 0; i < view->columnCount(); ++i) {
        columns << QStringLiteral("\"%1\" %2 px").arg(view->headerItem()->text(i)).arg(view->header()->sectionSize(i));
    }
    return columns.join(QStringLiteral(", "));
}

// The places, states and texts of the two windows.
QStringList LayoutDifferences(const ShownPage& built, const ShownPage& running, std::span<const int> listsFromFiles)
{
    QStringList differences;
    if (built.size != running.size) {
        differences << QStringLiteral("the check's window is %1 x %2, the running one %3 x %4")
                           .arg(built.size.width())
                           .arg(built.size.height())
                           .arg(running.size.width())
                           .arg(running.size.height());
    }
    if (built.font != running.font) {
        differences << QStringLiteral("the check's font is %1, the running one's %2")
                           .arg(built.font.toString(), running.font.toString());
    }
    for (const ShownControl& r : running.controls) {
        // Both pages must come from the same template, since the specs are matched by identity,
        // not by id. The label flag tells a control from the label made for it.
        const auto b = std::find_if(built.controls.begin(), built.controls.end(),
                                    [&](const ShownControl& c) { return c.spec == r.spec && c.label == r.label; });
        if (b == built.controls.end()) {
            differences << Name(r) + QStringLiteral(" is not in the check's window (running: %1)").arg(Px(r.rect));
            continue;
        }
        if (b->rect != r.rect) {
            differences << Name(r) +
                    QStringLiteral(": the check's at %1, the running one at %2").arg(Px(b->rect), Px(r.rect));
        }
        if (b->hidden != r.hidden) {
            differences << Name(r) +
                    (r.hidden ? QStringLiteral(": shown by the check, hidden when running")
                              : QStringLiteral(": hidden by the check, shown when running"));
        }
        // Both texts go through one arg call, which replaces both markers at once; with chained
        // calls, a "%2" inside the first text would be taken for the second marker.
        if (b->texts != r.texts) {
            differences << Name(r) +
                    QStringLiteral(": the check's texts %1, the running ones %2")
                        .arg(Quoted(b->texts), Quoted(r.texts));
        }
        // Being listed excuses a control only from the comparison of its lines; its place,
        // visibility and texts are still checked.
        const bool fromFiles =
            std::find(listsFromFiles.begin(), listsFromFiles.end(), r.spec->id) != listsFromFiles.end();
        if (b->lines != r.lines && !fromFiles) {
            differences << Name(r) +
                    QStringLiteral(": the check's lines %1, the running ones %2")
                        .arg(Quoted(b->lines), Quoted(r.lines));
        }
    }
    // The pass above starts from the running controls, so one that exists only in the check's
    // window would go unseen without this one.
    for (const ShownControl& b : built.controls) {
        if (std::none_of(running.controls.begin(), running.controls.end(),
                         [&](const ShownControl& c) { return c.spec == b.spec && c.label == b.label; })) {
            differences << Name(b) + QStringLiteral(" is only in the check's window (at %1)").arg(Px(b.rect));
        }
    }
    return differences;
}

// The headers of the lists of the two windows.
QStringList HeaderDifferences(const QWidget& builtWindow, const QWidget& runningWindow, const DialogTemplate& dialog)
{
    QStringList differences;
    const auto builtWidgets = ControlsOf(builtWindow);
    for (const auto& [entry, r] : ControlsOf(runningWindow)) {
        const auto b = builtWidgets.find(entry);
        if (b != builtWidgets.end() && HeaderOf(*b->second) != HeaderOf(*r)) {
            differences << QStringLiteral("the header of control %1: the check's %2, the running one's %3")
                               .arg(dialog.controls[size_t(entry.first)].id)
                               .arg(HeaderOf(*b->second), HeaderOf(*r));
        }
    }
    return differences;
}

void CopyTreeItems(QTreeWidget& to, const QTreeWidget& from)
{
    to.clear();
    for (int i = 0; i < from.topLevelItemCount(); ++i) {
        // clone() copies an item with its children, but expansion and selection are kept by the
        // view, so they can only be set once the clones are in the tree.
        to.addTopLevelItem(from.topLevelItem(i)->clone());
    }
    // Expansion and selection follow the items, by their place.
    std::function<void(QTreeWidgetItem*, const QTreeWidgetItem*)> states = [&](QTreeWidgetItem* t,
                                                                               const QTreeWidgetItem* f) {
        t->setExpanded(f->isExpanded());
        t->setSelected(f->isSelected());
        for (int i = 0; i < f->childCount() && i < t->childCount(); ++i) {
            states(t->child(i), f->child(i));
        }
    };
    for (int i = 0; i < from.topLevelItemCount(); ++i) {
        states(to.topLevelItem(i), from.topLevelItem(i));
    }
}

void CopyScrollPositions(QAbstractScrollArea& to, const QAbstractScrollArea& from)
{
    // The contents must be in place before this: a scroll bar limits a value to its range, and
    // that range comes from the contents.
    to.horizontalScrollBar()->setValue(from.horizontalScrollBar()->value());
    to.verticalScrollBar()->setValue(from.verticalScrollBar()->value());
}

// What a record or the program put into the running control, into the check's.
void CopyValue(QWidget& to, const QWidget& from)
{
    // Keeps the control's own signals from setting off handlers while it is filled. The casts of
    // `from` below aren't checked, so both widgets must be of the same class;
    // DifferencesFromRunning compares their meta-objects first.
    const QSignalBlocker quiet(&to);
    to.setEnabled(from.isEnabled());
    if (auto* edit = qobject_cast<QLineEdit*>(&to)) {
        const auto* source = qobject_cast<const QLineEdit*>(&from);
        edit->setText(source->text());
        // setText moves the cursor to the end, so the position is restored after it.
        edit->setCursorPosition(source->cursorPosition());
    } else if (auto* combo = qobject_cast<QComboBox*>(&to)) {
        const auto* source = qobject_cast<const QComboBox*>(&from);
        combo->clear();
        for (int i = 0; i < source->count(); ++i) {
            combo->addItem(source->itemIcon(i), source->itemText(i));
        }
        combo->setCurrentIndex(source->currentIndex());
        // The typed text goes in after the index, which would overwrite it: with "Arial" selected
        // and "Ari" typed, the box must end at "Ari".
        if (combo->isEditable()) {
            combo->setEditText(source->currentText());
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(&to)) {
        button->setChecked(qobject_cast<const QAbstractButton*>(&from)->isChecked());
    } else if (auto* slider = qobject_cast<QSlider*>(&to)) {
        const auto* source = qobject_cast<const QSlider*>(&from);
        // The range comes first because the value is limited to it: 150 put into a range of 0 to
        // 99 would end as 99.
        slider->setRange(source->minimum(), source->maximum());
        slider->setValue(source->value());
        slider->setTickPosition(source->tickPosition());
        slider->setTickInterval(source->tickInterval());
    } else if (auto* upDown = qobject_cast<UpDown*>(&to)) {
        const auto* source = qobject_cast<const UpDown*>(&from);
        upDown->SetRange(source->Lower(), source->Upper());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(&to)) {
        text->setPlainText(qobject_cast<const QPlainTextEdit*>(&from)->toPlainText());
        CopyScrollPositions(*text, *qobject_cast<const QPlainTextEdit*>(&from));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(&to)) {
        CopyTreeItems(*tree, *qobject_cast<const QTreeWidget*>(&from));
        CopyScrollPositions(*tree, *qobject_cast<const QTreeWidget*>(&from));
    } else if (auto* list = qobject_cast<QListWidget*>(&to)) {
        const auto* source = qobject_cast<const QListWidget*>(&from);
        list->clear();
        for (int i = 0; i < source->count(); ++i) {
            list->addItem(source->item(i)->clone());
            list->item(i)->setSelected(source->item(i)->isSelected());
        }
        // NoUpdate sets the current row without touching the selection just copied, which may span
        // several rows or leave the current one out.
        list->setCurrentRow(source->currentRow(), QItemSelectionModel::NoUpdate);
        CopyScrollPositions(*list, *source);
    } else if (auto* label = qobject_cast<QLabel*>(&to)) {
        const auto* source = qobject_cast<const QLabel*>(&from);
        label->setText(source->text());
        // A label holds either a text or a pixmap, and setting an empty pixmap would wipe out the
        // text just copied.
        if (!source->pixmap().isNull()) {
            label->setPixmap(source->pixmap());
        }
    } else if (auto* swatch = qobject_cast<ColorSwatch*>(&to)) {
        swatch->SetColor(qobject_cast<const ColorSwatch*>(&from)->Color());
    }
}

QImage Picture(QWidget& window)
{
    // RGB32 gives every pixel 32 bits with a fixed alpha byte, which DifferingPixels needs to read
    // a line as QRgb values and compare colours alone.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the pictures differ: the rectangle round the differing pixels and their count.
QRect DifferingPixels(const QImage& a, const QImage& b, int* count)
{
    // Differing pixels at (3, 5) and (7, 6) give a rectangle of 5 x 2 at (3, 5) and a count of 2.
    // Only the area both pictures cover is compared; pixels beyond the smaller width or height
    // don't count.
    QRect differing;
    *count = 0;
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    for (int y = 0; y < height; ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (lineA[x] != lineB[x]) {
                differing |= QRect(x, y, 1, 1);
                ++*count;
            }
        }
    }
    return differing;
}

QImage SideBySide(const QImage& left, const QImage& right)
{
    constexpr int kGap = 8;
    // Pictures of 300 x 200 and 310 x 220 give one of 618 x 220, with the right one at x = 308.
    // The magenta shows in the gap and under the shorter picture.
    QImage both(left.width() + kGap + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    both.fill(Qt::magenta);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + kGap, 0, right);
    return both;
}

} // namespace

// Changes the controls of `built` while leaving the values in `running` alone, so the layout and
// headers must be compared before the copy evens them out. An empty result means no difference was
// found.
QStringList DifferencesFromRunning(BuiltWindow& built, QWidget& running, const DialogTemplate& dialog,
                                   const QString& pictureFile, std::span<const int> listsFromFiles)
{
    const ShownPage runningPage = ShownPageOf(running, dialog);
    QStringList differences = LayoutDifferences(built.Page(), runningPage, listsFromFiles);
    differences += HeaderDifferences(built.Window(), running, dialog);

    const auto runningWidgets = ControlsOf(running);
    for (const auto& [entry, w] : ControlsOf(built.Window())) {
        const auto source = runningWidgets.find(entry);
        if (source != runningWidgets.end() && source->second->metaObject() == w->metaObject()) {
            CopyValue(*w, *source->second);
        }
    }
    const QImage builtPicture = Picture(built.Window());
    const QImage runningPicture = Picture(running);
    int count = 0;
    const QRect differing = DifferingPixels(builtPicture, runningPicture, &count);
    if (count > 0) {
        QStringList over;
        for (const ShownControl& c : runningPage.controls) {
            // Goes by the rectangle round all the differences, so a control between two differing
            // spots is named even if its own pixels agree.
            if (!c.hidden && c.rect.intersects(differing)) {
                over << Name(c);
            }
        }
        differences << QStringLiteral("the pictures differ in %1 pixels within %2, over %3")
                           .arg(count)
                           .arg(Px(differing), over.isEmpty() ? QStringLiteral("the page itself") : over.join(", "));
    }
    if (!differences.isEmpty() && !pictureFile.isEmpty()) {
        SideBySide(builtPicture, runningPicture).save(pictureFile);
    }
    return differences;
}

// `what` begins each failure message and also names the picture file in the test's temporary
// directory, so two checks with the same one write to the same file.
void ExpectBuiltAsRunning(const CheckedTemplate& checked, QWidget& running, const QString& what,
                          std::initializer_list<int> listsFromFiles)
{
    // A page of a sheet is laid out as wide as its sheet's page area, as the sheet lays it out; the
    // check's own width for it, where it has one, is that width.
    CheckedTemplate atItsWidth = checked;
    for (const QWidget* w = running.parentWidget(); w; w = w->parentWidget()) {
        if (const auto* sheet = qobject_cast<const SheetWindow*>(w);
            sheet && sheet->PageArea()->isAncestorOf(&running)) {
            // With tabs, the page is inset by its origin on both sides: a page area 400 wide with
            // the origin at x = 4 leaves 392. Without tabs the page gets all 400.
            const int width = sheet->PageArea()->width() - (sheet->Tabs() ? 2 * sheet->PageOrigin().x() : 0);
            const int checkedWidth = checked.WidthIn(running.font());
            // Only a width above zero is held against the sheet's. After a failure the comparison
            // still goes on, at the sheet's width, so the other differences are reported too.
            if (checkedWidth > 0 && checkedWidth != width) {
                ADD_FAILURE() << what << ": the check lays the page out " << checkedWidth << " wide, its sheet "
                              << width;
            }
            atItsWidth.width = width;
            break;
        }
    }
    BuiltWindow built(atItsWidth, running.font());
    const QString file = QDir(FromFilePath(::testing::TempDir())).filePath(what + QStringLiteral(".png"));
    const QStringList differences =
        DifferencesFromRunning(built, running, *checked.dialog, file, {listsFromFiles.begin(), listsFromFiles.size()});
    for (const QString& difference : differences) {
        ADD_FAILURE() << what << ": " << difference;
    }
    if (!differences.isEmpty()) {
        ADD_FAILURE() << "the two pictures side by side (the check's at the left): " << file;
    }
}

} // namespace platform::testing_support
