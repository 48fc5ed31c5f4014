/*
 * Turns Qt's application states into a single active flag and notifies subscribers when it flips.
 */
#include "platform/ui/services/qt_activation_service.h"

#include <QGuiApplication>

namespace platform {

QtActivationService::QtActivationService()
    : active_(QGuiApplication::applicationState() == Qt::ApplicationActive)
    , listener_(new QObject)
{
    // With listener_ as context, deleting it cuts the connection, so the lambda can't run on a
    // destroyed service.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, listener_, [this](Qt::ApplicationState state) {
        bool active = state == Qt::ApplicationActive;
        if (active != active_) {
            // Set before notifying, so a subscriber calling IsActive sees the new state.
            active_ = active;
            NotifySubscribers(active);
        }
    });
}

QtActivationService::~QtActivationService()
{
    delete listener_;
}

bool QtActivationService::IsActive() const
{
    return active_;
}

} // namespace platform
