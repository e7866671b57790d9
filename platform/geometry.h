#pragma once
// Places on the forms. Forms are designed in twips (1440 to the inch, 15 to the pixel); code
// places controls in character cells of 120 x 240 twips, (column, row) from the top left of the
// form's client area. Some tables of the design give places as (top, left): convert with care.

namespace platform {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int CellWidthTwips = 120;
inline constexpr int CellHeightTwips = 240;

// Twips to whole pixels, to the nearest pixel.
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

// The top-left corner of a character cell, in pixels.
constexpr int CellColumnToPixels(int column) {
    return TwipsToPixels(column * CellWidthTwips);
}
constexpr int CellRowToPixels(int row) {
    return TwipsToPixels(row * CellHeightTwips);
}

// A design place: left, top, width and height in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

// Point sizes of the designed fonts become pixel sizes at 96 dots to the inch, so text keeps its
// size against the pixel-placed controls whatever the screen's reported resolution.
constexpr int PointsToPixels(double points) {
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

} // namespace platform
