// Stored file names resolved in the working folder, and pictures loaded into image boxes.
#include "platform/file_names.h"
#include "platform/pictures.h"

#include "test_files.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {
// A 2 x 1 GIF: a red and a blue pixel.
const unsigned char TinyGif[] = {'G', 'I',  'F', '8', '9', 'a', 2,    0,    1,    0, 0x80, 0,
                                 0,   0xff, 0,   0,   0,   0,   0xff, ',',  0,    0, 0,    0,
                                 2,   0,    1,   0,   0,   2,   2,    0x44, 0x0a, 0, ';'};

// Each test gets a temporary folder holding an 8 x 6 red JPEG under Logos, a 2 x 1 GIF and a
// JPEG-named text file.
struct PictureFolder : ::testing::Test {
    TempDir dir{"vud_platform_pictures"};
    void SetUp() override {
        fs::create_directories(dir.dir / "Logos");
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QString::fromStdString(dir.path("Logos/Hawks.JPG")), "JPEG"));
        // The byte count comes from sizeof, so the zero bytes inside the table are kept.
        std::string gif(reinterpret_cast<const char*>(TinyGif), sizeof TinyGif);
        dir.file("crest.gif", gif);
        dir.file("broken.jpg", "this is not a picture");
    }
};
} // namespace

TEST_F(PictureFolder, StoredNamesResolveInsideTheFolder) {
    const std::string hawks = (dir.dir / "Logos/Hawks.JPG").string();
    const struct {
        const char* stored;
        std::string expected;
    } cases[] = {
        {"Logos/Hawks.JPG", hawks},  // exact
        {"Logos\\Hawks.JPG", hawks}, // the other system's separator
        {"logos\\hawks.jpg", hawks}, // and another letter case
        {"LOGOS/HAWKS.jpg", hawks},  //
        {"Logos/Eagles.jpg", (dir.dir / "Logos/Eagles.jpg").string()}, // missing: as stored
    };
    // Separators and letter case in the stored name are matched against the folder's real entries;
    // a name with no match comes back joined to the folder as stored.
    for (const auto& c : cases)
        EXPECT_EQ(ResolveFileName(c.stored, dir.dir.string()), c.expected) << c.stored;
    // An absolute name is resolved from the root.
    std::string absolute = dir.dir.string() + "\\logos\\HAWKS.jpg";
    EXPECT_EQ(ResolveFileName(absolute), hawks);
}

TEST_F(PictureFolder, ExactNameWinsOverAnotherCase) {
    // Both spellings now exist, so the exact one must return its own file.
    dir.file("Logos/hawks.jpg", "x");
    EXPECT_EQ(ResolveFileName("Logos/hawks.jpg", dir.dir.string()),
              (dir.dir / "Logos/hawks.jpg").string());
}

TEST_F(PictureFolder, PicturesLoadStretchedAndFailuresLeaveTheBoxEmpty) {
    QLabel box;
    box.resize(40, 30);
    ASSERT_TRUE(LoadPicture(&box, "logos\\hawks.jpg", dir.dir.string()));
    EXPECT_TRUE(box.hasScaledContents());
    // The box is 40 x 30 but keeps the picture's own 8 x 6 pixmap, stretched by scaled contents.
    EXPECT_EQ(box.pixmap().size(), QSize(8, 6));

    ASSERT_TRUE(LoadPicture(&box, "crest.gif", dir.dir.string()));
    EXPECT_EQ(box.pixmap().size(), QSize(2, 1));

    for (const char* bad : {"broken.jpg", "missing.jpg", ""}) {
        // A good picture is loaded first, so the empty pixmap shows that a failed load clears it;
        // an empty name fails too.
        ASSERT_TRUE(LoadPicture(&box, "crest.gif", dir.dir.string()));
        EXPECT_FALSE(LoadPicture(&box, bad, dir.dir.string())) << bad;
        EXPECT_TRUE(box.pixmap().isNull()) << bad;
    }
}
