/*
 * Keeps one replaceable function pointer per question and forwards each query to it, so a later
 * install, even of null, takes over.
 */
#include "platform/ui/dialogs/room_source.h"

namespace platform {

namespace {

RoomSource::Answer& Installed()
{
    // Set before any dynamic initialization, so even an install made during static start-up is
    // kept.
    static RoomSource::Answer answer = nullptr;
    return answer;
}

RoomSource::AreaAnswer& InstalledArea()
{
    static RoomSource::AreaAnswer answer = nullptr;
    return answer;
}

} // namespace

void RoomSource::Install(Answer answer)
{
    Installed() = answer;
}

void RoomSource::InstallArea(AreaAnswer answer)
{
    InstalledArea() = answer;
}

int RoomSource::For(const QWidget* near)
{
    return Installed() ? Installed()(near) : 0;
}

QRect RoomSource::AreaFor(const QWidget* near)
{
    // The default QRect is empty, which SheetWindow::FitRoom tests before it shrinks anything.
    return InstalledArea() ? InstalledArea()(near) : QRect();
}

} // namespace platform
