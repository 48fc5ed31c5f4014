#pragma once
// An item, vehicle or skill id chosen by name from the side file the configuration names. The
// list is read afresh each time a key is shown; the key's id, missing from the file, shows as a
// row of its own that stores nothing.
#include <QString>
#include <optional>
#include <functional>
#include <utility>
#include <vector>

#include "tuneloft/parameter_pane.h"

namespace tuneloft {

class IdPane : public ParameterPane {
public:
    using Rows = std::vector<std::pair<std::string, int>>;
    struct Kind {
        const platform::DialogTemplate& pane;
        int sourceId;        // the static naming the file
        const char* from;    // "Item Id's from %1"
        const char* missing; // "* %1 Missing from current item file."
        const char* lastRow; // the row after the records
        int lastId;
        const char* noun; // "item": the side file and its ids, when it could not be read
    };
    // `load` gives the side file's rows and path, reading the file afresh when `read` is set
    // (else taking the set last read); false when there is no set.
    using Loader = std::function<bool(Rows& rows, QString& path, bool read)>;

    IdPane(const Kind& kind, Loader load);
    void Load(std::string_view params, std::string_view value) override;
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;
    // The list from the side file the view holds now (after a change command), the current id
    // still selected.
    void Refresh();
    // The id of the selected row; nothing for no row or the missing id's row.
    std::optional<int> SelectedId() const;

    int currentId = 0;

private:
    // The rows and the file's name from the side file; false when there is none.
    bool TakeRows(bool read);
    void FillCombo();

    Kind kind_;
    Loader load_;
    Rows rows_;
};

} // namespace tuneloft
