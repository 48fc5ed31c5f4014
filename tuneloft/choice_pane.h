#pragma once
// One of the options the type's parameters name, stored as its index.
#include <vector>

#include "tuneloft/parameter_pane.h"

namespace tuneloft {

class ChoicePane : public ParameterPane {
public:
    static constexpr int kMaxOptions = 500;
    ChoicePane();
    void Load(std::string_view params, std::string_view value) override;
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;
    // The combo holds the options with the selected index chosen.
    void FillCombo();

    std::vector<std::string> options;
    int selected = -1;
};

} // namespace tuneloft
