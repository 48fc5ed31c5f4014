#pragma once
// What a map view asks of the program's main window: the settings, the map tools with the current
// tool, the shared windows (palette, radar, Object Characteristics), the sprite catalogue and
// defaults, and the current values the palette shows.
#include <QPoint>
#include <memory>
#include <optional>

#include "editor/editor_settings.h"
#include "editor/model/object_finder.h"
#include "editor/palette_host.h"

namespace editor::model {
class ObjectDefaults;
class SpriteCatalogue;
} // namespace editor::model

namespace editor::tools {
class MapTools;
}

namespace editor {

class CFSPaletteWnd;
class ObjectDialog;
class RadarWnd;

class MapViewHost : public PaletteHost {
public:
    virtual EditorSettings& Settings() = 0;
    virtual const EditorSettings& Settings() const = 0;
    // The tools every map shares; the frame alone makes another tool current.
    virtual editor::tools::MapTools& Tools() = 0;
    virtual editor::model::SpriteCatalogue* Catalogue() const = 0;
    virtual editor::model::ObjectDefaults* Defaults() const = 0;
    virtual RadarWnd* Radar() const = 0;
    virtual CFSPaletteWnd* Palette() const = 0;
    virtual ObjectDialog* ObjectSettingsDialog() const = 0;
    // The object sprite and row chosen in the palette; none while it shows no object.
    virtual std::optional<editor::model::ObjectFinder::Choice> ChosenSprite() const = 0;
    // Each map view counts itself in (true) when shown and out (false) when it goes.
    virtual void ShowFloatingPalettes(bool show) = 0;
    // The main window is on the screen.
    virtual bool IsShown() const = 0;
    // The top-left corner of the area the map windows lie in (screen pixels); none without it.
    virtual std::optional<QPoint> MapAreaCorner() const = 0;

    // Expires when the host starts to go: a view closed after its frame lets go of nothing.
    std::weak_ptr<void> Lifetime() const { return alive_; }

protected:
    // The frame's first step when it goes.
    void EndLifetime() { alive_.reset(); }

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace editor
