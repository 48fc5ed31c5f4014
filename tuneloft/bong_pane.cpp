/*
 * Lists the numbered entries of the configuration's "Bong" section in a combo and plays the chosen
 * one. Load and OnShowWindow both rebuild the rows from the model before refilling the combo, so
 * the list shows what the model holds at that moment. A row's index equals its bong number, which
 * lets one integer serve as row index, combo selection and stored value. Play takes the row's text
 * apart again to get the archive and name.
 */
#include "tuneloft/bong_pane.h"

#include <cstdio>
#include <cstdlib>

#include "library/record_line.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/resources.h"
#include "tuneloft/model/config_model.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace library;
using namespace tuneloft::model;

namespace tuneloft {

namespace {

constexpr size_t kValueCapacity = 4096;
// The row's text after its number and the blank.
constexpr size_t kRowTextStart = 3;

} // namespace

// The model is held as a reference to the caller's pointer, so a configuration opened or closed
// later is seen at the next BuildList; that pointer must outlive the pane.
BongPane::BongPane(ConfigModel* const& model, PaneSound::Finder finder)
    : ParameterPane(TemplateFor<tl::kBongPane>())
    , model_(model)
    , sound_(std::move(finder))
{
    Bind().ComboIndex(tl::kChoiceCombo, selected);
    On(tl::kPlayBong, platform::Notification::kClicked, [this] { Play(); });
    On(tl::kChoiceCombo, platform::Notification::kSelChange, [this] { Play(); });
}

void BongPane::BuildList()
{
    // The placeholder takes index 0, so that bong 1 lands on index 1.
    rows_.assign(1, "00 None selected");
    for (int n = 1; n <= kBongCount; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "Bong%d", n);
        const std::string bong = model_ ? model_->GetString("Bong", key, "", kValueCapacity) : std::string();
        char number[4];
        std::snprintf(number, sizeof number, "%02d", n);
        // For bong 7, the value "a.blb,gong" gives the row "07 a.blb,gong", and an empty value
        // gives "07 No Bong Defined".
        rows_.push_back(std::string(number) + (bong.empty() ? std::string(" No Bong Defined") : " " + bong));
    }
}

void BongPane::FillCombo()
{
    // The two-digit numbers keep the sorted combo in number order: a row's place is its bong.
    FillRows(tl::kChoiceCombo, rows_);
}

void BongPane::Load(std::string_view, std::string_view value)
{
    sound_.Stop();
    selected = std::atoi(std::string(value).c_str());
    BuildList();
    FillCombo();
    if (auto* combo = ItemAs<platform::ComboBox>(tl::kChoiceCombo))
        combo->SetCurSel(selected);
    Play();
}

void BongPane::Play()
{
    sound_.Stop();
    auto* combo = ItemAs<platform::ComboBox>(tl::kChoiceCombo);
    // The combo's own row comes first; `selected` serves only when there is no combo.
    const int row = combo ? combo->GetCurSel() : selected;
    // A row of -1 means no selection, and rows_ is empty until the first BuildList.
    if (row < 0 || static_cast<size_t>(row) >= rows_.size() || rows_[size_t(row)].size() < kRowTextStart)
        return;
    // "07 a.blb,gong" loses its first three characters, leaving "a.blb" as archive and "gong" as
    // name.
    std::string text = rows_[size_t(row)].substr(kRowTextStart);
    RecordLine line(text);
    std::string archive;
    std::string name;
    ReadCsvField(archive, line);
    ReadCsvField(name, line);
    sound_.Play(archive, name);
}

void BongPane::OnShowWindow(bool show)
{
    if (!show)
        return;
    BuildList();
    FillCombo();
}

bool BongPane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    // Viewing never changes a key: a number outside the list, shown as no row, is kept.
    if (selected < 0)
        return false;
    return StoreInt(model, name, stored, selected);
}

} // namespace tuneloft
