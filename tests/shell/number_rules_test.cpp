/*
 * Tests the numeric helpers: reading a leading number from text, writing numbers with the default
 * locale's separator, rounding and narrow conversions, short fixed formats, and writing text into
 * a field while keeping its maximum length.
 */
#include "shell/number_rules.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>

using namespace numrules;

TEST(NumberRules, ValueOfText) {
    // Each case shows where Val stops: "12,5" gives 12 because the comma ends the number, spaces,
    // tabs and newlines inside the digits are skipped, "&H" and "&O" prefixes read hex and octal,
    // and a bad or overflowing start such as "--5" or "1e999" gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},          {"-", 0},      {"abc", 0},     {"160", 160},    {"  1 2 3", 123},
        {"\t-4\n5", -45}, {"12,5", 12},  {"12.5", 12.5}, {"180abc", 180}, {"-0.3", -0.3},
        {".5", 0.5},      {"1e3", 1000}, {"2D2", 200},   {"1e", 1},       {"1e+", 1},
        {"+7", 7},        {"&HFF", 255}, {"&h1f", 31},   {"&O17", 15},    {"&Hxyz", 0},
        {"--5", 0},       {"1e999", 0},  {"0.", 0},      {"25.5", 25.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(NumberRules, WrittenNumbersUseTheLocaleSeparatorAndShortestForm) {
    // The default locale is saved and restored so that later tests still run under the Russian
    // locale set in main.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(NumText(156.21), "156,21");
    // 113 * 17 / 100 + 113 + 24 is 156.21 only up to floating-point error, so NumText must print
    // the shortest form and drop that noise.
    EXPECT_EQ(NumText(113.0 * 17 / 100 + 113 + 24), "156,21");
    EXPECT_EQ(NumText(-3), "-3");
    EXPECT_EQ(NumText(-0.0), "0");
    EXPECT_EQ(NumText(1e20), "100000000000000000000");
    EXPECT_EQ(NumText(0.0001), "0,0001");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(NumText(308.31), "308.31");
    EXPECT_EQ(NumText(26.5), "26.5");
    QLocale::setDefault(saved);
}

TEST(NumberRules, RoundingAndSmallFormats) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(99.7), 100);
    EXPECT_EQ(Floor(-2.3), -3);
    EXPECT_EQ(ToInt16(32767.4), std::optional<int16_t>(32767));
    EXPECT_EQ(ToInt16(32767.5), std::nullopt);  // rounds to 32768, which does not fit
    EXPECT_EQ(ToInt16(-32768.5), std::optional<int16_t>(-32768));
    EXPECT_EQ(ClampRound(1e9, 1, 32767), 32767);
    EXPECT_EQ(ClampRound(0.4, 1, 32767), 1);
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(34), "34");
    EXPECT_EQ(TwoDigits(150), "150");
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(43), "2B");
    EXPECT_EQ(Hex(255), "FF");
}

TEST(NumberRules, WrittenTextIsHeldToTheFieldsMaximumLength) {
    QLineEdit field;
    field.setMaxLength(3);
    SetFieldText(field, QStringLiteral("1000"));
    EXPECT_EQ(field.text(), "100");
    QLineEdit unlimited;
    SetFieldText(unlimited, QStringLiteral("12345678"));
    EXPECT_EQ(unlimited.text(), "12345678");
}
