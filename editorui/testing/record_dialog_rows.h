#pragma once
// The rows of a record editor's dialog table (platform/testing/dialog_rooms.h): what every record
// editor opens from its menus, and a button on a record's page, reached as a user reaches it: the
// first record of a kind chosen in the tree, then the tabs of its sheet clicked one by one until a
// page shows the button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTabBar>
#include <QWidget>
#include <vector>

#include "platform/testing/dialog_rooms.h"

#include "platform/ui/controls/tree_control.h"
#include "platform/ui/layout/control_lookup.h"

namespace editorui::testing {

// `entries`: the tree host's (RecordTreeHost::Entries); `view`: the window that shows the sheets;
// `typeCode` below 0: a record of any kind.
// Null, failing the test, when no record of the kind shows the button.
template <typename Entries>
QWidget* PageButton(platform::TreeControl& tree, const Entries& entries, QWidget& view, int typeCode, int button)
{
    for (const auto& entry : entries) {
        if (!entry.record || (typeCode >= 0 && entry.record->TypeCode() != typeCode) || !tree.SelectItem(entry.node)) {
            continue;
        }
        for (QTabBar* tabs : view.findChildren<QTabBar*>()) {
            if (!tabs->isVisible()) {
                continue;
            }
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                // Ids are a page's own: another page may give the same id to a box.
                for (QAbstractButton* w : view.findChildren<QAbstractButton*>()) {
                    if (platform::ControlIdOf(w) == button && w->isVisible()) {
                        return w;
                    }
                }
            }
        }
    }
    ADD_FAILURE() << "no record of kind " << typeCode << " shows button " << button;
    return nullptr;
}

// Each item of the Add menu `addMenu` (a wizard each), Edit > Change Current Blob Directory and
// Help > About `program`.
inline std::vector<platform::testing_support::OpenedDialog> RecordEditorRows(QWidget& frame, const QString& addMenu,
                                                                             const QString& program)
{
    using platform::testing_support::ClickMenuItem;
    std::vector<platform::testing_support::OpenedDialog> rows = platform::testing_support::MenuRows(frame, addMenu);
    rows.push_back(
        {QStringLiteral("Change Current Blob Directory"), [&frame] {
             ClickMenuItem(frame, {QStringLiteral("Edit"), QStringLiteral("Change Current Blob Directory...")});
         }});
    rows.push_back({QStringLiteral("About"), [&frame, program] {
                        ClickMenuItem(frame, {QStringLiteral("Help"), QStringLiteral("About %1...").arg(program)});
                    }});
    return rows;
}

} // namespace editorui::testing
