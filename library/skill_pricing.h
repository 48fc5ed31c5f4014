#pragma once
// How skill and attribute prices grow as a player owns more; the parameter of
// SkillSet::ComputePrice.
#include <cstdint>

namespace library {

struct SkillPricing {
    // 0 fixed prices; 1 skill prices grow with the number of skills owned and attribute prices
    // with that attribute's level; 2 attribute prices grow with the sum of all attribute levels
    // owned (skills then have no price).
    int32_t mode = 0;
    int32_t skillAddend = 0;
    double skillExponent = 0;
    int32_t attributeAddend = 0;
    double attributeExponent = 0;
};

} // namespace library
