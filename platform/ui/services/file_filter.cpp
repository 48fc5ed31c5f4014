/*
 * Splits a program's filter string into name and pattern pairs, then words those pairs as Qt name
 * filters.
 */
#include "platform/ui/services/file_filter.h"

namespace platform {

std::vector<FileFilter> ParseFileFilter(const QString& filter)
{
    std::vector<FileFilter> result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // "A|*.a;*.b||" splits into "A", "*.a;*.b", "" and "": the pair at 0 is kept, and the empty
    // name at 2 ends the loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        if (name.isEmpty()) {
            break;
        }
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'))) {
            QString trimmed = p.trimmed();
            if (!trimmed.isEmpty()) {
                patterns << trimmed;
            }
        }
        // Blank patterns end the whole list, so later pairs are dropped too.
        if (patterns.isEmpty()) {
            break;
        }
        result.push_back({name, patterns});
    }
    return result;
}

QStringList ToQtNameFilters(const std::vector<FileFilter>& filters)
{
    QStringList result;
    for (const FileFilter& f : filters) {
        result << QStringLiteral("%1 (%2)").arg(f.name, f.patterns.join(QLatin1Char(' ')));
    }
    return result;
}

} // namespace platform
