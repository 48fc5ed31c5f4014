#pragma once
// The kinds of custom control a program registers by name, as a window class is registered:
// a template entry dlg::Custom(id, "FlagPalette") is made by the factory registered for
// "FlagPalette", carries its id and is found by it like any control.
//
//     ControlKinds::Register("FlagPalette", [](const ControlSpec&, QWidget* parent) {
//         return new PhysicsFlagPalette(parent);
//     });
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/ui/layout/dialog_template.h"

namespace platform {

class ControlKinds {
public:
    using Factory = std::function<QWidget*(const ControlSpec& spec, QWidget* parent)>;

    // Registers `factory` for `kind` (an empty factory removes it); answers the one replaced.
    static Factory Register(const QString& kind, Factory factory);
    static bool IsRegistered(const QString& kind);
    // The control the kind's factory makes; null for a kind nobody registered.
    static QWidget* Make(const ControlSpec& spec, QWidget* parent);
};

} // namespace platform
