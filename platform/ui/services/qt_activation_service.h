#pragma once
#include "platform/ui/services/activation_service.h"

namespace platform {

// Follows QGuiApplication's application state; only changes between active and not active are
// passed on.
class QtActivationService : public ActivationService {
public:
    QtActivationService();
    ~QtActivationService() override;
    bool IsActive() const override;

private:
    bool active_ = false;
    QObject* listener_ = nullptr;
};

} // namespace platform
