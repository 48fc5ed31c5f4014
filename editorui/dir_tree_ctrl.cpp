#include "editorui/dir_tree_ctrl.h"

#include <QDir>
#include <filesystem>
#include <system_error>

#include "platform/ui/services/file_path.h"

namespace editorui {

namespace {

constexpr intptr_t kRootNode = 1;

QString Joined(const QString& path, const QString& name)
{
    return path.endsWith(QLatin1Char('/')) ? path + name : path + QLatin1Char('/') + name;
}

// Calls `each` with every subfolder's name until it answers false; a folder that cannot be read
// has none.
template <typename Each>
void ForEachSubfolder(const QString& path, Each each)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(platform::ToFilePath(path),
                                           std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError) && !each(platform::FromFilePath(it->path().filename())))
            return;
    }
}

} // namespace

DirTreeCtrl::DirTreeCtrl(const QString& initialPath, QWidget* parent)
    : TreeControl(true, parent)
    , initialPath_(initialPath)
{
    ShowLines(true);
    NotificationSink::Attach(this, this);
}

bool DirTreeCtrl::OnNotify(platform::NotifyEvent& e)
{
    if (e.code == platform::Notification::kItemExpanding && e.newItem) {
        OnItemExpanding(e);
        return true;
    }
    if (e.code == platform::Notification::kSelChanged && e.newItem && onFolderSelected) {
        onFolderSelected(FullPath(e.newItem));
        return true;
    }
    return false;
}

void DirTreeCtrl::Fill()
{
    AddRoot(QStringLiteral("/"));
    QString home = QDir::homePath();
    if (!home.isEmpty() && home != QStringLiteral("/"))
        AddRoot(home);
    if (!initialPath_.isEmpty())
        ExpandToPath(initialPath_);
}

void DirTreeCtrl::AddRoot(const QString& path)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(platform::ToFilePath(path), ec))
        return;
    platform::TreeItem* item = InsertItem(path);
    SetItemData(item, kRootNode);
    AddPlaceholderIfSubfolders(item, path);
}

bool DirTreeCtrl::AddPlaceholderIfSubfolders(platform::TreeItem* item, const QString& path)
{
    bool found = false;
    ForEachSubfolder(path, [&](const QString&) {
        found = true;
        return false;
    });
    if (found)
        InsertItem(QString(), item);
    return found;
}

int DirTreeCtrl::AddSubfolders(platform::TreeItem* item, const QString& path)
{
    int added = 0;
    ForEachSubfolder(path, [&](const QString& name) {
        platform::TreeItem* child = InsertItem(name, item, Insert::kSort);
        AddPlaceholderIfSubfolders(child, Joined(path, name));
        ++added;
        return true;
    });
    return added;
}

void DirTreeCtrl::OnItemExpanding(platform::NotifyEvent& e)
{
    platform::TreeItem* item = e.newItem;
    QString path = FullPath(item);
    if (e.expand) {
        if (platform::TreeItem* placeholder = GetChildItem(item))
            DeleteItem(placeholder);
        if (AddSubfolders(item, path) == 0) {
            // Nothing to show: a root keeps its button so it can be tried again.
            if (GetItemData(item) == kRootNode)
                InsertItem(QString(), item);
            e.refuse = true;
        }
        return;
    }
    while (platform::TreeItem* child = GetChildItem(item))
        DeleteItem(child);
    if (GetItemData(item) == kRootNode)
        InsertItem(QString(), item);
    else
        AddPlaceholderIfSubfolders(item, path);
}

QString DirTreeCtrl::FullPath(const platform::TreeItem* item) const
{
    QString path;
    for (; item; item = GetParentItem(item))
        path = path.isEmpty() ? GetItemText(item) : Joined(GetItemText(item), path);
    return path;
}

void DirTreeCtrl::ExpandToPath(const QString& path)
{
    // The root the path lies under; the longest one when they nest.
    platform::TreeItem* node = nullptr;
    QString rest;
    for (platform::TreeItem* root = GetRootItem(); root; root = GetNextSiblingItem(root)) {
        QString text = GetItemText(root);
        QString prefix = text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
        if ((path.compare(text, Qt::CaseInsensitive) == 0 || path.startsWith(prefix, Qt::CaseInsensitive)) &&
            (!node || text.size() > GetItemText(node).size())) {
            node = root;
            rest = path.mid(std::min(prefix.size(), path.size()));
        }
    }
    if (!node)
        return;
    Expand(node, Expansion::kExpand);
    for (const QString& component : rest.split(QLatin1Char('/'))) {
        if (component.isEmpty())
            return;
        platform::TreeItem* child = GetChildItem(node);
        while (child && GetItemText(child).compare(component, Qt::CaseInsensitive) != 0)
            child = GetNextSiblingItem(child);
        if (!child)
            return;
        Expand(child, Expansion::kExpand);
        SelectItem(child);
        node = child;
    }
}

} // namespace editorui
