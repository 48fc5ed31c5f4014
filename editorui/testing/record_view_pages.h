#pragma once
// The pages a record view shows in its sheets, checked as the view lays them out: a page grows
// for a text at its limit only as far as the room the view's window leaves its sheet beside the
// tree at its least.
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "editorui/record_tree_host.h"
#include "editorui/record_tree_view.h"
#include "editorui/tree_beside_panes.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_window.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/sheet_window.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/app/window_room.h"
#include "platform/ui/controls/tree_control.h"

namespace editorui::testing {

// The room and the width a page of a view's sheet gets in a main window on the test's screen, in
// `font`, where the widest sheet is `own(room)` wide in a room (a sheet's): the view's sheets are
// made before the window shows, so the frame leaves the view the room a window has before it
// shows, or the room a main window shown already has, shared as the view shares it beside a tree of `topNames` (no
// records below them). The rows of tabs are left out. 0 for both without a screen.
inline PanesBesideTree RecordViewPageShare(const QStringList& topNames, const QFont& font,
                                           const std::function<int(int room)>& own)
{
    // A main window shown already shares what its frame leaves it.
    int client = platform::WindowRoom::WidthBeforeShown();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<platform::FrameWindow*>(w); frame && frame->isVisible()) {
            client = frame->ClientRoom().width();
        }
    }
    if (client <= 0) {
        return {};
    }
    platform::TreeControl tree(true);
    tree.setFont(font);
    for (const QString& name : topNames) {
        tree.InsertItem(name);
    }
    const int top = TopLevelNamesWidth(tree);
    const PanesBesideTree share = PanesWidthBeside(client, {kRecordViewTreeWidth, top, top}, own);
    return {platform::PropertySheet::PageRoom(share.room, false),
            std::max(share.panes - platform::SheetWindow::FrameWidth(false), 1), share.whole};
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
    std::vector<platform::testing_support::CheckedTemplate> inView;
    for (const platform::testing_support::CheckedTemplate& t : templates) {
        if (t.sheetUnits == viewSheet) {
            inView.push_back(t);
        }
    }
    // The widest page laid out in a page room, as a sheet's window is wide.
    auto widestIn = [inView](const QFont& font, int pageRoom) {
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
    auto share = [topNames, widestIn](const QFont& font) {
        return RecordViewPageShare(topNames, font, [&](int room) {
            return widestIn(font, platform::PropertySheet::PageRoom(room, false)) +
                platform::SheetWindow::FrameWidth(false);
        });
    };
    auto room = [share](const QFont& font) { return share(font).room; };
    auto widest = [share, widestIn](const QFont& font) {
        const int pageRoom = share(font).room;
        return pageRoom > 0 ? widestIn(font, pageRoom) : widestIn(font, 0);
    };
    for (platform::testing_support::CheckedTemplate& t : templates) {
        if (t.sheetUnits == viewSheet) {
            t.roomIn = room;
        }
    }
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
