#pragma once
// What the command line asks the program to do at start-up. Every argument goes to ParseParam
// in order; a program with switches of its own overrides it and passes what it does not take
// on to the base.
#include <QString>
#include <QStringList>

namespace platform {

class CommandLineInfo {
public:
    enum class ShellCommand { kFileNew, kFileOpen, kFileNothing };

    virtual ~CommandLineInfo() = default;

    // The flag the desktop entry starts the program with: an open from the desktop goes to the
    // instance that runs already, a plain start opens a window of its own.
    static QString ShellOpenFlag() { return QStringLiteral("-shellopen"); }

    // Hands every argument (the program's name left out) to ParseParam, the shell-open flag
    // excepted; when a file was named, the shell command becomes opening it.
    void Parse(const QStringList& arguments);

    // One argument. A flag is an argument beginning with '-' (a leading '/' is a path), given
    // here without the '-'. The base takes the first plain argument as the file to open.
    virtual void ParseParam(const QString& param, bool flag, bool last);

    ShellCommand shellCommand = ShellCommand::kFileNew;
    QString fileName;
    // Started by the desktop to open the file.
    bool shellOpen = false;
};

} // namespace platform
