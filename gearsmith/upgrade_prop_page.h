#pragma once
// The Upgrade page: the sixteen translations of an upgrade item, each turning an input item into
// an output item, both chosen from the open file; one translation is shown at a time.
#include <array>

#include "editorui/reference_combo.h"
#include "gearsmith/item_sheet_table.h"
#include "library/upgrade_item.h"

namespace gearsmith {

class UpgradePropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 157 "Upgrade"
    static constexpr int kTranslationCombo = 1221;
    static constexpr int kInputCombo = 1222;
    static constexpr int kOutputCombo = 1223;
    static constexpr int kHelpLine = 1218;
    static constexpr int kTranslations = 16;

    using Translations = std::array<library::UpgradeTranslation, kTranslations>;

    UpgradePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    void LoadRecord(const library::ItemRecord& record) override;
    int StoreRecord(library::ItemRecord& record, int mode) override;

    const Translations& Working() const { return translations_; }
    int CurrentTranslation() const { return current_; }

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool) override {}

private:
    // The list rebuilt, translation 0 selected and shown.
    void ShowFirstTranslation();
    void FillItemCombos();
    void OnTranslationChange();

    ItemPageHost* host_;
    Translations translations_{};
    int current_ = 0;
    int ownId_ = 0;
    editorui::ReferenceCombo input_{kInputCombo, editorui::ReferenceCombo::kItemMissingNoStop,
                                    editorui::ReferenceCombo::OwnRecord::kKeep,
                                    editorui::ReferenceCombo::Search::kExact, -1};
    editorui::ReferenceCombo output_{kOutputCombo, editorui::ReferenceCombo::kItemMissingNoStop,
                                     editorui::ReferenceCombo::OwnRecord::kKeep,
                                     editorui::ReferenceCombo::Search::kExact, -1};
};

} // namespace gearsmith
