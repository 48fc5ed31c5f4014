#pragma once
// The recent-file list of a program: the last documents opened or saved, newest first, kept
// in the program's profile (section "Recent File List", keys "File1", "File2"...).
#include <QString>
#include <QStringList>

namespace platform {

class Profile;

class RecentFileList {
public:
    static constexpr int kMaxSize = 16;

    // Reads the list; `size` (1 to 16) entries are kept.
    RecentFileList(Profile& profile, int size);

    int Size() const { return size_; }
    int Count() const { return int(paths_.size()); }
    // Empty for an index past the end.
    QString Path(int index) const;
    const QStringList& Paths() const { return paths_; }

    // Puts the file first (moving it when it is there already) and stores the list.
    void Add(const QString& path);
    void Remove(int index);

    // The menu text of an entry: "&1 " and the path, shortened; ampersands of the path doubled.
    QString MenuText(int index) const;

private:
    void Write();

    Profile& profile_;
    int size_;
    QStringList paths_;
};

} // namespace platform
