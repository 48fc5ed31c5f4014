#pragma once
// One of the thirty bongs the configuration's own "Bong" section defines, stored as its number;
// choosing one plays it.
#include <string>
#include <vector>

#include "tuneloft/pane_sound.h"
#include "tuneloft/parameter_pane.h"

namespace tuneloft {

class BongPane : public ParameterPane {
public:
    static constexpr int kBongCount = 30;

    // `model`: the configuration the bongs are read from (null: none open).
    BongPane(tuneloft::model::ConfigModel* const& model, PaneSound::Finder finder);

    void Load(std::string_view params, std::string_view value) override;
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;

    // The combo's rows: "00 None selected", then a row per bong number.
    const std::vector<std::string>& Rows() const { return rows_; }
    const PaneSound& Sound() const { return sound_; }
    // Plays the selected row's bong.
    void Play();

    int selected = -1;

protected:
    void OnShowWindow(bool show) override;

private:
    void BuildList();
    void FillCombo();

    tuneloft::model::ConfigModel* const& model_;
    PaneSound sound_;
    std::vector<std::string> rows_;
};

} // namespace tuneloft
