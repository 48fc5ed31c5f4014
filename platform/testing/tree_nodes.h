#pragma once
// Reading a tree control's nodes in tests: the texts of a node's children, a child by its text,
// and the node at the end of a path of texts from the roots.
#include <QStringList>

#include "platform/ui/controls/tree_control.h"

namespace platform::testing_support {

// The texts of the children of `item` (null: the roots), in order.
inline QStringList ChildTexts(const platform::TreeControl& tree, const platform::TreeItem* item)
{
    QStringList names;
    for (platform::TreeItem* c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c)) {
        names << tree.GetItemText(c);
    }
    return names;
}

// The first child of `item` (null: the roots) with the text, or null.
inline platform::TreeItem* ChildNamed(const platform::TreeControl& tree, const platform::TreeItem* item,
                                      const QString& text)
{
    for (platform::TreeItem* c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c)) {
        if (tree.GetItemText(c) == text) {
            return c;
        }
    }
    return nullptr;
}

// The node at the end of a path of texts from the roots; null when there is none (or the path
// is empty).
inline platform::TreeItem* NodeAt(const platform::TreeControl& tree, const QStringList& path)
{
    platform::TreeItem* at = nullptr;
    for (const QString& text : path) {
        at = ChildNamed(tree, at, text);
        if (!at) {
            return nullptr;
        }
    }
    return at;
}

// The texts of the children of the node at the path (empty path: the roots); none when the
// path leads nowhere.
inline QStringList ChildTextsAt(const platform::TreeControl& tree, const QStringList& path)
{
    const platform::TreeItem* node = path.isEmpty() ? nullptr : NodeAt(tree, path);
    return path.isEmpty() || node ? ChildTexts(tree, node) : QStringList();
}

} // namespace platform::testing_support
