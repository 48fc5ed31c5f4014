#include "library/skill_set.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace library;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

SkillRecord Record(int32_t id, int32_t price, std::string logic = "")
{
    SkillRecord r;
    r.id = id;
    r.price = price;
    r.logic = std::move(logic);
    return r;
}

void Add(SkillSet& set, int32_t id, int32_t price, std::string logic = "")
{
    set.Add(std::make_unique<SkillRecord>(Record(id, price, std::move(logic))));
}

int32_t PriceOf(const SkillSet& set, const SkillPricing& pricing, int32_t id, std::vector<int16_t> owned = {})
{
    return set.ComputePrice(pricing, *set.FindById(id), owned);
}

TEST(SkillPrice, AttributesAndSkillsByMode)
{
    struct Case {
        int32_t mode;
        int32_t id, price;
        double exponent;
        int32_t addend;
        std::vector<int16_t> owned;
        int32_t expected;
    } cases[] = {
        // Attributes grow with their own level (mode 1) or with every attribute level (mode 2).
        {0, -5, 100, 2, 10, {-5002}, 100},
        {1, -5, 100, 2, 10, {}, 110},
        {1, -5, 100, 2, 10, {-5002}, 910},
        {1, -5, 100, 2, 10, {-6002, 7}, 110},
        {1, -5, 100, 2, 10, {-5002, -5007}, 910}, // the first operand of the attribute counts
        {1, -5, 100, 2, 10, {-5000}, 110},
        {2, -5, 100, 2, 10, {-5002, -6003, 7}, 3610},
        {2, -5, 100, 2, 10, {}, 110},
        {3, -5, 100, 2, 10, {}, SkillSet::kNoPrice},
        {-1, -5, 100, 2, 10, {}, SkillSet::kNoPrice},
        // Skills grow with the number of skills owned; mode 2 has no skill prices.
        {0, 7, 50, 1.5, 1, {1, 2}, 50},
        {1, 7, 50, 1.5, 1, {}, 51},
        {1, 7, 50, 1.5, 1, {3, 4, -5001}, 260},
        {1, 7, 50, 1.5, 1, {0}, 142},
        {2, 7, 50, 1.5, 1, {}, SkillSet::kNoPrice},
        // Truncated toward zero, not down.
        {1, 7, -3, 0.5, 0, {1}, -4},
        {1, -5, -3, 0.5, 0, {-5001}, -4},
        // Beyond 32 bits the price stops at the largest (or smallest) value.
        {1, -5, 2000000000, 3, 0, {-5002}, kMax},
        {1, -5, -2000000000, 3, 0, {-5002}, kMin},
        {1, 7, 50, std::nan(""), 0, {1}, SkillSet::kNoPrice},
    };
    SkillSet set;
    for (const auto& c : cases) {
        SkillPricing pricing{c.mode, c.addend, c.exponent, c.addend, c.exponent};
        EXPECT_EQ(set.ComputePrice(pricing, Record(c.id, c.price), c.owned), c.expected)
            << "mode " << c.mode << " id " << c.id << " price " << c.price;
    }
}

TEST(SkillPrice, NotForSaleAnswersMinusOneInEveryMode)
{
    SkillSet set;
    for (int32_t mode : {0, 1, 2, 3})
        for (int32_t id : {-5, 7}) {
            SkillPricing pricing{mode, 1, 1, 1, 1};
            EXPECT_EQ(set.ComputePrice(pricing, Record(id, SkillRecord::kPriceNotForSale, "7"), {}), -1)
                << mode << " " << id;
        }
}

class CharacterPrice : public ::testing::Test {
protected:
    void SetUp() override
    {
        Add(set, -5, 100);
        Add(set, -6, -1000);
        Add(set, 0, 30);
        Add(set, 7, 50);
        Add(set, 8, 40);
    }
    SkillSet set;
    SkillPricing pricing{1, 0, 1, 10, 2};
};

TEST_F(CharacterPrice, IsTheSumOfItsPartsBoughtInTurn)
{
    Add(set, 40, SkillRecord::kPricePredefined, "-5002&7");
    // Attribute -5 at level 1, then at level 2 with level 1 owned, then skill 7 with level 2 owned.
    const int32_t parts =
        PriceOf(set, pricing, -5) + PriceOf(set, pricing, -5, {-5001}) + PriceOf(set, pricing, 7, {-5002});
    EXPECT_EQ(parts, 110 + 410 + 50);
    EXPECT_EQ(PriceOf(set, pricing, 40), parts);
    // What the buyer owns does not matter.
    EXPECT_EQ(PriceOf(set, pricing, 40, {1, 2, 3, -5009}), parts);
}

TEST_F(CharacterPrice, TermsOfTheLogic)
{
    struct Case {
        std::string logic;
        int32_t expected;
    } cases[] = {
        {"", 0},
        {"7", 50},
        {"7&8", 50 + 80},                 // 8 with 7 owned
        {" 7 & 8 ", 50 + 80},             // blanks before a number are skipped
        {"7&&8", 50 + 80},                // an empty piece is no term
        {"99", 0},                        // not in the set
        {"-5000", 0},                     // level 0 buys nothing
        {"-6003", 0},                     // a negative price counts 0
        {"-5002&-5001", 110 + 410 + 910}, // the second term starts with level 2 owned
        {"-7001&7", 50},                  // an attribute the set lacks
        {"x7", 30},                       // no leading number reads 0, which names skill 0
    };
    for (const auto& c : cases) {
        SkillSet local;
        for (int32_t id : {-5, -6, 0, 7, 8})
            local.Add(std::make_unique<SkillRecord>(*set.FindById(id)));
        Add(local, 40, SkillRecord::kPricePredefined, c.logic);
        EXPECT_EQ(PriceOf(local, pricing, 40), c.expected) << c.logic;
    }
}

TEST_F(CharacterPrice, NestedCharactersAndCycles)
{
    Add(set, 40, SkillRecord::kPricePredefined, "-5002&7"); // 570
    Add(set, 41, SkillRecord::kPricePredefined, "40&8");    // 570 + 8 with 40 owned
    Add(set, 30, SkillRecord::kPricePredefined, "31&7");
    Add(set, 31, SkillRecord::kPricePredefined, "30&8");
    Add(set, 32, SkillRecord::kPricePredefined, "32&7");
    Add(set, 33, SkillRecord::kPricePredefined, "30&31");

    struct Case {
        int32_t id;
        int32_t expected;
    } cases[] = {
        {41, 570 + 80},
        // Naming itself: that term counts 0, then 7 with 32 owned.
        {32, 0 + 100},
        // 30 prices 31, whose 30 counts 0 (then 8 with 30 owned): 80; then 7 with 31 owned: 100.
        {30, 80 + 100},
        {31, 100 + 80},
        // Each character met again is cut on its own path only: 30 and 31 cost 180 each here too.
        {33, 180 + 180},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PriceOf(set, pricing, c.id), c.expected) << c.id;
}

TEST_F(CharacterPrice, SharedPartsArePricedOnce)
{
    // Ten levels of characters, each made of eight of the level below, over a skill of price 1:
    // 8^10 parts, priced in a moment; one level more no longer fits in 32 bits.
    SkillPricing fixed{0, 0, 1, 0, 1};
    Add(set, 100, 1);
    for (int32_t id = 101; id <= 111; ++id) {
        std::string logic;
        for (int i = 0; i < 8; ++i)
            logic += (i ? "&" : "") + std::to_string(id - 1);
        Add(set, id, SkillRecord::kPricePredefined, logic);
    }
    EXPECT_EQ(PriceOf(set, fixed, 101), 8);
    EXPECT_EQ(PriceOf(set, fixed, 110), 1073741824);
    EXPECT_EQ(PriceOf(set, fixed, 111), kMax);
}

} // namespace
