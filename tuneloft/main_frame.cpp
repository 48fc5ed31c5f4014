/*
 * Passes the four file-changing commands to the active view and keeps the help file's path in the
 * profile, where ReadSettings finds what WriteSettings left under the same section and key. Each
 * handler asks View() afresh when it runs, so no view pointer is kept that could outlive its view.
 */
#include "tuneloft/main_frame.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/ui/app/application.h"
#include "platform/ui/app/command_ui.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_view.h"

using namespace editorui::display;

namespace tuneloft {

CMainFrame::CMainFrame() : PreviewMainFrame({.raiseWhenActive = false})
{
    OnCommand(tl::kChangeHelpFile, [this] { OnChangeHelpFile(); });
    OnCommand(tl::kChangeItemFile, [this] {
        if (CTuneloftView* view = View())
            view->OnChangeItemFile();
    });
    OnCommand(tl::kChangeVehicleFile, [this] {
        if (CTuneloftView* view = View())
            view->OnChangeVehicleFile();
    });
    OnCommand(tl::kChangeSkillFile, [this] {
        if (CTuneloftView* view = View())
            view->OnChangeSkillFile();
    });
    // All four commands are disabled while View() gives null, the same test their handlers make.
    for (int id : {tl::kChangeHelpFile, tl::kChangeItemFile, tl::kChangeVehicleFile, tl::kChangeSkillFile})
        OnUpdateCommand(id, [this](platform::CommandUi& ui) { ui.Enable(View() != nullptr); });
}

CTuneloftView* CMainFrame::View() const
{
    // Null when no view is active and also when the active one is of another class, so callers
    // must test the result.
    return qobject_cast<CTuneloftView*>(GetActiveView());
}

void CMainFrame::OnChangeHelpFile()
{
    if (CTuneloftView* view = View())
        view->OnChangeHelpFile();
}

void CMainFrame::ReadSettings()
{
    // Relative to the directory current at this call, and used when the profile has no entry.
    const QString fallback = QDir::current().filePath(QStringLiteral("TuneloftHelp.cfg"));
    helpPath = platform::Application::Instance()->GetProfileString(QString::fromLatin1(kSection),
                                                                   QString::fromLatin1(kHelpPathKey), fallback);
}

void CMainFrame::WriteSettings()
{
    platform::Application::Instance()->WriteProfileString(QString::fromLatin1(kSection),
                                                          QString::fromLatin1(kHelpPathKey), helpPath);
}

} // namespace tuneloft
