/*
 * Checks that number formatting and parsing do not depend on the decimal sign of the process
 * locale. The first test switches to a comma locale and skips when none can be had; the others run
 * tables of strict and leading-number parsing, where a strict parse rejects trailing text and a
 * leading one stops at it.
 */
#include "platform/core/c_locale.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/testing_core/comma_decimal_locale.h"

using namespace platform;

TEST(CLocale, NumbersIgnoreTheUsersLocale)
{
    // A German locale writes and reads a decimal comma; the files never do.
    CommaDecimalLocale german;
    if (!german.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    ASSERT_EQ(std::atof("0.5"), 0.0) << "the locale is in force";
    EXPECT_EQ(FormatDouble15(0.5), "0.5");
    EXPECT_EQ(CFormat("%.3f|%d", 1.25, -7), "1.250|-7");
    double v = 0;
    EXPECT_TRUE(ParseDouble("2.75", &v));
    EXPECT_DOUBLE_EQ(v, 2.75);
    EXPECT_FALSE(ParseDouble("2,75", &v));
    EXPECT_DOUBLE_EQ(ParseLeadingDouble("9.800000"), 9.8);
}

TEST(CLocale, LeadingIntegers)
{
    struct Case {
        const char* text;
        // 4294967297 is 2^32 + 1 and comes out as 1: the value wraps to 32 bits rather than being
        // clamped.
        int32_t value;
    } cases[] = {
        {"12abc", 12}, {"  -5", -5}, {"+7", 7}, {"", 0}, {"abc", 0}, {"4294967297", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLeadingInt(c.text), c.value) << c.text;
    double v;
    EXPECT_FALSE(ParseDouble("1.5x", &v));
    EXPECT_FALSE(ParseDouble("", &v));
    EXPECT_EQ(FormatDouble15(0.1), "0.1");
}

TEST(CLocale, LeadingDoublesReadAsAtofDoes)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"9.800000", 9.8}, {"  -0.5", -0.5}, {"50", 50}, {"1.5x", 1.5}, {"", 0}, {"abc", 0}, {"2,5", 2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseLeadingDouble(c.text), c.value) << c.text;
}
