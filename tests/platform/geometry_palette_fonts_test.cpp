// Twips, cells, the palette and the designed fonts.
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/palette.h"
#include "platform/widgets.h"

#include <QFontInfo>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace platform;

// Division by 15 rounded to nearest: 7/15 = 0.47 gives 0, 8/15 = 0.53 gives 1, 345/15 = 23,
// 11910/15 = 794, and -15 gives -1.
TEST(Geometry, TwipsBecomeNearestPixels) {
    const struct {
        int twips, pixels;
    } cases[] = {{0, 0},    {7, 0},    {8, 1},     {15, 1},      {120, 8},
                 {240, 16}, {345, 23}, {1335, 89}, {11910, 794}, {-15, -1}};
    for (const auto& c : cases) EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
}

TEST(Geometry, CellsAre120By240Twips) {
    // A column is 120 twips, 8 pixels, and a row 240 twips, 16 pixels: 65 x 8 = 520 and 12 x 16 =
    // 192.
    EXPECT_EQ(CellColumnToPixels(30), 240);
    EXPECT_EQ(CellRowToPixels(10), 160);
    EXPECT_EQ(CellColumnToPixels(65), 520);
    EXPECT_EQ(CellRowToPixels(12), 192);
}

TEST(Palette, StandardOrderAndClampedCodes) {
    const struct {
        int code;
        QColor color;
    } cases[] = {
        {0, QColor(0, 0, 0)},           {1, QColor(0, 0, 128)},     {4, QColor(128, 0, 0)},
        {7, QColor(192, 192, 192)},     {8, QColor(128, 128, 128)}, {9, QColor(0, 0, 255)},
        {11, QColor(0, 255, 255)},      {12, QColor(255, 0, 0)},    {14, QColor(255, 255, 0)},
        {15, QColor(255, 255, 255)},    {-1, QColor(0, 0, 0)},      {16, QColor(255, 255, 255)},
        {32767, QColor(255, 255, 255)}, {-32768, QColor(0, 0, 0)},
    };
    // Codes 0 to 15 index the sixteen colours; any code below 0 gives black like 0 and any above
    // 15 gives white like 15, down to the 16-bit extremes.
    for (const auto& c : cases) EXPECT_EQ(PaletteColor(c.code), c.color) << c.code;
}

TEST(Fonts, DesignedFamiliesBecomeLiberationSans) {
    // Arial and MS Sans Serif map to Liberation Sans; other families pass unchanged.
    EXPECT_EQ(SubstituteFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(SubstituteFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(SubstituteFamily("Courier New"), "Courier New");

    const QFont font = DesignFont("Arial", 8.25, true);
    // Points become pixels at 96 per inch: 8.25 x 96 / 72 = 11, 14.25 gives 19 and 6.75 gives 9.
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(DesignFont("Arial", 14.25, true).pixelSize(), 19);
    EXPECT_EQ(DesignFont("Arial", 6.75).pixelSize(), 9);
    // The font actually used on this machine (fonts-liberation2 is one of the dependencies).
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
}

// A roster button recoloured again and again (a swap, a drop) keeps the font of its form.
TEST(Palette, RecoloredButtonsKeepTheirFont) {
    QWidget form;
    QFont font = platform::DesignFont("Arial", 8.25);
    font.setBold(true);
    form.setFont(font);
    auto* button = new QPushButton("Name", &form);
    for (int code : {11, 15, 14}) {
        platform::SetButtonColors(button, platform::PaletteColor(code), Qt::black);
        // Polishing applies the style before the font is read, so the check sees the font the
        // button would be drawn with.
        button->ensurePolished();
        EXPECT_EQ(button->font().pixelSize(), font.pixelSize()) << code;
        EXPECT_TRUE(button->font().bold()) << code;
    }
}
