#include "editorui/display/graphic_display_profile.h"

#include <QString>
#include <algorithm>

#include "platform/ui/app/application.h"

namespace editorui::display {

namespace {

const QString kSection = QStringLiteral("Settings");

struct IntSetting {
    const char* key;
    int GraphicDisplaySettings::*member;
};

constexpr const char* kLightKeys[4] = {"GraphicWhtLightColor", "GraphicRedLightColor", "GraphicGrnLightColor",
                                       "GraphicBluLightColor"};
constexpr IntSetting kBackKeys[3] = {{"GraphicRedBackColor", &GraphicDisplaySettings::backRed},
                                     {"GraphicGrnBackColor", &GraphicDisplaySettings::backGreen},
                                     {"GraphicBluBackColor", &GraphicDisplaySettings::backBlue}};
constexpr IntSetting kFlagKeys[4] = {{"GraphicLinkSliders", &GraphicDisplaySettings::linkSliders},
                                     {"GraphicDisplayGraphic", &GraphicDisplaySettings::displayGraphic},
                                     {"GraphicStopAnimation", &GraphicDisplaySettings::stopAnimation},
                                     {"GraphicDisplayOrigin", &GraphicDisplaySettings::displayOrigin}};

} // namespace

GraphicDisplaySettings DefaultGraphicDisplaySettings()
{
    GraphicDisplaySettings d;
    d.backRed = d.backGreen = d.backBlue = 128;
    d.linkSliders = 1;
    d.displayGraphic = 1;
    d.stopAnimation = 0;
    d.displayOrigin = 1;
    return d;
}

GraphicDisplaySettings ReadGraphicDisplaySettings(const platform::Application* app, bool withLights)
{
    GraphicDisplaySettings s = DefaultGraphicDisplaySettings();
    if (!app) {
        return s;
    }
    for (const IntSetting& k : kBackKeys) {
        s.*k.member = std::clamp(app->GetProfileInt(kSection, k.key, s.*k.member), 0, 255);
    }
    if (withLights) {
        for (int i = 0; i < 4; ++i) {
            s.lightColors[i] = uint32_t(app->GetProfileInt(kSection, kLightKeys[i], int(s.lightColors[i])));
        }
    }
    for (const IntSetting& k : kFlagKeys) {
        s.*k.member = app->GetProfileInt(kSection, k.key, s.*k.member);
    }
    return s;
}

void WriteGraphicDisplaySettings(platform::Application* app, const GraphicDisplaySettings& settings, bool withLights)
{
    if (!app) {
        return;
    }
    for (const IntSetting& k : kBackKeys) {
        app->WriteProfileInt(kSection, k.key, settings.*k.member);
    }
    if (withLights) {
        for (int i = 0; i < 4; ++i) {
            app->WriteProfileInt(kSection, kLightKeys[i], int(settings.lightColors[i]));
        }
    }
    for (const IntSetting& k : kFlagKeys) {
        app->WriteProfileInt(kSection, k.key, settings.*k.member != 0 ? 1 : 0);
    }
}

} // namespace editorui::display
