#include "game/stats/number_forms.h"

#include "common/numbers.h"

#include <limits>

std::string NumberForm(long long value) {
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        return PrintNumber(static_cast<int>(value)) + " ";
    return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

std::string NumberForm(double value) {
    return PrintNumber(value) + " ";
}

std::string NumberForm(float value) {
    return PrintNumber(value) + " ";
}

std::string RatioForm(long long numerator, long long denominator, std::string_view picture,
                      long long scale) {
    if (denominator == 0) return {};
    // FormatPicture rounds the double on its first 15 decimal digits. For counters of 32 bits
    // the quotient lies either exactly on a half (kept by those digits, whatever the binary
    // error) or further from it than those digits can move it, so the result is that of the
    // exact ratio.
    return FormatPicture(static_cast<double>(scale * numerator) / static_cast<double>(denominator),
                         picture);
}

std::string TimeForm(long long seconds) {
    long long minutes = seconds / 60;
    if (seconds % 60 != 0 && seconds < 0) --minutes; // the whole part, rounded down
    const long long rest = seconds - 60 * minutes;
    return NumberForm(minutes) + ":" + FormatPicture(static_cast<int>(rest), "00");
}
