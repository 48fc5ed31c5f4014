#pragma once
// Yes (stored as 1) or No (0); any value but 0 shows Yes, and is kept while Yes stays chosen.
#include "tuneloft/parameter_pane.h"

namespace tuneloft {

class YesNoPane : public ParameterPane {
public:
    YesNoPane();
    void Load(std::string_view params, std::string_view value) override;
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;

    int radio = -1; // 0 Yes, 1 No, -1 none

private:
    int loaded_ = 0; // the key's value as it was read
};

} // namespace tuneloft
