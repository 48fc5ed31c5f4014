#pragma once
// The size column of the file choosers: a size for a regular file alone. Qt lists a pipe, a socket
// or a device as "-1 bytes"; such a name is listed with no size, as a folder is.
#include <QIdentityProxyModel>

class QFileDialog;

namespace platform {

class ChooserSizes : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;

    // Lists the chooser's names through the size column above.
    static void InstallOn(QFileDialog& dialog);
};

} // namespace platform
