/*
 * Converts names and paths between QString and the file system's bytes, and tells whether a path
 * is missing because a name on disk does not survive that round trip. That check walks down from
 * the root to the first part it cannot find, then searches the folder reached for an entry that
 * decodes alike.
 */
#include "platform/ui/services/file_path.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace platform {

std::string EncodeFileName(const QString& name)
{
    QByteArray bytes = QFile::encodeName(name);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QString DecodeFileName(std::string_view name)
{
    return QFile::decodeName(QByteArray(name.data(), qsizetype(name.size())));
}

std::filesystem::path ToFilePath(const QString& path)
{
    return std::filesystem::path(EncodeFileName(path));
}

QString FromFilePath(const std::filesystem::path& path)
{
    return DecodeFileName(path.native());
}

namespace {

// Whether `folder` holds an entry whose bytes are not `name`'s but decode to `part`, as `name`
// does.
bool HoldsUndecodableEntry(const std::string& folder, const std::string& name, const QString& part)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return false;
    }
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view bytes(entry->d_name);
        // Equal text alone is not enough: an entry with the same bytes is one an open can reach.
        if (bytes != name && DecodeFileName(bytes) == part) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

} // namespace

bool NamesUnrepresentableFile(const QString& path)
{
    const QStringList parts = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).split(u'/', Qt::SkipEmptyParts);
    std::string folder = "/";
    for (const QString& part : parts) {
        const std::string name = EncodeFileName(part);
        const std::string next = (folder == "/" ? folder : folder + '/') + name;
        struct stat st {};
        // lstat does not follow links, so a dangling link counts as present.
        if (::lstat(next.c_str(), &st) == 0) {
            folder = next;
            continue;
        }
        // Only a missing entry starts the search; other failures, such as a folder that may not be
        // entered, answer false.
        return errno == ENOENT && HoldsUndecodableEntry(folder, name, part);
    }
    return false;
}

} // namespace platform
