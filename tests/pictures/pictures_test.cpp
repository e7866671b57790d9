// The committed pictures of data/ are those the pictures tool draws, and every logo the sample
// league names is there.
#include "common/league_file.h"
#include "pictures.h"
#include "test_files.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {
// The largest difference of one colour channel between two pictures of one size; JPEG coding
// may differ by a step between library builds, a changed drawing by far more.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p(a.pixel(x, y)), q(b.pixel(x, y));
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    return largest;
}
} // namespace

TEST(Pictures, TheToolStillDrawsTheCommittedPictures) {
    auto league = std::make_unique<League>();
    std::string error;
    ASSERT_TRUE(ReadLeagueFile(VUD_DATA "/sample.vud", *league, &error)) << error;
    TempDir tmp("vud_pictures");
    std::vector<std::string> written;
    ASSERT_TRUE(WritePictures(tmp.dir.string(), *league, &written, &error)) << error;
    ASSERT_EQ(written.size(), 2u + league->NumTeams);
    EXPECT_EQ(written[0], "goldmapleleaf.jpg");
    EXPECT_EQ(written[1], "kivlogo.jpg");
    for (const auto& name : written) {
        const QImage drawn(QString::fromStdString(tmp.path(name)));
        const QImage committed(QString::fromStdString(std::string(VUD_DATA "/") + name));
        ASSERT_FALSE(committed.isNull()) << name << " is not in data/";
        ASSERT_EQ(drawn.size(), committed.size()) << name;
        EXPECT_LE(LargestDifference(drawn, committed), 24) << name;
    }
    for (int t = 1; t <= league->NumTeams; ++t)
        EXPECT_EQ(league->Teams[t].LogoFile,
                  league->Teams[t].TeamFile.substr(0, league->Teams[t].TeamFile.size() - 3) +
                      ".jpg");
}

TEST(Pictures, TeamColorsOfOneCodeStillShowTheInitial) {
    const QImage logo = TeamLogoPicture("Ostrevik", 8, 8);
    EXPECT_EQ(QColor(logo.pixel(100, 60)).rgb(), QColor(128, 128, 128).rgb()); // the shield
    bool markShown = false;
    for (int x = 60; x < 140; ++x)
        if (QColor(logo.pixel(x, 95)) != QColor(128, 128, 128)) markShown = true;
    EXPECT_TRUE(markShown);
}
