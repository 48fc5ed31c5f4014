#pragma once
// Application activation set by the test; starts active.
#include "platform/ui/services/activation_service.h"

namespace platform::testing_support {

class FakeActivation : public ActivationService {
public:
    bool IsActive() const override { return active_; }
    // Tells the subscribers when the state changes, as the real service does.
    void SetActive(bool active);

private:
    bool active_ = true;
};

} // namespace platform::testing_support
