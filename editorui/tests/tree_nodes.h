#pragma once
// Reading a tree control's nodes in tests.
#include "platform/ui/tree_control.h"

#include <QStringList>

// The texts of the children of `item` (null: the roots), in order.
inline QStringList ChildTexts(const platform::TreeControl& tree, const platform::TreeItem* item)
{
    QStringList names;
    for (platform::TreeItem* c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c))
        names << tree.GetItemText(c);
    return names;
}

// The first child of `item` (null: the roots) with the text, or null.
inline platform::TreeItem* ChildNamed(const platform::TreeControl& tree, const platform::TreeItem* item,
                                      const QString& text)
{
    for (platform::TreeItem* c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c))
        if (tree.GetItemText(c) == text)
            return c;
    return nullptr;
}
