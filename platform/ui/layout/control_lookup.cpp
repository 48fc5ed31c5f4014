/*
 * Keeps a control's id in a dynamic property of its widget and searches a root's descendants for
 * it.
 */
#include "platform/ui/layout/control_lookup.h"

#include <QVariant>

namespace platform {

namespace {

constexpr const char* kIdProperty = "kesControlId";

} // namespace

void SetControlId(QWidget* control, int id)
{
    control->setProperty(kIdProperty, id);
}

int ControlIdOf(const QWidget* widget)
{
    QVariant id = widget->property(kIdProperty);
    return id.isValid() ? id.toInt() : kNoControlId;
}

QWidget* FindControl(const QWidget* root, int id)
{
    // Widgets without an id answer kNoControlId too, so a search for it would return some
    // arbitrary label or frame.
    if (id == kNoControlId) {
        return nullptr;
    }
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (ControlIdOf(w) == id) {
            return w;
        }
    }
    return nullptr;
}

} // namespace platform
