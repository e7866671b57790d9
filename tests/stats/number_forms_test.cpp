/*
 * Checks the text forms of numbers against exact strings. NumberForm gives printed figures,
 * RatioForm and FormatPicture give ratios under a picture, and TimeForm gives clock times.
 */
#include "game/stats/number_forms.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

TEST(NumberForms, PrintFormHasASignPlaceAndOneBlankAfter) {
    EXPECT_EQ(NumberForm(0LL), " 0 ");
    EXPECT_EQ(NumberForm(-6LL), "-6 ");
    EXPECT_EQ(NumberForm(1803LL), " 1803 ");
    EXPECT_EQ(NumberForm(5000000000LL), " 5000000000 "); // a wide sum prints exactly
    EXPECT_EQ(NumberForm(4.0f), " 4 ");
    // A fraction below one loses its leading zero, so 0.5 prints as " .5 " with the sign place
    // still in front.
    EXPECT_EQ(NumberForm(0.5), " .5 ");
}

TEST(NumberForms, RatiosRoundHalfAwayFromZeroFromTheExactRatio) {
    struct Case {
        long long numerator, denominator;
        const char* picture;
        long long scale;
        const char* expected;
    } cases[] = {
        {9, 4, "##.0", 1, "2.3"},         {-9, 4, "##.0", 1, "-2.3"},
        {1, 2, "##.0", 1, ".5"},          {0, 5, "##.0", 1, ".0"},
        {23, 20, "##.0", 1, "1.2"},  // 1.15 in binary lies below the half
        {7, 80, "##.0", 100, "8.8"}, // 8.75 percent
        {2, 3, "##.0", 100, "66.7"},      {-6, 2, "##.0", 1, "-3.0"},
        {60, 1, "##.#", 1, "60."},        {19, 20, "###.#", 100, "95."},
        {12346, 100, "##.0", 1, "123.5"}, // digits beyond the pattern's places are printed
        {5556, 100, "##.#", 1, "55.6"},   {3, 0, "##.0", 1, ""},
    };
    // Each ratio is scaled and rounded to the picture's places, and a zero denominator gives an
    // empty string. A '#' place drops a trailing zero where '0' keeps it: 60 under "##.#" prints
    // "60." but -6/2 under "##.0" prints "-3.0".
    for (const auto& c : cases)
        EXPECT_EQ(RatioForm(c.numerator, c.denominator, c.picture, c.scale), c.expected)
            << c.numerator << "/" << c.denominator << " " << c.picture;
    // A '0' in the picture pads the whole number with leading zeros up to the picture's width, as
    // 7 under "00" prints "07".
    EXPECT_EQ(FormatPicture(7, "00"), "07");
    EXPECT_EQ(FormatPicture(0, "00"), "00");
    EXPECT_EQ(FormatPicture(12, "00"), "12");
    EXPECT_EQ(FormatPicture(3, "0"), "3");
    EXPECT_EQ(FormatPicture(123.46, "##.0"), "123.5");
    EXPECT_EQ(FormatPicture(0.5, "##.#"), ".5");
}

TEST(NumberForms, TimesAreMinutesColonAndTwoDigitSeconds) {
    // Minutes are never wrapped into hours: 3600 seconds prints as 60 :00, and 425 prints as 7
    // minutes and 05 seconds.
    EXPECT_EQ(TimeForm(425), " 7 :05");
    EXPECT_EQ(TimeForm(1803), " 30 :03");
    EXPECT_EQ(TimeForm(0), " 0 :00");
    EXPECT_EQ(TimeForm(3599), " 59 :59");
    EXPECT_EQ(TimeForm(3600), " 60 :00");
    EXPECT_EQ(TimeForm(61), " 1 :01");
}
