// Every team of the sample league shows its name, points and Ball On in its two colours, one
// on the other: the two must read clearly together, a contrast ratio of at least 4.5 to 1 by
// the relative luminance of the sRGB colours (as accessibility guidelines measure text).
#include "common/league_file.h"
#include "common/numbers.h"
#include "platform/palette.h"
#include "test_files.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

double ContrastRatio(int code1, int code2) {
    const double a = Luminance(platform::PaletteColor(code1));
    const double b = Luminance(platform::PaletteColor(code2));
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

constexpr double ReadableContrast = 4.5;

} // namespace

TEST(TeamColors, TheMeasureOfContrast) {
    struct Case {
        int code1, code2;
        double ratio;
    };
    // Black on bright white is the most there is; blue on black and grey on dark red are
    // unreadable.
    for (const Case& c : {Case{0, 15, 21.0}, Case{15, 0, 21.0}, Case{7, 7, 1.0}, Case{9, 0, 2.44},
                          Case{8, 4, 2.77}, Case{14, 0, 19.56}})
        EXPECT_NEAR(ContrastRatio(c.code1, c.code2), c.ratio, 0.01) << c.code1 << " " << c.code2;
}

TEST(TeamColors, EveryTeamOfTheSampleLeagueReadsClearly) {
    auto league = std::make_unique<League>();
    std::string error;
    ASSERT_TRUE(ReadLeagueFile(VUD_DATA "/sample.vud", *league, &error)) << error;
    ASSERT_GT(league->NumTeams, 0);
    for (int t = 1; t <= league->NumTeams; ++t) {
        const LeagueTeam& row = league->Teams[t];
        // The game's reading of a colour text: its leading number to the nearest whole number.
        const int color1 = NearestEven(LeadingNumber(row.Color1));
        const int color2 = NearestEven(LeadingNumber(row.Color2));
        EXPECT_GE(ContrastRatio(color1, color2), ReadableContrast)
            << row.City << ": colours " << color1 << " and " << color2;
    }
}
