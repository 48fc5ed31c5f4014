#pragma once
// The skill-logic tree by keys, wherever it is hosted (the logic editor's own dialog, a
// configuration pane, a skill form): each kind of node (a skill, an attribute, each special case,
// a category) picked by the arrows does on Return what a double click on it does: a leaf inserts
// the same text at the caret of the text form, a category inserts nothing and opens or closes;
// the arrows go on from there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "editorui/skill_logic_controls.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/controls/tree_control.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/dialogs/dialog.h"

namespace editorui::testing {

// Runs over the first node of each kind the host's tree holds, with the host's window active;
// answers the kinds met ("skill", "attribute", "category" and the special cases' texts), so
// that a host says which it must hold.
inline QStringList ExpectReturnDoesWhatADoubleClickDoes(platform::Dialog& host)
{
    auto* tree = host.ItemAs<platform::TreeControl>(SkillLogicControls::kTree);
    auto* text = host.ItemAs<platform::MultiLineEdit>(SkillLogicControls::kText);
    if (!tree || !text) {
        ADD_FAILURE() << "no skill-logic tree and text form";
        return {};
    }
    host.SetItemText(SkillLogicControls::kLevel, QStringLiteral("7"));
    std::vector<std::pair<QString, platform::TreeItem*>> kinds;
    auto first = [&](const QString& kind, platform::TreeItem* node) {
        if (std::none_of(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; })) {
            kinds.emplace_back(kind, node);
        }
    };
    for (platform::TreeItem* root = tree->GetRootItem(); root; root = tree->GetNextSiblingItem(root)) {
        const bool special = tree->GetItemText(root) == QStringLiteral("-- Special Cases --");
        for (platform::TreeItem* leaf = tree->GetChildItem(root); leaf; leaf = tree->GetNextSiblingItem(leaf)) {
            const QString leafText = tree->GetItemText(leaf);
            first(special ? leafText : leafText.startsWith(QLatin1Char('-')) ? "attribute" : "skill", leaf);
        }
        if (!special && tree->ItemHasChildren(root)) {
            first(QStringLiteral("category"), root);
        }
    }
    auto clear = [&] {
        text->SetSel(0, -1);
        text->ReplaceSel(QString());
    };
    QStringList met;
    for (const auto& [kind, node] : kinds) {
        SCOPED_TRACE(kind);
        met << kind;
        const bool open = node->isExpanded();
        // By the mouse: the node clicked twice where it shows.
        clear();
        for (platform::TreeItem* up = node->parent(); up; up = up->parent()) {
            tree->Expand(up, platform::TreeControl::Expansion::kExpand);
        }
        tree->scrollToItem(node);
        const QPoint at = tree->visualItemRect(node).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        const QString byMouse = text->Text();
        const bool openByMouse = node->isExpanded();
        EXPECT_EQ(byMouse.isEmpty(), kind == QStringLiteral("category")) << byMouse;

        // By the keys: from the tree's first node down by the arrows, each category on the way
        // opened by Right, then Return.
        clear();
        for (platform::TreeItem* root = tree->GetRootItem(); root; root = tree->GetNextSiblingItem(root)) {
            tree->Expand(root, platform::TreeControl::Expansion::kCollapse);
        }
        tree->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != tree) {
            ADD_FAILURE() << "the tree takes no focus";
            break;
        }
        QTest::keyClick(tree, Qt::Key_Home);
        for (int steps = 0; steps < 1000 && tree->GetSelectedItem() != node; ++steps) {
            platform::TreeItem* at = tree->GetSelectedItem();
            const bool above = at && at != node && node->parent() == at;
            QTest::keyClick(tree, above && !at->isExpanded() ? Qt::Key_Right : Qt::Key_Down);
        }
        if (tree->GetSelectedItem() != node) {
            ADD_FAILURE() << "the arrows never reached it";
            continue;
        }
        tree->Expand(node,
                     open ? platform::TreeControl::Expansion::kExpand : platform::TreeControl::Expansion::kCollapse);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(text->Text(), byMouse);
        EXPECT_EQ(node->isExpanded(), openByMouse);
        // The arrows go on from it: Left from a leaf goes up to its category.
        if (platform::TreeItem* up = node->parent()) {
            QTest::keyClick(tree, Qt::Key_Left);
            EXPECT_EQ(tree->GetSelectedItem(), up) << "Left after Return stayed";
        }
    }
    return met;
}

} // namespace editorui::testing
