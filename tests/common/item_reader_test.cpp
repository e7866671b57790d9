#include "common/text_file.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

TEST(ItemReader, TextsEndAtCommasAndLineEnds) {
    ItemReader r;
    r.openText("a, b ,c\r\n\r\n  d e  \nlast");
    EXPECT_EQ(r.nextText(), "a");
    EXPECT_EQ(r.nextText(), "b");
    EXPECT_EQ(r.nextText(), "c");
    EXPECT_EQ(r.nextText(), ""); // the empty line
    EXPECT_EQ(r.nextText(), "d e");
    EXPECT_EQ(r.nextText(), "last");
    EXPECT_EQ(r.nextText(), std::nullopt);
    EXPECT_EQ(r.failure(), ItemReader::Failure::End);
}

TEST(ItemReader, NumbersEndAlsoAtBlanks) {
    ItemReader r;
    r.openText(" 2            3             .6           .35\r\n 5,-7\r\n 1E-05\r");
    EXPECT_EQ(r.nextInt(), 2);
    EXPECT_EQ(r.nextInt(), 3);
    EXPECT_FLOAT_EQ(*r.nextSingle(), 0.6f);
    EXPECT_FLOAT_EQ(*r.nextSingle(), 0.35f);
    EXPECT_EQ(r.nextInt(), 5);
    EXPECT_EQ(r.nextInt(), -7);
    EXPECT_DOUBLE_EQ(*r.nextNumber(), 1e-5);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.line(), 3);
}

TEST(ItemReader, TextAndNumberLinesMix) {
    ItemReader r;
    r.openText("League of Two\r\n 9 \r\nEast Division\r\n 5\r\n");
    EXPECT_EQ(r.nextText(), "League of Two");
    EXPECT_EQ(r.nextInt(), 9);
    EXPECT_EQ(r.nextText(), "East Division");
    EXPECT_EQ(r.nextInt(), 5);
    EXPECT_TRUE(r.atEnd());
}

TEST(ItemReader, FailuresSayWhyAndWhere) {
    const struct {
        const char* content;
        ItemReader::Failure failure;
        const char* words;
    } cases[] = {
        {"", ItemReader::Failure::End, "ends before its last item"},
        {" 1\r\nabc\r\n", ItemReader::Failure::NotANumber,
         "holds \"abc\" where a number is expected (line 2)"},
        {" 1\r\n\r\n", ItemReader::Failure::NotANumber,
         "holds an empty item where a number is expected (line 2)"},
        {" 1\r\n 40000\r\n", ItemReader::Failure::OutOfRange,
         "holds 40000, a number out of range (line 2)"},
        {" 1\r\n12abc\r\n", ItemReader::Failure::NotANumber,
         "holds \"12abc\" where a number is expected (line 2)"},
    };
    for (const auto& c : cases) {
        ItemReader r;
        r.openText(c.content);
        if (*c.content) {
            ASSERT_EQ(r.nextInt(), 1);
        }
        EXPECT_EQ(r.nextInt(), std::nullopt) << c.content;
        EXPECT_EQ(r.failure(), c.failure) << c.content;
        EXPECT_EQ(r.describeFailure(), c.words);
    }
}

TEST(ItemReader, WholeNumbersRoundToEvenAndSinglesKeepTheirRange) {
    ItemReader r;
    r.openText("2.5\r\n3.5\r\n1e39\r\n-32768\r\n-32769\r\n");
    EXPECT_EQ(r.nextInt(), 2);
    EXPECT_EQ(r.nextInt(), 4);
    EXPECT_EQ(r.nextSingle(), std::nullopt);
    EXPECT_EQ(r.failure(), ItemReader::Failure::OutOfRange);
    EXPECT_EQ(r.nextInt(), -32768);
    EXPECT_EQ(r.nextInt(), std::nullopt);
}

TEST(ItemReader, MissingOrUnreadableFileCannotBeOpened) {
    TempDir tmp("vud_item_reader_folder");
    const fs::path folder = tmp.dir;
    // A folder opens on some systems but gives no bytes: it is no empty file.
    for (const std::string& path : {std::string("/nonexistent/folder/file.txt"), folder.string()}) {
        ItemReader r;
        EXPECT_FALSE(r.open(path)) << path;
        EXPECT_EQ(r.failure(), ItemReader::Failure::CannotOpen) << path;
        EXPECT_EQ(r.describeFailure(), "cannot be opened") << path;
        EXPECT_EQ(r.nextText(), std::nullopt);
    }
}

// Scratch folders of the same name, as two test programs running at once would ask for: each
// gets its own, and removing one leaves the other.
TEST(TempDir, TheSameNameGivesSeparateFolders) {
    auto first = std::make_unique<TempDir>("vud_scratch");
    const TempDir second("vud_scratch");
    EXPECT_NE(first->dir, second.dir);
    const std::string kept = second.file("kept.txt", "x");
    first.reset();
    EXPECT_TRUE(fs::exists(kept));
}

TEST(SafeWriter, KeepsThePreviousFileWhenTheWriteFails) {
    const fs::path dir = fs::temp_directory_path() / "vud_safe_writer_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string target = (dir / "team.txt").string();
    ASSERT_TRUE(WriteFileSafely(target, "old\r\n", nullptr));
    // The temporary file cannot be made: a folder stands in its place.
    fs::create_directories(target + ".tmp");
    std::string error;
    EXPECT_FALSE(WriteFileSafely(target, "new\r\n", &error));
    EXPECT_NE(error.find("team.txt"), std::string::npos);
    std::ifstream in(target, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "old\r\n");
    fs::remove_all(dir);
}

TEST(SafeWriter, TextsThatSplitIntoItems) {
    EXPECT_FALSE(SplitsItems("New Town"));
    EXPECT_FALSE(SplitsItems(""));
    EXPECT_FALSE(SplitsItems(" lead"));
    EXPECT_TRUE(SplitsItems("Smith, Jr"));
    EXPECT_TRUE(SplitsItems("two\r\nlines"));
    EXPECT_TRUE(SplitsItems("two\nlines"));
}
