/*
 * Offers ids by name from rows that a loader callback supplies. Load asks for a fresh read and
 * Refresh takes the set already held; both go through TakeRows and then FillCombo, which selects
 * the row of currentId or adds one saying it is missing. Store works back from the selected text
 * to an id.
 */
#include "tuneloft/id_pane.h"

#include <cstdlib>
#include <optional>

#include "editorui/companion_file.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"
#include "tuneloft/tuneloft_ids.h"

using namespace editorui;
using namespace tuneloft::model;

namespace tuneloft {

IdPane::IdPane(const Kind& kind, Loader load) : ParameterPane(kind.pane), kind_(kind), load_(std::move(load))
{
}

bool IdPane::TakeRows(bool read)
{
    // Loading into locals keeps the present rows when the loader fails.
    Rows rows;
    QString path;
    if (!load_(rows, path, read))
        return false;
    rows_ = std::move(rows);
    // The extra row joins rows_ itself, so it is found by id and by text like the records.
    rows_.emplace_back(kind_.lastRow, kind_.lastId);
    SetItemText(kind_.sourceId, QString::fromLatin1(kind_.from).arg(path));
    return true;
}

void IdPane::Load(std::string_view, std::string_view value)
{
    currentId = std::atoi(std::string(value).c_str());
    if (!TakeRows(true)) {
        ReportUnreadableCompanion(Window(), QString::fromLatin1(kind_.noun));
    }
    // The combo is filled even after a failed read, so the key's id still shows.
    FillCombo();
}

void IdPane::Refresh()
{
    if (TakeRows(false))
        FillCombo();
}

void IdPane::FillCombo()
{
    auto* combo = ItemAs<platform::ComboBox>(tl::kChoiceCombo);
    if (!combo)
        return;
    combo->ResetContent();
    for (const auto& row : rows_)
        combo->AddString(platform::FromFileText(row.first));
    for (const auto& row : rows_) {
        if (row.second == currentId) {
            // The row is found by its text, so the combo's order need not match that of rows_.
            combo->SetCurSel(combo->FindStringExact(-1, platform::FromFileText(row.first)));
            return;
        }
    }
    // The id is padded to five digits: 42 shows as 00042.
    const QString missing = QString::fromLatin1(kind_.missing).arg(currentId, 5, 10, QLatin1Char('0'));
    combo->SetCurSel(combo->AddString(missing));
}

std::optional<int> IdPane::SelectedId() const
{
    auto* combo = ItemAs<platform::ComboBox>(tl::kChoiceCombo);
    if (!combo || combo->GetCurSel() < 0)
        return std::nullopt;
    const std::string text = platform::ToFileText(combo->GetLBText(combo->GetCurSel()));
    // The missing id's text was added to the combo but not to rows_, so the search normally ends
    // without an id for it.
    for (const auto& row : rows_)
        if (row.first == text)
            return row.second;
    return std::nullopt;
}

bool IdPane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    // Viewing never changes a key: the missing id's row, or none, keeps what is stored.
    std::optional<int> id = SelectedId();
    return id && StoreInt(model, name, stored, *id);
}

} // namespace tuneloft
