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

    // Hands every argument (the program's name left out) to ParseParam; when a file was named,
    // the shell command becomes opening it.
    void Parse(const QStringList& arguments);

    // One argument. A flag is an argument beginning with '-' (a leading '/' is a path), given
    // here without the '-'. The base takes the first plain argument as the file to open.
    virtual void ParseParam(const QString& param, bool flag, bool last);

    ShellCommand shellCommand = ShellCommand::kFileNew;
    QString fileName;
};

} // namespace platform
