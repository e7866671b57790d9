#pragma once
// The 16-colour palette of team and roster colours, codes 0..15 in the standard order (0 black,
// 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 yellow, 7 white, 8 grey, 9 light blue, 10 light
// green, 11 light cyan, 12 light red, 13 light magenta, 14 light yellow, 15 bright white).

#include <QColor>

namespace platform {

inline constexpr int PaletteSize = 16;

// A code outside 0..15 is clamped into it; it is never used as an index as it stands.
int ClampPaletteCode(int code);
QColor PaletteColor(int code);

} // namespace platform
