/*
 * Chooses a toolbar picture by first settling a theme name and a fallback file, then asking the
 * icon theme for the name with that file as second choice. A program's own resource entry takes
 * precedence over the framework's table of standard names. Where no path is given, one is built
 * from the name inside the compiled-in resources, which are registered on first use.
 */
#include "platform/ui/app/button_icons.h"

#include <QFile>

#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/resources.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitPlatformQrc()
{
    Q_INIT_RESOURCE(platform_ui);
}

namespace platform {

namespace {

struct StandardIcon {
    int command;
    const char* name;
};

constexpr StandardIcon kStandardIcons[] = {
    {cmd::kFileNew, "document-new"},     {cmd::kFileOpen, "document-open"}, {cmd::kFileSave, "document-save"},
    {cmd::kFilePrint, "document-print"}, {cmd::kEditCut, "edit-cut"},       {cmd::kEditCopy, "edit-copy"},
    {cmd::kEditPaste, "edit-paste"},     {cmd::kEditFind, "edit-find"},     {cmd::kEditUndo, "edit-undo"},
    {cmd::kEditRedo, "edit-redo"},       {cmd::kAppAbout, "help-about"},
};

QString SuitePicture(const QString& name)
{
    // The static initialiser registers the resources once, before the first path into them is
    // handed out.
    static const bool registered = (InitPlatformQrc(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/platform/icons/%1.svg").arg(name);
}

} // namespace

QString ButtonIcons::StandardName(int command)
{
    for (const StandardIcon& icon : kStandardIcons) {
        if (icon.command == command) {
            return QString::fromLatin1(icon.name);
        }
    }
    return QString();
}

QIcon ButtonIcons::For(int command)
{
    const ButtonIcon* own = Resources::Button(command);
    QString name = own ? QString::fromUtf8(own->themeName) : StandardName(command);
    QString path = own ? QString::fromUtf8(own->path) : QString();
    if (path.isEmpty() && !name.isEmpty()) {
        path = SuitePicture(name);
    }
    // The check matters because a QIcon made from a missing file is not null, and callers test for
    // a null icon.
    QIcon picture = QFile::exists(path) ? QIcon(path) : QIcon();
    return name.isEmpty() ? picture : QIcon::fromTheme(name, picture);
}

void ButtonIcons::UseFallbackTheme()
{
    QString fallback = QIcon::fallbackThemeName();
    if (fallback.isEmpty() || fallback == QLatin1String("hicolor")) {
        QIcon::setFallbackThemeName(QString::fromLatin1(kFallbackTheme));
    }
}

} // namespace platform
