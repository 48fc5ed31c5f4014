#pragma once
// The one message of a reading whose file holds values the editor keeps otherwise than read: a
// line per value that names the record by its id and name, the field's place on its line, what was
// read and what is kept. Nothing is said of a file that holds none.
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "library/record_file.h"
#include "platform/core/file_stamp.h"

class QWidget;

namespace editorui {

// At the open of the document: what a save writes back. Captioned with the program's title.
void ReportKeptValues(const QString& path, const std::vector<library::KeptValue>& kept);

// At the readings of companion files, which are never written: the lines a reading left out, its
// nested files' among them; what it narrowed is no matter for look-ups. What the reading reported
// on its own (`reported`: a file it could not read and why, lines past the set's capacity) goes
// to the library's message sink a line at a time. A file read again as it was on disk (`stamp`,
// taken before the reading) says nothing more, read or not; a changed one is said again.
class RefusedLinesReport {
public:
    void Report(QWidget* owner, const QString& path, const platform::FileStamp& stamp,
                const std::vector<library::KeptValue>& kept, const std::string& reported = {});

private:
    struct Said {
        platform::FileStamp stamp;
        QString text;
        std::string reported;
    };
    std::map<QString, Said> said_;
};

} // namespace editorui
