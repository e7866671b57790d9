#pragma once
// How the statistics pages write numbers. A number without a pattern is written in its print
// form: a sign place (a blank, or the minus sign), its digits and one blank after them. A
// number through a picture pattern ("0", "00", "##.0", "##.#", "###.#") is common's
// FormatPicture: the text alone, rounded half away from zero.

#include <string>
#include <string_view>

// " 5 ", "-6 ", " 0 ". Whole numbers of any size print exactly.
std::string NumberForm(long long value);
// A number that need not be whole: shortest form, at most 15 significant digits (" .5 ").
std::string NumberForm(double value);
// A single as the player record holds it, at most 7 significant digits.
std::string NumberForm(float value);

// scale x numerator / denominator through a picture, rounded from the exact ratio: 9/4 gives
// "2.3" and 23/20 "1.2" with "##.0", although 1.15 has no exact binary form. Empty when the
// denominator is 0: the pages form a ratio only where it is at least 1.
std::string RatioForm(long long numerator, long long denominator, std::string_view picture,
                      long long scale = 1);

// A time of t seconds as one print of three items: the minutes in print form, ":" and the
// seconds through "00" (425 gives " 7 :05").
std::string TimeForm(long long seconds);
