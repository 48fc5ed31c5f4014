#include "platform/core/c_locale.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace platform;

TEST(CLocale, NumbersIgnoreTheUsersLocale)
{
    // A German locale writes a decimal comma; the files never do.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    bool haveGerman = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(FormatDouble15(0.5), "0.5");
    EXPECT_EQ(CFormat("%.3f|%d", 1.25, -7), "1.250|-7");
    double v = 0;
    EXPECT_TRUE(ParseDouble("2.75", &v));
    EXPECT_DOUBLE_EQ(v, 2.75);
    std::setlocale(LC_NUMERIC, saved.c_str());
    (void)haveGerman;
}

TEST(CLocale, LeadingIntegers)
{
    struct Case {
        const char* text;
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
