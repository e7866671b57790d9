/*
 * Gives each palette code its QColor from a fixed table of PaletteSize entries, clamping the code
 * first so that any int lands in the table.
 */
#include "platform/palette.h"

#include <algorithm>

namespace platform {

namespace {
struct Rgb {
    int r, g, b;
};
constexpr Rgb Palette[PaletteSize] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};
} // namespace

int ClampPaletteCode(int code) {
    // For example, -3 gives 0 and 20 gives 15.
    return std::clamp(code, 0, PaletteSize - 1);
}

QColor PaletteColor(int code) {
    const Rgb& c = Palette[ClampPaletteCode(code)];
    return QColor(c.r, c.g, c.b);
}

} // namespace platform
