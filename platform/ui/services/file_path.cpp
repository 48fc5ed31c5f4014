#include "platform/ui/services/file_path.h"

#include <QByteArray>
#include <QFile>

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

} // namespace platform
