#include "editorui/companion_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

#include "platform/core/path_resolver.h"
#include "platform/ui/app/document.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/read_refusal.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/services.h"

namespace editorui {

namespace {

// The extension replaces the file name's own; a '.' in a folder name is not the file's extension.
QString WithExtension(const QString& path, const QString& extension)
{
    return platform::DecodeFileName(
        platform::PathWithExtension(platform::EncodeFileName(path), platform::EncodeFileName(extension)));
}

void Stop(QWidget* owner, const QString& text)
{
    platform::ShowMessage(owner, text, QCoreApplication::applicationName(), platform::MessageButtons::kOk,
                          platform::MessageIcon::kStop);
}

} // namespace

void ReportUnreadableCompanion(QWidget* owner, const QString& fileNoun, const QString& idNoun)
{
    Stop(owner,
         QStringLiteral("Since we couldn't open the %1 file for some reason,\nno %2 id's will appear in the "
                        "drop down list box.\nYou might want to try and fix this before you continue.")
             .arg(fileNoun, idNoun));
}

void CompanionFile::Forget()
{
    path_.clear();
    name_.clear();
    skipDefault_ = false;
    refused_ = false;
}

void CompanionFile::Reject()
{
    Forget();
    skipDefault_ = true;
}

QString CompanionFile::DefaultPath(const platform::Document& document, const QString& extension)
{
    if (document.PathName().isEmpty()) {
        return QDir::currentPath() + QLatin1Char('/') + document.Title() + extension;
    }
    return WithExtension(document.PathName(), extension);
}

QString CompanionFile::DefaultName(const platform::Document& document, const QString& extension)
{
    return WithExtension(document.Title(), extension);
}

bool CompanionFile::Choose(QWidget* owner)
{
    return AskForFile(owner, kind_.keepMessage, kind_.dialogTitle);
}

bool CompanionFile::AskForFile(QWidget* owner, const QString& cancelMessage, const QString& title)
{
    platform::FileDialogRequest request;
    request.owner = owner;
    request.title = title;
    request.filter = kind_.filter;
    std::optional<QString> chosen = platform::Services::FileDialogs().OpenFile(request);
    refused_ = false;
    if (!chosen) {
        Stop(owner, cancelMessage);
        return false;
    }
    if (const std::optional<QString> refusal = platform::ReadRefusal(*chosen)) {
        Stop(owner, platform::FrameworkStrings::OpenFailed(*chosen, *refusal));
        refused_ = true;
        return false;
    }
    path_ = *chosen;
    name_ = QFileInfo(*chosen).fileName();
    skipDefault_ = false;
    return true;
}

bool CompanionFile::Locate(const platform::Document& document, QWidget* owner)
{
    return LocateAt(DefaultPath(document, kind_.extension), DefaultName(document, kind_.extension), owner);
}

bool CompanionFile::LocateAt(const QString& path, const QString& name, QWidget* owner)
{
    if (IsChosen()) {
        return true;
    }
    if (!skipDefault_ && !path.isEmpty() && QFileInfo(path).isFile()) {
        path_ = path;
        name_ = name;
        return true;
    }
    return AskForFile(owner, kind_.pickMessage, kind_.locateTitle.isEmpty() ? kind_.dialogTitle : kind_.locateTitle);
}

void CompanionFile::ReportFailure(QWidget* owner) const
{
    Stop(owner, kind_.failMessage);
}

CompanionFileKind NamedFileKind(const QString& noun, const QString& extension, QString filter, QString pickMessage,
                                QString keepMessage)
{
    return {extension,
            std::move(filter),
            QStringLiteral("Select the %1 file (%2) to open").arg(noun, extension),
            std::move(keepMessage),
            std::move(pickMessage),
            QStringLiteral("We couldn't load the %1 file (%2) for some unknown reason.").arg(noun, extension)};
}

CompanionFileKind ItemFileKind(QString pickMessage, QString keepMessage)
{
    return NamedFileKind(QStringLiteral("item"), QStringLiteral(".itm"), QStringLiteral("Item Files (*.itm)|*.itm||"),
                         std::move(pickMessage), std::move(keepMessage));
}

CompanionFileKind VehicleFileKind(QString pickMessage, QString keepMessage)
{
    return NamedFileKind(QStringLiteral("vehicle"), QStringLiteral(".veh"),
                         QStringLiteral("Vehicle Files (*.veh)|*.veh||"), std::move(pickMessage),
                         std::move(keepMessage));
}

CompanionFileKind SkillFileKind()
{
    return {QStringLiteral(".rpg"),
            QStringLiteral("Skill Files (*.rpg)|*.rpg||"),
            QStringLiteral("Select the skill file (.rpg) to open"),
            QStringLiteral("The current skill file will not be changed."),
            QStringLiteral("You have to pick a skill file to be able to edit the skill logic."),
            QStringLiteral("We couldn't load the skills file (.rpg) for some unknown reason.")};
}

} // namespace editorui
