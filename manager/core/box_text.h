#pragma once
// How the manager's boxes show numbers and what a box's text stores in its field.

#include "common/numbers.h"

#include <optional>
#include <string>

// A number as the manager's boxes show it: its single-precision value in plain form ("0.58",
// "-3", "3.333333").
inline std::string BoxText(double value) {
    return PlainNumber(static_cast<float>(value));
}

// An average formed in double precision as a display box shows it: seven significant digits of
// the double itself, not of its nearest single (40 / 9 shows "4.444444", not "4.444445").
std::string AverageText(double value);
