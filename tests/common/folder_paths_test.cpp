// The names a folder holds.
#include "common/folder_paths.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A season folder with a subfolder, a link to that subfolder and a second folder holding a file
// of the same name as the season's.
struct Folders {
    TempDir season{"vud_paths_season"};
    TempDir other{"vud_paths_other"};
    Folders() {
        fs::create_directory(season.dir / "sub");
        fs::create_directory_symlink(season.dir / "sub", season.dir / "link");
        season.file("a.tm", "a");
        other.file("a.tm", "other a");
    }
};

} // namespace

TEST(ForEachNameIn, HandsOverEveryNameButTheFolderAndItsParent) {
    Folders f;
    f.season.file(".hidden", "h");
    std::vector<std::string> names;
    ForEachNameIn(f.season.dir, [&](std::string_view name) { names.emplace_back(name); });
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "a.tm", "link", "sub"}));

    // A folder that is missing, or a file, holds no names.
    for (const fs::path& none : {f.season.dir / "missing", f.season.dir / "a.tm"}) {
        int count = 0;
        ForEachNameIn(none, [&](std::string_view) { ++count; });
        EXPECT_EQ(count, 0) << none;
    }
}
