#pragma once
// A number within the range the type's parameters name, stored with six decimals.
#include "tuneloft/parameter_pane.h"

namespace tuneloft {

class FloatPane : public ParameterPane {
public:
    static constexpr double kLimit = 10000000.0;
    FloatPane();
    void Load(std::string_view params, std::string_view value) override;
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;

    double maximum = kLimit;
    double minimum = -kLimit;
    double value = 0;

private:
    platform::DataExchange::Binding* binding_; // its range follows the key's
};

} // namespace tuneloft
