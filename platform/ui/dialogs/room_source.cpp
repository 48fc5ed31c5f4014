#include "platform/ui/dialogs/room_source.h"

namespace platform {

namespace {

RoomSource::Answer& Installed()
{
    static RoomSource::Answer answer = nullptr;
    return answer;
}

} // namespace

void RoomSource::Install(Answer answer)
{
    Installed() = answer;
}

int RoomSource::For(const QWidget* near)
{
    return Installed() ? Installed()(near) : 0;
}

} // namespace platform
