/*
 * Tests the numeric helpers used for rolls and for printing. NearestEven rounds a double to an int
 * with ties going to even, clamps to the int range and gives 0 for NaN. It is checked against
 * std::nearbyint on chosen edge values and on a million pseudo-random ones. LeadingNumber and
 * ParseNumber read numbers from text, while PrintNumber, PlainNumber and PrintZones lay numbers
 * out. FormatPicture fills a digit picture, rounding half away from zero.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// Each half goes to its even neighbour: 2.5 gives 2 and 3.5 gives 4, and -0.0 gives plain 0.
TEST(Numbers, NearestEvenTiesGoToEven) {
    const struct {
        double x;
        int want;
    } cases[] = {{2.5, 2},  {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {0.5, 0}, {1.5, 2},
                 {-0.5, 0}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7}, {-0.0, 0}};
    for (const auto& c : cases) EXPECT_EQ(NearestEven(c.x), c.want) << c.x;
}

TEST(Numbers, NearestEvenNeverOverflows) {
    // 1e20 lies far outside int, so the result clamps to the ends of the range instead of
    // overflowing.
    EXPECT_EQ(NearestEven(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(NearestEven(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(NearestEven(std::nan("")), 0);
}

// NearestEven must agree with the C library's rounding (ties to even) held to the range of
// int, on the values a game rolls and on any other: ties, the neighbours of ties, the ends of
// int, values too large for a fraction, negatives, infinities.
int LibraryNearestEven(double x) {
    // NaN fails every comparison below, so it is sorted out first and mapped to 0, as NearestEven
    // does.
    if (std::isnan(x)) return 0;
    // nearbyint rounds in the current rounding mode, which by default sends ties to even: 2.5
    // gives 2.0 and 3.5 gives 4.0.
    const double r = std::nearbyint(x);
    // INT_MAX and INT_MIN are exact doubles, so these compares clamp correctly. 2147483647.5
    // rounds to 2147483648.0 and returns INT_MAX, and infinities clamp the same way.
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

TEST(Numbers, NearestEvenAgreesWithTheLibraryRounding) {
    const double inf = std::numeric_limits<double>::infinity();
    const double table[] = {0.0,
                            -0.0,
                            0.49999999999999994, // 0.5 - 1 ulp: 0, where floor(x + 0.5) gives 1
                            -0.49999999999999994,
                            std::nextafter(0.5, 1.0),
                            std::nextafter(-1.5, 0.0),
                            1e-310, // subnormal
                            -1e-310,
                            2147483646.5,
                            2147483646.4999998,
                            2147483647.0,
                            2147483647.4,
                            2147483647.5,
                            -2147483647.5,
                            -2147483648.0,
                            -2147483648.4,
                            -2147483648.5,
                            -2147483649.0,
                            4503599627370495.5, // 2^52 - 0.5
                            4503599627370497.0,
                            9007199254740993.0,
                            -4503599627370495.5,
                            1e300,
                            -1e300,
                            inf,
                            -inf};
    for (double x : table) EXPECT_EQ(NearestEven(x), LibraryNearestEven(x)) << x;
    // k / 4 runs from -250 to 250 in quarters, each exact in binary. Each x and its nearest
    // neighbours on both sides are checked, so both sides of every tie are covered.
    for (int k = -1000; k <= 1000; ++k) {
        const double x = k / 4.0; // every quarter, the halves being ties
        EXPECT_EQ(NearestEven(x), LibraryNearestEven(x)) << x;
        EXPECT_EQ(NearestEven(std::nextafter(x, -inf)),
                  LibraryNearestEven(std::nextafter(x, -inf)));
        EXPECT_EQ(NearestEven(std::nextafter(x, inf)), LibraryNearestEven(std::nextafter(x, inf)));
    }
}

TEST(Numbers, NearestEvenAgreesWithTheLibraryRoundingOnRandomValues) {
    // A fixed seed makes every run test the same sequence.
    std::uint64_t state = 0x243F6A8885A308D3ull;
    // This is xorshift64 with shifts 13, 7 and 17. A nonzero state never becomes 0, so the
    // sequence does not stall.
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    int mismatches = 0;
    for (int i = 0; i < 1000000; ++i) {
        const std::uint64_t bits = next();
        // Singles and doubles of any bit pattern, and the rolls' own form R * n + 0.5.
        float f;
        // The low 32 bits, reinterpreted as a float, give any single-precision pattern, including
        // NaNs, infinities and subnormals.
        const auto low = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &low, sizeof f);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // The top 24 bits divided by 2^24 give r in [0, 1) with exactly a float's precision.
        const float r = static_cast<float>(bits >> 40) * (1.0f / 16777216.0f);
        // n = bits % 200 + 1 lies in 1..200. The product is rounded in float before 0.5 is added
        // in double.
        const double roll = static_cast<double>(r * static_cast<float>(bits % 200 + 1)) + 0.5;
        // The top 53 bits divided by 2^53 give a value in [0, 1). Shifted by -0.5 and scaled by
        // 6e9, this spans about ±3e9, past both ends of int.
        const double spread = (static_cast<double>(bits >> 11) / 9007199254740992.0 - 0.5) * 6e9;
        for (double x : {static_cast<double>(f), d, roll, spread})
            if (NearestEven(x) != LibraryNearestEven(x) && ++mismatches <= 10)
                ADD_FAILURE() << "NearestEven(" << x << ") = " << NearestEven(x) << ", library "
                              << LibraryNearestEven(x);
    }
    // Only the first ten mismatches are reported, to keep the output short, but every mismatch is
    // counted here.
    EXPECT_EQ(mismatches, 0);
}

TEST(Numbers, LeadingNumber) {
    const struct {
        const char* text;
        double want;
    } cases[] = {
        {"12abc", 12}, {" -3.5 ", -3.5}, {"", 0},    {"abc", 0},         {".5", 0.5}, {"-.5", -0.5},
        {"+3", 3},     {"1e3", 1000},    {"1e", 1},  {"3.5.6", 3.5},     {"7,8", 7},  {"-", 0},
        {"\t4", 4},    {"1E-2x", 0.01},  {"15", 15}, {" 14 yellow", 14}, {"x14", 0},  {"3.", 3}};
    // The value comes from the longest numeric start after leading blanks. "1e" stops before the
    // bare exponent and gives 1, "3.5.6" stops at the second point, and text with no number gives
    // 0.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.want) << c.text;
}

TEST(Numbers, ParseNumberTakesOnlyWholeNumbers) {
    double v = -1;
    EXPECT_TRUE(ParseNumber(" .6", v));
    EXPECT_DOUBLE_EQ(v, 0.6);
    EXPECT_TRUE(ParseNumber("-12 ", v));
    EXPECT_DOUBLE_EQ(v, -12);
    EXPECT_TRUE(ParseNumber(" 1E-05", v));
    EXPECT_DOUBLE_EQ(v, 1e-5);
    // The whole text must be one finite number with blanks only around it, so an overflowing
    // 1e999, inf, nan and two numbers are all refused.
    for (const char* bad : {"", " ", "12abc", "abc", "-", ".", "inf", "nan", "1e999", "1 2"})
        EXPECT_FALSE(ParseNumber(bad, v)) << bad;
}

TEST(Numbers, PrintFormOfSingles) {
    const struct {
        float value;
        const char* want;
    } cases[] = {{0.0f, " 0"},
                 {5.0f, " 5"},
                 {-5.0f, "-5"},
                 {0.6f, " .6"},
                 {-0.25f, "-.25"},
                 {108.0f, " 108"},
                 {2.5f, " 2.5"},
                 {0.35f, " .35"},
                 {1.0f / 3.0f, " .3333333"},
                 {1234567.0f, " 1234567"},
                 {12345678.0f, " 1.234568E+07"},
                 {0.0001f, " .0001"},
                 {0.00001f, " 1E-05"},
                 {0.000015f, " 1.5E-05"},
                 {55.55f, " 55.55"},
                 {-0.0f, " 0"},
                 {3.14159274f, " 3.141593"},
                 {-46.5f, "-46.5"}};
    // Singles print up to seven significant digits, with a leading blank for non-negatives and no
    // zero before the point. 12345678 needs eight digits and so goes to exponent form. 0.00001
    // also takes exponent form while 0.0001 does not, and -0 prints as 0.
    for (const auto& c : cases) EXPECT_EQ(PrintNumber(c.value), c.want) << c.value;
}

TEST(Numbers, PrintFormOfWholeNumbersAndDoubles) {
    EXPECT_EQ(PrintNumber(0), " 0");
    EXPECT_EQ(PrintNumber(-3), "-3");
    EXPECT_EQ(PrintNumber(32767), " 32767");
    // 0.1 + 0.2 is not exactly 0.3 as a double, yet it prints as .3.
    EXPECT_EQ(PrintNumber(0.1 + 0.2), " .3");
    // A whole double of nine digits prints in full, where a single would go to exponent form.
    EXPECT_EQ(PrintNumber(123456789.0), " 123456789");
}

TEST(Numbers, PlainForm) {
    // The plain form drops the leading blank and keeps the zero before the point.
    EXPECT_EQ(PlainNumber(0.6f), "0.6");
    EXPECT_EQ(PlainNumber(-0.25f), "-0.25");
    EXPECT_EQ(PlainNumber(108.0f), "108");
    EXPECT_EQ(PlainNumber(12.5f), "12.5");
    EXPECT_EQ(PlainNumber(0.0f), "0");
    EXPECT_EQ(PlainNumber(-7), "-7");
}

TEST(Numbers, PrintZonesStartEveryValueAtTheNextZone) {
    const std::string pad12(12, ' '), pad11(11, ' ');
    // Zones are 14 columns wide: " 2" plus 12 blanks fills one zone, and " .6" plus 11 blanks
    // fills another.
    EXPECT_EQ(PrintZones({" 2", " 3", " .6", " .35"}),
              " 2" + pad12 + " 3" + pad12 + " .6" + pad11 + " .35");
    // The second value starts at column 14, so its digit, after the sign blank, is at 15.
    EXPECT_EQ(PrintZones({" 2", " 3"}).find('3'), 15u);
    EXPECT_EQ(PrintZones({}), "");
    // An empty value still takes its whole zone.
    EXPECT_EQ(PrintZones({"", "x"}), std::string(14, ' ') + "x");
    // A value that fills its zone pushes the next one a whole zone on.
    EXPECT_EQ(PrintZones({std::string(14, 'a'), "b"}),
              std::string(14, 'a') + std::string(14, ' ') + "b");
}

TEST(Numbers, PicturesRoundHalfAwayFromZero) {
    const struct {
        double value;
        const char* picture;
        const char* want;
    } cases[] = {
        {2.25, "##.0", "2.3"},     {55.56, "##.0", "55.6"}, {12, "##.0", "12.0"},
        {0.5, "##.0", ".5"},       {0, "##.0", ".0"},       {123.46, "##.0", "123.5"},
        {55.56, "##.#", "55.6"},   {60, "##.#", "60."},     {0.5, "##.#", ".5"},
        {60, "###.#", "60."},      {3, "0", "3"},           {0, "0", "0"},
        {7, "00", "07"},           {0, "00", "00"},         {12, "00", "12"},
        {0.0123, "#.###", ".012"}, {5, "#0", "5"},          {0, "#0", "0"},
        {14, "#0", "14"},          {2.5, "0", "3"},         {-2.5, "0", "-3"},
        {0.15, "0.0", "0.2"},      {55.55, "##.0", "55.6"}, {0.9996, ".###", "1."},
        {1.005, "#.00", "1.01"},   {-1.25, "##.0", "-1.3"}, {0.06, ".###", ".06"},
        {0.3, ".###", ".3"},       {0, ".###", "."},        {1111.0 / 20.0, "##.0", "55.6"},
        {99.95, "##.0", "100.0"},  {0.04, "##.0", ".0"},    {-7, "00", "-07"},
    };
    // In a picture, '#' is a digit that is dropped when it would be a leading zero, '0' is a digit
    // always shown, and '.' is the point. Rounding goes half away from zero, so 2.25 gives 2.3 and
    // -2.5 gives -3. A value with more integer digits than the picture holds is still printed
    // whole: 99.95 in ##.0 gives 100.0.
    for (const auto& c : cases)
        EXPECT_EQ(FormatPicture(c.value, c.picture), c.want) << c.value << " " << c.picture;
}

TEST(Numbers, PicturesOfSinglesUseTheirSevenDigits) {
    // Singles are taken at seven significant digits before rounding, so 0.05f gives .1 and 0.4545f
    // gives .455.
    EXPECT_EQ(FormatPicture(0.06f, ".###"), ".06");
    EXPECT_EQ(FormatPicture(0.05f, "##.0"), ".1");
    EXPECT_EQ(FormatPicture(2.25f, "##.0"), "2.3");
    EXPECT_EQ(FormatPicture(0.4545f, ".###"), ".455");
    EXPECT_EQ(FormatPicture(9, "#0"), "9");
    EXPECT_EQ(FormatPicture(5, "00"), "05");
}
