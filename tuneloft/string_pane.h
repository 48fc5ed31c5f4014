#pragma once
// Free text, at most the length the type's parameter names (4,096 without one).
#include "tuneloft/parameter_pane.h"

namespace tuneloft {

class StringPane : public ParameterPane {
public:
    static constexpr int kDefaultLength = 4096;
    StringPane();
    void Load(std::string_view params, std::string_view value) override;
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;

    int maxLength = kDefaultLength;
    std::string value;
};

} // namespace tuneloft
