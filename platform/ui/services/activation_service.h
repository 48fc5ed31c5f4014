#pragma once
// Whether the program is the active application, and a notice when that changes.
#include <QPointer>
#include <functional>
#include <vector>

namespace platform {

class ActivationService {
public:
    using Handler = std::function<void(bool active)>;
    virtual ~ActivationService() = default;
    virtual bool IsActive() const = 0;
    // The handler is called at every change between active and inactive until `context` ends.
    void Subscribe(QObject* context, Handler handler);

protected:
    // For the implementations: tells every living subscriber.
    void NotifySubscribers(bool active);

private:
    struct Subscriber {
        QPointer<QObject> context;
        Handler handler;
    };
    std::vector<Subscriber> subscribers_;
};

} // namespace platform
