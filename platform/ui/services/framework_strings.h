#pragma once
// The framework's own texts: the prompts and tooltips of its commands (a program's string
// table takes precedence, "prompt\ntooltip" under the command's id), the message pane's idle
// text and the document prompts.
#include <QString>

namespace platform {

class FrameworkStrings {
public:
    // The part of the command's string before the newline: the status-bar prompt.
    static QString Prompt(int command);
    // The part after the newline: the tooltip; empty when the string has no newline.
    static QString ToolTip(int command);
    // The program's string, else the framework's own text for its commands; empty for others.
    static QString CommandString(int command);

    static QString IdleMessage();
    static QString Untitled();
    static QString OpenTitle();
    static QString SaveAsTitle();
    static QString AskToSave(const QString& documentTitle);
    // With the reason the file could not be opened ("it does not exist").
    static QString OpenFailed(const QString& path, const QString& reason);
    // The reason for a file whose name is not UTF-8 (NamesUnrepresentableFile).
    static QString UnrepresentableName();
    // With the reason the writer gave, when it gave one, as a sentence of its own.
    static QString SaveFailed(const QString& path, const QString& reason = QString());
    static QString ErrorCaption();
    // A writer's reason ("doc.itm is read-only") as a sentence of its own, ended with a full stop.
    static QString Sentence(const QString& text);
    // A typed character that a text kept in a file cannot hold.
    static QString CharacterRefused(QChar c);
};

} // namespace platform
