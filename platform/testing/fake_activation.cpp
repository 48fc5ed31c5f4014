/*
 * Switches the test's activation state, storing it before subscribers hear and ignoring repeats.
 */
#include "platform/testing/fake_activation.h"

namespace platform::testing_support {

void FakeActivation::SetActive(bool active)
{
    if (active != active_) {
        active_ = active;
        NotifySubscribers(active);
    }
}

} // namespace platform::testing_support
