#pragma once
// The pages a record view shows in its sheets, checked as the view lays them out: a page grows
// for a text at its limit only as far as the room the view's window leaves its sheet beside the
// tree at its least.
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <vector>

#include "editorui/record_tree_host.h"
#include "editorui/record_tree_view.h"
#include "editorui/tree_beside_panes.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_window.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/app/window_room.h"
#include "platform/ui/controls/tree_control.h"

namespace editorui::testing {

// The room a page of a view's sheet gets in a main window on the test's screen, in `font`: the
// view's sheets are made before the window shows, so the frame leaves the view the room a window
// has before it shows, and the tree beside them gives way down to its top-level names
// (`topNames`) whole.
inline int RecordViewPageRoom(const QStringList& topNames, const QFont& font)
{
    const int client = platform::WindowRoom::WidthBeforeShown();
    if (client <= 0) {
        return 0;
    }
    platform::TreeControl tree(true);
    tree.setFont(font);
    for (const QString& name : topNames) {
        tree.InsertItem(name);
    }
    const int least = std::min(TopLevelNamesWidth(tree), kRecordViewTreeWidth);
    return platform::PropertySheet::PageRoom(std::max(client - kRecordViewMargins - least, 1), false);
}

// The top folders of a program's record kinds (each names its `folder`), with `other` where given.
template <typename Kinds>
QStringList TopFolders(const Kinds& kinds, const char* other = nullptr)
{
    QStringList names;
    for (const auto& kind : kinds) {
        names << FolderText(kind.folder);
    }
    if (other) {
        names << FolderText(other);
    }
    return names;
}

// `templates` with each shown in a sheet of `viewSheet` dialog units, the view's, given that room
// beside a tree of `topNames` and laid out at the width the view gives every page of its sheets:
// the widest page's in the font.
inline std::vector<platform::testing_support::CheckedTemplate>
InRecordView(std::vector<platform::testing_support::CheckedTemplate> templates, QSize viewSheet,
             const QStringList& topNames)
{
    auto room = [topNames](const QFont& font) { return RecordViewPageRoom(topNames, font); };
    std::vector<platform::testing_support::CheckedTemplate> inView;
    for (platform::testing_support::CheckedTemplate& t : templates) {
        if (t.sheetUnits == viewSheet) {
            t.roomIn = room;
            inView.push_back(t);
        }
    }
    auto widest = [inView, room](const QFont& font) {
        const int pageRoom = room(font);
        int width = 0;
        for (const platform::testing_support::CheckedTemplate& t : inView) {
            if (t.owner) {
                t.owner->SetRoom(pageRoom);
                t.owner->SetWidth(0);
                width = std::max(width, t.owner->LaidOutIn(font).size.width());
            } else {
                width = std::max(width,
                                 platform::DialogLayout::ForFont(font).WithRoom(pageRoom).Lay(*t.dialog).size.width());
            }
        }
        return width;
    };
    for (platform::testing_support::CheckedTemplate& t : templates) {
        if (t.sheetUnits == viewSheet) {
            t.widthIn = widest;
        }
    }
    return templates;
}

// The text field `id` of `window` at its limit, typed in by a user: it shows whole, from its first
// letter to its last with no scrolling between. Answers what was cut, or nothing.
inline QString LimitedFieldCut(QWidget& window, int id)
{
    auto* edit = qobject_cast<QLineEdit*>(platform::FindControl(&window, id));
    const platform::DialogWindow* page = nullptr;
    for (QWidget* w = edit; w && !page; w = w->parentWidget()) {
        page = qobject_cast<const platform::DialogWindow*>(w);
    }
    if (!edit || !page || !page->Owner()) {
        return QStringLiteral("no text field %1 on a page").arg(id);
    }
    const QString text = page->Owner()->WidestText(id);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Home);
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    QTest::keyClick(edit, Qt::Key_End);
    const int shown = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() - start;
    const int whole = edit->fontMetrics().horizontalAdvance(text);
    // The cursor's place rounds to a pixel.
    if (text.isEmpty() || edit->text() != text || shown < whole - 1) {
        return QStringLiteral("the field %1, %2 px wide, shows %3 of the %4 px of \"%5\"")
            .arg(id)
            .arg(edit->width())
            .arg(shown)
            .arg(whole)
            .arg(text);
    }
    return QString();
}

} // namespace editorui::testing
