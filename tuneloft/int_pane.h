#pragma once
// An integer within the range the type's parameters name.
#include "tuneloft/parameter_pane.h"

namespace tuneloft {

class IntPane : public ParameterPane {
public:
    static constexpr int kLimit = 10000000;
    IntPane();
    void Load(std::string_view params, std::string_view value) override;
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;

    int minimum = -kLimit;
    int maximum = kLimit;
    int value = 0;

private:
    platform::DataExchange::Binding* binding_; // its range follows the key's
};

} // namespace tuneloft
