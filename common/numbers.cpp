/*
 * Reads and writes numbers in the print form the files use. Parsing accepts an optional sign,
 * digits with an optional point, and an exponent. Printing goes through Decimal, a digit string
 * plus the position of its point, which ToDecimal builds from to_chars at 7 significant digits for
 * floats and 15 for doubles. DecimalText chooses the fixed or the E form, Print puts a blank
 * before non-negative numbers, Picture lays the digits into a pattern of 0, # and a point, and
 * PrintZones lines values up in 14-column zones.
 */
#include "common/numbers.h"

#include <charconv>
#include <cstdlib>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the number at the start of s (sign, digits, point, exponent); 0 when none.
std::size_t NumberPrefix(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // A point or a sign on its own has no digits and gives 0, while ".5" and "5." both count as
    // numbers.
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t start = j;
        while (j < s.size() && IsDigit(s[j])) ++j;
        // "12e" and "12e+" stop at 12 and leave the 'e' outside the number, so ParseNumber refuses
        // such a text while LeadingNumber reads 12 from it.
        if (j > start) i = j;
    }
    return i;
}

// Converts a text that NumberPrefix accepted whole.
double ConvertNumber(std::string_view s, bool* overflow) {
    // from_chars takes a leading '-' but no '+', so the '+' is dropped here.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone out of range: an underflow is 0, an overflow is not
        // a number the files can hold.
        const std::string copy(s);
        value = std::strtod(copy.c_str(), nullptr);
        if (overflow) *overflow = std::isinf(value);
    }
    return value;
}

// A number as decimal digits: value = 0.d1d2...dn x 10^point (digits without leading or
// trailing zeros; empty for 0), correctly rounded to `significant` digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

Decimal ToDecimal(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    // Zero, the infinities and NaN give no digits and so print as 0. The sign of -0.0 is kept
    // here, but Print and Plain drop it because the digits are empty.
    if (value == 0.0 || !std::isfinite(value)) return d;
    char buf[64];
    // The scientific form with significant - 1 fraction digits rounds to exactly `significant`
    // digits. 1234.5 at 7 gives "1.234500e+03": digits 1234500 and point 4, and the trailing zeros
    // are then cut to 12345.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, significant - 1);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (IsDigit(c)) d.digits += c;
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    d.point = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The digits of d without a sign, as a fixed or an exponent form; leadingZero puts a 0 before
// the point of a fraction.
std::string DecimalText(const Decimal& d, int significant, bool leadingZero) {
    if (d.digits.empty()) return "0";
    const int n = static_cast<int>(d.digits.size());
    const int exponent = d.point - 1;
    // The E form is used when the exponent reaches the digits kept, or when the number is below
    // 1E-4. At 7 digits 1234567 stays fixed and 12345678 gives 1.234568E+07; 0.0001 gives .0001
    // and 0.00001 gives 1E-05.
    if (exponent >= significant || exponent < -4) {
        std::string s(1, d.digits[0]);
        if (n > 1) {
            s += '.';
            s.append(d.digits, 1);
        }
        const int a = exponent < 0 ? -exponent : exponent;
        s += exponent < 0 ? "E-" : "E+";
        // The exponent always has at least two digits.
        if (a < 10) s += '0';
        s += std::to_string(a);
        return s;
    }
    // Built by appending: GCC's release build warns falsely on the operators + of these pieces.
    std::string s;
    // With digits 125, point 0 gives .125 (0.125 with leadingZero), point 5 gives 12500 and point
    // 2 gives 12.5.
    if (d.point <= 0) {
        s = leadingZero ? "0." : ".";
        s.append(static_cast<std::size_t>(-d.point), '0');
        s += d.digits;
    } else if (d.point >= n) {
        s = d.digits;
        s.append(static_cast<std::size_t>(d.point - n), '0');
    } else {
        s.assign(d.digits, 0, static_cast<std::size_t>(d.point));
        s += '.';
        s.append(d.digits, static_cast<std::size_t>(d.point));
    }
    return s;
}

std::string Print(double value, int significant) {
    const Decimal d = ToDecimal(value, significant);
    const bool negative = d.negative && !d.digits.empty();
    // A blank stands where a minus sign would, as in the print form of non-negative numbers.
    std::string s(negative ? "-" : " ");
    s += DecimalText(d, significant, false);
    return s;
}

std::string Plain(double value, int significant) {
    const Decimal d = ToDecimal(value, significant);
    const bool negative = d.negative && !d.digits.empty();
    std::string s(negative ? "-" : "");
    s += DecimalText(d, significant, true);
    return s;
}

// Adds 1 to a string of decimal digits.
void Increment(std::string& digits) {
    // A carry runs leftward past the 9s: "199" becomes "200", and "99" gets a new leading digit
    // and becomes "100".
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return;
        }
    }
    digits.insert(digits.begin(), '1');
}

std::string Picture(const Decimal& d, std::string_view picture) {
    const std::size_t dot = picture.find('.');
    const std::string_view wholePattern = picture.substr(0, dot);
    const std::string_view fracPattern =
        dot == std::string_view::npos ? std::string_view{} : picture.substr(dot + 1);
    // minWhole counts the 0s before the point. places counts the 0s and #s after it, and minFrac
    // is the position of the last 0 after the point, so a # digit past it is dropped when it is
    // zero.
    int minWhole = 0;
    for (char c : wholePattern)
        if (c == '0') ++minWhole;
    int places = 0, minFrac = 0;
    for (char c : fracPattern) {
        if (c == '0' || c == '#') ++places;
        if (c == '0') minFrac = places;
    }

    // The number times 10^places, rounded half away from zero on its decimal digits.
    const int n = static_cast<int>(d.digits.size());
    // kept is how many leading digits form the scaled whole number. 3.14159 (digits 314159, point
    // 1) with "0.00" has places 2 and kept 3, so scaled is 314; the next digit, 1, is below 5,
    // which gives 3.14. A negative kept means the number is below half the last place, and scaled
    // stays empty, that is 0.
    const int kept = d.point + places;
    std::string scaled;
    if (kept >= 0) {
        for (int i = 0; i < kept; ++i) scaled += i < n ? d.digits[i] : '0';
        if (kept < n && d.digits[kept] >= '5') Increment(scaled);
    }
    const auto first = scaled.find_first_not_of('0');
    scaled = first == std::string::npos ? "" : scaled.substr(first);
    // Left-padded to at least `places` digits so the fraction can be split off: scaled "5" with
    // places 2 becomes "05", giving whole "" and frac "05".
    if (static_cast<int>(scaled.size()) < places)
        scaled.insert(0, std::string(places - scaled.size(), '0'));

    std::string whole = scaled.substr(0, scaled.size() - places);
    std::string frac = scaled.substr(scaled.size() - places);
    if (static_cast<int>(whole.size()) < minWhole)
        whole.insert(0, std::string(minWhole - whole.size(), '0'));
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();

    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    out += whole;
    if (dot != std::string_view::npos) out += "." + frac;
    return out;
}

} // namespace

bool ParseNumber(std::string_view text, double& value) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // Blanks may surround the number, but the rest must be a number whole: "12x" and "" are
    // refused. An overflow is refused too, while an underflow reads as 0.
    if (text.empty() || NumberPrefix(text) != text.size()) return false;
    bool overflow = false;
    const double v = ConvertNumber(text, &overflow);
    if (overflow) return false;
    value = v;
    return true;
}

double LeadingNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    const std::size_t length = NumberPrefix(text);
    // A text that does not start with a number reads as 0, and whatever follows the number is
    // ignored: "  3.5kg" gives 3.5.
    if (length == 0) return 0.0;
    return ConvertNumber(text.substr(0, length), nullptr);
}

// The float widens to double exactly, and rounding to 7 digits drops the binary tail: 0.1f prints
// as " .1".
std::string PrintNumber(float value) {
    return Print(value, 7);
}
std::string PrintNumber(double value) {
    return Print(value, 15);
}
std::string PrintNumber(int value) {
    // A non-negative int gets a leading blank, as Print gives doubles.
    std::string s(value < 0 ? "" : " ");
    s += std::to_string(value);
    return s;
}

std::string PlainNumber(float value) {
    return Plain(value, 7);
}
std::string PlainNumber(int value) {
    return std::to_string(value);
}

std::string PrintZones(const std::vector<std::string>& values) {
    constexpr std::size_t Zone = 14;
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Each value after the first starts at the next multiple of 14 past the line's end: after
        // a 5-character value the next starts at column 14, and after one of exactly 14 it starts
        // at 28.
        if (i > 0) line.resize((line.size() / Zone + 1) * Zone, ' ');
        line += values[i];
    }
    return line;
}

std::string FormatPicture(double value, std::string_view picture) {
    return Picture(ToDecimal(value, 15), picture);
}
std::string FormatPicture(float value, std::string_view picture) {
    return Picture(ToDecimal(value, 7), picture);
}
// An int goes through 15 significant digits, so one of up to 15 digits keeps every digit.
std::string FormatPicture(int value, std::string_view picture) {
    return Picture(ToDecimal(value, 15), picture);
}
