/*
 * Looks a sound up through the finder and keeps only a plain pointer to it, which Stop uses and
 * then clears.
 */
#include "tuneloft/pane_sound.h"

#include "library/sound.h"

namespace tuneloft {

bool PaneSound::Play(const std::string& archive, const std::string& name)
{
    Stop();
    playing_ = finder_ ? finder_(archive, name) : nullptr;
    // A failed lookup still ends the earlier sound, since Stop has already run.
    if (!playing_)
        return false;
    playing_->Play(0, 0, false, 0);
    return true;
}

void PaneSound::Stop()
{
    if (playing_)
        playing_->Stop(-1);
    playing_ = nullptr;
}

} // namespace tuneloft
