#pragma once
// A graphic value: an archive, one of its sprites and up to five drawing numbers (light
// permutation, palette offset, hue, saturation, value), with the sprite animated in a live
// preview as the game would draw it.
#include <functional>
#include <memory>

#include "editorui/blob_member_list.h"
#include "tuneloft/parameter_pane.h"

namespace editorui::display {
class GraphicDisplaySettings;
class GraphicPreview;
} // namespace editorui::display
namespace library {
class Sprite;
}

namespace tuneloft {

class GraphicPane : public ParameterPane {
public:
    // Finds a sprite by archive and name, or null.
    using SpriteFinder = std::function<library::Sprite*(const std::string& archive, const std::string& graphic)>;

    GraphicPane(editorui::display::GraphicDisplaySettings& settings, const editorui::BlobMemberList& archives,
                SpriteFinder finder);
    ~GraphicPane() override;

    void Load(std::string_view params, std::string_view value) override;
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;
    // The value as stored: trailing zero numbers left out, nothing for no archive.
    std::string ValueText() const;

    editorui::display::GraphicPreview* Preview() const { return preview_.get(); }
    // The preview runs while the program is active.
    void EnablePreview(bool on);

    std::string archive;
    std::string graphic;
    int lightPermutation = 0;
    int paletteOffset = 0;
    int hue = 0;
    int saturation = 0;
    int value = 0;

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnMouseMove(const QPoint& point) override;

private:
    void FillArchiveCombo();
    void FillGraphicCombo();
    void OnSelchangeArchive();
    void OnSelchangeGraphic();
    void ResetNumbers();
    // The names of the selected entries.
    std::string SelectedArchive() const;
    std::string SelectedGraphic() const;

    const editorui::BlobMemberList& archives_;
    SpriteFinder finder_;
    std::unique_ptr<editorui::display::GraphicPreview> preview_;
};

} // namespace tuneloft
