#include "manager/core/box_text.h"

#include "common/team_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

std::string AverageText(double value) {
    if (value == 0) return "0";
    // The general form at seven digits: plain within 1E-04..1E+07, else an exponent, written
    // with a capital E as the single's plain text is.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string text(buf, res.ptr);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
