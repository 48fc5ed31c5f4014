#pragma once
// The General page: the fields every item record shares (id, name, category, skill logic,
// description, prices, weight, drop and pickup rules, inventory limits, prize fields and radar
// colour). The first page of every item sheet but the vehicle maker's.
#include <cstdint>

#include "gearsmith/common_item_page.h"

namespace gearsmith {

class ItemPropPage : public CommonItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 130 "General"
    static constexpr int kIdEdit = 1038;
    static constexpr int kNameEdit = 1000;
    static constexpr int kCategoryCombo = 1167;
    static constexpr int kSkillLogicEdit = 1172;
    static constexpr int kEditSkillLogicButton = 1174;
    static constexpr int kDescriptionEdit = 1120;
    static constexpr int kWeightEdit = 1002;
    static constexpr int kBuyPriceEdit = 1003;
    static constexpr int kSellPriceEdit = 1008;
    static constexpr int kProbabilityEdit = 1004;
    static constexpr int kDroppableEdit = 1005;
    static constexpr int kMaxAllowedEdit = 1186;
    static constexpr int kExpireTimerEdit = 1009;
    static constexpr int kRecommendedEdit = 1007;
    static constexpr int kKeyPreferenceEdit = 1006;
    static constexpr int kPrizeBountyEdit = 1010;
    static constexpr int kRelativeIdEdit = 1011;
    static constexpr int kHeldCategoryEdit = 1012;
    static constexpr int kPickupModeCombo = 1257;
    static constexpr int kPruneDropEdit = 1013;
    static constexpr int kPruneOddsEdit = 1014;
    static constexpr int kRadarSwatch = 1280;
    static constexpr int kHelpLine = 1057;

    ItemPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

private:
    int expireTimer_ = 0;
    int prizeBountyPoints_ = 0;
    int16_t relativeId_ = 0;
    int16_t heldCategoryType_ = 0;
    int16_t pruneDropPercent_ = 0;
    int16_t pruneOdds_ = 0;
};

} // namespace gearsmith
