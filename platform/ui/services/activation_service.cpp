#include "platform/ui/services/activation_service.h"

namespace platform {

void ActivationService::Subscribe(QObject* context, Handler handler)
{
    subscribers_.push_back({context, std::move(handler)});
}

void ActivationService::NotifySubscribers(bool active)
{
    std::erase_if(subscribers_, [](const Subscriber& s) { return s.context.isNull(); });
    // A handler may subscribe further contexts or end one.
    std::vector<Subscriber> current = subscribers_;
    for (const Subscriber& s : current) {
        if (s.context) {
            s.handler(active);
        }
    }
}

} // namespace platform
