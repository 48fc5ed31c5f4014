#pragma once
// The open-file dialog in which the user picks a nested record file: the file dialog service's
// open dialog with "Select" on its OK button. The chosen file must exist; the working folder is
// never changed.
#include <QString>

class QWidget;

namespace editorui {

class NestedFileDialog {
public:
    // `filter` in the programs' form ("Item Files (*.itm)|*.itm||"); `defaultExtension` without
    // its dot.
    NestedFileDialog(QString defaultExtension, QString fileName, QString filter, QWidget* parent);

    void SetTitle(QString title) { title_ = std::move(title); }
    // True when the user chose a file.
    bool DoModal();
    // The chosen file's name without its folder.
    QString GetFileName() const;

private:
    QString defaultExtension_;
    QString fileName_;
    QString filter_;
    QWidget* parent_;
    QString title_;
    QString path_;
};

} // namespace editorui
