#pragma once
// Targets a save cannot write, for the tests of every program that saves (the refused-save table
// and the programs that save without a document): a read-only file, a folder in the file's place
// and a named pipe made with mknod, with the message that refuses a save to each; and what stands
// at a path, to show it unchanged.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QByteArray>
#include <QString>
#include <sys/stat.h>

#include "platform/ui/services/framework_strings.h"

namespace platform::testing_support {

// What a file on disk is: its bytes, or what stands in its place.
inline QByteArray Fingerprint(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return "(none)";
    }
    if (S_ISDIR(st.st_mode)) {
        return "(folder)";
    }
    if (S_ISFIFO(st.st_mode)) {
        return "(pipe)";
    }
    if (st.st_size > 1 << 20) {
        return "(" + QByteArray::number(qint64(st.st_size)) + " bytes)";
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

enum class UnwritableKind { kReadOnly, kFolder, kPipe };
inline constexpr UnwritableKind kUnwritableKinds[] = {UnwritableKind::kReadOnly, UnwritableKind::kFolder,
                                                      UnwritableKind::kPipe};

inline const char* NameOf(UnwritableKind kind)
{
    switch (kind) {
    case UnwritableKind::kReadOnly: return "a read-only file";
    case UnwritableKind::kFolder: return "a folder";
    case UnwritableKind::kPipe: return "a named pipe";
    }
    return "";
}

// Makes `path` a target of that kind: the file there made read-only, or put aside for a folder or
// a pipe (made with mknod, never a real device).
inline void UnwritableTarget(UnwritableKind kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case UnwritableKind::kReadOnly: EXPECT_EQ(::chmod(name.constData(), 0444), 0); return;
    case UnwritableKind::kFolder:
        QFile::remove(path);
        EXPECT_TRUE(QDir().mkdir(path));
        return;
    case UnwritableKind::kPipe:
        QFile::remove(path);
        EXPECT_EQ(::mknod(name.constData(), S_IFIFO | 0600, 0), 0);
        return;
    }
}

// The message that refuses a save to `path`, made of that kind.
inline QString SaveRefusal(UnwritableKind kind, const QString& path)
{
    switch (kind) {
    case UnwritableKind::kReadOnly: return FrameworkStrings::SaveFailed(path, path + QStringLiteral(" is read-only"));
    case UnwritableKind::kFolder:
        return FrameworkStrings::SaveFailed(path, path + QStringLiteral(" is a folder, not a file"));
    case UnwritableKind::kPipe:
        return FrameworkStrings::SaveFailed(path, path + QStringLiteral(": it is not a regular file"));
    }
    return {};
}

} // namespace platform::testing_support
