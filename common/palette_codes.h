#pragma once
// The codes of the 16-colour palette that team and roster colours are stored as, in its standard
// order; the windows turn a code into its colour.

namespace PaletteCode {
inline constexpr int Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Yellow = 6,
                     White = 7, Grey = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11,
                     LightRed = 12, LightMagenta = 13, LightYellow = 14, BrightWhite = 15;
} // namespace PaletteCode
