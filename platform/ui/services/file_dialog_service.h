#pragma once
// File open and save dialogs. Filters come in the programs' own form: pairs of a shown name and
// its patterns, every part ended by '|', the list ended by a second '|'
// ("Gearsmith Files (*.itm)|*.itm||").
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace platform {

struct FileDialogRequest {
    QWidget* owner = nullptr;
    QString title{};            // empty: the toolkit's own title
    QString filter{};           // "Name (*.x)|*.x|...||"
    int filterIndex = 0;        // the filter shown first, counted from 0
    QString defaultExtension{}; // added to a typed name without one ("itm", no dot)
    QString fileName{};         // the name proposed first
    QString folder{};           // the folder shown first
    QString okText{};           // text of the OK button; empty: the toolkit's own
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen existing file, or nothing when the user cancelled.
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    // Several existing files chosen at once (at least one), or nothing when the user cancelled.
    virtual std::optional<QStringList> OpenFiles(const FileDialogRequest& request) = 0;
    // The chosen file to write, or nothing when the user cancelled. A file that exists is not
    // asked about here: ChooseSaveTarget (services.h) first refuses one that cannot be written.
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request) = 0;
};

} // namespace platform
