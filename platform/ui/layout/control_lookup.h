#pragma once
// Controls carry their numeric id, as the dialog templates give it, and are found by it.
#include <QWidget>

namespace platform {

// Controls without an id of their own (labels, group frames) have this one.
constexpr int kNoControlId = -1;

void SetControlId(QWidget* control, int id);
// kNoControlId for a widget that is not a control of a template.
int ControlIdOf(const QWidget* widget);

// The first control with this id among the descendants of `root`, in creation order; null when
// there is none.
QWidget* FindControl(const QWidget* root, int id);

template <typename T>
T* FindControlAs(const QWidget* root, int id)
{
    return qobject_cast<T*>(FindControl(root, id));
}

} // namespace platform
