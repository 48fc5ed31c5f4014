/*
 * Prices skills, attributes and predefined characters, and resolves the operands of numeric skill
 * logic to records. ComputePrice starts a PriceWalk, whose Price chooses the rule by the record's
 * price code and id. For a character it splits the logic at '&' and sends the parts back through
 * Price, against a list of what that character has bought so far rather than the player's own. The
 * path, the kept prices and the cut count are shared by the whole recursion.
 */
#include "library/skill_set.h"

#include "platform/core/c_locale.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace library {

namespace {

// A logic operand below 0 is an attribute at a level: attribute id * 1000 - level.
int32_t AttributeOf(int32_t operand)
{
    // Division truncates toward zero, so -3005 gives attribute -3, and LevelOf gives 5.
    return operand / 1000;
}

int32_t LevelOf(int32_t operand)
{
    // Widened first because the smallest int32_t cannot be negated in 32 bits.
    return static_cast<int32_t>(-static_cast<int64_t>(operand) % 1000);
}

// The operands a predefined character has bought so far while it is priced.
constexpr size_t kBoughtLimit = 2000;

int32_t Saturated(double value)
{
    // Not a number can arise from an infinite power times a price of 0. This and the range tests
    // come first because converting such a double to int32_t is undefined.
    if (std::isnan(value))
        return SkillSet::kNoPrice;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value); // toward zero
}

int32_t Grown(double r, double exponent, int32_t price, int32_t addend)
{
    // With r = 3, exponent 2, price 100 and addend 10 this gives 910.
    return Saturated(std::pow(r, exponent) * price + addend);
}

// One pricing request. The characters being expanded form the path: one met again counts 0.
// A character's price does not depend on what the buyer owns, so once priced without meeting
// the path it is kept for the rest of the request; characters that share parts are then not
// expanded over and over.
class PriceWalk {
public:
    PriceWalk(const SkillSet& set, const SkillPricing& pricing) : set_(set), pricing_(pricing) {}

    int32_t Price(const SkillRecord& skill, std::span<const int16_t> owned)
    {
        if (skill.price == SkillRecord::kPriceNotForSale)
            return -1;
        // Tested before the predefined price, so an attribute whose price factor is -1 is not
        // expanded as a character.
        if (skill.id < 0)
            return AttributePrice(skill, owned);
        if (skill.price == SkillRecord::kPricePredefined)
            return CharacterPrice(skill);
        switch (pricing_.mode) {
        case 0: return skill.price;
        case 1: {
            const auto skills = std::count_if(owned.begin(), owned.end(), [](int16_t op) { return op >= 0; });
            return Grown(1.0 + static_cast<double>(skills), pricing_.skillExponent, skill.price, pricing_.skillAddend);
        }
        default: return SkillSet::kNoPrice;
        }
    }

private:
    int32_t AttributePrice(const SkillRecord& attribute, std::span<const int16_t> owned) const
    {
        double r = 1;
        switch (pricing_.mode) {
        case 0: return attribute.price;
        case 1:
            for (int16_t op : owned) {
                if (op < 0 && AttributeOf(op) == attribute.id) {
                    // The first matching operand decides; an attribute not owned keeps r = 1, and
                    // one owned at level 2 gives 3.
                    r = LevelOf(op) + 1;
                    break;
                }
            }
            break;
        case 2:
            for (int16_t op : owned)
                if (op < 0)
                    r += LevelOf(op);
            break;
        default: return SkillSet::kNoPrice;
        }
        return Grown(r, pricing_.attributeExponent, attribute.price, pricing_.attributeAddend);
    }

    int32_t CharacterPrice(const SkillRecord& character)
    {
        if (std::find(path_.begin(), path_.end(), &character) != path_.end()) {
            ++cuts_;
            return 0;
        }
        if (auto known = settled_.find(&character); known != settled_.end())
            return known->second;
        path_.push_back(&character);
        const size_t cutsBefore = cuts_;

        int64_t sum = 0;
        std::vector<int16_t> bought;
        // A part that is not for sale answers -1, which must count as 0 and not lower the sum.
        auto buy = [&](const SkillRecord& part) { sum += std::max(0, Price(part, bought)); };
        std::string_view logic = character.logic;
        while (!logic.empty()) {
            const size_t amp = logic.find('&');
            const std::string_view term = logic.substr(0, amp);
            logic.remove_prefix(amp == std::string_view::npos ? logic.size() : amp + 1);
            if (term.empty())
                continue;
            const int32_t value = platform::ParseLeadingInt(term);
            if (value < 0) {
                const SkillRecord* attribute = set_.FindById(AttributeOf(value));
                if (!attribute)
                    continue;
                // Priced level by level, each with the level below it owned.
                const int32_t levels = LevelOf(value);
                // The attribute takes one entry, which moves from -3001 to -3002 as its level
                // rises. In mode 1 with price 100, exponent 1 and addend 0, the term -3002 costs
                // 100 + 200 = 300. When the list is full, slot equals its size and the entry is
                // never touched.
                const size_t slot = bought.size();
                for (int32_t level = 1; level <= levels; ++level) {
                    buy(*attribute);
                    if (level == 1) {
                        if (bought.size() < kBoughtLimit)
                            bought.push_back(static_cast<int16_t>(AttributeOf(value) * 1000 - 1));
                    } else if (slot < bought.size()) {
                        bought[slot] = static_cast<int16_t>(bought[slot] - 1);
                    }
                }
            } else if (const SkillRecord* skill = set_.FindById(value)) {
                // Priced before it joins the list, so that a skill does not raise its own price.
                buy(*skill);
                if (bought.size() < kBoughtLimit)
                    bought.push_back(static_cast<int16_t>(value));
            }
        }

        path_.pop_back();
        const int32_t price = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
        // A sum containing a cut depends on which characters are open above. If A and B name each
        // other, B priced inside A counts A as 0, which would be wrong for B priced on its own, so
        // it is not kept.
        if (cuts_ == cutsBefore)
            settled_.emplace(&character, price);
        return price;
    }

    const SkillSet& set_;
    const SkillPricing& pricing_;
    std::vector<const SkillRecord*> path_;
    std::unordered_map<const SkillRecord*, int32_t> settled_;
    size_t cuts_ = 0;
};

} // namespace

SkillSet::SkillSet(const std::filesystem::path& path, std::ostream& report)
{
    ReadFile(path, report);
}

const SkillRecord* SkillSet::FindByLogicOperand(int32_t operand, int32_t* level) const
{
    int32_t id = operand;
    int32_t found = 0;
    if (operand < 0) {
        id = AttributeOf(operand);
        found = LevelOf(operand);
    }
    if (level)
        *level = found;
    return FindById(id);
}

int SkillSet::ValidateAll(std::ostream& report) const
{
    return ValidateEach([&](const SkillRecord& record) { return record.Validate(*this, report); });
}

int32_t SkillSet::ComputePrice(const SkillPricing& pricing, const SkillRecord& skill,
                               std::span<const int16_t> owned) const
{
    // A new walk for each call, so kept prices cannot outlast a change to the set or the pricing.
    return PriceWalk(*this, pricing).Price(skill, owned);
}

} // namespace library
