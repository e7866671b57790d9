#pragma once
// Number conventions shared by both programs.

#include <cmath>
#include <string>
#include <string_view>

// Nearest whole number, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int NearestEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// The leading number of a text ("12abc" -> 12, " -3.5 " -> -3.5); 0 when there is none.
double LeadingNumber(std::string_view text);

// Print form of a single: a blank before a non-negative number, shortest form with at most
// 7 significant digits, no 0 before the point of a fraction (" .6", "-.25", " 108").
std::string PrintNumber(float value);

// Values laid out in 14-column print zones: each value after the first starts at the next zone.
std::string PrintZones(const std::string* values, int count);

// Picture formats ("#0", "00", "##.0", "##.#", ".###", ...), rounding half away from zero.
std::string FormatPicture(double value, std::string_view picture);
