#include "editorui/companion_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <cerrno>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "platform/core/path_resolver.h"
#include "platform/ui/app/document.h"
#include "platform/ui/services/after_layout.h"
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

// Whether anything stands at `path`, of whatever kind; a name the user may not look up counts as
// there, to be refused with its reason rather than asked for anew.
bool IsThere(const QString& path)
{
    struct stat st {};
    if (::stat(platform::ToFilePath(path).c_str(), &st) == 0) {
        return true;
    }
    return errno != ENOENT && errno != ENOTDIR;
}

// What a request made while a layout ran waits under: one dialog per companion kind.
QString AskKey(const QString& noun)
{
    return QStringLiteral("companion file dialog: ") + noun;
}

// A kind's dialog asked for after a layout: what the pages would have said of the file they lack
// while it waited, said after a Cancel; and a Cancel holds until everything asked for with it
// has run, so that a page shown again meanwhile neither asks nor says it again.
struct AskAfterLayoutState {
    std::vector<std::pair<QPointer<QWidget>, QString>> lacking;
    bool declined = false;
};

AskAfterLayoutState& AskState(const QString& noun)
{
    static std::map<QString, AskAfterLayoutState> states;
    return states[noun];
}

// Said now, or once the dialog the kind waits for was cancelled; nothing while a Cancel holds.
void SayOfLackingFile(const QString& noun, QWidget* owner, const QString& text)
{
    AskAfterLayoutState& state = AskState(noun);
    if (platform::WaitsAfterLayout(AskKey(noun))) {
        for (const auto& said : state.lacking) {
            if (said.second == text) {
                return;
            }
        }
        state.lacking.emplace_back(owner, text);
        return;
    }
    if (!state.declined) {
        Stop(owner, text);
    }
}

} // namespace

std::string UnreadableText(const QString& path)
{
    const std::optional<QString> refusal = platform::ReadRefusal(path);
    return refusal ? QFile::encodeName(platform::FrameworkStrings::OpenFailed(path, *refusal)).toStdString()
                   : std::string();
}

void ReportUnreadableCompanion(QWidget* owner, const QString& fileNoun, const QString& idNoun)
{
    SayOfLackingFile(fileNoun, owner,
                     QStringLiteral("Since we couldn't open the %1 file for some reason,\nno %2 id's will appear in "
                                    "the drop down list box.\nYou might want to try and fix this before you continue.")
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
    if (AskState(kind_.noun).declined) {
        return false;
    }
    // A file that is there is taken whatever it is: what keeps it from being read is said as it
    // is read. The dialog is for a file that is missing.
    if (!skipDefault_ && !path.isEmpty() && IsThere(path)) {
        path_ = path;
        name_ = name;
        return true;
    }
    if (platform::InLayout()) {
        AskAfterLayout(owner);
        return false;
    }
    return AskForFile(owner, kind_.pickMessage, LocateTitle());
}

bool CompanionFile::AskWaits() const
{
    return platform::WaitsAfterLayout(AskKey(kind_.noun));
}

void CompanionFile::AskAfterLayout(QWidget* owner)
{
    const QPointer<QWidget> kept(owner);
    platform::AfterLayout(owner, AskKey(kind_.noun), [this, kept] {
        AskAfterLayoutState& state = AskState(kind_.noun);
        const auto lacking = std::exchange(state.lacking, {});
        if (!IsChosen() && !AskForFile(kept, kind_.pickMessage, LocateTitle())) {
            state.declined = true;
            platform::WhenSettled([noun = kind_.noun] { AskState(noun).declined = false; });
            // A refusal has just said why the file cannot be read: no box after it guesses.
            if (!refused_) {
                for (const auto& [owner, text] : lacking) {
                    Stop(owner, text);
                }
            }
            return;
        }
        answering_ = true;
        if (onAnswer_) {
            onAnswer_();
        }
        answering_ = false;
    });
}

void CompanionFile::ReportFailure(QWidget* owner) const
{
    SayOfLackingFile(kind_.noun, owner, kind_.failMessage);
}

CompanionFileKind NamedFileKind(const QString& noun, const QString& extension, QString filter, QString pickMessage,
                                QString keepMessage)
{
    return {extension,
            std::move(filter),
            QStringLiteral("Select the %1 file (%2) to open").arg(noun, extension),
            std::move(keepMessage),
            std::move(pickMessage),
            QStringLiteral("We couldn't load the %1 file (%2) for some unknown reason.").arg(noun, extension),
            QString(),
            noun};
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
            QStringLiteral("We couldn't load the skills file (.rpg) for some unknown reason."),
            QString(),
            QStringLiteral("skill")};
}

} // namespace editorui
