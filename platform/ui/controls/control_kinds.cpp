/*
 * Holds one program-wide map from a kind's name to its factory; Register changes it, and Make
 * looks up a template entry's class name there.
 */
#include "platform/ui/controls/control_kinds.h"

#include <map>

namespace platform {

namespace {

std::map<QString, ControlKinds::Factory>& Registry()
{
    // Built on first use, so a static initialiser elsewhere can register safely early.
    static std::map<QString, ControlKinds::Factory> registry;
    return registry;
}

} // namespace

ControlKinds::Factory ControlKinds::Register(const QString& kind, Factory factory)
{
    auto& registry = Registry();
    Factory previous;
    if (auto it = registry.find(kind); it != registry.end()) {
        // Moved out before the erase, so a caller can register it again later.
        previous = std::move(it->second);
        registry.erase(it);
    }
    if (factory) {
        registry.emplace(kind, std::move(factory));
    }
    return previous;
}

bool ControlKinds::IsRegistered(const QString& kind)
{
    return Registry().count(kind) != 0;
}

QWidget* ControlKinds::Make(const ControlSpec& spec, QWidget* parent)
{
    auto it = Registry().find(QString::fromUtf8(spec.className));
    return it != Registry().end() ? it->second(spec, parent) : nullptr;
}

} // namespace platform
