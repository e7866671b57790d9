#include "common/text_file.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
        // A file that ends early names the last line it holds.
        {"", ItemReader::Failure::End, "is empty"},
        {"\xEF\xBB\xBF", ItemReader::Failure::End, "is empty"},
        {" 1\r\n", ItemReader::Failure::End, "ends at line 1, before its last item"},
        {" 1\r", ItemReader::Failure::End, "ends at line 1, before its last item"},
        {" 1", ItemReader::Failure::End, "ends at line 1, before its last item"},
        {" 1\r\n  ", ItemReader::Failure::End, "ends at line 2, before its last item"},
        {" 1,", ItemReader::Failure::End, "ends at line 1, before its last item"},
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
        if (std::string_view(c.content).starts_with(" 1")) {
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
    // A folder opens on some systems but gives no bytes: it is no empty file. A FIFO or a device
    // a league names is no file either, and reading it must not wait for ever or never end.
    const std::string fifo = tmp.path("team.tm");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/nonexistent/folder/file.txt"), folder.string(),
                                    fifo, std::string("/dev/zero")}) {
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

namespace {

// The names of the files in a folder.
std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(SafeWriter, ReplacesTheFileAndLeavesNoTemporaryFile) {
    const TempDir tmp("vud_safe_writer");
    const std::string target = tmp.path("team.txt");
    ASSERT_TRUE(WriteFileSafely(target, "old\r\n", nullptr));
    ASSERT_TRUE(WriteFileSafely(target, "new\r\n", nullptr));
    EXPECT_EQ(Slurp(target), "new\r\n");
    EXPECT_EQ(FilesIn(tmp.dir), std::vector<std::string>{"team.txt"});
}

// The target cannot be replaced (a folder with a file in it stands there): the write fails,
// names the file, changes nothing and leaves no temporary file behind.
TEST(SafeWriter, AFailedWriteChangesNothingAndLeavesNoTemporaryFile) {
    const TempDir tmp("vud_safe_writer_fails");
    const std::string target = tmp.path("team.txt");
    fs::create_directories(target);
    const std::string inside = tmp.file("team.txt/kept.txt", "old\r\n");
    std::string error;
    EXPECT_FALSE(WriteFileSafely(target, "new\r\n", &error));
    EXPECT_NE(error.find("team.txt"), std::string::npos);
    EXPECT_EQ(Slurp(inside), "old\r\n");
    EXPECT_EQ(FilesIn(tmp.dir), std::vector<std::string>{"team.txt"});

    // A folder that does not exist: nothing can be written there at all.
    EXPECT_FALSE(WriteFileSafely(tmp.path("none/team.txt"), "new\r\n", &error));
    EXPECT_NE(error.find("none/team.txt"), std::string::npos);
}

// Two programs saving one file at the same time (the game and the manager on a team file):
// every save succeeds and the file always holds one whole save, never an empty or mixed one.
TEST(SafeWriter, SavesAtTheSameTimeNeverMixOrEmptyTheFile) {
    const TempDir tmp("vud_safe_writer_race");
    const std::string target = tmp.path("team.txt");
    const std::string a(200000, 'a'), b(300000, 'b');
    ASSERT_TRUE(WriteFileSafely(target, a, nullptr));
    std::atomic<int> failedSaves{0}, badReads{0};
    std::atomic<bool> saving{true};
    const auto saver = [&](const std::string& content) {
        for (int i = 0; i < 40; ++i)
            if (!WriteFileSafely(target, content, nullptr)) ++failedSaves;
    };
    std::thread reader([&] {
        while (saving) {
            const std::string now = Slurp(target);
            if (now != a && now != b) ++badReads;
        }
    });
    std::thread first(saver, a), second(saver, b);
    first.join();
    second.join();
    saving = false;
    reader.join();
    EXPECT_EQ(failedSaves, 0);
    EXPECT_EQ(badReads, 0);
    EXPECT_EQ(FilesIn(tmp.dir), std::vector<std::string>{"team.txt"});
}

TEST(SafeWriter, TextsThatSplitIntoItems) {
    EXPECT_FALSE(SplitsItems("New Town"));
    EXPECT_FALSE(SplitsItems(""));
    EXPECT_FALSE(SplitsItems(" lead"));
    EXPECT_TRUE(SplitsItems("Smith, Jr"));
    EXPECT_TRUE(SplitsItems("two\r\nlines"));
    EXPECT_TRUE(SplitsItems("two\nlines"));
}
