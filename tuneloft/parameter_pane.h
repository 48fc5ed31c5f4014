#pragma once
// What the view asks of every pane that edits a key: load the key's value with the parameter
// text of its type, and later store the pane's value into the configuration when it differs
// from the stored text. Each pane shows the key's help sentence in static 1001.
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogs/dialog.h"

namespace tuneloft::model {
class ConfigModel;
}

namespace tuneloft {

// Which configuration key a pane edits.
struct KeyName {
    std::string section;
    std::string key;
};

class ParameterPane : public platform::Dialog {
public:
    // `helpId`: the static that shows the help sentence; 0 when the pane shows it its own way.
    explicit ParameterPane(const platform::DialogTemplate& dialogTemplate, int helpId = 1001);

    // The members from the key's value text `value` and the type's parameter text `params`;
    // the view fills the controls afterwards.
    virtual void Load(std::string_view params, std::string_view value) = 0;
    // Stores the pane's value (controls already taken in) when it differs from `stored`;
    // answers whether the model was changed.
    virtual bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) = 0;

    QString help;

protected:
    // Empties the combo `id` and adds `rows` in order; false when there is no such combo.
    bool FillRows(int id, const std::vector<std::string>& rows);
    // Stores `value` when `stored` reads as another integer.
    static bool StoreInt(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored,
                         int value);
    // Stores `value` when it differs from `stored` other than in letter case.
    static bool StoreText(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored,
                          const std::string& value);
    // An archive member as a value: "archive,member"; the archive alone when no member is chosen
    // (so that such a value reads back as itself); nothing when the archive is "None".
    static std::string ArchiveMemberText(const std::string& archive, const std::string& member);
};

} // namespace tuneloft
