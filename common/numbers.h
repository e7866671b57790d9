#pragma once
// Number conventions shared by both programs.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Nearest whole number, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as std::nearbyint gives
// it. A value beyond the range of int is held at its end and NaN gives 0, so that a bad figure
// can never make the conversion undefined.
inline int NearestEven(double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (x <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // Every roll rounds, so no library call: a sum with 2^52, whose neighbours are one apart,
    // rounds x to the nearest whole number, ties to even; taking 2^52 off again is exact.
    constexpr double TwoTo52 = 4503599627370496.0;
    const double r = x >= 0.0 ? (x + TwoTo52) - TwoTo52 : (x - TwoTo52) + TwoTo52;
    return static_cast<int>(r);
}

// The 16-bit range of the whole numbers the files hold and the game's figures are kept in.
inline constexpr int Int16Min = -32768, Int16Max = 32767;

// A single to the nearest whole number (ties to even), taken at the edge of the 16-bit range
// beyond it; NaN gives 0.
inline int NearestEvenInt16(float value) {
    if (value != value) return 0;
    return NearestEven(
        std::clamp(value, static_cast<float>(Int16Min), static_cast<float>(Int16Max)));
}

// The leading number of a text: blanks in front are skipped, then an optional sign, digits
// with an optional point and an optional exponent ("12abc" -> 12, " -3.5 " -> -3.5,
// ".5" -> 0.5, "1e3" -> 1000); 0 when the text does not begin with a number.
double LeadingNumber(std::string_view text);

// True when the whole of text (blanks around it aside) is a number in the form files use:
// optional sign, digits with an optional point ("5", "-.25", "3.", "1E-05"). Sets value.
bool ParseNumber(std::string_view text, double& value);

// Print form of a number as the files and pages write it: a blank before a non-negative number
// (a minus sign before a negative one), the shortest decimal form with at most 7 significant
// digits for a single (15 for a double), no 0 before the point of a fraction (" .6", "-.25",
// " 108"); very large or very small values take an exponent (" 1E+07", " 1.5E-05"). Pages put
// one more blank after it themselves.
std::string PrintNumber(float value);
std::string PrintNumber(double value);
std::string PrintNumber(int value);

// Plain form of a number as a box, a label or a message shows it: no blank in front, a minus
// sign when negative, no point when whole, otherwise at most 7 significant digits with a 0
// before the point of a fraction ("0.6", "-0.25", "108").
std::string PlainNumber(float value);
std::string PlainNumber(int value);

// Values laid out in 14-column print zones: each value after the first starts at the next zone
// (columns 1, 15, 29, 43, ...); the gaps are blanks, nothing follows the last value.
std::string PrintZones(const std::vector<std::string>& values);

// Picture formats ("0", "#0", "00", "##.0", "##.#", ".###", "#.###"): '0' a digit always
// printed, '#' a digit printed only where the number has one, '.' the point. The number is
// rounded to the places after the point, half away from zero, on its decimal digits (a single
// taken at 7 significant digits, a double at 15), never through the binary value; the whole
// part takes as many digits as it needs; a negative number gets a leading minus sign.
std::string FormatPicture(double value, std::string_view picture);
std::string FormatPicture(float value, std::string_view picture);
std::string FormatPicture(int value, std::string_view picture);
