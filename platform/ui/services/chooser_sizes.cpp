#include "platform/ui/services/chooser_sizes.h"

#include <QFileDialog>
#include <QFileSystemModel>

namespace platform {

namespace {

constexpr int kSizeColumn = 1;

} // namespace

QVariant ChooserSizes::data(const QModelIndex& index, int role) const
{
    if (index.column() == kSizeColumn && role == Qt::DisplayRole) {
        // The kind the listing found: nothing is opened or read again to tell it.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && !files->fileInfo(mapToSource(index)).isFile()) {
            return QString();
        }
    }
    return QIdentityProxyModel::data(index, role);
}

void ChooserSizes::InstallOn(QFileDialog& dialog)
{
    // The chooser owns the model it is given.
    dialog.setProxyModel(new ChooserSizes(&dialog));
}

} // namespace platform
