#pragma once
// Where Tuneloft's help file is. The main frame keeps the path in the profile between runs; the
// view finds the file, asks for it when it went away, and changes it.
#include <QString>

namespace tuneloft {

class HelpFileHolder {
public:
    // The help file's full path.
    QString helpPath;
    // The help file installed with the program (share/quillmarsh/tuneloft beside its bin folder).
    static QString InstalledHelpPath();

protected:
    ~HelpFileHolder() = default;
};

} // namespace tuneloft
