#pragma once
// The programs' filter strings ("Name (*.x)|*.x;*.y|...||") and what Qt's file dialog takes.
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

struct FileFilter {
    QString name;         // as the program shows it
    QStringList patterns; // "*.x" each

    bool operator==(const FileFilter&) const = default;
};

// The name and pattern pairs of a filter string, in order. Parsing stops at the empty part that
// ends the list; a name without patterns after it is dropped.
std::vector<FileFilter> ParseFileFilter(const QString& filter);

// Qt name filters for the pairs: the shown name followed by the patterns in parentheses, which
// the dialog hides from view.
QStringList ToQtNameFilters(const std::vector<FileFilter>& filters);

} // namespace platform
