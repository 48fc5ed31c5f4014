/*
 * Supplies the framework's own wording: command prompts and tooltips, fixed captions, and
 * sentences built from a path, title or reason. Prompt and ToolTip both fetch one string through
 * CommandString and cut it at the newline with Part, so the order of sources is kept in one place:
 * the program's string table, then the id ranges for recent files and child windows, then
 * kDefaults. No text is cached here, so a call looks it up afresh.
 */
#include "platform/ui/services/framework_strings.h"

#include <QDir>

#include "platform/core/safe_save.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/resources.h"

namespace platform {

namespace {

struct DefaultString {
    int id;
    // UTF-8: the prompt, a newline, then the tooltip.
    const char* text;
};

// Commands that CommandString answers by id range have no entry here.
constexpr DefaultString kDefaults[] = {
    {cmd::kFileNew, "Starts a new document.\nNew"},
    {cmd::kFileOpen, "Opens an existing document.\nOpen"},
    {cmd::kFileClose, "Closes the document.\nClose"},
    {cmd::kFileSave, "Saves the document.\nSave"},
    {cmd::kFileSaveAs, "Saves the document under another name.\nSave As"},
    {cmd::kFilePrint, "Prints the document.\nPrint"},
    {cmd::kEditClear, "Erases the selection.\nErase"},
    {cmd::kEditCopy, "Copies the selection to the clipboard.\nCopy"},
    {cmd::kEditCut, "Moves the selection to the clipboard.\nCut"},
    {cmd::kEditFind, "Finds the given text.\nFind"},
    {cmd::kEditPaste, "Inserts what the clipboard holds.\nPaste"},
    {cmd::kEditUndo, "Takes back the last action.\nUndo"},
    {cmd::kEditRedo, "Does again the action taken back.\nRedo"},
    {cmd::kWindowNew, "Opens another window on the document.\nNew Window"},
    {cmd::kWindowArrange, "Lines up the icons of minimised windows.\nArrange Icons"},
    {cmd::kWindowCascade, "Arranges the windows so that they overlap.\nCascade Windows"},
    {cmd::kWindowTileHorizontal, "Arranges the windows one above the other.\nTile Horizontally"},
    {cmd::kWindowTileVertical, "Arranges the windows side by side.\nTile Vertically"},
    {cmd::kAppAbout, "Shows the program's name and version.\nAbout"},
    {cmd::kAppExit, "Ends the program, asking to save changed documents.\nExit"},
    {cmd::kNextPane, "Moves to the next pane.\nNext Pane"},
    {cmd::kPrevPane, "Moves to the previous pane.\nPrevious Pane"},
    {cmd::kViewToolBar, "Shows or hides the toolbar.\nToolbar"},
    {cmd::kViewStatusBar, "Shows or hides the status bar.\nStatus Bar"},
};

// Cuts at the first newline only: "Prints the document.\nPrint" gives "Prints the document." for
// index 0 and "Print" for 1. Any further newline stays in the second part.
QString Part(const QString& text, int index)
{
    qsizetype newline = text.indexOf(QLatin1Char('\n'));
    if (index == 0) {
        return newline < 0 ? text : text.left(newline);
    }
    return newline < 0 ? QString() : text.mid(newline + 1);
}

} // namespace

QString FrameworkStrings::CommandString(int command)
{
    // The program's string replaces the default whole: one without a newline gives no tooltip,
    // even where kDefaults has one.
    if (Resources::HasString(command)) {
        return Resources::String(command);
    }
    // Both ends belong to the range: 57631 is still a recent file, while 57632 is kEditClear and
    // goes on to the table. The text has no newline, so these entries get no tooltip.
    if (command >= cmd::kFileMruFirst && command <= cmd::kFileMruLast) {
        return QStringLiteral("Opens this document.");
    }
    if (command >= cmd::kFirstMdiChild && command <= cmd::kLastMdiChild) {
        return QStringLiteral("Activates this window.");
    }
    for (const DefaultString& d : kDefaults) {
        if (d.id == command) {
            return QString::fromUtf8(d.text);
        }
    }
    return QString();
}

QString FrameworkStrings::Prompt(int command)
{
    return Part(CommandString(command), 0);
}

QString FrameworkStrings::ToolTip(int command)
{
    return Part(CommandString(command), 1);
}

QString FrameworkStrings::IdleMessage()
{
    // Not cut by Part: the program's string is returned whole.
    return Resources::HasString(cmd::kIdleMessageString) ? Resources::String(cmd::kIdleMessageString)
                                                         : QStringLiteral("Ready");
}

QString FrameworkStrings::Untitled()
{
    return QStringLiteral("Untitled");
}

QString FrameworkStrings::OpenTitle()
{
    return QStringLiteral("Open");
}

QString FrameworkStrings::SaveAsTitle()
{
    return QStringLiteral("Save As");
}

QString FrameworkStrings::AskToSave(const QString& documentTitle)
{
    return QStringLiteral("Do you want to save the changes to %1?").arg(documentTitle);
}

QString FrameworkStrings::OpenFailed(const QString& path, const QString& reason)
{
    // Both values go in through one arg call, so a path that itself holds "%2" is not filled in
    // with the reason.
    return QStringLiteral("The file %1 could not be opened: %2.").arg(QDir::toNativeSeparators(path), reason);
}

QString FrameworkStrings::UnrepresentableName()
{
    return QStringLiteral("its name is not valid UTF-8, which this program cannot represent");
}

QString FrameworkStrings::SaveFailed(const QString& path, const QString& reason)
{
    // The sentence is built from file-system bytes, as the programs without a window build it.
    return DecodeFileName(SaveRefusedText(EncodeFileName(QDir::toNativeSeparators(path)), EncodeFileName(reason)));
}

QString FrameworkStrings::Sentence(const QString& text)
{
    // Empty text stays empty rather than becoming a lone full stop, and text already ended by one
    // gets no second.
    return text.isEmpty() || text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

QString FrameworkStrings::ErrorCaption()
{
    return QStringLiteral("Error");
}

QString FrameworkStrings::CharacterRefused(QChar c)
{
    return QStringLiteral("The character \"%1\" cannot be stored in this file.").arg(c);
}

} // namespace platform
